#include "selection_window.h"

#include <QCloseEvent>
#include <QFileInfo>

#include "builders/selection_builder.h"
#include "builders/selection_tree_unit.h"
#include "dictionary_util.h"
#include "forms/util_forms.h"
#include "info_properties.h"
#include "main_window.h"
#include "tfrm_project.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"

namespace {

const QString kPanelName = QStringLiteral("VarProperties");

bool informationShown() {
  MainWindow* window = MainWindow::instance();
  return window->infoPanel() != nullptr && window->hasDockWidget(kPanelName);
}

// Below the whole database lie all records: every stored entity under the root with the total
// the engine keeps for it, in the order of the descendant counts of an area (each entity followed
// by those below it). Reading the areas one by one instead would walk every household.
void appendEntityTotals(TVorEntity* entity, DictionaryUtil::AreaInfo& info) {
  for (TVorEntity* child : entity->children()) {
    if (child->isVirtual()) continue;
    info.append({QString::fromStdString(child->name()), static_cast<int>(child->recordCount(false))});
    appendEntityTotals(child, info);
  }
}

// The top unit gets the totals of the database, any other unit the counts below its record.
void computeInformation(SelectionTreeUnit* unit) {
  if (!unit->getCode().isEmpty()) {
    unit->setInfoProperties(DictionaryUtil().getInfoTreeEntity(unit->getChild(), unit->getCode()));
    return;
  }
  DictionaryUtil::AreaInfo info;
  try {
    appendEntityTotals(unit->getChild(), info);
  } catch (const std::exception& error) {
    UtilForms::showErrorMessage(QString::fromUtf8(error.what()));
    info.clear();
  }
  unit->setInfoProperties(info);
}

void showInformation(SelectionTreeUnit* unit) {
  MainWindow* window = MainWindow::instance();
  auto* panel = qobject_cast<InfoProperties*>(window->infoPanel());
  if (panel == nullptr) return;
  if (!window->hasDockWidget(kPanelName)) window->addRightDockWidget(panel);
  panel->setPanelTitle(QObject::tr("Quick View"));
  panel->setSelectionUnit(unit);
  panel->setInformationKind("TreeEntity");
}

SelectionBuilderSetup workbenchSetup() {
  SelectionBuilderSetup setup;
  setup.proposedName = proposedSelectionName;
  setup.newName = QFileInfo(TfrmProject::dictionaryPath()).completeBaseName() + ".json";
  setup.writeTypeFile = true;
  setup.informationShown = informationShown;
  setup.computeInformation = computeInformation;
  setup.showInformation = showInformation;
  return setup;
}

}  // namespace

SelectionWindow::SelectionWindow(const QString& path, QWidget* parent) : SelectionWindowFrame(parent) {
  setObjectName("SelectionWindow");
  const std::shared_ptr<TVorDictionary> dictionary = TfrmProject::dictionary();
  builder_ = new SelectionBuilder(dictionary != nullptr ? dictionary->root().get() : nullptr, path, workbenchSetup(), this);
  // Shown inside this frame, not as a window of its own.
  builder_->setWindowFlags(Qt::Widget);
  setCentralWidget(builder_);
  setWindowTitle(builder_->windowTitle());
  setMinimumSize(builder_->minimumSize());
  resize(builder_->size());
  connect(builder_, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
  connect(builder_, &SelectionBuilder::savedWinToClose, this, &SelectionWindowFrame::savedWinToClose);
}

bool SelectionWindow::hasDictionaryError() const { return builder_->hasDictionaryError(); }

void SelectionWindow::closeEvent(QCloseEvent* event) {
  if (builder_->close())
    event->accept();
  else
    event->ignore();
}

QString proposedSelectionName(const QString& name) {
  if (name.isEmpty() || name.contains("-sel")) return name;
  const int dot = static_cast<int>(name.lastIndexOf('.'));
  return dot < 0 ? name + "-sel" : name.left(dot) + "-sel" + name.mid(dot);
}

void installSelectionBuilder() {
  workbenchWindows().selectionBuilder = [](const QString& path) -> SelectionWindowFrame* {
    return new SelectionWindow(path);
  };
}
