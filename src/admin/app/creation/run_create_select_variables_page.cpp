/*
 * Lets the user mark the variables of the entity tree that take part in a creation and set options
 * for each entity. Entering the page applies the configuration to the tree and builds a new model
 * for the tree view. Selecting an entity rebuilds the table's models and loads its options into
 * the boxes below. Edits go straight into the TVpEntity objects, not into the configuration, so
 * the tree is the state shared with code that later reads the marks. Display follows the view's
 * selection, while the edit slots work on its current index.
 */
#include "run_create_select_variables_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

#include "business/admin_globals.h"
#include "business/entity_model.h"
#include "business/variable_model.h"
#include "business/variables_proxy_model.h"
#include "creation_marks.h"
#include "forms/util_forms.h"
#include "wizard_slot_guard.h"
#include "model/metadata_variables.h"
#include "model/tvp_entity.h"

namespace {

QLabel* boldLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  // The label hands out its font for reading only, so a copy is changed and set again.
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

QPushButton* markButton(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  return button;
}

QCheckBox* optionBox(QWidget* parent, const char* name, const QString& text) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(name);
  return box;
}

}  // namespace

RunCreateSelectVariablesPage::RunCreateSelectVariablesPage(QWidget* parent) : QWizardPage(parent) {
  // Tested only here, so the entity tree has to be loaded before the page is constructed for the
  // page to be usable.
  setEnabled(AdminGlobals::getRootEntity() != nullptr);
  setObjectName("RunCreateSelectVariablesPage");
  setTitle(tr("Step 3.- Select Entities/Variables"));

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* inner = new QVBoxLayout();
  inner->setContentsMargins(5, 5, 5, 5);
  outer->addLayout(inner);

  auto* upper = new QGroupBox(this);
  upper->setObjectName("groupBox");
  auto* options = new QGridLayout(upper);
  options->setObjectName("Options");
  options->setContentsMargins(options->contentsMargins().left(), 5, options->contentsMargins().right(), 5);
  QLabel* entityTitle = boldLabel(upper, "label", tr("Entity"));
  entityTitle->setAlignment(Qt::AlignCenter);
  QLabel* variablesTitle = boldLabel(upper, "label_5", tr("Selected variables"));
  variablesTitle->setAlignment(Qt::AlignCenter);
  treeViewEntities_ = new QTreeView(upper);
  treeViewEntities_->setObjectName("treeViewEntities");
  tableViewVariables_ = new QTableView(upper);
  tableViewVariables_->setObjectName("tableViewVariables");
  auto* buttons = new QHBoxLayout();
  buttons->setContentsMargins(10, 0, 10, 0);
  btnCheckAll_ = markButton(upper, "btnCheckAll", tr("Mark all to all"));
  btnUnCheckAll_ = markButton(upper, "btnUnCheckAll", tr("UnMark all to all"));
  btnCheck_ = markButton(upper, "btnCheck", tr("Mark all"));
  btnUnCheck_ = markButton(upper, "btnUnCheck", tr("UnMark all"));
  for (QPushButton* button : {btnCheckAll_, btnUnCheckAll_, btnCheck_, btnUnCheck_}) buttons->addWidget(button);
  options->addWidget(entityTitle, 0, 0);
  options->addWidget(variablesTitle, 0, 1);
  options->addWidget(treeViewEntities_, 1, 0);
  options->addWidget(tableViewVariables_, 1, 1);
  options->addLayout(buttons, 2, 0, 1, 2);
  inner->addWidget(upper);

  auto* lower = new QGroupBox(this);
  lower->setObjectName("groupBox_2");
  auto* grid = new QGridLayout(lower);
  grid->setHorizontalSpacing(6);
  grid->setContentsMargins(grid->contentsMargins().left(), 0, grid->contentsMargins().right(), 0);
  grid->addWidget(boldLabel(lower, "label_4", tr("Entities")), 1, 0);
  grid->addWidget(boldLabel(lower, "label_2", tr("Code file")), 1, 1);
  grid->addWidget(boldLabel(lower, "label_6", tr("SDC")), 1, 2);
  chkCompound_ = optionBox(lower, "chkCompound", tr("Create compound code"));
  chkSequence_ = optionBox(lower, "chkSequence", tr("Check data sequence"));
  chkSdc_ = optionBox(lower, "chkSdc", tr("SDC"));
  grid->addWidget(chkCompound_, 2, 0);
  grid->addWidget(chkSequence_, 2, 1);
  grid->addWidget(chkSdc_, 2, 2);
  grid->addWidget(boldLabel(lower, "label_3", tr("Break on record type")), 3, 0);
  cmbRecordType_ = new QComboBox(lower);
  cmbRecordType_->setObjectName("cmbRecordType");
  cmbRecordType_->setMaximumWidth(300);
  cmbRecordType_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  grid->addWidget(cmbRecordType_, 4, 0, 1, 3);
  inner->addWidget(lower);

  // The boxes are followed through clicked(), which only user actions emit, so the setChecked()
  // calls in showVariables() do not write to an entity. The combo box has no such separation in
  // its signal and needs a blocker there.
  connect(chkCompound_, &QCheckBox::clicked, this, &RunCreateSelectVariablesPage::onchkCompound_clicked);
  connect(chkSequence_, &QCheckBox::clicked, this, &RunCreateSelectVariablesPage::onchkSequence_clicked);
  connect(chkSdc_, &QCheckBox::clicked, this, &RunCreateSelectVariablesPage::onchkSdc_clicked);
  connect(btnCheck_, &QPushButton::released, this, &RunCreateSelectVariablesPage::on_btnMark_clicked);
  connect(btnUnCheck_, &QPushButton::released, this, &RunCreateSelectVariablesPage::on_btnUnmark_clicked);
  connect(btnCheckAll_, &QPushButton::released, this, &RunCreateSelectVariablesPage::on_btnMarkAll_clicked);
  connect(btnUnCheckAll_, &QPushButton::released, this, &RunCreateSelectVariablesPage::on_btnUnMarkAll_clicked);
  // One connection for the page's life: the models behind the table change, the table does not.
  connect(tableViewVariables_, &QTableView::clicked, this,
          &RunCreateSelectVariablesPage::on_tableViewVariables_itemClick);
  // The mouse events of an item view arrive at its viewport, so a filter on the table itself would
  // miss the presses.
  tableViewVariables_->viewport()->installEventFilter(this);

  // These controls act on the current entity, so they stay disabled until showVariables() turns on
  // those that apply to it.
  for (QWidget* widget : std::initializer_list<QWidget*>{chkCompound_, chkSequence_, chkSdc_, cmbRecordType_})
    widget->setEnabled(false);
  loadRecordTypes();
}

// The first item is blank and stands for no record type, so the metadata entries start at index 1:
// with PERSON and HOUSE, PERSON is at 1 and HOUSE at 2. Names are trimmed, and showVariables()
// looks them up by exact text.
void RunCreateSelectVariablesPage::loadRecordTypes() {
  cmbRecordType_->clear();
  cmbRecordType_->addItem(QString());
  const QList<MetadataVariables*>* metadata = AdminGlobals::getMetadataVariables();
  if (metadata == nullptr) return;
  for (const MetadataVariables* entry : *metadata) cmbRecordType_->addItem(entry->getRecord().trimmed());
  // Connecting after the list is filled keeps the first index change, from none to the blank item,
  // away from the slot. The flag prevents a second connection if the list is loaded again, and
  // stays false while there are no record types.
  if (!metadata->isEmpty() && !recordTypesFollowed_) {
    recordTypesFollowed_ = true;
    connect(cmbRecordType_, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &RunCreateSelectVariablesPage::slotCurrentIndexChanged);
  }
}

void RunCreateSelectVariablesPage::initializePage() {
  guardedSlot([&] {
    TVpEntity* root = AdminGlobals::getRootEntity();
    const Config* config = AdminGlobals::getConfigCreation();
    // Without a named root or a configuration the page keeps the model it had, if any.
    if (root == nullptr || root->getName().isEmpty() || config == nullptr) return;
    // Applied before the model is built, so that the view starts from the state the configuration
    // describes.
    CreationMarks::applyConfigEntities(root, config);

    EntityModel* previous = entityModel_;
    // setModel() gives the view a new selection model but does not delete the old one, so it is
    // remembered here and deleted by hand. On the first entry it is null, and deleting null does
    // nothing.
    QItemSelectionModel* previousSelection = treeViewEntities_->selectionModel();
    entityModel_ = new EntityModel(this, root);
    treeViewEntities_->setModel(entityModel_);
    delete previousSelection;
    // Deleted only once the view has moved to the new model. As a child of the page it would
    // otherwise live on, one more for each entry.
    delete previous;
    treeViewEntities_->expandAll();
    treeViewEntities_->header()->hide();
    treeViewEntities_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The selection model is new each time, so this connection has to be made again. The menu
    // signal belongs to the view, which stays, so a second connection there would open two menus
    // per request.
    connect(treeViewEntities_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RunCreateSelectVariablesPage::on_treeViewEntities_itemSelectionChanged);
    if (!menuConnected_) {
      menuConnected_ = true;
      connect(treeViewEntities_, &QWidget::customContextMenuRequested, this,
              &RunCreateSelectVariablesPage::slotCustomMenuEntityRequested);
    }
  });
}

// The cast holds only as long as EntityModel stores a TVpEntity pointer in each index. The result
// is null when nothing is current, as after a new model is set and before the user picks an
// entity, and callers must test for that.
TVpEntity* RunCreateSelectVariablesPage::currentEntity() const {
  const QModelIndex current = treeViewEntities_->currentIndex();
  return current.isValid() ? static_cast<TVpEntity*>(current.internalPointer()) : nullptr;
}

// The first argument holds only what has just been selected. It is empty when the change merely
// removed a selection, and then the current index decides; if that is invalid too, the table stays
// as it is.
void RunCreateSelectVariablesPage::on_treeViewEntities_itemSelectionChanged(const QItemSelection& selected,
                                                                          const QItemSelection&) {
  guardedSlot([&] {
    // The selection may change before the current index follows it: the newly selected entity
    // is the one to show.
    const QModelIndex index =
        selected.indexes().isEmpty() ? treeViewEntities_->currentIndex() : selected.indexes().first();
    if (!index.isValid()) return;
    showVariables(static_cast<TVpEntity*>(index.internalPointer()));
  });
}

// Replaces the models behind the table and loads the entity's options into the controls. The new
// proxy is in place before the old objects go, and these are deleted from the outside in:
// selection model, proxy, then the source model the proxy reads from.
void RunCreateSelectVariablesPage::showVariables(TVpEntity* entity) {
  if (entity == nullptr) return;
  VariableModel* previousModel = variableModel_;
  VariablesProxyModel* previousProxy = variableProxy_;
  QItemSelectionModel* previousSelection = tableViewVariables_->selectionModel();
  variableModel_ = new VariableModel(this, entity, entity->getVariables());
  variableProxy_ = new VariablesProxyModel(this);
  variableProxy_->setSourceModel(variableModel_);
  tableViewVariables_->setModel(variableProxy_);
  delete previousSelection;
  delete previousProxy;
  delete previousModel;
  tableViewVariables_->setSortingEnabled(true);
  // Turning sorting on sorts by whatever column the header indicates at that moment, so the order
  // by the first column is set explicitly afterwards.
  tableViewVariables_->sortByColumn(0, Qt::AscendingOrder);
  tableViewVariables_->setFocusPolicy(Qt::NoFocus);
  tableViewVariables_->verticalHeader()->hide();
  // Fixed stops the user from dragging the columns but not the code from sizing them, so the loop
  // below still fits the widths to the contents.
  tableViewVariables_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  for (int column = 0; column < 4; ++column) tableViewVariables_->resizeColumnToContents(column);

  // Selectable entities offer compound code and the sequence check, the others SDC and the record
  // type. An entity that is not selectable and has no variables is therefore left with SDC alone.
  // Disabled boxes still show the stored values.
  const bool selectable = entity->getSelectable();
  chkCompound_->setEnabled(selectable);
  chkSequence_->setEnabled(selectable);
  chkSdc_->setEnabled(!selectable);
  cmbRecordType_->setEnabled(!selectable && entity->getVariables() != nullptr && !entity->getVariables()->isEmpty());
  chkCompound_->setChecked(entity->getCompound());
  chkSequence_->setChecked(entity->getSequence());
  chkSdc_->setChecked(entity->getSdc());

  // Remembered so that the code after the block can tell whether the combo box moved, since the
  // blocked signal does not report it.
  const int before = cmbRecordType_->currentIndex();
  {
    // The change is applied to this entity below, whatever the tree's current index says yet.
    const QSignalBlocker blocker(cmbRecordType_);
    if (entity->getRecType().isEmpty()) {
      cmbRecordType_->setCurrentIndex(0);
    } else {
      // Without a match the combo box stays where it was, its index equals the remembered one, and
      // the entity's record type is not overwritten.
      const int match = cmbRecordType_->findText(entity->getRecType(), Qt::MatchExactly | Qt::MatchCaseSensitive);
      if (match >= 0) cmbRecordType_->setCurrentIndex(match);
    }
  }
  // This does what the blocked slot would have done, but for the entity being shown. As the match
  // is exact, the text equals the stored type: with the box at 2 and HOUSE found at 1, HOUSE is
  // written back to an entity that already has HOUSE.
  if (recordTypesFollowed_ && cmbRecordType_->currentIndex() != before)
    entity->setRecType(cmbRecordType_->currentText());
}

// Notes the row's mark at the moment of the press, before the view handles the event and can turn
// the check box. The event is passed on to the base class, so the table still reacts normally.
bool RunCreateSelectVariablesPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tableViewVariables_->viewport() && event->type() == QEvent::MouseButtonPress) {
    const QModelIndex index = tableViewVariables_->indexAt(static_cast<QMouseEvent*>(event)->pos());
    // The mark sits in the first column, so it is read there whichever cell was pressed. A press
    // outside the rows clears the remembered value.
    pressedMark_ = index.isValid() ? index.sibling(index.row(), 0).data(Qt::CheckStateRole) : QVariant();
  }
  return QWizardPage::eventFilter(watched, event);
}

// Makes a click anywhere in a row turn its mark, without turning it twice when the click hit the
// check box itself.
void RunCreateSelectVariablesPage::on_tableViewVariables_itemClick(const QModelIndex& index) {
  guardedSlot([&] {
    // An index from a proxy that has since been replaced must not be mapped through the present
    // one.
    if (!index.isValid() || variableProxy_ == nullptr || index.model() != variableProxy_) return;
    const QModelIndex name = index.sibling(index.row(), 0);
    const QVariant mark = name.data(Qt::CheckStateRole);
    const QVariant pressed = pressedMark_;
    // Used up by this click, so that a later click is not compared with an old press. Two cases: a
    // press on an unchecked box turns it on release, the marks differ and nothing more happens; a
    // press on another column leaves the mark unchanged, so it is turned below.
    pressedMark_ = QVariant();
    // No mark on this row, or the check box already turned it during this click.
    if (!mark.isValid() || (pressed.isValid() && mark != pressed)) return;
    tableViewVariables_->setUpdatesEnabled(false);
    // The source model is called directly, so the proxy's index has to be mapped to its own row
    // first; after sorting, the two rows can differ. No value is passed, which leaves the new
    // state to the model.
    variableModel_->setData(variableProxy_->mapToSource(name), QVariant(), Qt::CheckStateRole);
    tableViewVariables_->setUpdatesEnabled(true);
    tableViewVariables_->viewport()->update();
  });
}

// Works on the tree's current entity and does nothing without one. Painting is held back while the
// marks change; as they are set on the entity and not through the table's model, the viewport is
// told to repaint afterwards.
void RunCreateSelectVariablesPage::markEntity(bool state) {
  TVpEntity* entity = currentEntity();
  if (entity == nullptr) return;
  tableViewVariables_->setUpdatesEnabled(false);
  CreationMarks::setMark(entity, state);
  tableViewVariables_->setUpdatesEnabled(true);
  tableViewVariables_->viewport()->update();
}

// Starts from the root, so unlike markEntity() it needs no entity to be chosen in the tree. The
// repaint shows the change if the table displays one of the marked entities.
void RunCreateSelectVariablesPage::markTree(bool state) {
  if (TVpEntity* root = AdminGlobals::getRootEntity()) {
    tableViewVariables_->setUpdatesEnabled(false);
    CreationMarks::setMarkAll(root, state);
    tableViewVariables_->setUpdatesEnabled(true);
    tableViewVariables_->viewport()->update();
  }
  UtilForms::showInfoMessage(state ? tr("All checked") : tr("All unchecked"));
}

void RunCreateSelectVariablesPage::on_btnMark_clicked() {
  guardedSlot([this] { markEntity(true); });
}

void RunCreateSelectVariablesPage::on_btnUnmark_clicked() {
  guardedSlot([this] { markEntity(false); });
}

void RunCreateSelectVariablesPage::on_btnMarkAll_clicked() {
  guardedSlot([this] { markTree(true); });
}

void RunCreateSelectVariablesPage::on_btnUnMarkAll_clicked() {
  guardedSlot([this] { markTree(false); });
}

// This and the next two slots store the box's state in the current entity at the click; with no
// current entity, nothing is stored.
void RunCreateSelectVariablesPage::onchkCompound_clicked() {
  guardedSlot([this] {
    if (TVpEntity* entity = currentEntity()) entity->setCompound(chkCompound_->isChecked());
  });
}

void RunCreateSelectVariablesPage::onchkSequence_clicked() {
  guardedSlot([this] {
    if (TVpEntity* entity = currentEntity()) entity->setSequence(chkSequence_->isChecked());
  });
}

void RunCreateSelectVariablesPage::onchkSdc_clicked() {
  guardedSlot([this] {
    if (TVpEntity* entity = currentEntity()) entity->setSdc(chkSdc_->isChecked());
  });
}

// Changes made by showVariables() are blocked and do not arrive here. The text is stored rather
// than the index, so choosing the blank first item empties the entity's record type.
void RunCreateSelectVariablesPage::slotCurrentIndexChanged(int) {
  guardedSlot([this] {
    if (TVpEntity* entity = currentEntity()) entity->setRecType(cmbRecordType_->currentText());
  });
}

// Returns null when nothing is selected, and the caller then shows no menu. The entries call the
// same slots as the buttons. Marking a single entity is disabled when it has no variables, while
// the entries for the whole tree stay available.
QMenu* RunCreateSelectVariablesPage::buildEntityMenu() {
  if (treeViewEntities_->selectionModel() == nullptr || !treeViewEntities_->selectionModel()->hasSelection())
    return nullptr;
  const TVpEntity* entity = currentEntity();
  const bool hasVariables =
      entity != nullptr && entity->getVariables() != nullptr && !entity->getVariables()->isEmpty();
  auto* menu = new QMenu(this);
  menu->addAction(tr("Mark all"), this, &RunCreateSelectVariablesPage::on_btnMark_clicked)->setEnabled(hasVariables);
  menu->addAction(tr("UnMark all"), this, &RunCreateSelectVariablesPage::on_btnUnmark_clicked)
      ->setEnabled(hasVariables);
  menu->addAction(tr("Mark all to all"), this, &RunCreateSelectVariablesPage::on_btnMarkAll_clicked);
  menu->addAction(tr("UnMark all to all"), this, &RunCreateSelectVariablesPage::on_btnUnMarkAll_clicked);
  return menu;
}

void RunCreateSelectVariablesPage::slotCustomMenuEntityRequested(const QPoint& point) {
  guardedSlot([&] {
    QMenu* menu = buildEntityMenu();
    if (menu == nullptr) return;
    // popup() returns at once while the menu is still open, so the menu cannot be deleted here. It
    // deletes itself on closing; otherwise, as a child of the page, one would remain for each
    // request.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // For an item view the requested point is in viewport coordinates, so it is mapped from the
    // viewport and not from the tree widget.
    menu->popup(treeViewEntities_->viewport()->mapToGlobal(point));
  });
}
