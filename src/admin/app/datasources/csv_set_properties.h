#pragma once

// The properties dock of a CSV data source: the data file, the separator, the header flag and the
// ordered field names, every change written at once into the project's data source. The names
// are the drag source from which fields are dropped onto the dictionary's variable table.

#include <QList>
#include <QModelIndex>
#include <QString>

#include "app_properties.h"
#include "csv_field_list.h"

class CsvPropertiesModel;
class MetadataDataSource;
class Datasource;
class QCheckBox;
class QComboBox;
class QListView;
class QPushButton;

class Csvsetproperties : public AppProperties {
  Q_OBJECT

 public:
  Csvsetproperties(const QString& name, const QString& title, TVpDataProvider* provider);
  ~Csvsetproperties() override;

  QListView* fieldView() const { return listView_; }
  const QList<TVpSourceField*>& sourceFields() const { return sourceFields_; }

 public slots:
  void on_PathChanged(QString path) override;
  void on_cbIndexChanged();
  void on_HasHeaderClicked();
  void on_bLoadFromDataField_clicked();
  void on_bAddNewField_clicked();
  void on_bMoveDown_clicked();
  void on_bMoveUp_clicked();
  void on_bDeleteField_clicked();
  void on_ItemClicked(const QModelIndex& index);
  void on_QListViewPortEntered();
  void onCustomMenuRequested(const QPoint& point);

 protected:
  void buildGeneralTab() override;
  void buildFieldsTab() override;
  void refreshPathDisplay() override;

 private:
  Datasource* dataSource() const;
  MetadataDataSource* metadata() const;
  // Rebuilds the source fields and the view's model from the names.
  void refreshFieldModel();
  void publish();
  void applyButtonRules(bool mayDisable);
  void moveCurrent(bool down);
  void showError(const QString& title, const QString& text);

  TVpDataProvider* provider_ = nullptr;
  CsvFieldList names_;
  QList<TVpSourceField*> sourceFields_;
  QString dataFilePath_;
  int separatorIndex_ = 3;
  bool hasHeader_ = true;
  int lastRow_ = 0;
  QListView* listView_ = nullptr;
  CsvPropertiesModel* model_ = nullptr;
  bool listConnected_ = false;
  VariableFilePickUp* pickUp_ = nullptr;
  QComboBox* cbSeparator_ = nullptr;
  QCheckBox* chkHasHeader_ = nullptr;
  QPushButton* bLoadFromDataField_ = nullptr;
  QPushButton* bLoadFromExternal_ = nullptr;
  QPushButton* bAdd_ = nullptr;
  QPushButton* bMoveDown_ = nullptr;
  QPushButton* bMoveUp_ = nullptr;
  QPushButton* bDelete_ = nullptr;
};
