#pragma once

// The chooser of a file in the open project's element directories: a combo of the directories of
// one element kind, the matching files of the chosen one, the file name, a preview of the text and
// a way out to a file outside the project. The choice is announced with selectionFile(path); the
// window that opened the chooser decides what to do with it.

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class VortabFileDialog;

class VortabxSelectorFile : public QMainWindow {
  Q_OBJECT

 public:
  VortabxSelectorFile(const QString& text, QWidget* parent = nullptr);
  ~VortabxSelectorFile() override;

  // Keeps the directories of one kind ("selection", "map", or empty for programs and execute
  // sets) and lists the files of the first one.
  void setDirectories(const QStringList& labels, const QStringList& locations, const QString& kind);
  void setFilter(const QString& filter);
  // Outside mode: "Outside Project" and locateMapFiles save under a name that carries the kind.
  void setOutsideMode(bool outside);

  // An open dialog whose choice is announced at once.
  void locateFiles(const QString& kind, const QString& title);
  void locateExecuteFiles();
  void locateSelectionFiles();
  void locateMapFiles(const QString& kind);

 signals:
  void selectionFile(QString selectionFile);

 private slots:
  void on_btnOk_clicked();
  void on_btnCancel_clicked();
  void on_btnPreview_clicked();
  void on_btnOutside_clicked();
  void on_directoryChange(int i);
  void on_rowChange(int i);

 private:
  void setupUi();
  void retranslateUi();
  // A new file dialog that replaces the last one.
  VortabFileDialog* newFileDialog(const QString& caption, const QString& kind);
  void locateByKind();
  // Shows `path` as the chosen file, with its folder, and appends both to the lists.
  void showOutsideChoice(const QString& path);

  QString filter_;
  bool outsideMode_ = false;
  QString text_;
  QString kind_;
  QStringList directoryLabels_;
  QStringList directoryLocations_;
  QStringList fileNames_;
  QStringList filePaths_;
  std::unique_ptr<VortabFileDialog> lastFileDialog_;

  QLabel* lblDirectory_ = nullptr;
  QComboBox* cbDirectories_ = nullptr;
  QLineEdit* tvDirectoryPath_ = nullptr;
  QListWidget* lwFiles_ = nullptr;
  QPlainTextEdit* pteFileView_ = nullptr;
  QLabel* lblFileName_ = nullptr;
  QLineEdit* tvFileName_ = nullptr;
  QPushButton* btnOk_ = nullptr;
  QPushButton* btnCancel_ = nullptr;
  QPushButton* btnPreview_ = nullptr;
  QPushButton* btnOutside_ = nullptr;
};
