// The selection builder as the workbench opens it: made by the shell's factory over the project's
// dictionary, its files named with "-sel" and marked as selections, its node information shown in
// the main window's panel; and the walk that lists the selectable entities.
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QToolBar>
#include <QTreeView>
#include <QtTest/QtTest>

#include "builders/selection_builder.h"
#include "builders/selection_tree_unit.h"
#include "command.h"
#include "files/util_file.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "info_properties.h"
#include "main_window.h"
#include "scratch_dir.h"
#include "selectable_entities.h"
#include "selection_window.h"
#include "tfrm_project.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"

using vortest::gui::prompter;
using vortest::gui::RecordedPrompt;

namespace {

// Looks at direct children only and gives null when none has the code. Callers use the result at
// once, so the codes they ask for must exist in the generated census.
SelectionTreeUnit* child(SelectionTreeUnit* unit, const QString& code) {
  for (SelectionTreeUnit* each : *unit->getChildren())
    if (each->getCode() == code) return each;
  return nullptr;
}

// Finds an action by its object name rather than its text, so the search does not depend on the
// interface language. Null if the tool bar has no such action.
QAction* action(SelectionBuilder* builder, const char* name) {
  for (QAction* each : builder->toolBar()->actions())
    if (each->objectName() == QLatin1String(name)) return each;
  return nullptr;
}

}  // namespace

// All tests share one dictionary, held by TfrmProject, and one main window. A test that changes
// either must put it back or be sure that no later test minds.
class SelectionWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once, ahead of all tests. The engine is made ready before the dictionary is read, and the
  // panel and the window factory are installed before any test asks for them.
  void initTestCase() {
    // The generated census has 300 persons, which is the PERSON count the panel test expects;
    // another size would change its figures.
    const QString path = vortest::gui::guiGeneratedCensus(300);
    QVERIFY(!path.isEmpty());
    vortest::gui::ensureEngine();
    TfrmProject::setDictionary(vor::readDictionary(path.toStdString(), nullptr, true));
    TfrmProject::setDictionaryLocation(path.toStdString());
    installInformationPanel();
    installSelectionBuilder();
  }
  void init() { prompter().reset(); }
  // Fails a test that queued an answer for a prompt which never came.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  // The suffix goes before the last dot, so "census.v2.json" gives "census.v2-sel.json", or at the
  // end when there is no extension. A name that already contains "-sel" stays as it is, even when
  // more letters follow, as in "old-selection.json".
  void theProposedNameCarriesTheSuffixOnce() {
    const struct {
      const char* name;
      const char* proposed;
    } cases[] = {{"census.json", "census-sel.json"},
                 {"census-sel.json", "census-sel.json"},
                 {"old-selection.json", "old-selection.json"},
                 {"census.v2.json", "census.v2-sel.json"},
                 {"areas", "areas-sel"}};
    for (const auto& c : cases) QCOMPARE(proposedSelectionName(c.name), QString(c.proposed));
  }

  void selectableEntitiesComeDepthFirst() {
    QList<TVorEntity*> entities;
    QCOMPARE(collectSelectableEntities(TfrmProject::dictionary()->root().get(), &entities), &entities);
    QStringList names;
    for (const TVorEntity* entity : entities) names << QString::fromStdString(entity->name());
    QCOMPARE(names, QStringList({"COUNTRY", "PROVINCE", "MUNICIPALITY", "HOUSEHOLD", "PERSON"}));
  }

  void theFactoryMakesAWindowThatWritesSelections() {
    ScratchDir dir;
    const QString path = QString::fromStdString(dir.path()) + "/census_cspro-sel.json";
    // An empty path asks for a new selection, hence the title "New". The test owns the frame, also
    // after close().
    std::unique_ptr<SelectionWindowFrame> frame(workbenchWindows().selectionBuilder(QString()));
    QVERIFY(frame != nullptr);
    QVERIFY(!frame->hasDictionaryError());
    QCOMPARE(frame->windowTitle(), QString("New"));
    SelectionBuilder* builder = static_cast<SelectionWindow*>(frame.get())->builder();
    frame->show();
    // The top unit is made current first, because the expand action applies to the current unit.
    builder->treeView()->setCurrentIndex(builder->indexOf(builder->topUnit()));
    action(builder, "actionExpand")->setChecked(true);
    // Choosing province 02 gives the window an unsaved change, and so a reason to ask when it is
    // closed.
    builder->on_TreeViewDoubleClick(builder->indexOf(child(builder->topUnit(), "02")));
    QSignalSpy spy(frame.get(), &SelectionWindowFrame::savedWinToClose);
    // The answers are used in the order they are queued: Yes to saving, then the path for the file
    // prompt. The check attached to the second one runs at the prompt and looks at the name
    // proposed there, which is built from the dictionary's file name.
    prompter().answer(QMessageBox::Yes);
    prompter().answer(path, [](const RecordedPrompt& prompt) {
      QVERIFY(prompt.folder.endsWith("/census_cspro-sel.json"));
    });
    QVERIFY(frame->close());
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().first().toString(), path);
    const QJsonObject written = QJsonDocument::fromJson(QByteArray::fromStdString(vortest::readFile(path.toStdString()))).object();
    QCOMPARE(written.value("typeFile").toString(), QString("selection"));
    QVERIFY(UtilFile::isSelectionFile(path));

    // Opened on its file, the window reads it back under the file's name.
    std::unique_ptr<SelectionWindowFrame> reopened(workbenchWindows().selectionBuilder(path));
    QCOMPARE(reopened->windowTitle(), path);
    SelectionBuilder* again = static_cast<SelectionWindow*>(reopened.get())->builder();
    // Value 1 is Qt::PartiallyChecked, so the province read back is in that state and not in
    // Qt::Checked.
    QCOMPARE(child(again->topUnit(), "02")->getUnitState(), Qt::CheckState(1));
  }

  void nodeInformationGoesToTheMainWindowsPanel() {
    MainWindow* main = MainWindow::instance();
    auto* panel = qobject_cast<InfoProperties*>(main->infoPanel());
    QVERIFY(panel != nullptr);
    // The main window is shared, so this holds only while no earlier test has opened the panel.
    QVERIFY(!main->hasDockWidget("VarProperties"));
    // The braces matter: with parentheses this line would declare a function and create no window.
    SelectionWindow window{QString()};
    SelectionBuilder* builder = window.builder();
    QTest::keyClick(builder, Qt::Key_F8);
    QVERIFY(main->hasDockWidget("VarProperties"));
    QCOMPARE(panel->kind(), QString("TreeEntity"));
    QCOMPARE(panel->titleText(), QString("Quick View"));
    const QList<QPair<QString, int>> top = builder->topUnit()->getInfoProperties();
    QCOMPARE(top, (QList<QPair<QString, int>>{{"PROVINCE", 3}, {"MUNICIPALITY", 6}, {"HOUSEHOLD", 73}, {"PERSON", 300}}));
    // The whole database counts what the engine counts below each of its provinces, with the
    // provinces themselves: the totals it keeps, not a walk over every household.
    TVorEntity* root = TfrmProject::dictionary()->root().get();
    TVorEntity* provinces = root->findEntity("PROVINCE", false);
    // PROVINCE starts at 0 and is counted by the loop itself, one per record; the entities below
    // it are summed from the counts the engine gives for each province code.
    QMap<QString, int> below{{"PROVINCE", 0}};
    for (const auto& [code, label] : root->childRecords(std::string(), "PROVINCE")) {
      ++below["PROVINCE"];
      for (const auto& [name, count] : provinces->childRecordCounts(code)) below[QString::fromStdString(name)] += count;
    }
    for (const auto& [name, count] : top) QCOMPARE(below.value(name), count);
    // The loop above would not notice an entity that the panel leaves out; comparing the sizes
    // does.
    QCOMPARE(below.size(), top.size());
    // With the panel open, the next unit chosen is counted below its record.
    builder->treeView()->setCurrentIndex(builder->indexOf(builder->topUnit()));
    action(builder, "actionExpand")->setChecked(true);
    SelectionTreeUnit* aurora = child(builder->topUnit(), "01");
    builder->treeView()->setCurrentIndex(builder->indexOf(aurora));
    // value(0) gives an empty pair when the list is empty, so the comparison fails cleanly where
    // at(0) would assert. Aurora has 2 of the 6 municipalities.
    QCOMPARE(aurora->getInfoProperties().value(0), (QPair<QString, int>("MUNICIPALITY", 2)));
  }

  void noDictionaryMeansTheDictionaryError() {
    // This copy keeps the dictionary alive while the project has none.
    const std::shared_ptr<TVorDictionary> kept = TfrmProject::dictionary();
    TfrmProject::setDictionary(nullptr);
    prompter().answer(QMessageBox::Ok);
    std::unique_ptr<SelectionWindowFrame> frame(workbenchWindows().selectionBuilder(QString()));
    // Restored before the check, because a failing QVERIFY returns at once and would leave the
    // following tests without a dictionary.
    TfrmProject::setDictionary(kept);
    QVERIFY(frame->hasDictionaryError());
  }
};

VORX_GUI_TEST_MAIN(SelectionWindowTest)
#include "selection_window_test.moc"
