#pragma once

// The dock of the project's lookup tables: the list of tables, Add and Delete, each table's
// identifier, label, data file and separator, and a check of a table's file whose result opens in
// a report window. User edits go straight into the project's lookup list; filling the fields to
// show an entry writes nothing.

#include <QDockWidget>
#include <QModelIndex>
#include <QString>

#include "lookup_table_list.h"

class LookupDictionary;
class LookupPropertiesModel;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
class ReportLookups;
class TVpLookup;

class LookupTableProperties : public QDockWidget {
  Q_OBJECT

 public:
  explicit LookupTableProperties(QList<LookupDictionary*>* projectLookups, QWidget* parent = nullptr);
  ~LookupTableProperties() override;

  QListView* listView() const { return listView_; }
  const LookupTableList& entries() const { return entries_; }
  TVpLookup* currentLookup() const { return currentLookup_; }
  // The check menu of the list: "Frequency Field", "Consistency check" and "All"; the caller owns it.
  QMenu* buildCheckMenu();
  // Checks the shown entry's file under `kind` and opens the report, which closes by itself; null
  // when the file is missing (the user is told).
  ReportLookups* startLookupCheck(int kind);

  // The path as the data-file edit shows it in `width` pixels: whole when it fits in the dock's
  // font, else the part up to its second separator, "..." and the file name.
  static QString shortenPath(const QString& path, int width);

 signals:
  // A deletion took a lookup variable out of the dictionary.
  void callRefressVariable();

 public slots:
  void on_bAddFile_clicked();
  void on_bDeleteFile_clicked();
  void on_bClose_clicked();
  void on_bHelp_clicked();
  void on_buttonDataFileClick();
  void on_etDataFile_finished();
  void on_etDataFileChanged(const QString& text);
  void on_etDataFilereturnPressed();
  void on_etID_finished();
  void on_etIDChanged(const QString& text);
  void on_etIDreturnPressed();
  void on_etLabel_finished();
  void on_etEditLabelChanged(const QString& text);
  void on_etLabelreturnPressed();
  void on_cbIndexChanged(int position);
  void on_IsOnDiskClicked();
  void onCustomMenuRequested(const QPoint& point);
  void on_ItemClicked(const QModelIndex& index);
  void onFrecuencyField();
  void onConsistencyCheck();
  void onAll();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildForm();
  // Fills the fields from the shown entry without setting off their handlers.
  void showCurrentEntry();
  void clearEntryFields();
  void enableEntryGroups(bool enabled);
  void refreshListModel();
  // Makes the shown entry the list view's current row.
  void selectShownRow();
  // Writes the identifier, label and separator fields into the shown entry; a new identifier
  // renames its project entry.
  void saveLookupData();
  void updateList();
  // The shown entry's data file, in the entry and in its project entry.
  void storeDataFile(const QString& path);
  void showDataFile();
  void publish();
  LookupDictionary* shownProjectEntry() const;
  QString checkedPath() const;

  LookupTableList entries_;
  QList<LookupDictionary*>* projectLookups_;
  TVpLookup* currentLookup_ = nullptr;
  bool modified_ = false;

  LookupPropertiesModel* model_ = nullptr;
  QListView* listView_ = nullptr;
  QPushButton* bAdd_ = nullptr;
  QPushButton* bDelete_ = nullptr;
  QGroupBox* identificationGroup_ = nullptr;
  QGroupBox* dataFileGroup_ = nullptr;
  QGroupBox* separatorGroup_ = nullptr;
  QLineEdit* etID_ = nullptr;
  QLineEdit* etLabel_ = nullptr;
  QLineEdit* etDataFile_ = nullptr;
  QCheckBox* chkOnDisk_ = nullptr;
  QPushButton* bDataFile_ = nullptr;
  QComboBox* cbSeparator_ = nullptr;
};
