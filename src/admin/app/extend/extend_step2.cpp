/*
 * Checks both dictionaries, reads them into entity trees and shows each in its view. A refresh
 * takes a path from the extend settings and starts a validation, whose result comes back to a
 * finishedValidation slot or, on an error, to finishedHiloError. showValidated then has readTree
 * build the tree and one of the install methods put a new model on the view. The primary side
 * starts with the page, the secondary one when step 1 signals a choice, and after a move
 * loadModelDictionary2 shows the changed tree again without reading the file.
 */
#include "extend_step2.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QTreeView>

#include <exception>

#include "business/admin_globals.h"
#include "dictionary1_tree_model_extend.h"
#include "dictionary2_tree_model_extend.h"
#include "dictionary_util.h"
#include "dictionary_validation.h"
#include "forms/util_forms.h"
#include "model/config_tools_extend.h"
#include "model/tvp_entity.h"
#include "prompt/ui_prompter.h"
#include "threaded_worker_extend.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"

ExtendStep2::ExtendStep2(QWidget* parent) : QWizardPage(parent) {
  setTitle(tr("Step 2 - Extend Entities"));
  auto* layout = new QHBoxLayout(this);
  layout->setObjectName("horizontalLayout");
  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->setObjectName("splitter");
  treeViewDictionary1_ = new QTreeView(splitter);
  treeViewDictionary1_->setObjectName("treeViewDictionary1");
  treeViewDictionary2_ = new QTreeView(splitter);
  treeViewDictionary2_->setObjectName("treeViewDictionary2");
  layout->addWidget(splitter);

  refreshDictionary1Structure();
  connect(this, &ExtendStep2::callRefreshDictionary2Structure, this, &ExtendStep2::refreshDictionary2Structure);
  connect(this, &ExtendStep2::callLoadModelDictionary2, this, &ExtendStep2::loadModelDictionary2);
}

// The views go before the trees they show.
ExtendStep2::~ExtendStep2() { delete findChild<QSplitter*>("splitter"); }

void ExtendStep2::refreshDictionary1Structure() {
  const QString path = AdminGlobals::getConfigToolsExtend()->getUrlPrimaryBd();
  if (path.isEmpty()) return;
  launchDictionaryValidation<ThreadedWorkerExtend>(path, this, &ExtendStep2::finishedValidation1,
                                                   &ExtendStep2::finishedHiloError);
}

void ExtendStep2::refreshDictionary2Structure() {
  const QString path = AdminGlobals::getConfigToolsExtend()->getUrlSecondaryBd();
  if (path.isEmpty()) return;
  launchDictionaryValidation<ThreadedWorkerExtend>(path, this, &ExtendStep2::finishedValidation2,
                                                   &ExtendStep2::finishedHiloError);
}

void ExtendStep2::finishedValidation1(bool valid) {
  // The slot gets only a flag, so the path is taken from the settings again.
  showValidated(valid, AdminGlobals::getConfigToolsExtend()->getUrlPrimaryBd(), true);
}

void ExtendStep2::finishedValidation2(bool valid) {
  showValidated(valid, AdminGlobals::getConfigToolsExtend()->getUrlSecondaryBd(), false);
}

void ExtendStep2::showValidated(bool valid, const QString& path, bool primary) {
  if (!valid) {
    PromptMessage message;
    message.icon = QMessageBox::Critical;
    message.title = tr("Error");
    message.text = tr("Invalid Dictionary");
    message.buttons = QMessageBox::Ok;
    uiPrompter().message(message);
    return;
  }
  try {
    TVpEntity* root = readTree(path);
    if (primary)
      installPrimary(root);
    else
      installSecondary(root);
  } catch (const std::exception& error) {
    UtilForms::displayExceptionError(tr("Error %1 sending event"), error.what());
  }
}

TVpEntity* ExtendStep2::readTree(const QString& path) {
  std::shared_ptr<TVorDictionary> dictionary = vor::readDictionary(path.toStdString(), nullptr, true);
  // Adopted while still empty, so the tree has an owner even if filling it throws.
  TVpEntity* root = trees_.adopt(new TVpEntity());
  DictionaryUtil().loadTreeViewNewStructure(dictionary->root().get(), root, path, 1);
  return root;
}

void ExtendStep2::installPrimary(TVpEntity* root) {
  // Making the model also registers the root as the first extend root, which moves are checked
  // against.
  auto* model = new Dictionary1TreeModelExtend(this, root);
  QTreeView* view = treeViewDictionary1_;
  view->setUpdatesEnabled(false);
  view->setModel(model);
  view->expandAll();
  view->header()->hide();
  view->setContextMenuPolicy(Qt::CustomContextMenu);
  view->setTextElideMode(Qt::ElideNone);
  view->setAcceptDrops(true);
  view->viewport()->setAcceptDrops(true);
  // This side only receives: the mode and the line after it keep its own rows from being dragged,
  // though the model flags them as draggable.
  view->setDragDropMode(QAbstractItemView::DropOnly);
  view->setDragEnabled(false);
  view->setDropIndicatorShown(true);
  view->setUpdatesEnabled(true);
  view->repaint();
}

void ExtendStep2::installSecondary(TVpEntity* root) {
  // The model registers itself as the newest secondary one, so a later move removes rows through
  // it and not through its predecessor.
  auto* model = new Dictionary2TreeModelExtend(this, root);
  QTreeView* view = treeViewDictionary2_;
  view->setUpdatesEnabled(false);
  view->setMouseTracking(true);
  view->setModel(model);
  view->expandAll();
  view->header()->hide();
  view->setContextMenuPolicy(Qt::CustomContextMenu);
  view->setTextElideMode(Qt::ElideNone);
  // The view would accept drops in this mode, but the model gives no index the drop flag, so it
  // remains a source.
  view->setDragDropMode(QAbstractItemView::DragDrop);
  view->setDragEnabled(true);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setDropIndicatorShown(true);
  view->setUpdatesEnabled(true);
  view->repaint();
}

// The root sent after a move is one that readTree made and trees_ already owns, so it is not
// adopted again.
void ExtendStep2::loadModelDictionary2(TVpEntity* newRoot) { installSecondary(newRoot); }

void ExtendStep2::finishedHiloError(QString message) {
  PromptMessage box;
  box.text = tr("Error validating Dictionary:") + "\n" + message;
  uiPrompter().message(box);
}
