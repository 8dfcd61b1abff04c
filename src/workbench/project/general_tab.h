#pragma once

// The first panel of the project windows: name, author, label, dates, working and results
// directories and the dictionary. Path fields show a shortened path; the tool tip keeps it whole.
// While the user edits a path field it shows the whole path, so what is typed is the path itself.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <memory>

#include "project_general_data.h"

class QGroupBox;

class GeneralTab : public QWidget {
  Q_OBJECT

 public:
  explicit GeneralTab(QWidget* parent = nullptr);

  // Shows the record and keeps it; not an edit.
  void setData(std::shared_ptr<ProjectGeneralData> record);
  std::shared_ptr<ProjectGeneralData> data() const { return data_; }

  QString workDir() const;
  QString resultsDir() const;
  QString proposedFileName() const { return txtName->text() + ".json"; }
  void setResultsDirText(const QString& path) { txtResDir->setText(path); }
  void setDictionaryLocationText(const QString& path) { txtDictLocation->setText(path); }
  void setWorkDirText(const QString& path) { txtWorkDir->setText(path); }
  void stampUpdated();

  bool validate();
  bool validateWorkDir();
  void deriveDirectories(bool setWork, bool setResults);
  // A standard project's results directory cannot be typed.
  void disableResultsDir();
  QString errorText() const { return errorText_; }

 signals:
  void generalInfoChanges();

 public slots:
  void onGetWorkDir();
  void onGetResultDir();
  void onGetDictionaryLocation();
  void onGeneralInfoChanged();
  void onNameChanged(const QString& text);
  void onAuthorChanged(const QString& text);
  void onLabelChanged(const QString& text);
  void onWorkDirChanged(const QString& text);
  void onResultsDirChanged(const QString& text);
  void onDictLocationChanged(const QString& text);
  void onDictLabelChanged(const QString& text);
  void onWorkDirEditingFinished();
  void onResultsDirEditingFinished();
  void onDicLocationEditingFinished();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildForm();
  void retranslate();
  void connectFields();
  // The field's full path goes to its tool tip and a shortened one is shown, without a second
  // change notice.
  static void shorten(QLineEdit* field);
  static QString fullPath(const QLineEdit* field);
  // A changed path field: the record takes `text`, the tool tip too, and the field is shortened
  // unless the user is typing in it.
  static void takePath(QLineEdit* field, const QString& text);
  void locateDirectory(QLineEdit* field);

  std::shared_ptr<ProjectGeneralData> data_;
  QString errorText_;

  QGroupBox* grBoxIdentification;
  QGroupBox* grBoxLocation;
  QGroupBox* grBoxDictionary;
  QLabel* lbName;
  QLabel* lbAuthor;
  QLabel* lbCreated;
  QLabel* lbLabelProject;
  QLabel* lbUpdated;
  QLabel* lbWorkingDirectory;
  QLabel* lbResultDirectory;
  QLabel* lbDictionaryDirectory;
  QLabel* label_6;
  QLineEdit* txtName;
  QLineEdit* txtAuthor;
  QLineEdit* txtDateCreated;
  QLineEdit* txtLabel;
  QLineEdit* txtDateUpdated;
  QLineEdit* txtWorkDir;
  QLineEdit* txtResDir;
  QLineEdit* txtDictLocation;
  QLineEdit* txtDictLabel;
  QPushButton* btnWorkDir;
  QPushButton* btnResDir;
  QPushButton* btnDictLocation;
  QPushButton* btnPlaceholder;
};
