// The context menus of the program editor, the result list and the map viewer: their entries,
// the assistants the selection enables, the check marks, and what each entry sets off.

#include <QAction>
#include <QMap>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include "editor_context_menu.h"
#include "gui_test_main.h"
#include "layer_map_context_menu.h"
#include "layer_map_viewer.h"
#include "result_tree_view_context_menu.h"

namespace {

// The entry at `path` ("Assist/TABLE ") of the menu.
QAction* entry(QMenu* menu, const QString& path) {
  // The first part is matched at this level and the rest is joined again for the submenu:
  // "Assist/TABLE " looks for "Assist", then for "TABLE " inside it. The space at the end belongs
  // to the entry's text.
  const QStringList parts = path.split('/');
  for (QAction* action : menu->actions()) {
    if (action->text() != parts.first()) continue;
    if (parts.size() == 1) return action;
    // The first entry with a matching text decides. If the path goes on but that entry has no
    // submenu, the answer is null and later entries are not tried.
    return action->menu() != nullptr ? entry(action->menu(), parts.mid(1).join('/')) : nullptr;
  }
  return nullptr;
}

// The texts of the menu's entries, separators as "-" and submenus as "title>".
QStringList texts(const QMenu* menu) {
  // Submenus are marked but not entered; a test lists their entries by calling this again on the
  // submenu.
  QStringList list;
  for (const QAction* action : menu->actions())
    list << (action->isSeparator() ? QString("-") : action->menu() != nullptr ? action->text() + ">" : action->text());
  return list;
}

// Triggers every entry of `entries` and checks that exactly the paired signal fired, once.
void checkOneSignalPerEntry(QMenu* menu, const QList<QPair<QString, const char*>>& entries) {
  // Keyed by path, so the paths in the list must differ. The same text may occur in two submenus,
  // as "DEFINE " does under Assist and Wizards.
  QMap<QString, QSignalSpy*> spies;
  // All spies are attached before the first trigger, so that a signal sent by the wrong entry is
  // counted as well.
  for (const auto& [path, signal] : entries) spies.insert(path, new QSignalSpy(menu, signal));
  for (const auto& [path, signal] : entries) {
    QAction* action = entry(menu, path);
    QVERIFY2(action != nullptr, qPrintable(path));
    // A disabled action ignores trigger(), and whether an entry is enabled is not the question
    // here.
    action->setEnabled(true);
    action->trigger();
    // Counts add up over the loop: after the entry at place i, the signals at places 0 to i must
    // stand at 1 and the later ones at 0. After "Open", the second entry, "New" and "Open" have 1
    // and "Save" has 0. A signal that fires early, twice or not at all breaks this.
    for (const auto& [other, otherSignal] : entries)
      QVERIFY2(spies.value(other)->count() == (entries.indexOf({other, otherSignal}) <=
                                                       entries.indexOf({path, signal})
                                                   ? 1
                                                   : 0),
               qPrintable(path + " / " + other));
  }
  qDeleteAll(spies);
}

// Stands in for the real viewer: each override notes its own name and does nothing else, so a test
// can tell which call a menu entry made.
class FakeViewer : public LayerMapViewer {
 public:
  void addLayer() override { calls << "addLayer"; }
  void removeLayer() override { calls << "removeLayer"; }
  void zoomToFullExtent() override { calls << "zoomToFullExtent"; }
  void openFeatureTable() override { calls << "openFeatureTable"; }
  void exportImage() override { calls << "exportImage"; }
  void openMapConfig() override { calls << "openMapConfig"; }
  void openMapAnalysis() override { calls << "openMapAnalysis"; }
  void openLayerProperties() override { calls << "openLayerProperties"; }
  void clearSelection() override { calls << "clearSelection"; }
  void exportToServer() override { calls << "exportToServer"; }
  void showMapProperties() override { calls << "showMapProperties"; }

  // Calls in the order they came, repeats included, so an entry that calls the viewer twice is
  // noticed.
  QStringList calls;
};

}  // namespace

// The menus are built directly and their actions triggered from code, without being opened. What
// an entry sets off is read from signal spies for the editor and result menus, and from the fake
// viewer for the map menu.
class ContextMenusTest : public QObject {
  Q_OBJECT

 private slots:
  void assistantsFollowTheSelection_data() {
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("enabled");  // R, D, T, E for RUNDEF, DEFINE, TABLE, EXECUTE
    // Letter case does not matter, and "tablex" does not count as TABLE because the command has to
    // stand as a whole word.
    QTest::newRow("rundef tablex") << "rundef tablex" << "R";
    // DEFINE inside a longer word is no command, and a selection without a command leaves all four
    // assistants enabled, as the empty one does.
    QTest::newRow("XDEFINE") << "XDEFINE" << "RDTE";
    QTest::newRow("empty") << "" << "RDTE";
    // Two commands on separate lines enable two assistants, and the other two are off.
    QTest::newRow("DEFINE X ... TABLE") << "DEFINE PERSON.X AS PERSON.AGE\nTABLE t FREQUENCY OF PERSON.X" << "DT";
    QTest::newRow("TABLE only") << "TABLE t FREQUENCY OF PERSON.SEX" << "T";
    // A tab separates words just as a space or a line break does.
    QTest::newRow("define after a tab") << "x\tdefine y" << "D";
    // The first place where DEFINE occurs is inside XDEFINE and fails the whole-word test. The one
    // on the next line is not considered, so no command is found and all four stay enabled.
    QTest::newRow("only the first DEFINE counts") << "XDEFINE\nDEFINE" << "RDTE";
    QTest::newRow("execute") << "Execute b.spc" << "E";
    QTest::newRow("no command") << "PERSON.AGE" << "RDTE";
  }
  void assistantsFollowTheSelection() {
    QFETCH(QString, selection);
    QFETCH(QString, enabled);
    // The three flags set the check marks of the window parts and play no role in this test.
    EditorContextMenu menu(selection, true, true, true);
    // Runs in step with the names below: letter i belongs to name i. For "DT", the entries at
    // places 1 and 2 must be enabled and those at 0 and 3 disabled.
    const QString codes = "RDTE";
    const QStringList names{"RUNDEF ", "DEFINE ", "TABLE ", "EXECUTE "};
    for (int i = 0; i < 4; ++i)
      QVERIFY2(entry(&menu, "Assist/" + names[i])->isEnabled() == enabled.contains(codes[i]), qPrintable(names[i]));
    // The wizards do not depend on the selection.
    QVERIFY(entry(&menu, "Wizards/DEFINE ")->isEnabled());
  }

  void editorMenuEntriesInOrder() {
    // An empty selection and a hidden status bar still give the full list of entries; the flag
    // affects a mark, not whether the entry is there.
    EditorContextMenu menu("", true, false, true);
    QCOMPARE(texts(&menu), (QStringList{"New", "Open", "Save", "Save as", "-", "Cut", "Copy", "Paste", "Delete",
                                        "Select all", "-", "Toggle Comment", "-", "Compile block", "Run block", "-",
                                        "Assist>", "-", "Wizards>", "-", "EXECUTE BlowUp", "-", "DEFINEs Frequency",
                                        "-", "Syntax clue", "-", "Edit Style>", "-", "Tool bar", "Status bar",
                                        "Output"}));
    QCOMPARE(texts(entry(&menu, "Assist")->menu()), (QStringList{"RUNDEF ", "DEFINE ", "TABLE ", "EXECUTE "}));
    QCOMPARE(texts(entry(&menu, "Edit Style")->menu()), (QStringList{"Table", "Graph"}));
    // Save takes the platform's standard key, while the shortcuts checked after it are fixed keys.
    QCOMPARE(entry(&menu, "Save")->shortcut(), QKeySequence(QKeySequence::Save));
    QCOMPARE(entry(&menu, "Toggle Comment")->shortcut(), QKeySequence("Ctrl+T"));
    QCOMPARE(entry(&menu, "Compile block")->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(entry(&menu, "Run block")->shortcut(), QKeySequence(Qt::Key_F9));
    QCOMPARE(entry(&menu, "DEFINEs Frequency")->shortcut(), QKeySequence(Qt::Key_F6));
    QCOMPARE(entry(&menu, "Syntax clue")->shortcut(), QKeySequence(Qt::Key_F8));
    // Qt deletes a widget with this attribute when it is closed, so a menu made with new needs no
    // delete after use. The one here lives on the stack and therefore must not be closed.
    QVERIFY(menu.testAttribute(Qt::WA_DeleteOnClose));
  }

  // Each row turns off a different flag, so two constructor arguments in the wrong order would
  // show up.
  void checkMarksMirrorTheWindow_data() {
    QTest::addColumn<bool>("toolBar");
    QTest::addColumn<bool>("statusBar");
    QTest::addColumn<bool>("output");
    QTest::newRow("tool bar hidden") << false << true << true;
    QTest::newRow("status bar hidden") << true << false << true;
    QTest::newRow("output hidden") << true << true << false;
  }
  void checkMarksMirrorTheWindow() {
    QFETCH(bool, toolBar);
    QFETCH(bool, statusBar);
    QFETCH(bool, output);
    EditorContextMenu menu("", toolBar, statusBar, output);
    const QList<QPair<QString, bool>> marks{{"Tool bar", toolBar}, {"Status bar", statusBar}, {"Output", output}};
    for (const auto& [text, checked] : marks) {
      QVERIFY(entry(&menu, text)->isCheckable());
      QCOMPARE(entry(&menu, text)->isChecked(), checked);
    }
    // The mark and the signal are separate matters: the entry also has to announce the click,
    // once, so that the window can act on it.
    QSignalSpy toggled(&menu, &EditorContextMenu::toolBar);
    entry(&menu, "Tool bar")->trigger();
    QCOMPARE(toggled.count(), 1);
  }

  void editorMenuEmitsOneSignalPerEntry() {
    EditorContextMenu menu("", true, true, true);
    // The signals are given as SIGNAL() strings because that puts them all in one list of a single
    // type. The order of the list is also the order of triggering.
    checkOneSignalPerEntry(&menu, {{"New", SIGNAL(newProgram())},
                                   {"Open", SIGNAL(openProgram())},
                                   {"Save", SIGNAL(saveProgram())},
                                   {"Save as", SIGNAL(saveAsProgram())},
                                   {"Cut", SIGNAL(cut())},
                                   {"Copy", SIGNAL(copy())},
                                   {"Paste", SIGNAL(paste())},
                                   {"Delete", SIGNAL(erase())},
                                   {"Select all", SIGNAL(selectAll())},
                                   {"Toggle Comment", SIGNAL(toggleComment())},
                                   {"Compile block", SIGNAL(compileBlock())},
                                   {"Run block", SIGNAL(runBlock())},
                                   {"Assist/RUNDEF ", SIGNAL(rundefAssistant())},
                                   {"Assist/DEFINE ", SIGNAL(defineAssistant())},
                                   {"Assist/TABLE ", SIGNAL(tableAssistant())},
                                   {"Assist/EXECUTE ", SIGNAL(executeAssistant())},
                                   {"Wizards/DEFINE ", SIGNAL(wizardDefine())},
                                   {"Wizards/TABLE ", SIGNAL(wizardTable())},
                                   {"EXECUTE BlowUp", SIGNAL(executeBlowUp())},
                                   {"DEFINEs Frequency", SIGNAL(defineFrequency())},
                                   {"Syntax clue", SIGNAL(syntaxClue())},
                                   {"Edit Style/Table", SIGNAL(editTable())},
                                   {"Edit Style/Graph", SIGNAL(editGraph())},
                                   {"Tool bar", SIGNAL(toolBar())},
                                   {"Status bar", SIGNAL(statusBar())},
                                   {"Output", SIGNAL(errorList())}});
  }

  // Tab 1 is tested with a neighbour on each side, so a condition such as "1 or higher" would fail
  // on tab 2.
  void resultMenuExportsPdfOnlyOnTheTableTab_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("exports");
    QTest::newRow("tab 0") << 0 << QStringList{"CSV", "JSON", "Excel", "XML"};
    QTest::newRow("tab 1") << 1 << QStringList{"CSV", "JSON", "Excel", "XML", "PDF"};
    QTest::newRow("tab 2") << 2 << QStringList{"CSV", "JSON", "Excel", "XML"};
  }
  void resultMenuExportsPdfOnlyOnTheTableTab() {
    QFETCH(int, tab);
    QFETCH(QStringList, exports);
    // The first two arguments are the same in each row, so a difference in the export list comes
    // from the tab.
    ResultTreeViewContextMenu menu(3, "t", tab);
    QCOMPARE(texts(&menu), (QStringList{"Seleccionar Todo", "Deseleccionar Todo", "-", "Map", "-", "Copiar", "-",
                                        QString::fromUtf8("Exportar Selección>")}));
    QCOMPARE(texts(entry(&menu, QString::fromUtf8("Exportar Selección"))->menu()), exports);
    QVERIFY(menu.testAttribute(Qt::WA_DeleteOnClose));
  }

  void resultMenuEmitsOneSignalPerEntry() {
    // Tab 1 is needed here: with another tab the PDF entry is absent, entry() gives null and the
    // check fails on that path.
    ResultTreeViewContextMenu menu(0, "t", 1);
    const QString exportMenu = QString::fromUtf8("Exportar Selección/");
    checkOneSignalPerEntry(&menu, {{"Seleccionar Todo", SIGNAL(selecTodo())},
                                   {"Deseleccionar Todo", SIGNAL(deselecTodo())},
                                   {"Map", SIGNAL(map())},
                                   {"Copiar", SIGNAL(copy())},
                                   {exportMenu + "CSV", SIGNAL(expCSV())},
                                   {exportMenu + "JSON", SIGNAL(expJSON())},
                                   {exportMenu + "Excel", SIGNAL(expExcel())},
                                   {exportMenu + "XML", SIGNAL(expXML())},
                                   {exportMenu + "PDF", SIGNAL(expPDF())}});
  }

  void mapMenuCallsItsViewerOnce_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("call");
    QTest::newRow("add") << "Add Layer" << "addLayer";
    QTest::newRow("remove") << "Remove Layer" << "removeLayer";
    QTest::newRow("full extent") << "Extend map to full" << "zoomToFullExtent";
    QTest::newRow("attribute table") << "Open Attribute Table" << "openFeatureTable";
    QTest::newRow("image") << "Export Image" << "exportImage";
    // The one path in this table that leads into a submenu; the other entries are found at the top
    // level.
    QTest::newRow("unselection") << "Selection/Unselection" << "clearSelection";
    QTest::newRow("config") << "Vortab Config" << "openMapConfig";
    QTest::newRow("analysis") << "Vortab Analysis" << "openMapAnalysis";
    QTest::newRow("layer properties") << "Layer Properties" << "openLayerProperties";
    QTest::newRow("server") << "Export to MapServer Definition" << "exportToServer";
    QTest::newRow("map properties") << "Map Properties" << "showMapProperties";
  }
  void mapMenuCallsItsViewerOnce() {
    QFETCH(QString, path);
    QFETCH(QString, call);
    // Each row gets a new viewer with an empty call list. It is declared before the menu, which
    // holds its address, and so is destroyed after it.
    FakeViewer viewer;
    LayerMapContextMenu menu(&viewer);
    entry(&menu, path)->trigger();
    // Comparing the whole list proves that the expected call was made, that it was made once and
    // that no other call came with it.
    QCOMPARE(viewer.calls, QStringList{call});
  }

  void mapMenuEntriesInOrder() {
    FakeViewer viewer;
    LayerMapContextMenu menu(&viewer);
    QCOMPARE(texts(&menu), (QStringList{"Add Layer", "Remove Layer", "-", "Extend map to full",
                                        "Open Attribute Table", "Export Image", "-", "Selection>", "-",
                                        "Vortab Config", "Vortab Analysis", "-", "Layer Properties", "-",
                                        "Export to MapServer Definition", "Map Properties"}));
    // The loop also passes over the separators and the Selection submenu; their text is not "Add
    // Layer", so they too must have no icon.
    for (QAction* action : menu.actions())
      QCOMPARE(!action->icon().isNull(), action->text() == "Add Layer");
    QVERIFY(menu.testAttribute(Qt::WA_DeleteOnClose));
  }
};

VORX_GUI_TEST_MAIN(ContextMenusTest)
#include "context_menus_test.moc"
