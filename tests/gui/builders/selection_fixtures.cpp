/*
 * Gives the selection tests their data and the steps they repeat. The data is either the generated
 * census, read once and shared, or a tree of AreaEntity objects whose areas and refusals a test
 * fills in by hand. testSetup() makes the callbacks a SelectionBuilder is built with, and they
 * record what was shown in a log of the test. The other helpers find units by code, drive the
 * window through its current index, actions and slots, and turn the results into text that a test
 * can compare.
 */
#include "selection_fixtures.h"

#include <QAction>
#include <QToolBar>
#include <QTreeView>
#include <QtTest/QtTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "builders/selection_builder_tree_model.h"
#include "builders/selection_tree_unit.h"
#include "command.h"
#include "gui_engine.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"

namespace selectiontest {

// The dictionary is kept after the first successful read. A missing file is not remembered, so a
// later call tries again. The engine is made ready before the dictionary is read.
std::shared_ptr<TVorDictionary> census() {
  static std::shared_ptr<TVorDictionary> dictionary;
  if (dictionary != nullptr) return dictionary;
  const QString path = vortest::gui::guiGeneratedCensus(300);
  if (path.isEmpty()) return nullptr;
  vortest::gui::ensureEngine();
  dictionary = vor::readDictionary(path.toStdString(), nullptr, true);
  return dictionary;
}

// The plain pointer stays valid after the local shared_ptr is gone, because the static one in
// census() still holds the dictionary.
TVorEntity* censusRoot() {
  const std::shared_ptr<TVorDictionary> dictionary = census();
  return dictionary != nullptr ? dictionary->root().get() : nullptr;
}

AreaEntity::AreaEntity(const std::string& name, bool selectable) : TVorEntity(nullptr) {
  setName(name);
  setSelectable(selectable);
}

AreaEntity* AreaEntity::add(const std::string& name, bool selectable) {
  auto* made = new AreaEntity(name, selectable);
  made->setParent(this);
  addChild(made);
  return made;
}

// A refused name throws before the areas are looked up, even if it has some. A key without areas
// gives an empty list and no error.
std::vector<std::pair<std::string, std::string>> AreaEntity::childRecords(const std::string& code,
                                                                          const std::string& childName) {
  for (const std::string& name : refused)
    if (name == childName) throw std::runtime_error("Entity '" + childName + "' not selectable");
  const auto found = areas.find({code, childName});
  return found != areas.end() ? found->second : std::vector<std::pair<std::string, std::string>>();
}

// Without a log the three information callbacks are not set here. With one, they keep its address,
// so the log has to outlive the builder.
SelectionBuilderSetup testSetup(InformationLog* log, const QString& newName) {
  SelectionBuilderSetup setup;
  setup.newName = newName;
  setup.proposedName = [](const QString& name) { return "proposed-" + name; };
  setup.writeTypeFile = true;
  if (log == nullptr) return setup;
  setup.informationShown = [log] { return log->panelOpen; };
  setup.computeInformation = [](SelectionTreeUnit* unit) {
    QList<QPair<QString, int>> counts;
    for (const auto& [name, count] : unit->getChild()->childRecordCounts(unit->getCode().toStdString()))
      counts.append({QString::fromStdString(name), count});
    unit->setInfoProperties(counts);
  };
  setup.showInformation = [log](SelectionTreeUnit* unit) {
    log->panelOpen = true;
    log->shown.append(unit);
  };
  return setup;
}

// Looks at direct children only and compares full codes. A null unit gives null, so calls can be
// nested and checked once at the end.
SelectionTreeUnit* child(SelectionTreeUnit* unit, const QString& code) {
  if (unit == nullptr) return nullptr;
  for (SelectionTreeUnit* each : *unit->getChildren())
    if (each->getCode() == code) return each;
  return nullptr;
}

void select(SelectionBuilder& builder, SelectionTreeUnit* unit) {
  const QModelIndex index = builder.indexOf(unit);
  // A failed check returns from this helper alone; the test is marked as failed but goes on.
  QVERIFY(index.isValid());
  builder.treeView()->setCurrentIndex(index);
}

// The action works on the current unit, so the unit is selected first. If the action already has
// the wanted state, setChecked() emits nothing and no slot runs.
void expand(SelectionBuilder& builder, SelectionTreeUnit* unit, bool expanded) {
  select(builder, unit);
  action(builder, "actionExpand")->setChecked(expanded);
}

void toggleMark(SelectionBuilder& builder, SelectionTreeUnit* unit) {
  const QModelIndex index = builder.indexOf(unit);
  QVERIFY(index.isValid());
  builder.on_TreeViewDoubleClick(index);
}

// Gives null for an unknown name, which callers use without a check.
QAction* action(SelectionBuilder& builder, const char* name) {
  for (QAction* each : builder.toolBar()->actions())
    if (each->objectName() == QLatin1String(name)) return each;
  return nullptr;
}

QString states(const QList<SelectionTreeUnit*>& units) {
  QString text;
  for (const SelectionTreeUnit* unit : units) text += QString::number(unit->getUnitState());
  return text;
}

// An empty result means that the bytes agree. When goldens are being updated, the file is written
// anew and nothing is compared; binary mode keeps the line ends as they are.
std::string goldenDiff(const std::string& name, const std::string& actual) {
  const char* root = std::getenv("VOR_TEST_DATA_DIR");
  const std::filesystem::path path = std::filesystem::path(root ? root : "tests/data") / "gui" / name;
  if (vortest::updatingGoldens()) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << actual;
    return {};
  }
  if (!std::filesystem::exists(path)) return "missing golden " + path.string();
  const std::string expected = vortest::readFile(path);
  return expected == actual ? std::string() : path.string() + " differs:\n" + actual;
}

}  // namespace selectiontest
