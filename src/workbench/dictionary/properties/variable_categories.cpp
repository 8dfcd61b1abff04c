/*
 * Puts a proxy over the categories model of one variable and shows it in a table view supplied by
 * the caller, not in itself. An edit travels from the model through on_editCategory to whoever
 * listens to editedCategory.
 */
#include "variable_categories.h"

#include <QHeaderView>

#include "text/gui_fonts.h"
#include "var_value_label_diccionary_model.h"
#include "var_value_label_diccionary_proxy_model.h"

VariableCategories::VariableCategories(TVpVariable* variable)
    : QTableView(nullptr),
      model_(new VarValueLabelDiccionaryModel(this, variable)),
      proxy_(new VarValueLabelDiccionaryProxyModel(this)) {
  proxy_->setSourceModel(model_);
  connect(model_, &VarValueLabelDiccionaryModel::editedItem, this, &VariableCategories::on_editCategory);
}

VariableCategories::~VariableCategories() = default;

void VariableCategories::setupView(QTableView* view) {
  // Painting is held back until the model, row heights and header font are all set.
  view->setUpdatesEnabled(false);
  view->setModel(proxy_);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  view->horizontalHeader()->setStretchLastSection(true);
  // Measures the rows of the current model, so it must come after setModel.
  view->resizeRowsToContents();
  QFont header = GuiFonts::sans(9);
  header.setBold(true);
  view->horizontalHeader()->setFont(header);
  view->setUpdatesEnabled(true);
  view->repaint();
}

void VariableCategories::on_editCategory(ValueLabelElement* item) { emit editedCategory(item); }
