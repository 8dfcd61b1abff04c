/*
 * Shows a source's fields in a sorted and filtered table and passes the user's choice on as
 * signals. setFields() builds the chain from the field list through the model and the proxy to the
 * view, and must run before the slots can work, since they use that view and proxy. A double click
 * leads through the proxy to a field; a right click builds a new menu over the fields of the shown
 * record, and the menu's signals are sent on as the table's own.
 */
#include "fields_table.h"

#include <QApplication>
#include <QDebug>
#include <QHeaderView>
#include <QTableView>

#include "admin_logging.h"
#include "business/dataset_properties_fields_model.h"
#include "business/variables_dataset_proxy_model.h"
#include "data_set_properties_context_menu.h"
#include "model/tvp_source_field.h"

FieldsTable::FieldsTable(const QString& title, QWidget* parent) : QGroupBox(title, parent) { setToolTip(QString()); }

// The menu is made without a parent, so it must be freed here; the view is a child of this box and
// goes with it.
FieldsTable::~FieldsTable() { delete menu_; }

void FieldsTable::setFields(QList<TVpSourceField*>* fields, const QString& record) {
  // The view is laid out by the dock, which drops the old one from its layout.
  delete menu_;
  // Each object goes before the one it reads from: the menu before the view, the view before the
  // proxy, the proxy before the model.
  delete tableView_;
  delete proxy_;
  delete model_;
  tableView_ = new QTableView(this);
  tableView_->setObjectName("fieldsTableView");
  fields_ = fields;
  record_ = record;
  model_ = new DatasetPropertiesFieldsModel(this, fields, record);
  proxy_ = new VariablesDatasetProxyModel(this);
  proxy_->setSourceModel(model_);

  tableView_->setUpdatesEnabled(false);
  tableView_->setModel(proxy_);
  tableView_->setSortingEnabled(true);
  tableView_->sortByColumn(2, Qt::AscendingOrder);
  tableView_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tableView_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  // viewportEntered is sent only with mouse tracking on; on_Table_viewportentered() depends on it
  // to clear the selection.
  tableView_->setMouseTracking(true);
  tableView_->setUpdatesEnabled(true);

  tableView_->setAcceptDrops(true);
  tableView_->viewport()->setAcceptDrops(true);
  tableView_->setDragEnabled(true);
  tableView_->setDropIndicatorShown(true);
  // Set after the other drag and drop calls, because DragOnly switches the view's own acceptDrops
  // off again.
  tableView_->setDragDropMode(QAbstractItemView::DragOnly);
  tableView_->setContextMenuPolicy(Qt::CustomContextMenu);
  tableView_->resizeRowsToContents();
  if (fields == nullptr) tableView_->setEnabled(false);

  connect(tableView_, &QTableView::clicked, this, &FieldsTable::on_Table_clicked);
  connect(tableView_, &QTableView::doubleClicked, this, &FieldsTable::on_Table_doubleClicked);
  connect(tableView_, &QTableView::viewportEntered, this, &FieldsTable::on_Table_viewportentered);
  connect(tableView_, &QTableView::customContextMenuRequested, this, &FieldsTable::onCustomMenuRequested);
}

void FieldsTable::on_Table_clicked(const QModelIndex& index) {
  // With Ctrl or Shift held the view's own selection stands, so a range can be chosen; a plain
  // click leaves one row.
  if (QApplication::keyboardModifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) return;
  tableView_->clearSelection();
  tableView_->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void FieldsTable::on_Table_doubleClicked(const QModelIndex& index) {
  // The clicked index belongs to the proxy, whose rows are sorted and filtered; only the source
  // index carries the field pointer.
  const QModelIndex source = proxy_->mapToSource(index);
  auto* field = static_cast<TVpSourceField*>(source.internalPointer());
  if (field != nullptr) emit selectedField(field);
}

void FieldsTable::on_Table_viewportentered() { tableView_->clearSelection(); }

DataSetPropertiesContextMenu* FieldsTable::makeMenu() {
  // The menu is given the address of this list, so the list is a member and not a local. For
  // record "A", fields of records A, B, A leave two entries, in list order.
  menuFields_.clear();
  if (fields_ != nullptr) {
    for (TVpSourceField* field : *fields_) {
      if (record_ == "*" || field->recordName == record_) menuFields_.append(field);
    }
  }
  delete menu_;
  menu_ = new DataSetPropertiesContextMenu(tableView_, &menuFields_, proxy_);
  connect(menu_, &DataSetPropertiesContextMenu::selectedField, this, &FieldsTable::on_SelectedField);
  connect(menu_, &DataSetPropertiesContextMenu::msgReferedFields, this, &FieldsTable::onTablemsgReferedFields);
  return menu_;
}

void FieldsTable::onCustomMenuRequested(const QPoint& pos) {
  // popup() returns at once, so the menu has to outlive this call; menu_ keeps it until it is
  // replaced.
  makeMenu()->popup(tableView_->viewport()->mapToGlobal(pos));
}

void FieldsTable::on_SelectedField(TVpSourceField* field) {
  qCDebug(lcAdminDataSources) << "FieldsTable selected field" << (field != nullptr ? field->name : QString());
  emit selectedField(field);
}

void FieldsTable::onTablemsgReferedFields(const QString& text) {
  qCDebug(lcAdminDataSources) << "FieldsTable" << text;
  emit tablemsgReferedFields(text);
}
