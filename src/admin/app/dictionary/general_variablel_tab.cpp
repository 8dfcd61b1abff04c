/*
 * Edits a variable's label and its list of value labels. The buttons change the variable's list
 * directly, then refreshValueLabels builds a new model and proxy over it, since the table is not
 * told of such changes. Elements taken out of the list are not deleted at once but collected in
 * removed_, which the tab frees when it goes. Nothing is buffered: each edit is in the variable
 * immediately.
 */
#include "general_variablel_tab.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "admin_logging.h"
#include "business/var_value_label_diccionary_model.h"
#include "business/var_value_label_diccionary_proxy_model.h"
#include "model/tvp_variable.h"
#include "value_label_list.h"

GeneralVariablelTab::GeneralVariablelTab(QWidget* parent, TVpVariable* variable) : BaseTab(parent, variable) {
  auto* layout = new QVBoxLayout(this);
  box_ = new QGroupBox(this);
  box_->setObjectName("groupBox");
  auto* boxLayout = new QVBoxLayout(box_);
  txtLabel_ = new QLineEdit(box_);
  txtLabel_->setObjectName("txtLabel");
  boxLayout->addWidget(txtLabel_);
  layout->addWidget(box_);
  auto* row = new QHBoxLayout();
  table_ = new QTableView(this);
  table_->setObjectName("tableViewValueLabels");
  row->addWidget(table_);
  auto* buttons = new QVBoxLayout();
  auto button = [this, buttons](const char* name) {
    auto* made = new QPushButton(this);
    made->setObjectName(name);
    // Without a focus policy a click on a button leaves the keyboard focus where it was.
    made->setFocusPolicy(Qt::NoFocus);
    buttons->addWidget(made);
    return made;
  };
  btnAdd_ = button("btnAdd");
  btnCopy_ = button("btnCopy");
  btnPaste_ = button("btnPaste");
  btnRemove_ = button("btnRemove");
  btnClear_ = button("btnClear");
  buttons->addStretch();
  row->addLayout(buttons);
  layout->addLayout(row);
  // At this point proxy_ is still null, which is why retranslate tests it. The label text is set
  // before the connections so that loading it does not write back to the variable.
  retranslate();
  txtLabel_->setText(variable_->getLabel());
  createConnections();
  refreshValueLabels();
}

// Frees only what was taken out; elements still in the list stay with the variable.
GeneralVariablelTab::~GeneralVariablelTab() { qDeleteAll(removed_); }

void GeneralVariablelTab::retranslate() {
  box_->setTitle(tr("Label"));
  btnAdd_->setText(tr("Add"));
  btnCopy_->setText(tr("Copy"));
  btnPaste_->setText(tr("Paste"));
  btnRemove_->setText(tr("Remove"));
  btnClear_->setText(tr("Clear"));
  // The model names the value labels' columns in the language of the moment; the header asks again.
  if (proxy_ != nullptr) emit proxy_->headerDataChanged(Qt::Horizontal, 0, 1);
}

void GeneralVariablelTab::changeEvent(QEvent* event) {
  BaseTab::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

void GeneralVariablelTab::createConnections() {
  connect(txtLabel_, &QLineEdit::textChanged, this, &GeneralVariablelTab::slotTxtLabeltextChanged);
  connect(btnAdd_, &QPushButton::released, this, &GeneralVariablelTab::onBtnAddClicked);
  connect(btnCopy_, &QPushButton::released, this, &GeneralVariablelTab::onBtnCopyClicked);
  connect(btnPaste_, &QPushButton::released, this, &GeneralVariablelTab::onBtnPasteClicked);
  connect(btnRemove_, &QPushButton::released, this, &GeneralVariablelTab::onBtnRemoveClicked);
  connect(btnClear_, &QPushButton::released, this, &GeneralVariablelTab::onBtnClearClicked);
}

// Replaces model, proxy and selection model together. On the first call the old pointers are null
// and deleting them does nothing.
void GeneralVariablelTab::refreshValueLabels() {
  auto* oldModel = model_;
  auto* oldProxy = proxy_;
  QItemSelectionModel* oldSelection = table_->selectionModel();
  model_ = new VarValueLabelDiccionaryModel(this, variable_);
  proxy_ = new VarValueLabelDiccionaryProxyModel(this);
  proxy_->setSourceModel(model_);
  table_->setUpdatesEnabled(false);
  // The table must switch to the new proxy before the old objects are deleted, since it refers to
  // them until then. setModel makes a new selection model but does not delete the old one, so that
  // is done here. The old proxy goes before the model it reads from.
  table_->setModel(proxy_);
  delete oldSelection;
  delete oldProxy;
  delete oldModel;
  table_->setSortingEnabled(true);
  // The new proxy knows nothing of the previous sort order, so each refresh returns to column 0,
  // ascending.
  table_->sortByColumn(0, Qt::AscendingOrder);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->setUpdatesEnabled(true);
  table_->repaint();
}

void GeneralVariablelTab::slotTxtLabeltextChanged() { variable_->setLabel(txtLabel_->text()); }

void GeneralVariablelTab::onBtnAddClicked() {
  variable_->addValueLabelElement(new ValueLabelElement());
  refreshValueLabels();
}

void GeneralVariablelTab::onBtnCopyClicked() {
  // Copies the whole list, whatever row is selected and however the table is sorted.
  QApplication::clipboard()->setText(ValueLabelList::clipboardText(*variable_->getValueLabelElementList()));
}

void GeneralVariablelTab::onBtnPasteClicked() {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  // The tests run in order, so data is not touched when null. When there is no text or paste
  // refuses it, the user sees no message, only a debug log entry is written.
  if (data == nullptr || !data->hasText() ||
      !ValueLabelList::paste(*variable_->getValueLabelElementList(), data->text())) {
    qCDebug(lcAdminDictionary) << "Cannot display data";
    return;
  }
  refreshValueLabels();
}

void GeneralVariablelTab::onBtnRemoveClicked() {
  // The table's rows follow the proxy's sorting, so the index is mapped to the model first: the
  // top row on screen may be the third in the model. The cast relies on the model storing the
  // element's pointer in its indexes.
  const QModelIndex source = proxy_->mapToSource(table_->currentIndex());
  const auto* element = source.isValid() ? static_cast<const ValueLabelElement*>(source.internalPointer()) : nullptr;
  if (ValueLabelElement* gone = ValueLabelList::remove(*variable_->getValueLabelElementList(), element))
    removed_.append(gone);
  refreshValueLabels();
}

void GeneralVariablelTab::onBtnClearClicked() {
  // Append before clearing: clear() drops the pointers without deleting the elements, and nothing
  // else would then free them.
  removed_.append(*variable_->getValueLabelElementList());
  variable_->getValueLabelElementList()->clear();
  refreshValueLabels();
}
