// The selection builder over the generated census: the tree built a level at a time, the marking
// rule up and down the tree, the refused collapse, the node information, the file's round trip
// and the questions of the close. A small hand-made entity tree shows what the census lacks.
#include <QAbstractItemModelTester>
#include <QAction>
#include <QJsonDocument>
#include <QMenu>
#include <QSignalSpy>
#include <QToolBar>
#include <QTreeView>
#include <QtTest/QtTest>

#include <fstream>

#include "builders/selection_builder.h"
#include "builders/selection_builder_tree_model.h"
#include "builders/selection_tree_unit.h"
#include "files/util_file.h"
#include "gui_test_main.h"
#include "scratch_dir.h"
#include "selection_fixtures.h"

using namespace selectiontest;
using vortest::gui::prompter;
using vortest::gui::RecordedPrompt;

namespace {

// The text is asked of the model by the unit's index, so it follows the display options in force
// at the call: one unit reads 01001 San Álamo first and 001 San Álamo once actionCompleteCode is
// checked.
QString rowText(SelectionBuilder& builder, SelectionTreeUnit* unit) {
  return builder.treeModel()->data(builder.indexOf(unit)).toString();
}

// Answers the next prompt with `button`, checking its text.
void expectMessage(const QString& text, QMessageBox::StandardButton button = QMessageBox::Ok) {
  // Call this before the step that opens the message, as the answer has to be waiting when the
  // prompt comes. The text is captured by value because the check runs after this function has
  // returned.
  prompter().answer(button, [text](const RecordedPrompt& prompt) { QCOMPARE(prompt.text, text); });
}

// Answers the next save dialog with `path` (null: cancelled).
void answerSave(const QString& path) { prompter().answer(path); }

// COUNTRY > REGION with the one area "1" > TOWN with "11" and "12".
struct SmallTree {
  // The areas of a level are keyed by the full code of the parent area and the name of the child
  // entity, while each pair holds an own code and a label. The towns stand under 1 and TOWN, and
  // their own codes 1 and 2 follow the parent's code, which gives 11 and 12.
  SmallTree() {
    AreaEntity* region = root.add("REGION");
    AreaEntity* town = region->add("TOWN");
    root.areas[{"", "REGION"}] = {{"1", "Inland"}};
    region->areas[{"1", "TOWN"}] = {{"1", "Mill"}, {"2", "Ford"}};
    (void)town;
  }
  // The builder is given the address of this member, so a test declares its tree before the
  // builder and the entities outlive the window.
  AreaEntity root{"COUNTRY", false};
};

}  // namespace

// The tests make their own windows and drive them through the tool bar actions, the tree view and
// a few slots called directly. The census entities are shared between them, since censusRoot()
// keeps one dictionary, so marks must live in the units of a window and not in the entities.
class SelectionBuilderTest : public QObject {
  Q_OBJECT

 private slots:
  // A failed check returns from its test at once and can leave answers unused; the reset keeps
  // them from reaching the next test.
  void init() { prompter().reset(); }
  // A leftover answer means that a prompt the test counted on never came, so this check is what
  // proves that the expected messages and dialogs were really opened.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  void aNewWindowShowsTheRootAlone() {
    // census() gives null when there is no generated file. Checked here, that cause shows by
    // itself and not as the dictionary error a window reports for a null root.
    QVERIFY(censusRoot() != nullptr);
    SelectionBuilder builder(censusRoot(), QString(), testSetup());
    QVERIFY(!builder.hasDictionaryError());
    QCOMPARE(builder.treeModel()->rowCount(), 1);
    // The root does have provinces, as the counts below show, but their rows are not built until
    // it is expanded.
    QCOMPARE(builder.treeModel()->rowCount(builder.treeModel()->index(0, 0)), 0);
    QCOMPARE(rowText(builder, builder.topUnit()), QString(" COUNTRY"));
    QCOMPARE(builder.windowTitle(), QString("New"));
    QCOMPARE(builder.currentUnit(), builder.topUnit());
    QVERIFY(action(builder, "actionExpand")->isEnabled());
    // With nothing marked there is nothing to save or clear, yet saving in a chosen file stays
    // possible.
    QVERIFY(!action(builder, "actionSave")->isEnabled());
    QVERIFY(action(builder, "actionSaveInFile")->isEnabled());
    QVERIFY(!action(builder, "actionClearSelection")->isEnabled());
    // testSetup() without a log sets no computeInformation, so this count of the next level comes
    // from building the window and not from the callback.
    const QList<QPair<QString, int>> counts{{"PROVINCE", 3}};
    QCOMPARE(builder.topUnit()->getInfoProperties(), counts);
    QCOMPARE(builder.topUnit()->getCodeEntity(), QString("PROVINCE"));
  }

  void theToolBarKeepsItsPositions() {
    SelectionBuilder builder(censusRoot(), QString(), testSetup());
    const QList<QAction*> actions = builder.toolBar()->actions();
    // An empty name stands for a separator at that position.
    const char* names[] = {"actionSave", "actionSaveInFile", "", "actionMark", "actionExpand", "",
                           "actionClearSelection", "", "actionCompleteCode", "actionEntityName", "actionShowNode",
                           "", "actionHideToolBar", "actionStatusBar", "", "actionHelp", "", "actionGroupPanel",
                           "actionGroupValue"};
    // The size is compared before the loop because the loop indexes names by the position in the
    // tool bar; a longer tool bar would otherwise read past the end of the array.
    QCOMPARE(actions.size(), int(std::size(names)));
    for (int i = 0; i < actions.size(); ++i) {
      QCOMPARE(actions.at(i)->isSeparator(), *names[i] == '\0');
      if (*names[i] != '\0') QCOMPARE(actions.at(i)->objectName(), QString(names[i]));
    }
  }

  void expandingReadsTheAreasOfTheNextLevel() {
    SelectionBuilder builder(censusRoot(), QString(), testSetup());
    SelectionTreeUnit* top = builder.topUnit();
    expand(builder, top);
    QCOMPARE(top->getChildren()->size(), 3);
    SelectionTreeUnit* aurora = child(top, "01");
    QVERIFY(aurora != nullptr);
    QCOMPARE(rowText(builder, aurora), QString("01 Aurora"));
    QCOMPARE(aurora->getName(), QString("PROVINCE"));
    // Levels count from 1 at the root, so a province is at level 2.
    QCOMPARE(aurora->getLevel(), 2);
    expand(builder, aurora);
    SelectionTreeUnit* alamo = child(aurora, "01001");
    QVERIFY(alamo != nullptr);
    // The counter is the place among the siblings, counted from 1: 01001 has 1 and 01002 has 2.
    QCOMPARE(alamo->getCounter(), 1);
    QCOMPARE(child(aurora, "01002")->getCounter(), 2);
    QVERIFY(builder.treeView()->isExpanded(builder.indexOf(aurora)));
    // expand() makes the unit current before it expands it, and building the child rows must not
    // move the current unit elsewhere.
    QCOMPARE(builder.currentUnit(), aurora);
    QCOMPARE(rowText(builder, alamo), QString("01001 San Álamo"));
    QAbstractItemModelTester tester(builder.treeModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);

    // Checked, this action shortens the code to the unit's own part: 01001 below 01 is shown as
    // 001.
    action(builder, "actionCompleteCode")->setChecked(true);
    QCOMPARE(rowText(builder, alamo), QString("001 San Álamo"));
    // A change of the display options moves the selection back to the top unit, though the units
    // stay expanded, as the check after the second option shows.
    QCOMPARE(builder.currentUnit(), top);
    QCOMPARE(builder.treeView()->selectionModel()->selectedIndexes(), QModelIndexList{builder.indexOf(top)});
    action(builder, "actionEntityName")->setChecked(true);
    QCOMPARE(rowText(builder, alamo), QString("MUNICIPALITY | 001 San Álamo"));
    // The top row takes no entity name in front, even with the option on.
    QCOMPARE(rowText(builder, top), QString(" COUNTRY"));
    QVERIFY(builder.treeView()->isExpanded(builder.indexOf(aurora)));
    // A tester stays with the model it was given, so a second one is made for what treeModel()
    // returns after both options have changed.
    QAbstractItemModelTester after(builder.treeModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
  }

  void markingKeepsEveryParentInStep() {
    SelectionBuilder builder(censusRoot(), QString(), testSetup());
    SelectionTreeUnit* top = builder.topUnit();
    expand(builder, top);
    SelectionTreeUnit* aurora = child(top, "01");
    expand(builder, aurora);
    SelectionTreeUnit* alamo = child(aurora, "01001");
    SelectionTreeUnit* penas = child(aurora, "01002");
    SelectionTreeUnit* lagos = child(top, "02");
    SelectionTreeUnit* canada = child(top, "03");
    // States of top, 01, 01001, 01002, 02, 03 after each double-click.
    const struct {
      SelectionTreeUnit* unit;
      // One digit for each unit: 0 unmarked, 1 wholly marked, 2 partly marked. Marking 01 gives
      // 211100: both its municipalities take the mark, and the top is only partly marked because
      // 02 and 03 are not. A double-click on 01001 then gives 220100, as 01002 alone keeps its
      // mark.
      QString states;
      bool saveEnabled;
    } steps[] = {
        {aurora, "211100", true},  {alamo, "220100", true},  {alamo, "211100", true},
        {lagos, "211110", true},   {canada, "111111", true}, {penas, "221011", true},
        {top, "111111", true},     {top, "000000", false},
    };
    // The steps build on each other, so their order matters. Marking 03 after 01 and 02 completes
    // the top, 111111. Unmarking 01002 makes 01 and the top partly marked, 221011. A double-click
    // on the partly marked top marks the whole tree, and the next one clears it.
    for (const auto& step : steps) {
      toggleMark(builder, step.unit);
      QCOMPARE(states({top, aurora, alamo, penas, lagos, canada}), step.states);
      // In a selection that was never saved, Save goes off again when the last mark is gone, as
      // the final step expects.
      QCOMPARE(action(builder, "actionSave")->isEnabled(), step.saveEnabled);
      QCOMPARE(builder.currentUnit(), step.unit);
    }
    // Taking the marks away one way or another by double-click leaves the window modified, even
    // with no mark left; Clear on a new selection, tested further down, does not.
    QVERIFY(builder.isModified());
    // Areas built later take the state of their parent.
    toggleMark(builder, lagos);
    expand(builder, lagos);
    // The last step cleared the tree, so the double-click marked 02 while it had no child units;
    // its two municipalities are built only now and must still come out marked.
    QCOMPARE(lagos->getChildren()->size(), 2);
    QCOMPARE(states(*lagos->getChildren()), QString("11"));
  }

  void theMarkActionFollowsTheCurrentUnit() {
    SelectionBuilder builder(censusRoot(), QString(), testSetup());
    SelectionTreeUnit* top = builder.topUnit();
    expand(builder, top);
    SelectionTreeUnit* aurora = child(top, "01");
    expand(builder, aurora);
    QAction* mark = action(builder, "actionMark");
    select(builder, child(aurora, "01001"));
    mark->setChecked(true);
    // One of two municipalities is marked, so 01 is partly marked, and the top with it.
    QCOMPARE(states({top, aurora, child(aurora, "01001")}), QString("221"));
    QCOMPARE(mark->toolTip(), QString("Unmark area not to be processed"));
    select(builder, aurora);
    // The action has two states and cannot show a partly marked unit, so it is disabled there; a
    // double-click still works on such a unit.
    QVERIFY(!mark->isEnabled());
    select(builder, child(aurora, "01001"));
    // Selecting a unit loads its state into the action. Were it not checked here,
    // setChecked(false) below would change nothing, emit no signal and leave the mark in place.
    QVERIFY(mark->isEnabled() && mark->isChecked());
    mark->setChecked(false);
    QCOMPARE(states({top, aurora, child(aurora, "01001")}), QString("000"));
    QCOMPARE(mark->toolTip(), QString("Mark area to be used later by the Process"));
  }

  void anExpandedUnitStaysCurrentAmongEqualAreas() {
    SelectionBuilder builder(censusRoot(), QString(), testSetup());
    SelectionTreeUnit* top = builder.topUnit();
    expand(builder, top);
    SelectionTreeUnit* aurora = child(top, "01");
    SelectionTreeUnit* lagos = child(top, "02");
    expand(builder, aurora);
    expand(builder, lagos);
    expand(builder, child(aurora, "01001"));
    expand(builder, child(lagos, "02001"));
    // The first household of each municipality shows the same own code and label.
    SelectionTreeUnit* first = child(child(aurora, "01001"), "0100100001");
    SelectionTreeUnit* twin = child(child(lagos, "02001"), "0200100001");
    QVERIFY(first != nullptr && twin != nullptr);
    // Equal areas make a search by area ambiguous: it could find 0200100001 when 0100100001 is
    // meant. The index of a unit has to be found by the unit itself.
    QCOMPARE(first->getArea(), twin->getArea());
    expand(builder, first);
    QCOMPARE(builder.treeView()->currentIndex(), builder.indexOf(first));
    action(builder, "actionMark")->setChecked(true);
    // The action marks the current unit, so the twin staying at 0 shows that the expanded
    // household, not the equal one, was current.
    QCOMPARE(states({first, twin}), QString("10"));
  }

  void theRowMenuWorksOnTheClickedUnit() {
    InformationLog log;
    SelectionBuilder builder(censusRoot(), QString(), testSetup(&log));
    // The menu is asked for at a point in the view, so the window is shown first to give the rows
    // their places.
    builder.show();
    SelectionTreeUnit* top = builder.topUnit();
    expand(builder, top);
    SelectionTreeUnit* lagos = child(top, "02");
    // Opens the menu over the row of 02 and triggers the entry with this text, giving false when
    // there is no menu or no such entry. The entry is triggered while the menu still exists, and
    // the menu is then deleted so that findChild() cannot return it at the next call.
    const auto menuEntry = [&](const QString& text) {
      select(builder, lagos);
      // The slot is called directly with a point in the middle of the row, so it has to find the
      // unit from the position.
      builder.on_ContextMenuRequested(builder.treeView()->visualRect(builder.indexOf(lagos)).center());
      auto* menu = builder.findChild<QMenu*>();
      QAction* found = nullptr;
      for (QAction* entry : menu != nullptr ? menu->actions() : QList<QAction*>())
        if (entry->text() == text) found = entry;
      if (found != nullptr) found->trigger();
      delete menu;
      return found != nullptr;
    };
    QVERIFY(menuEntry("Select Area"));
    QCOMPARE(states({top, lagos}), QString("21"));
    QVERIFY(menuEntry("Expand"));
    // 02 was marked by the entry before, so the units built by Expand take that mark.
    QCOMPARE(states(*lagos->getChildren()), QString("11"));
    QVERIFY(menuEntry("Clear Area"));
    QCOMPARE(states({top, lagos}), QString("00"));
    QVERIFY(menuEntry("Quick View"));
    // The quick view ends in showInformation, which testSetup() lets add the unit to the log.
    QCOMPARE(log.shown.last(), lagos);
    QVERIFY(menuEntry("Show Entity Name"));
    QVERIFY(action(builder, "actionEntityName")->isChecked());
  }

  // REGION has a single area here, so whatever state that area takes must reach the top unchanged:
  // wholly marked makes the top wholly marked, partly marked makes it partly marked.
  void anOnlyChildDecidesItsParent() {
    SmallTree tree;
    SelectionBuilder builder(&tree.root, QString(), testSetup());
    SelectionTreeUnit* top = builder.topUnit();
    expand(builder, top);
    SelectionTreeUnit* inland = child(top, "1");
    expand(builder, inland);
    SelectionTreeUnit* mill = child(inland, "11");
    QVERIFY(mill != nullptr);
    toggleMark(builder, inland);
    QCOMPARE(states({top, inland, mill}), QString("111"));
    toggleMark(builder, mill);
    // Town 12 keeps the mark it took from its parent, so area 1 is partly marked and not clear.
    QCOMPARE(states({top, inland, mill}), QString("220"));
    // From partly marked, the first double-click marks the whole area and the second unmarks it,
    // so it takes two to clear.
    toggleMark(builder, inland);
    toggleMark(builder, inland);
    QCOMPARE(states({top, inland, mill}), QString("000"));
    select(builder, mill);
    // No entity was added below TOWN, so a town has nothing to expand.
    QVERIFY(!action(builder, "actionExpand")->isEnabled());
  }

  void aPartlyMarkedUnitDoesNotCollapse() {
    SelectionBuilder builder(censusRoot(), QString(), testSetup());
    SelectionTreeUnit* top = builder.topUnit();
    expand(builder, top);
    SelectionTreeUnit* aurora = child(top, "01");
    expand(builder, aurora);
    toggleMark(builder, child(aurora, "01001"));
    // A collapse empties the list of child units, and these hold the marks. Collapsing a partly
    // marked unit would lose which children were marked, so the request is refused and the action
    // goes back to checked.
    expand(builder, aurora, false);
    QVERIFY(action(builder, "actionExpand")->isChecked());
    QVERIFY(aurora->getExpanded());
    QCOMPARE(aurora->getChildren()->size(), 2);
    // The view can collapse a row without the action, for example by a click on its arrow, and the
    // same refusal has to hold on that way.
    builder.treeView()->collapse(builder.indexOf(aurora));
    QCOMPARE(aurora->getChildren()->size(), 2);
    QVERIFY(aurora->getExpanded());

    // Wholly marked, it collapses, and expands again with marked areas read anew.
    toggleMark(builder, aurora);
    // Nothing is lost this time: the state of the parent alone is enough to give the children
    // their marks again.
    expand(builder, aurora, false);
    QVERIFY(!aurora->getExpanded());
    QCOMPARE(aurora->getChildren()->size(), 0);
    QCOMPARE(builder.treeModel()->rowCount(builder.indexOf(aurora)), 0);
    expand(builder, aurora);
    QCOMPARE(states(*aurora->getChildren()), QString("11"));
    // Collapsed through the view, a wholly marked unit must drop its children just as it does
    // through the action.
    builder.treeView()->collapse(builder.indexOf(aurora));
    QCOMPARE(aurora->getChildren()->size(), 0);
    QAbstractItemModelTester tester(builder.treeModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
  }

  void f8ShowsTheCountsBelowTheUnit() {
    InformationLog log;
    SelectionBuilder builder(censusRoot(), QString(), testSetup(&log));
    SelectionTreeUnit* top = builder.topUnit();
    expand(builder, top);
    SelectionTreeUnit* aurora = child(top, "01");
    expand(builder, aurora);
    // The panel is not open in the log yet, so selecting and expanding units must have shown
    // nothing.
    QVERIFY(log.shown.isEmpty());
    // The key goes to the window and not to a row; the unit shown is the current one, which the
    // last expand() made 01.
    QTest::keyClick(&builder, Qt::Key_F8);
    QCOMPARE(log.shown, QList<SelectionTreeUnit*>{aurora});
    // The counts follow the levels downwards, municipalities before households. value() gives an
    // empty pair for a missing entry, so a short list fails the comparison instead of stopping the
    // program.
    QCOMPARE(aurora->getInfoProperties().value(0), (QPair<QString, int>("MUNICIPALITY", 2)));
    QCOMPARE(aurora->getInfoProperties().value(1), (QPair<QString, int>("HOUSEHOLD", 21)));
    // The quick view leaves the unit expanded: a later Expand builds nothing twice.
    builder.on_quickViewTreeNode(builder.indexOf(aurora));
    select(builder, aurora);
    QVERIFY(action(builder, "actionExpand")->isChecked());
    // Called directly because setChecked(true) on an action already checked emits nothing. A
    // second build would leave four children in place of two.
    builder.on_actionExpandLocal_toggled(true);
    QCOMPARE(aurora->getChildren()->size(), 2);
    // With the panel open, every newly selected unit is shown.
    select(builder, child(top, "02"));
    // showInformation has set panelOpen in the log, so informationShown now answers true and
    // selecting a unit is enough.
    QCOMPARE(log.shown.last(), child(top, "02"));
  }

  void aFailingInformationIsReported() {
    SelectionBuilderSetup setup = testSetup();
    // The exception has to be caught in the window and its text put into the message; it must not
    // travel on through Qt's event handling.
    setup.computeInformation = [](SelectionTreeUnit*) { throw std::runtime_error("no counts"); };
    // QFAIL returns from the lambda alone, but the test is recorded as failed all the same.
    setup.showInformation = [](SelectionTreeUnit*) { QFAIL("shown after a failure"); };
    SelectionBuilder builder(censusRoot(), QString(), setup);
    expectMessage("Error no counts sending event");
    QTest::keyClick(&builder, Qt::Key_F8);
  }

  void theDictionaryErrorPaths() {
    // The message comes from the constructor, so its answer is queued before the window is made.
    expectMessage("The dictionary has an error and it is not possible to open the selection screen");
    SelectionBuilder none(nullptr, QString(), testSetup());
    QVERIFY(none.hasDictionaryError());

    SmallTree refusing;
    // With REGION refused, the first level below the root cannot be read, and this is already
    // found while the window is built.
    refusing.root.refused = {"REGION"};
    expectMessage("The dictionary has an error and it is not possible to open the selection screen");
    SelectionBuilder refused(&refusing.root, QString(), testSetup());
    QVERIFY(refused.hasDictionaryError());

    // A refusal one level down is shown; the unit stays collapsed.
    SmallTree tree;
    // The cast holds because the children of this root are made by AreaEntity::add().
    static_cast<AreaEntity*>(tree.root.children().front())->refused = {"TOWN"};
    SelectionBuilder builder(&tree.root, QString(), testSetup());
    expand(builder, builder.topUnit());
    SelectionTreeUnit* inland = child(builder.topUnit(), "1");
    // This is the text of the exception thrown by childRecords(), shown as it is.
    expectMessage("Entity 'TOWN' not selectable");
    expand(builder, inland);
    QVERIFY(!inland->getExpanded());
    // The action was checked by the request, so it has to be set back, or it would show as
    // expanded a unit that has no children.
    QVERIFY(!action(builder, "actionExpand")->isChecked());
    QCOMPARE(inland->getChildren()->size(), 0);
  }

  void aSavedSelectionReopensWithItsMarks() {
    ScratchDir dir;
    const QString path = QString::fromStdString(dir.path()) + "/mine.json";
    {
      // The inner block ends this window before the file is opened again, so the marks checked
      // later can come only from the file.
      SelectionBuilder builder(censusRoot(), QString(), testSetup());
      SelectionTreeUnit* top = builder.topUnit();
      expand(builder, top);
      SelectionTreeUnit* aurora = child(top, "01");
      expand(builder, aurora);
      toggleMark(builder, child(aurora, "01002"));
      toggleMark(builder, child(top, "03"));
      // The spaces at both ends and the accents show that the label is neither trimmed nor changed
      // by the encoding of the file.
      builder.labelEdit()->setText(" Norte y más ");
      // The proposed name is made by the setup's callback, which puts proposed- in front, and the
      // dialog gets it as the end of its start path.
      prompter().answer(path, [](const RecordedPrompt& prompt) {
        QVERIFY(prompt.folder.endsWith("/proposed-census.json"));
        QCOMPARE(prompt.filters, fileFilter(SelectionBuilder::kFilter));
      });
      action(builder, "actionSave")->trigger();
      QVERIFY(UtilFile::fileExists(path));
      QCOMPARE(builder.windowTitle(), path);
      QVERIFY(!builder.isModified() && !builder.isNew());
      QVERIFY(!action(builder, "actionSave")->isEnabled());
      // Not new any more: Save writes the same file without asking.
      toggleMark(builder, child(aurora, "01001"));
      // No answer is queued for the two saves that follow. The second writes the file without
      // 01001 again, so that mark must be missing after reopening.
      action(builder, "actionSave")->trigger();
      toggleMark(builder, child(aurora, "01001"));
      action(builder, "actionSave")->trigger();
    }
    SelectionBuilder reopened(censusRoot(), path, testSetup());
    SelectionTreeUnit* top = reopened.topUnit();
    // Nothing was expanded by hand in this window: loading opens the tree down to the marked
    // areas.
    SelectionTreeUnit* aurora = child(top, "01");
    QCOMPARE(reopened.labelEdit()->text(), QString(" Norte y más "));
    // 01002 and 03 are marked. That leaves 01001 and 02 at 0 and makes 01 and the top partly
    // marked, 220101.
    QCOMPARE(states({top, aurora, child(aurora, "01001"), child(aurora, "01002"), child(top, "02"), child(top, "03")}),
             QString("220101"));
    QVERIFY(aurora->getExpanded());
    // A marked area needs its parents opened to be reached, but not its own children.
    QVERIFY(!child(aurora, "01002")->getExpanded());
    QVERIFY(reopened.treeView()->isExpanded(reopened.indexOf(aurora)));
    QCOMPARE(reopened.windowTitle(), path);
    // Setting the marks while loading must not count as a change, or every reopened file would ask
    // to be saved.
    QVERIFY(!reopened.isModified() && !reopened.isNew());
    QVERIFY(!action(reopened, "actionSave")->isEnabled());
    QVERIFY(action(reopened, "actionClearSelection")->isEnabled());
    QAbstractItemModelTester tester(reopened.treeModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
  }

  void aFileWithoutTypeFileLoads() {
    ScratchDir dir;
    const std::string path = dir.path() + "/admin.json";
    // The entity names are not read; a code twice marks once, an unknown code nothing.
    std::ofstream(path) << R"({"label": "admin", "selections": [)"
                        << R"({"entity": "ANY", "codes": ["02002", "99", "02002"]},)"
                        << R"({"entity": "PROVINCE", "codes": "03"}]})";
    // The second entry gives its codes as a bare string and not as a list, and both forms are
    // read.
    SelectionBuilder builder(censusRoot(), QString::fromStdString(path), testSetup());
    SelectionTreeUnit* top = builder.topUnit();
    SelectionTreeUnit* lagos = child(top, "02");
    QCOMPARE(builder.labelEdit()->text(), QString("admin"));
    // 02002 is one of the two municipalities of 02, so 02 is partly marked; 03 is marked as a
    // whole, and the top is partly marked.
    QCOMPARE(states({top, child(top, "01"), lagos, child(lagos, "02001"), child(lagos, "02002"), child(top, "03")}),
             QString("202011"));
    const QJsonObject written = builder.selectionToJson();
    // The file is written from the units, not from what was read: ANY becomes MUNICIPALITY, the
    // repeated code appears once, 99 is gone, and the single code is written as a list.
    QCOMPARE(QJsonDocument(written.value("selections").toArray()).toJson(QJsonDocument::Compact),
             QByteArray(R"([{"codes":["02002"],"entity":"MUNICIPALITY"},{"codes":["03"],"entity":"PROVINCE"}])"));
    QCOMPARE(written.value("typeFile").toString(), QString("selection"));
    // A program that marks no file kind writes none, and the file is still a selection.
    SelectionBuilderSetup plain = testSetup();
    plain.writeTypeFile = false;
    SelectionBuilder admin(censusRoot(), QString::fromStdString(path), plain);
    QVERIFY(!admin.selectionToJson().contains("typeFile"));
    QVERIFY(UtilFile::isSelectionFile(admin.selectionToJson()));
  }

  void aWriteThatFailsKeepsTheWindowAsItWas() {
    ScratchDir dir;
    // The folder missing is never made, so the file cannot be opened for writing.
    const QString path = QString::fromStdString(dir.path()) + "/missing/mine.json";
    SelectionBuilder builder(censusRoot(), QString(), testSetup());
    expand(builder, builder.topUnit());
    toggleMark(builder, child(builder.topUnit(), "02"));
    // The answers are queued in the order of the prompts: the save dialog first, then the message
    // about the failed write.
    answerSave(path);
    prompter().answer(QMessageBox::Ok,
                      [path](const RecordedPrompt& prompt) { QVERIFY(prompt.text.contains("could not be written")); });
    action(builder, "actionSave")->trigger();
    QVERIFY(!UtilFile::fileExists(path));
    // The window takes its path and drops its modified state only after a write that worked, so
    // Save can be tried again.
    QVERIFY(builder.isNew() && builder.isModified());
    QCOMPARE(builder.windowTitle(), QString("New"));
    QVERIFY(action(builder, "actionSave")->isEnabled());
  }

  void closingAModifiedSelectionAsks_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("closed");
    // Tells whether savedWinToClose is emitted. It differs from closed in the row for No, where
    // the window closes without announcing a path.
    QTest::addColumn<bool>("announced");
    QTest::newRow("yes, saved") << int(QMessageBox::Yes) << "mine.json" << true << true;
    QTest::newRow("yes, choice cancelled") << int(QMessageBox::Yes) << QString() << false << false;
    // Here a file is chosen but cannot be written, and the window has to stay open so that the
    // marks are not lost.
    QTest::newRow("yes, folder missing") << int(QMessageBox::Yes) << "none/mine.json" << false << false;
    QTest::newRow("no") << int(QMessageBox::No) << QString() << true << false;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << QString() << false << false;
  }

  void closingAModifiedSelectionAsks() {
    QFETCH(int, answer);
    QFETCH(QString, chosen);
    QFETCH(bool, closed);
    QFETCH(bool, announced);
    ScratchDir dir;
    // A null path makes the save dialog return as cancelled.
    const QString path = chosen.isEmpty() ? QString() : QString::fromStdString(dir.path()) + "/" + chosen;
    SelectionBuilder builder(censusRoot(), QString(), testSetup());
    builder.show();
    expand(builder, builder.topUnit());
    toggleMark(builder, child(builder.topUnit(), "01"));
    QSignalSpy spy(&builder, &SelectionBuilder::savedWinToClose);
    expectMessage("Area selection has been modified. Save changes?", QMessageBox::StandardButton(answer));
    // Each further answer is queued only in the rows where its prompt comes, since one left unused
    // would fail cleanup(). The last one, for a missing folder, closes the message about the
    // failed write.
    if (answer == QMessageBox::Yes) answerSave(path);
    if (chosen.startsWith("none")) prompter().answer(QMessageBox::Ok);
    // close() returns false when the window has refused the close event.
    QCOMPARE(builder.close(), closed);
    QCOMPARE(spy.size(), announced ? 1 : 0);
    if (announced) QCOMPARE(spy.first().first().toString(), path);
    if (announced) QVERIFY(UtilFile::fileExists(path));
  }

  void closingAnUnchangedSelectionAnnouncesItsPath() {
    SelectionBuilder builder(censusRoot(), QString(), testSetup());
    builder.show();
    QSignalSpy spy(&builder, &SelectionBuilder::savedWinToClose);
    QVERIFY(builder.close());
    QCOMPARE(spy.size(), 1);
    // A selection never saved has no path, so the signal carries the same New that stands in the
    // title.
    QCOMPARE(spy.first().first().toString(), QString("New"));
  }

  // Taking every mark away from a saved selection is a change like any other: Save takes it to
  // the file, and closing without saving asks first.
  void removingEveryMarkOfAFileIsAChange_data() {
    QTest::addColumn<bool>("clear");
    QTest::newRow("unmarking the last area") << false;
    QTest::newRow("Clear") << true;
  }
  void removingEveryMarkOfAFileIsAChange() {
    QFETCH(bool, clear);
    ScratchDir dir;
    const QString path = QString::fromStdString(dir.path()) + "/mine.json";
    {
      // This first window only makes the file, with 02 as its single mark.
      SelectionBuilder builder(censusRoot(), QString(), testSetup());
      expand(builder, builder.topUnit());
      toggleMark(builder, child(builder.topUnit(), "02"));
      answerSave(path);
      action(builder, "actionSave")->trigger();
    }
    {
      SelectionBuilder builder(censusRoot(), path, testSetup());
      builder.show();
      QVERIFY(!action(builder, "actionSave")->isEnabled());
      if (clear) {
        expectMessage("Are you sure you want to clear the selection set?", QMessageBox::Yes);
        action(builder, "actionClearSelection")->trigger();
      } else {
        // The first level is there without an expand(), because loading the mark of 02 has built
        // it.
        toggleMark(builder, child(builder.topUnit(), "02"));
      }
      QCOMPARE(builder.topUnit()->getUnitState(), Qt::CheckState(0));
      QVERIFY(builder.isModified());
      // With a file behind the window, an empty selection still differs from what is stored, so
      // Save stays on where a new selection would turn it off.
      QVERIFY(action(builder, "actionSave")->isEnabled());
      // One answer is enough: the window already has its path, so Yes writes the file without a
      // save dialog.
      expectMessage("Area selection has been modified. Save changes?", QMessageBox::Yes);
      QVERIFY(builder.close());
    }
    SelectionBuilder reopened(censusRoot(), path, testSetup());
    QCOMPARE(reopened.topUnit()->getUnitState(), Qt::CheckState(0));
    // The file must have been written with an empty list; an unwritten one would still bring back
    // 02.
    QVERIFY(reopened.selectionToJson().value("selections").toArray().isEmpty());
  }

  void clearingAllAsksFirst() {
    SelectionBuilder builder(censusRoot(), QString(), testSetup());
    expand(builder, builder.topUnit());
    toggleMark(builder, child(builder.topUnit(), "01"));
    expectMessage("Are you sure you want to clear the selection set?", QMessageBox::No);
    action(builder, "actionClearSelection")->trigger();
    // No leaves the marks alone: 01 is one of three provinces, so the top stays partly marked.
    QCOMPARE(builder.topUnit()->getUnitState(), Qt::CheckState(2));
    expectMessage("Are you sure you want to clear the selection set?", QMessageBox::Yes);
    action(builder, "actionClearSelection")->trigger();
    QCOMPARE(states({builder.topUnit(), child(builder.topUnit(), "01")}), QString("00"));
    // Cleared, a selection without a file is back to the state of a new window, so closing it
    // would have nothing to ask.
    QVERIFY(!builder.isModified());
    QVERIFY(!action(builder, "actionSave")->isEnabled() && !action(builder, "actionClearSelection")->isEnabled());
  }
};

VORX_GUI_TEST_MAIN(SelectionBuilderTest)
#include "selection_builder_test.moc"
