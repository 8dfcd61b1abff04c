#pragma once

// The field list of a data-source dock: a table of the source's fields ("Field", "Label", "Tag"),
// sorted by tag, filtered to one record ("*" for all), dragged onto the dictionary's variable
// table. Every setFields makes a new view and models; the old ones are freed.

#include <QGroupBox>
#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QString>

#include "data_set_properties_context_menu.h"
#include "model/tvp_source_field.h"

class DataSetPropertiesContextMenu;
class DatasetPropertiesFieldsModel;
class QTableView;
class TVpSourceField;
class VariablesDatasetProxyModel;

class FieldsTable : public QGroupBox {
  Q_OBJECT

 public:
  FieldsTable(const QString& title, QWidget* parent = nullptr);
  ~FieldsTable() override;

  void setFields(QList<TVpSourceField*>* fields, const QString& record);
  void setAllFields(QList<TVpSourceField*>* fields) { setFields(fields, "*"); }
  QTableView* getTableView() const { return tableView_; }
  VariablesDatasetProxyModel* proxy() const { return proxy_; }
  // The menu the last right click opened (null before), and the fields it was given.
  DataSetPropertiesContextMenu* contextMenu() const { return menu_; }
  const QList<TVpSourceField*>& menuFields() const { return menuFields_; }

 signals:
  void selectedField(TVpSourceField* field);
  void tablemsgReferedFields(QString text);

 public slots:
  void on_Table_clicked(const QModelIndex& index);
  void on_Table_doubleClicked(const QModelIndex& index);
  void on_Table_viewportentered();
  void onCustomMenuRequested(const QPoint& pos);
  void on_SelectedField(TVpSourceField* field);
  void onTablemsgReferedFields(const QString& text);

 private:
  // Builds the menu for the current row without showing it.
  DataSetPropertiesContextMenu* makeMenu();
  friend class AdminDatasourcesFieldsTableTest;

  QTableView* tableView_ = nullptr;
  QString record_ = "*";
  QList<TVpSourceField*>* fields_ = nullptr;
  QList<TVpSourceField*> menuFields_;
  QPointer<DataSetPropertiesContextMenu> menu_;
  DatasetPropertiesFieldsModel* model_ = nullptr;
  VariablesDatasetProxyModel* proxy_ = nullptr;
};
