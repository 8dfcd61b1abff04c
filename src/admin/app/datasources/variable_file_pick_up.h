#pragma once

// The group box through which a data-source dock shows and changes the file of its source: the
// path, whether it is on disk, and "..." to pick another. A picked file is reported with
// pathChanged, a path typed by hand with propertiesChanged; the dock decides what follows.

#include <QGroupBox>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;

class VariableFilePickUp : public QGroupBox {
  Q_OBJECT

 public:
  VariableFilePickUp(const QString& title, QWidget* parent = nullptr);

  QLineEdit* getEtDataFile() const { return etDataFile_; }
  QCheckBox* getChkFileExists() const { return chkFileExists_; }
  QString getChosenPath() const { return chosenPath_; }
  void setChosenPath(const QString& path) { chosenPath_ = path; }
  void setOpenFilter(const QString& filter) { openFilter_ = filter; }
  QString getStartDirectory() const { return startDirectory_; }
  void setStartDirectory(const QString& folder) { startDirectory_ = folder; }

  // An existing regular file (a folder does not count).
  static bool namesFile(const QString& path);

 signals:
  void pathChanged(QString path);
  void propertiesChanged();

 public slots:
  void on_buttonDataFileClick();
  void on_etDataFile_finished();
  void on_etDataFileChanged(const QString& text);
  void on_etDataFilereturnPressed();

 private:
  QString openFilter_;
  QString startDirectory_;
  QString chosenPath_;
  QLineEdit* etDataFile_ = nullptr;
  QCheckBox* chkFileExists_ = nullptr;
  QPushButton* buttonDataFile_ = nullptr;
};
