// The categories table of the variable dock: add, copy, paste, remove, clear and edits in place.
// The working copy shares its category list with the shown variable, so every change here is a
// change of the shown variable.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>

#include "category_text.h"
#include "tfrm_properties.h"
#include "tvp_variable.h"
#include "var_value_label_diccionary_model.h"
#include "var_value_label_diccionary_proxy_model.h"
#include "variable_categories.h"

void TfrmProperties::showCategories(TVpVariable* variable) {
  // The old holder may be the sender of the edit that led here; it goes once that call is over.
  if (categories_) categories_->deleteLater();
  categories_ = new VariableCategories(variable);
  categories_->setupView(variableForm_.tableViewCategories);
  connect(categories_, &VariableCategories::editedCategory, this, &TfrmProperties::on_VarCategoryEdited);
  enableCategoryButtons();
}

void TfrmProperties::enableCategoryButtons() {
  const bool any = !variableCopy_->getValueLabelElementList()->isEmpty();
  for (QPushButton* button : {variableForm_.btnCopy, variableForm_.btnPaste, variableForm_.btnRemove, variableForm_.btnClear})
    button->setEnabled(any);
  variableForm_.btnAdd->setEnabled(true);
}

void TfrmProperties::refreshCategories() {
  showCategories(variableCopy_.get());
  markModified();
}

void TfrmProperties::on_VarBtnAddClicked() {
  variableCopy_->addValueLabelElement(new ValueLabelElement());
  refreshCategories();
}

void TfrmProperties::on_VarBtnCopyClicked() {
  QApplication::clipboard()->setText(categoriesText(*variableCopy_->getValueLabelElementList()));
}

void TfrmProperties::on_VarBtnPasteClicked() {
  const QMimeData* data = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
  if (data == nullptr || !data->hasText()) return;
  const QString text = data->text();
  // File lists copied in a file manager are no categories.
  if (isFileListText(text)) return;
  addMissingCategories(*variableCopy_->getValueLabelElementList(), categoriesFromText(text));
  refreshCategories();
}

void TfrmProperties::on_VarBtnRemoveClicked() {
  QList<ValueLabelElement*>& list = *variableCopy_->getValueLabelElementList();
  const QModelIndex current = categories_->proxyModel()->mapToSource(variableForm_.tableViewCategories->currentIndex());
  ValueLabelElement* removed = nullptr;
  if (current.isValid()) {
    // Of equal rows the first goes, whichever of them was current.
    const auto found = VarValueLabelDiccionaryModel::findEqualValueLabel(
        list.begin(), list.end(), *static_cast<const ValueLabelElement*>(current.internalPointer()));
    if (found != list.end()) {
      removed = *found;
      list.erase(found);
    }
  }
  refreshCategories();
  delete removed;
}

void TfrmProperties::on_VarBtnClearClicked() {
  QList<ValueLabelElement*>& list = *variableCopy_->getValueLabelElementList();
  const QList<ValueLabelElement*> removed = list;
  list.clear();
  refreshCategories();
  qDeleteAll(removed);
}

void TfrmProperties::on_VarCategoryEdited(ValueLabelElement*) { refreshCategories(); }
