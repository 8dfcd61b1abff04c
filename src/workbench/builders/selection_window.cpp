#include "selection_window.h"

#include <QCloseEvent>
#include <QFileInfo>

#include "builders/selection_builder.h"
#include "builders/selection_tree_unit.h"
#include "dictionary_util.h"
#include "info_properties.h"
#include "main_window.h"
#include "tfrm_project.h"
#include "vorengine/dictionary.h"

namespace {

const QString kPanelName = QStringLiteral("VarProperties");

bool informationShown() {
  MainWindow* window = MainWindow::instance();
  return window->infoPanel() != nullptr && window->hasDockWidget(kPanelName);
}

// The top unit as the dictionary walk fills it: its areas as texts.
struct WalkedUnit {
  using Area = DictionaryUtil::Area;
  const QString& getCode() const { return code; }
  void setCode(const QString& value) { code = value; }
  QList<Area> getChildAreas() const { return childAreas; }
  void setChildAreas(const QList<Area>& value) { childAreas = value; }
  void setChild(TVorEntity*) {}
  void setLevel(int) {}
  void setCodeEntity(const QString&) {}
  void setArea(const Area&) {}
  void setInfoProperties(const DictionaryUtil::AreaInfo& value) { info = value; }

  QString code;
  QList<Area> childAreas;
  DictionaryUtil::AreaInfo info;
};

// The top unit gets the counts of a walk over every area, any other unit those below its record.
void computeInformation(SelectionTreeUnit* unit) {
  DictionaryUtil util;
  if (!unit->getCode().isEmpty()) {
    unit->setInfoProperties(util.getInfoTreeEntity(unit->getChild(), unit->getCode()));
    return;
  }
  WalkedUnit walked;
  for (const auto& [code, label] : unit->getChildAreas())
    walked.childAreas.append({QString::fromStdString(code), QString::fromStdString(label)});
  unit->setInfoProperties(util.recorrido(unit->getChild(), &walked)->info);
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
