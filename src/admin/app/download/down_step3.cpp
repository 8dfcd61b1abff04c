/*
 * Builds the entity tree from the dictionary and lets the user set two flags on its entities. The
 * constructor lays out the page and launches the validation; finishedValidation reads a valid
 * dictionary, adopts the result as the shared tool root and shows it. From then on the view's
 * indexes point straight at the entities, and the context menu's actions write to them in place.
 * Step 4 and the saving in step 5 take the tree from the tool root as well, so a flag set here
 * needs no further hand-over.
 */
#include "down_step3.h"

#include <QDebug>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenu>
#include <QTreeView>
#include <QVBoxLayout>

#include <exception>

#include "admin_logging.h"
#include "business/admin_globals.h"
#include "business/dictionary_tree_model_download.h"
#include "dictionary_util.h"
#include "dictionary_validation.h"
#include "down_page_layout.h"
#include "download_config_apply.h"
#include "forms/util_forms.h"
#include "model/tvp_entity.h"
#include "prompt/ui_prompter.h"
#include "threaded_worker_download.h"
#include "tool_wizard_state.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"

namespace {

// Counts on the model keeping a TVpEntity pointer in each index; an index of a model that stores
// something else must not be passed in.
TVpEntity* entityAt(const QModelIndex& index) {
  return index.isValid() ? static_cast<TVpEntity*>(index.internalPointer()) : nullptr;
}

}  // namespace

DownStep3::DownStep3(QWidget* parent, QString dictionaryPath)
    : QWizardPage(parent), dictionaryPath_(std::move(dictionaryPath)) {
  auto* verticalLayout = downpage::column(this, "verticalLayout");
  auto* centralwidget = verticalLayout->parentWidget();
  groupBox = new QGroupBox(centralwidget);
  groupBox->setObjectName("groupBox");
  auto* gridLayout_2 = new QGridLayout(groupBox);
  gridLayout_2->setObjectName("gridLayout_2");
  treeViewSelectFilters = new QTreeView(groupBox);
  treeViewSelectFilters->setObjectName("treeViewSelectFilters");
  treeViewSelectFilters->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  gridLayout_2->addWidget(treeViewSelectFilters, 0, 0);
  verticalLayout->addWidget(groupBox);
  groupBox->setTitle(QString());
  setTitle(tr("Step 3 - Select Filters and Last selectable entity"));

  refreshDictionaryStructure();
  // Acts on whatever shared root exists at this moment; emitting callDownloadStep3 applies the
  // configuration again to the root present by then.
  loadConfigDownload();
  connect(this, &DownStep3::callDownloadStep3, this, &DownStep3::loadConfigDownload);
}

// The tree is not rebuilt on entry, so this page keeps the flags when the user leaves and comes
// back.
void DownStep3::initializePage() { groupBox->setTitle(QString()); }

void DownStep3::refreshDictionaryStructure() {
  worker_ = launchDictionaryValidation<ThreadedWorkerDownload>(dictionaryPath_, this, &DownStep3::finishedValidation,
                                                               &DownStep3::finishedHiloError);
}

void DownStep3::finishedValidation(bool valid) {
  if (!valid) {
    PromptMessage box;
    box.icon = QMessageBox::Critical;
    box.title = tr("Error");
    box.text = tr("Invalid Dictionary");
    uiPrompter().message(box);
    return;
  }
  qCDebug(lcAdminTools).noquote() << "dicName--->" + dictionaryPath_;
  TVpEntity* tree = nullptr;
  try {
    const std::shared_ptr<TVorDictionary> dictionary = vor::readDictionary(dictionaryPath_.toStdString(), nullptr, true);
    tree = DictionaryUtil().loadTreeViewNewStructure(dictionary->root().get(), new TVpEntity(), dictionaryPath_, 1);
  } catch (const std::exception& error) {
    // The tree stays as it was: a failed read replaces nothing.
    UtilForms::displayExceptionError(tr("Error %1 sending event"), error.what());
    return;
  }
  ToolWizardState::adoptToolRootEntity(tree);
  auto* model = new dictionaryTreeModelDownload(this, tree);
  treeViewSelectFilters->setModel(model);
  // A view does not own its model, so the previous one is deleted here, once the view has moved to
  // its successor; otherwise every validation would leave one more model on the page. On the first
  // run model_ is null and the delete does nothing.
  delete model_;
  model_ = model;
  treeViewSelectFilters->expandAll();
  treeViewSelectFilters->setHeaderHidden(true);
  treeViewSelectFilters->setContextMenuPolicy(Qt::CustomContextMenu);
  // The view outlives its models, so a second validation gets here with the connection already
  // made; without UniqueConnection one right click would then open two menus.
  connect(treeViewSelectFilters, &QTreeView::customContextMenuRequested, this,
          &DownStep3::slotCustomMenuEntityRequested, Qt::UniqueConnection);
}

void DownStep3::finishedHiloError(QString msg) {
  PromptMessage box;
  box.text = tr("Error validating Dictionary:") + "\n" + msg;
  uiPrompter().message(box);
}

void DownStep3::loadConfigDownload() {
  applyDownloadEntityChoices(AdminGlobals::getToolRootEntity(), AdminGlobals::getConfigDownload());
}

template <typename Set>
void DownStep3::setOnCurrentEntity(Set set) {
  TVpEntity* entity = entityAt(treeViewSelectFilters->currentIndex());
  // Leaves before updates are switched off, so the view cannot stay frozen when no entity is
  // current.
  if (entity == nullptr) return;
  treeViewSelectFilters->setUpdatesEnabled(false);
  set(entity);
  treeViewSelectFilters->setUpdatesEnabled(true);
  treeViewSelectFilters->repaint();
}

void DownStep3::on_btnSelectable_clicked() {
  setOnCurrentEntity([](TVpEntity* entity) { entity->setSelectable(true); });
}

void DownStep3::on_btnNotSelectable_clicked() {
  setOnCurrentEntity([](TVpEntity* entity) { entity->setSelectable(false); });
}

// Nothing is removed from the tree: only this entity's flag changes, its children keep theirs, and
// step 5 saves it as "delete".
void DownStep3::on_btnDelete_clicked() {
  setOnCurrentEntity([](TVpEntity* entity) { entity->setCheckDelete(true); });
}

void DownStep3::on_btnNotDelete_clicked() {
  setOnCurrentEntity([](TVpEntity* entity) { entity->setCheckDelete(false); });
}

QMenu* DownStep3::buildEntityMenu() {
  if (treeViewSelectFilters->selectionModel() == nullptr || !treeViewSelectFilters->selectionModel()->hasSelection())
    return nullptr;
  const QModelIndex index = treeViewSelectFilters->currentIndex();
  auto* menu = new QMenu(this);
  menu->addAction(index.data().toString());
  if (TVpEntity* entity = entityAt(index)) {
    // Each entry offers the opposite of the present flag: an entity whose selectable is true gets
    // "Make Entity Non Selectable", which sets it to false.
    if (entity->getSelectable())
      menu->addAction(tr("Make Entity Non Selectable"), this, &DownStep3::on_btnNotSelectable_clicked);
    else
      menu->addAction(tr("Make Entity Selectable"), this, &DownStep3::on_btnSelectable_clicked);
    if (entity->getCheckDelete())
      menu->addAction(tr("Unmark to Delete"), this, &DownStep3::on_btnNotDelete_clicked);
    else
      menu->addAction(tr("Mark to Delete"), this, &DownStep3::on_btnDelete_clicked);
  }
  return menu;
}

void DownStep3::slotCustomMenuEntityRequested(QPoint selected) {
  QMenu* menu = buildEntityMenu();
  if (menu == nullptr) return;
  // popup returns at once, so the menu has to outlive this call and delete itself on closing;
  // otherwise each request would leave one more on the page.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(treeViewSelectFilters->mapToGlobal(selected));
}
