#pragma once

// Stateless file helpers: status tests on paths, listings of typed files, path repairs, and the
// reading and writing of JSON files. Messages go through UtilForms.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

class UtilFile : public QObject {
  Q_OBJECT

 public:
  // 0 the file exists and is writable, 1 the path is empty, 2 its folder does not exist, 3 the
  // folder exists but the file does not, 4 the file exists but is not writable.
  static int GetFileStatus(const QString& path);
  // The same status.
  static int CheckFileStatus(const QString& path);
  // 0 when a file can be written at the path (status 0 or 3), else the status; the extension is
  // not used.
  static int GetFileSaveStatus(const QString& path, const QString& extension);
  // True for a writable existing file or a new file in an existing folder.
  static bool CheckFileSave(const QString& path, const QString& extension);
  // The absolute folder that contains the path, with forward slashes.
  static QString GetFileDir(const QString& path);
  static bool directoryExists(const QString& path);
  static bool fileExists(const QString& path);
  static bool isFileEmpty(const QString& path);
  // True when the path's folder has no parent to move up to (the root "/").
  static bool isThePathADrive(const QString& path);
  static QString getRelativePathTo(const QString& directory, const QString& file);
  // A stored entity data file that is not where it was: the same name one folder higher, in a
  // folder of the same name.
  static QString getDataBaseEntityFilePath(const QString& path);
  // The names of the folder's files whose suffix (case-sensitive) is listed; JSON files only when
  // they are of kind `typeFile`. Appends their absolute paths to `paths`, in the same order.
  static QStringList fileList(const QString& directory, const QStringList& suffixes, QStringList& paths,
                              const QString& typeFile);
  // The absolute paths of the folder's files whose suffix (case-sensitive) is listed.
  static QStringList filePathList(const QString& directory, const QStringList& suffixes);
  // True when the path's suffix is the extension, letter case and dots aside; otherwise an error
  // box names the suffix the procedure refuses.
  static bool allowedExtensionFile(const QString& path, const QString& extension);
  static bool isJsonFile(const QString& path, bool showMessage);
  // True for a document holding an object with members; otherwise one error box telling what the
  // document holds instead.
  static bool checkJsonFile(const QJsonDocument& document);
  // True when the file's object is of kind `typeFile` ("selection" by isSelectionFile's rule).
  static bool hasJsonVorxTypeFile(const QString& path, const QString& typeFile);
  // The top-level object, or an empty one after an error box.
  static QJsonObject readJsonFile(const QString& path);
  // The top-level object, or an empty one; no message.
  static QJsonObject readProjectJsonFile(const QString& path);
  // Replaces the file with the bytes, whole, or keeps the old file and answers false with the
  // reason in `error` (an empty path is refused).
  static bool replaceFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);
  // Replaces the file with the indented document, or keeps the old file and shows an error box
  // naming the path and the reason (false).
  static bool saveJsonFile(const QString& path, const QJsonObject* json);
  static QJsonObject* buildJsonFile(QJsonObject* project, QJsonArray* program, QJsonArray* executer,
                                    QJsonArray* selection, QJsonArray* map);
  // The administration tool's form: it passes four more arrays, which the skeleton has no place for.
  static QJsonObject* buildJsonFile(QJsonObject* project, QJsonArray* program, QJsonArray* executer,
                                    QJsonArray* selection, QJsonArray* map, QJsonArray*, QJsonArray*, QJsonArray*,
                                    QJsonArray*);
  // A selection file: "typeFile" "selection", or no "typeFile" and a "selections" list of objects
  // each with a text "entity" and "codes" as a text or a list of texts.
  static bool isSelectionFile(const QJsonObject& object);
  static bool isSelectionFile(const QString& path);
};

// A file dialog filter as this platform's dialogs need it: "(*.*)" matches every file as "(*)",
// and each "*.ext" also lists "*.EXT".
QString fileFilter(const QString& filter);
