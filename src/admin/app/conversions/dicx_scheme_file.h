#pragma once

// The scheme files of the legacy conversion windows: a JSON object of "type" "configDicXToVxdb"
// whose "files" object keeps the ".dicx" file ("inputFile") and the output folder ("outputFile").

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class QWidget;

class DicxSchemeFile {
  Q_DECLARE_TR_FUNCTIONS(DicxSchemeFile)

 public:
  // Asks for a scheme file and takes the paths it names; a path it does not name stays as it was.
  // False, with the reason shown, when the file is refused; false without a message when cancelled.
  static bool load(QWidget* parent, QString& input, QString& output);
  // Asks for a file name and writes the two paths there whole, or not at all.
  static void save(QWidget* parent, const QString& input, const QString& output);

  // The refusal of `bytes` as a scheme, or an empty text when the paths were taken.
  static QString read(const QByteArray& bytes, QString& input, QString& output);
  // The scheme's text.
  static QByteArray write(const QString& input, const QString& output);
};
