// The right-click menus of the dictionary tree, the variables table and the TABLE assistant's
// lists: their entries, what each one sets off, the programs they make (compiled by the engine)
// and the names they refuse to place into a program.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest/QtTest>

#include <memory>
#include <vector>

#include "gui_engine.h"
#include "gui_test_main.h"
#include "list_view_context_menu.h"
#include "program_runner.h"
#include "tree_view_context_menu.h"
#include "tvp_entity.h"
#include "tvp_variable.h"
#include "variables_context_menu.h"

using namespace vortest::gui;

// The signal spies keep their arguments as QVariant. These declarations let value<T>() hand the
// pointers back, so a test can compare them with the addresses of its own objects.
Q_DECLARE_METATYPE(TVpEntity*)
Q_DECLARE_METATYPE(TVpVariable*)
Q_DECLARE_METATYPE(QList<TVpVariable*>*)

namespace {

QString censusPath() { return qEnvironmentVariable("VOR_TEST_DATA_DIR") + "/language/census.json"; }

// Finds an entry by its text, with a slash stepping into a submenu. "Group/Frequency" first finds
// Group and then searches that submenu for "Frequency", so the top-level Frequency is not mistaken
// for it. Gives nullptr when a part has no match or when a part before the last has no submenu.
QAction* entry(QMenu* menu, const QString& path) {
  const QStringList parts = path.split('/');
  for (QAction* action : menu->actions()) {
    if (action->isSeparator() || action->text() != parts.first()) continue;
    if (parts.size() == 1) return action;
    return action->menu() != nullptr ? entry(action->menu(), parts.mid(1).join('/')) : nullptr;
  }
  return nullptr;
}

// The texts of the menu's entries, separators as "-" and submenus as "title>".
QStringList texts(const QMenu* menu) {
  QStringList list;
  for (const QAction* action : menu->actions())
    list << (action->isSeparator() ? QString("-") : action->menu() != nullptr ? action->text() + ">" : action->text());
  return list;
}

// Writes down both calls in one list, in the order they come. Nothing is compiled or run here; the
// field compiles is the answer the menu gets, so a test can play a program that is refused.
class CapturingRunner : public ProgramRunner {
 public:
  bool compileProgram(const QString& program) override {
    texts << "compile " + program;
    return compiles;
  }
  void execute(const QString& program) override { texts << "execute " + program; }

  QStringList texts;
  bool compiles = true;
};

// Installs the runner for one test and takes it away again.
struct RunnerScope {
  // The runner stays owned by the test, which keeps it on the stack. Declare the scope after the
  // runner: locals are destroyed in reverse order, so the pointer is taken out before the runner
  // dies.
  explicit RunnerScope(ProgramRunner* runner) { installProgramRunner(runner); }
  ~RunnerScope() { installProgramRunner(nullptr); }
};

// The menus are given the address of an entity, so a test keeps the returned value in a local that
// outlives its menu.
TVpEntity entityNamed(const QString& name, bool selectable) {
  TVpEntity entity;
  entity.setName(name);
  entity.setSelectable(selectable);
  return entity;
}

// A variables table of five columns whose first column holds the names.
void fillVariables(QStandardItemModel& model, const QStringList& names) {
  // Clearing resets the model, which also drops the selection and the column count. The columns
  // are therefore set again here, and rows have to be selected after this call, not before.
  model.clear();
  model.setColumnCount(5);
  for (const QString& name : names) {
    QList<QStandardItem*> row{new QStandardItem(name)};
    for (int column = 1; column < 5; ++column) row << new QStandardItem(name + QString::number(column));
    model.appendRow(row);
  }
}

// Replaces the selection by whole rows. The view needs its model first, as the selection model
// comes with it. Working on the selection model bypasses the selection mode of the view and leaves
// the current index alone.
void selectRows(QAbstractItemView& view, const QList<int>& rows) {
  view.selectionModel()->clearSelection();
  for (int row : rows)
    view.selectionModel()->select(view.model()->index(row, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

}  // namespace

// Entries are fired with trigger(), so no menu has to be opened on the screen. Message boxes go
// through the prompter: a test queues the answer first, because the prompt comes up inside
// trigger().
class DictionaryContextMenusTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    qRegisterMetaType<TVpEntity*>();
    qRegisterMetaType<TVpVariable*>();
    qRegisterMetaType<QList<TVpVariable*>*>();
  }
  void init() { prompter().reset(); }
  // A queued answer that is left over means that an expected prompt never came. Its checks sit in
  // the callback of that answer and would otherwise have been skipped without a failure.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  void treeMenuEntries() {
    TVpEntity person = entityNamed("PERSON", true);
    TreeViewContextMenu menu(0, &person);
    QCOMPARE(texts(&menu), (QStringList{"PERSON", "-", "Quick View", "Properties", "-", "Print", "-", "Selectable", "-",
                                        "Frequency", "Statistics", "View", "-", "Hide All Variables",
                                        "Unhide All Variables"}));
    QCOMPARE(entry(&menu, "Quick View")->shortcut(), QKeySequence(Qt::Key_F8));
    QCOMPARE(entry(&menu, "Properties")->shortcut(), QKeySequence(Qt::Key_F3));
    QCOMPARE(entry(&menu, "Print")->shortcut(), QKeySequence("Ctrl+P"));
    QVERIFY(entry(&menu, "Selectable")->isChecked());
    // The entry only shows the flag.
    entry(&menu, "Selectable")->trigger();
    QVERIFY(person.getSelectable());
    // Qt deletes a widget with this attribute when it is closed. The menus in these tests live on
    // the stack or in a smart pointer, so they must not be opened and closed.
    QVERIFY(menu.testAttribute(Qt::WA_DeleteOnClose));

    TVpEntity death = entityNamed("DEATH", false);
    TreeViewContextMenu noRow(-1, &death);
    // Row -1 empties the heading although an entity is given; the check mark still follows the
    // entity, which is not selectable here.
    QCOMPARE(noRow.actions().first()->text(), QString());
    QVERIFY(!entry(&noRow, "Selectable")->isChecked());
  }

  void treeMenuHandsTheEntityToTheViews() {
    TVpEntity person = entityNamed("PERSON", true);
    // Without a row the entries still act on the entity given.
    TreeViewContextMenu menu(-1, &person);
    QSignalSpy quick(&menu, &TreeViewContextMenu::quickView);
    QSignalSpy properties(&menu, &TreeViewContextMenu::propertiesView);
    QSignalSpy print(&menu, &TreeViewContextMenu::printView);
    entry(&menu, "Quick View")->trigger();
    entry(&menu, "Properties")->trigger();
    entry(&menu, "Print")->trigger();
    QCOMPARE(quick.count(), 1);
    QCOMPARE(properties.count(), 1);
    QCOMPARE(print.count(), 1);
    // A spy is a list of emissions, and each emission is a list of arguments. Comparing addresses
    // shows that the entity itself is handed on, not a copy.
    QCOMPARE(quick.first().first().value<TVpEntity*>(), &person);
    QCOMPARE(properties.first().first().value<TVpEntity*>(), &person);
    QCOMPARE(print.first().first().value<TVpEntity*>(), &person);
  }

  void treeFrequencyEmitsAProgramTheEngineCompiles() {
    TVpEntity person = entityNamed("PERSON", true);
    TreeViewContextMenu menu(0, &person);
    QSignalSpy program(&menu, &TreeViewContextMenu::executeProgram);
    entry(&menu, "Frequency")->trigger();
    QCOMPARE(program.count(), 1);
    QCOMPARE(program.first().first().toString(), QString("FREQ PERSON.*"));
    // The menu emits the text without running it. The test hands it to the engine and expects an
    // empty list back, which ties the spelling "FREQ PERSON.*" to a program the language accepts.
    QCOMPARE(compileWithEngine(program.first().first().toString(), censusPath()), QStringList());
  }

  void namesThatCannotGoIntoAProgram_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("blank") << "PER SON";
    // The tree menu puts the name between "FREQ " and ".*". This name would give the two lines
    // "FREQ PERSON" and "FREQ HOUSEHOLD.*.*", so a second command would slip in.
    QTest::newRow("line feed") << "PERSON\nFREQ HOUSEHOLD.*";
    // Lower case matters here: the tree menu writes the word as FREQ and the variables menu as
    // freq, and the name is refused by both.
    QTest::newRow("reserved word") << "freq";
    QTest::newRow("digit first") << "1PERSON";
    QTest::newRow("empty") << "";
  }
  void namesThatCannotGoIntoAProgram() {
    QFETCH(QString, name);
    // Runs when the prompt opens. The refused name has to appear in double quotes; for the empty
    // name that is a bare pair of quotes. A failed check returns from the lambda alone but still
    // marks the test as failed.
    const auto expectError = [name](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.kind, QString("message"));
      QCOMPARE(prompt.icon, QMessageBox::Critical);
      QVERIFY2(prompt.text.contains("\"" + name + "\""), qPrintable(prompt.text));
    };

    TVpEntity entity = entityNamed(name, true);
    TreeViewContextMenu tree(0, &entity);
    QSignalSpy program(&tree, &TreeViewContextMenu::executeProgram);
    prompter().answer(QMessageBox::Ok, expectError);
    entry(&tree, "Frequency")->trigger();
    QCOMPARE(program.count(), 0);

    // In the variables table both the entity name and a variable name are checked.
    CapturingRunner runner;
    RunnerScope scope(&runner);
    QStandardItemModel model;
    QTableView view;
    view.setModel(&model);
    // One good and one bad name are selected. The bad one must stop the whole program; leaving it
    // out would run a frequency over fewer variables than were selected.
    fillVariables(model, {"SEX", name});
    selectRows(view, {0, 1});
    VariablesContextMenu variables(&view, nullptr, "PERSON");
    prompter().answer(QMessageBox::Ok, expectError);
    entry(&variables, "Frequency")->trigger();
    // Now the variable is good and the entity name is the bad one. Refilling the model dropped the
    // earlier selection, so row 0 is selected afresh.
    fillVariables(model, {"SEX"});
    selectRows(view, {0});
    VariablesContextMenu badEntity(&view, nullptr, name);
    prompter().answer(QMessageBox::Ok, expectError);
    entry(&badEntity, "Frequency")->trigger();
    // The runner was not even asked to compile, so the names are checked before the text leaves
    // the menu.
    QCOMPARE(runner.texts, QStringList());
  }

  // The path column is read by entry(), so a slash leads into a submenu. Titles and texts are
  // compared character by character, including double and trailing blanks; a change of wording in
  // a menu has to be made here too.
  void constructionNotices_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("tree statistics") << "tree" << "Statistics" << "Statistics  CLICKED"
                                     << "<b>Construction: Statistics variable context menu </b> ";
    QTest::newRow("tree view") << "tree" << "View" << "View CLICKED" << "<b>Contruction: View context menu </b> ";
    QTest::newRow("tree hide") << "tree" << "Hide All Variables" << "Hide All Variables CLICKED"
                               << "<b>Contruction: Hide All Variables context menu </b> ";
    QTest::newRow("tree unhide") << "tree" << "Unhide All Variables" << "Unhide all variables CLICKED"
                                 << "<b>Contruction: Unhide All Variables from context menu </b> ";
    // This path is the heading of the menu, which shows the name of the variable given to it.
    QTest::newRow("item") << "variables" << "AGE" << "Item CLICKED" << "<b>Contruction: Item variable context menu </b> ";
    QTest::newRow("statistics") << "variables" << "Statistics" << "Statistics CLICKED"
                                << "<b>Contruction: Statistics variable context menu </b> ";
    QTest::newRow("view") << "variables" << "View" << "View CLICKED" << "<b>Contruction: View variable context menu </b> ";
    QTest::newRow("group frequency") << "variables" << "Group/Frequency" << "Group Frequency CLICKED"
                                     << "<b>Contruction: Group Frequency variable context menu </b> ";
    QTest::newRow("group statistics") << "variables" << "Group/Statistics" << "Group Statisitcs CLICKED"
                                      << "<b>Contruction: Group Statisitcs variable context menu </b> ";
    QTest::newRow("group view") << "variables" << "Group/View" << "Group View CLICKED"
                                << "<b>Contruction: Group View variable context menu </b> ";
    QTest::newRow("group mark") << "variables" << "Group/Mark hidden" << "Group Mark as hidden CLICKED"
                                << "<b>Contruction: Group Mark as hidden variable context menu </b> ";
    QTest::newRow("group unmark") << "variables" << "Group/Unmark hidden" << "Group Unmark as hidden CLICKED"
                                  << "<b>Contruction: Group unmark as hidden variable context menu </b> ";
    QTest::newRow("blank") << "variables" << "Group Name/Blank" << "Blank CLICKED"
                           << "<b>Contruction: Blank variable context menu </b> ";
    QTest::newRow("basic") << "variables" << "Group Name/Basic" << "Basic CLICKED"
                           << "<b>Contruction: Basic variable context menu </b> ";
    QTest::newRow("education") << "variables" << "Group Name/Education" << "Education CLICKED"
                               << "<b>Contruction: Education variable context menu </b> ";
    QTest::newRow("fecundity") << "variables" << "Group Name/Fecundity" << "Fecundity CLICKED"
                               << "<b>Contruction: Fecundity variable context menu </b> ";
    QTest::newRow("work") << "variables" << "Group Name/Work" << "Work CLICKED"
                          << "<b>Contruction: Work variable context menu </b> ";
  }
  void constructionNotices() {
    QFETCH(QString, menu);
    QFETCH(QString, path);
    QFETCH(QString, title);
    QFETCH(QString, text);
    TVpEntity person = entityNamed("PERSON", true);
    TVpVariable age;
    age.setName("AGE");
    QTableView view;
    // Declared after the view, the variable and the entity, so the menu is destroyed before the
    // objects it was given.
    std::unique_ptr<QMenu> opened;
    if (menu == "tree")
      opened = std::make_unique<TreeViewContextMenu>(0, &person);
    else
      opened = std::make_unique<VariablesContextMenu>(&view, &age, "PERSON");
    // An about box has no button to answer with, hence the empty QVariant. The lambda may take the
    // locals by reference because it is called within trigger(), while they are still alive.
    prompter().answer(QVariant(), [&](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.kind, QString("about"));
      QVERIFY(prompt.parent == opened.get());
      QCOMPARE(prompt.title, title);
      QCOMPARE(prompt.text, text);
    });
    QAction* action = entry(opened.get(), path);
    // Checked before use, so a wrong path in a row is reported with its text instead of crashing
    // the test program.
    QVERIFY2(action != nullptr, qPrintable(path));
    action->trigger();
  }

  void hiddenMarksHaveNoEntryButAnswerWithNotices() {
    QTableView view;
    VariablesContextMenu menu(&view, nullptr, "PERSON");
    // With no entry to trigger, the two slots are called directly. The similar entries "Mark
    // hidden" and "Unmark hidden" belong to the Group submenu and have notices of their own.
    QVERIFY(entry(&menu, "Mark as Hidden") == nullptr);
    prompter().answer(QVariant(), [](const RecordedPrompt& prompt) { QCOMPARE(prompt.title, QString("Mark as Hidden CLICKED")); });
    menu.onMarkAsHidden();
    prompter().answer(QVariant(), [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.text, QString("<b>Contruction: Unmark as hidden variable context menu </b> "));
    });
    menu.onUnmarkAsHidden();
  }

  void variablesMenuEntries() {
    QTableView view;
    TVpVariable sex;
    sex.setName("SEX");
    VariablesContextMenu menu(&view, &sex, "PERSON");
    QCOMPARE(texts(&menu), (QStringList{"SEX", "-", "Quick View", "Properties", "-", "Rename", "Delete", "Select All",
                                        "-", "Frequency", "Statistics", "View", "-", "Group>", "Group Name>"}));
    QCOMPARE(texts(entry(&menu, "Group")->menu()),
             (QStringList{"Frequency", "Statistics", "View", "Mark hidden", "Unmark hidden"}));
    QCOMPARE(texts(entry(&menu, "Group Name")->menu()), (QStringList{"Blank", "Basic", "Education", "Fecundity", "Work"}));
    QCOMPARE(entry(&menu, "Rename")->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(entry(&menu, "Delete")->shortcut(), QKeySequence(Qt::Key_Delete));
    QCOMPARE(entry(&menu, "Select All")->shortcut(), QKeySequence("Ctrl+A"));
    // Without a variable the heading is empty; the entity name alone does not fill it.
    VariablesContextMenu none(&view, nullptr, "PERSON");
    QCOMPARE(none.actions().first()->text(), QString());
  }

  void variablesFrequencyRunsTheSelectedRowsThroughTheRunner() {
    CapturingRunner runner;
    RunnerScope scope(&runner);
    QStandardItemModel model;
    QTableView view;
    view.setModel(&model);
    fillVariables(model, {"NAME", "SEX", "SCHOOL", "AGE"});
    // Rows 1 and 3 are SEX and AGE, with a gap between them. The program has to name these two in
    // row order, each with the entity in front.
    selectRows(view, {1, 3});
    VariablesContextMenu menu(&view, nullptr, "PERSON");
    entry(&menu, "Frequency")->trigger();
    const QString program = "freq PERSON.SEX, PERSON.AGE";
    QCOMPARE(runner.texts, QStringList({"compile " + program, "execute " + program}));
    // The capturing runner accepts any text, so the real engine is asked as well.
    QCOMPARE(compileWithEngine(program, censusPath()), QStringList());

    // A text the runner does not compile is not run.
    runner.texts.clear();
    runner.compiles = false;
    entry(&menu, "Frequency")->trigger();
    QCOMPARE(runner.texts, QStringList({"compile " + program}));
  }

  void variablesQuickViewAndPropertiesGoThroughSignals() {
    QTableView view;
    TVpVariable sex;
    sex.setName("SEX");
    VariablesContextMenu menu(&view, &sex, "PERSON");
    QSignalSpy quick(&menu, &VariablesContextMenu::quickViewVariable);
    QSignalSpy properties(&menu, &VariablesContextMenu::signalShowProperties);
    entry(&menu, "Quick View")->trigger();
    entry(&menu, "Properties")->trigger();
    QCOMPARE(quick.count(), 1);
    // The variable has no entity name set here, so the PERSON in front comes from the name given
    // to the menu. The second argument is the variable itself, not a copy.
    QCOMPARE(quick.first().at(0).toString(), QString("PERSON.SEX"));
    QCOMPARE(quick.first().at(1).value<TVpVariable*>(), &sex);
    QCOMPARE(properties.count(), 1);

    VariablesContextMenu none(&view, nullptr, "PERSON");
    QSignalSpy nothing(&none, &VariablesContextMenu::quickViewVariable);
    entry(&none, "Quick View")->trigger();
    // Without a variable the entry stays silent, so receivers of this signal are not handed a null
    // pointer.
    QCOMPARE(nothing.count(), 0);
  }

  void renameEditsOnlyTheTextColumns_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("edits");
    // Column 0 holds the name and stays closed to this entry. Columns 1 and 4 cover both ends of
    // the range that can be edited.
    QTest::newRow("name") << 0 << false;
    QTest::newRow("first text column") << 1 << true;
    QTest::newRow("last text column") << 4 << true;
  }
  void renameEditsOnlyTheTextColumns() {
    QFETCH(int, column);
    QFETCH(bool, edits);
    QStandardItemModel model;
    QTableView view;
    view.setModel(&model);
    fillVariables(model, {"SEX", "AGE"});
    view.show();
    // No variable is given to the menu: the cell to edit is the current index of the view.
    view.setCurrentIndex(model.index(1, column));
    VariablesContextMenu menu(&view, nullptr, "PERSON");
    entry(&menu, "Rename")->trigger();
    // For text the default delegate opens a QLineEdit inside the viewport. findChild searches the
    // nested children too, so it finds one when an editor is open.
    QCOMPARE(view.findChild<QLineEdit*>() != nullptr, edits);
  }

  void deleteAsksAndRemovesNothing() {
    QStandardItemModel model;
    QTableView view;
    view.setModel(&model);
    fillVariables(model, {"SEX", "AGE"});
    view.setCurrentIndex(model.index(0, 0));
    VariablesContextMenu menu(&view, nullptr, "PERSON");
    // The default button is Cancel, so a stray Enter does not confirm. The answer given is Yes,
    // and even then both rows stay in the model.
    prompter().answer(QMessageBox::Yes, [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.title, QString("Confirmation screen"));
      QCOMPARE(prompt.text, QString("Are you sure you want to delete the variable(s)?"));
      QCOMPARE(prompt.buttons, QMessageBox::Yes | QMessageBox::Cancel);
      QCOMPARE(prompt.defaultButton, QMessageBox::Cancel);
      QVERIFY(prompt.parent == nullptr);
    });
    entry(&menu, "Delete")->trigger();
    QCOMPARE(model.rowCount(), 2);
  }

  void selectAllSelectsEveryCell() {
    QStandardItemModel model;
    QTableView view;
    view.setModel(&model);
    fillVariables(model, {"SEX", "AGE", "NAME"});
    VariablesContextMenu menu(&view, nullptr, "PERSON");
    entry(&menu, "Select All")->trigger();
    // Three rows of five columns make 15 indexes; a selection of the name column alone would give
    // 3.
    QCOMPARE(view.selectionModel()->selectedIndexes().size(), 15);
  }

  void listMenuEnabledStates_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<bool>("clipboard");
    QTest::addColumn<QString>("enabled");  // Q, U, D, C, P, X: quick view, up, down, cut, paste, delete
    // Row 1 is the last of the two, and Down is enabled all the same. Staying within the list is
    // left to the move itself.
    QTest::newRow("two variables") << QStringList{"SEX", "AGE"} << 1 << false << "QUDCPX";
    QTest::newRow("one variable") << QStringList{"SEX"} << 0 << false << "QCPX";
    QTest::newRow("no variable") << QStringList{} << -1 << false << "";
    // Text on the clipboard is enough to offer Paste in an empty list, while the other entries
    // stay off.
    QTest::newRow("no variable, clipboard") << QStringList{} << -1 << true << "P";
    QTest::newRow("no current row") << QStringList{"SEX", "AGE"} << -1 << false << "";
  }
  void listMenuEnabledStates() {
    QFETCH(QStringList, names);
    QFETCH(int, currentRow);
    QFETCH(bool, clipboard);
    QFETCH(QString, enabled);
    // The clipboard is shared by the whole application and can decide whether Paste is enabled. It
    // is set up before the menu is built and emptied again at the end, so no row depends on an
    // earlier one.
    QApplication::clipboard()->clear();
    if (clipboard) QApplication::clipboard()->setText("PERSON.AGE");
    // The vector has its full size from the start, so the addresses put into the list stay valid.
    // List and model are filled in the same order, which lets a row number serve for both.
    std::vector<TVpVariable> records(names.size());
    QList<TVpVariable*> list;
    QStandardItemModel model;
    for (int i = 0; i < names.size(); ++i) {
      records[i].setEntityName("PERSON");
      records[i].setName(names[i]);
      list << &records[i];
      model.appendRow(new QStandardItem(names[i]));
    }
    QListView view;
    view.setModel(&model);
    if (currentRow >= 0) view.setCurrentIndex(model.index(currentRow, 0));
    ListViewContextMenu menu(&view, &list);
    QCOMPARE(menu.actions().first()->text(), currentRow >= 0 ? "PERSON." + names[currentRow] : QString());
    const QList<QPair<QChar, QString>> entries{{'Q', "Quick View"},
                                               {'U', "Move variable Up in the list"},
                                               {'D', "Move variable Down in the list"},
                                               {'C', "Cut"},
                                               {'P', "Paste"},
                                               {'X', "Delete Variable"}};
    // A missing letter means disabled, so the comparison catches an entry that is wrongly on as
    // well as one that is wrongly off.
    for (const auto& [code, text] : entries)
      QVERIFY2(entry(&menu, text)->isEnabled() == enabled.contains(code), qPrintable(text));
    QCOMPARE(entry(&menu, "Cut")->shortcut(), QKeySequence("Ctrl+X"));
    QCOMPARE(entry(&menu, "Paste")->shortcut(), QKeySequence("Ctrl+V"));
    QCOMPARE(entry(&menu, "Delete Variable")->shortcut(), QKeySequence(Qt::Key_Delete));
    QApplication::clipboard()->clear();
  }

  void listMovesStayWithinTheList_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QStringList>("after");  // empty: nothing moves and nothing is emitted
    QTest::newRow("down") << "Move variable Down in the list" << 0 << QList<int>{0} << QStringList{"AGE", "SEX", "NAME"};
    QTest::newRow("up") << "Move variable Up in the list" << 2 << QList<int>{2} << QStringList{"SEX", "NAME", "AGE"};
    QTest::newRow("down on the last row") << "Move variable Down in the list" << 2 << QList<int>{2} << QStringList{};
    QTest::newRow("up on the first row") << "Move variable Up in the list" << 0 << QList<int>{0} << QStringList{};
    // Row 0 could move down by itself; the second selected row is what forbids it.
    QTest::newRow("two rows selected") << "Move variable Down in the list" << 0 << QList<int>{0, 1} << QStringList{};
  }
  void listMovesStayWithinTheList() {
    QFETCH(QString, path);
    QFETCH(int, currentRow);
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, after);
    const QStringList names{"SEX", "AGE", "NAME"};
    std::vector<TVpVariable> records(names.size());
    QList<TVpVariable*> list;
    QStandardItemModel model;
    for (int i = 0; i < names.size(); ++i) {
      records[i].setName(names[i]);
      list << &records[i];
      model.appendRow(new QStandardItem(names[i]));
    }
    QListView view;
    view.setModel(&model);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    // This also selects the row; selectRows then replaces the selection and keeps the current row.
    view.setCurrentIndex(model.index(currentRow, 0));
    selectRows(view, selected);
    ListViewContextMenu menu(&view, &list);
    QSignalSpy refresh(&menu, &ListViewContextMenu::refreshListViewElements);
    // trigger() does nothing on a disabled action. Enabling it by force lets the test reach the
    // limits inside the move itself.
    entry(&menu, path)->setEnabled(true);
    entry(&menu, path)->trigger();
    QStringList now;
    for (const TVpVariable* variable : list) now << variable->getName();
    if (after.isEmpty()) {
      QCOMPARE(now, names);
      QCOMPARE(refresh.count(), 0);
      QCOMPARE(view.currentIndex().row(), currentRow);
      return;
    }
    QCOMPARE(now, after);
    QCOMPARE(refresh.count(), 1);
    QCOMPARE(refresh.first().first().value<QList<TVpVariable*>*>(), &list);
    // The current index follows the variable that moved. After "down", SEX is at position 1 of the
    // new order, so row 1 has to be current.
    QCOMPARE(view.currentIndex(), model.index(after.indexOf(names[currentRow]), 0));
  }

  void cutOfTwoRangesThenPasteBringsThemBack() {
    QApplication::clipboard()->clear();
    QStandardItemModel model;
    for (const char* name : {"A", "B", "C", "D", "E"}) model.appendRow(new QStandardItem(name));
    QList<TVpVariable*> list;
    QListView view;
    view.setModel(&model);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.setCurrentIndex(model.index(1, 0));
    view.selectionModel()->clearSelection();
    // Two separate ranges: row 1, and rows 3 to 4. Once B is gone, D and E slide up to rows 2 and
    // 3, so row numbers taken before that removal no longer fit the range further down.
    QItemSelection selection;
    selection.select(model.index(1, 0), model.index(1, 0));
    selection.select(model.index(3, 0), model.index(4, 0));
    view.selectionModel()->select(selection, QItemSelectionModel::Select);
    QCOMPARE(view.selectionModel()->selection().size(), 2);

    ListViewContextMenu cutMenu(&view, &list);
    entry(&cutMenu, "Cut")->setEnabled(true);
    entry(&cutMenu, "Cut")->trigger();
    const auto column = [&model] {
      QStringList rows;
      for (int row = 0; row < model.rowCount(); ++row) rows << model.index(row, 0).data().toString();
      return rows;
    };
    QCOMPARE(column(), (QStringList{"A", "C"}));

    // Nothing selected: the rows go after the last one.
    view.selectionModel()->clearSelection();
    ListViewContextMenu pasteMenu(&view, &list);
    entry(&pasteMenu, "Paste")->setEnabled(true);
    entry(&pasteMenu, "Paste")->trigger();
    // The three rows come back in their old order although they were cut from two ranges.
    QCOMPARE(column(), (QStringList{"A", "C", "B", "D", "E"}));
    QApplication::clipboard()->clear();
  }

  void aRefusedPasteClearsTheClipboard() {
    // The clipboard takes ownership of this object, so the test does not delete it.
    auto* data = new QMimeData;
    data->setData("application/x-unknown", "x");
    QApplication::clipboard()->setMimeData(data);
    QStandardItemModel model;
    model.appendRow(new QStandardItem("A"));
    QList<TVpVariable*> list;
    QListView view;
    view.setModel(&model);
    ListViewContextMenu menu(&view, &list);
    entry(&menu, "Paste")->trigger();
    QCOMPARE(model.rowCount(), 1);
    // After clearing, the clipboard may give a null pointer or an object without formats; both
    // count as empty.
    const QMimeData* after = QApplication::clipboard()->mimeData();
    QVERIFY(after == nullptr || after->formats().isEmpty());
  }

  void listQuickViewAndDeleteGoThroughSignals() {
    TVpVariable sex;
    sex.setName("SEX");
    TVpVariable age;
    age.setName("AGE");
    QList<TVpVariable*> list{&sex, &age};
    QStandardItemModel model;
    model.appendRow(new QStandardItem("SEX"));
    model.appendRow(new QStandardItem("AGE"));
    QListView view;
    view.setModel(&model);
    view.setCurrentIndex(model.index(1, 0));
    ListViewContextMenu menu(&view, &list);
    QSignalSpy quick(&menu, &ListViewContextMenu::quickViewVariable);
    QSignalSpy erase(&menu, &ListViewContextMenu::deleteViewVariable);
    entry(&menu, "Quick View")->trigger();
    entry(&menu, "Delete Variable")->trigger();
    QCOMPARE(quick.count(), 1);
    QCOMPARE(quick.first().first().value<TVpVariable*>(), &age);
    QCOMPARE(erase.count(), 1);
    // Delete hands out the model index where Quick View hands out the variable; both come from the
    // current row 1.
    QCOMPARE(erase.first().first().value<QModelIndex>(), model.index(1, 0));
    // The assistant deletes.
    QCOMPARE(list.size(), 2);
  }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc file has to be included here,
// after the class.
VORX_GUI_TEST_MAIN(DictionaryContextMenusTest)
#include "dictionary_context_menus_test.moc"
