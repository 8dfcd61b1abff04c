// The expression builder: what every button, menu entry and double-click inserts, the lists as
// entities and variables are chosen, display modes, sorting, the Up and Down keys, and what Save,
// Cancel, Clear and Help do.
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>
#include <QtTest/QtTest>

#include "builders/func_tool_button.h"
#include "builders/sort_tool_button.h"
#include "builders/tool_tip_button_menu.h"
#include "builders/variable_expression_model.h"
#include "expression_builder_fixture.h"
#include "gui_test_main.h"
#include "names/command_names.h"

using namespace vortest::gui;
using namespace builderfixture;

// Drives a real ExpressionBuilder, opened on the census fixture, with simulated clicks, keys and
// triggered actions, then reads back the text box, the three lists and the rows the builder
// remembers. Choices flow from entity to variable to category, so a test that needs a category
// first clicks the lists before it. Rows passed to the click helpers are positions in the list as
// shown, not in the dictionary. Builders are opened inside the test, while the message prompter is
// shared and therefore reset before and checked after it. A slot whose name ends in _data supplies
// the table rows for the slot of the same name.
class ExpressionBuilderTest : public QObject {
  Q_OBJECT

 private:
  // Searches the builder's children by object name, so the names given to the actions are part of
  // what these tests depend on.
  static QAction* action(const Opened& builder, const char* name) { return builder->findChild<QAction*>(name); }
  // Chooses a display mode as the user would, by triggering the menu entry with this exact text. A
  // text that matches no entry triggers nothing and leaves the mode as it was.
  static void pickMode(const Opened& builder, const QString& entry) {
    for (QAction* item : builder->findChild<SortToolButton*>()->menu()->actions())
      if (item->text() == entry) item->trigger();
  }

 private slots:
  // The prompter outlives a single test, so prompts recorded or answers queued by an earlier one
  // must not leak into the next.
  void init() { prompter().reset(); }
  // An answer still queued means that an expected message box never opened, which fails the test
  // even when its other checks pass.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  void opensOnTheGivenTextWithItsToolBar() {
    Opened builder("PERSON.AGE > 1");
    QVERIFY(builder.exposed());
    QCOMPARE(builder->objectName(), QString("ExpressionBuilder"));
    QCOMPARE(builder->windowTitle(), QString("Expression Builder"));
    QCOMPARE(builder->size(), QSize(800, 402));
    QVERIFY(!(builder->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(builder->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(builder.text(), QString("PERSON.AGE > 1"));
    QCOMPARE(builder->focusWidget(), builder.box());
    QCOMPARE(builder.box()->maximumHeight(), 81);

    // Save, Cancel | display modes, Sort | Clear | functions | Help.
    QToolBar* bar = builder->findChild<QToolBar*>();
    const QList<QAction*> actions = bar->actions();
    QCOMPARE(actions.size(), 11);
    // An empty name marks a position checked separately below: the separators at 2, 5, 7 and 9,
    // and the two tool buttons at 3 and 8.
    const QStringList names = {"actionSave", "actionCancel", "", "", "actionSort", "",
                               "actionClear", "", "", "", "actionHelp"};
    for (int i = 0; i < names.size(); ++i)
      if (!names[i].isEmpty()) QCOMPARE(actions[i]->objectName(), names[i]);
    for (int i : {2, 5, 7, 9}) QVERIFY(actions[i]->isSeparator());
    // A widget placed in a tool bar is represented there by an action of its own, so the button is
    // reached through widgetForAction rather than by an action name.
    QCOMPARE(bar->widgetForAction(actions[3]), builder->findChild<SortToolButton*>()->button());
    QCOMPARE(bar->widgetForAction(actions[8]), builder->findChild<FuncToolButton*>()->button());
    QCOMPARE(actions[0]->toolTip(), QString("Save the expression"));
    QCOMPARE(actions[1]->toolTip(), QString("Cancel and return"));
    QVERIFY(actions[4]->isCheckable() && !actions[4]->isChecked());
    QCOMPARE(actions[6]->toolTip(), QString("Clear expression"));
    QCOMPARE(builder->findChild<FuncToolButton*>()->toolTip(), QString("Functions supported by the expression builder"));
    QCOMPARE(builder->findChild<SortToolButton*>()->toolTip(),
             QString("Show entity and variable lists with the names, labels or both"));
    QCOMPARE(rows(builder.entities()), QStringList({"COUNTRY", "PROV", "PERSON", "HOUSEHOLD"}));
    QVERIFY(rows(builder.variables()).isEmpty());
    QVERIFY(rows(builder.categories()).isEmpty());
  }

  // The last column holds the exact text inserted, blanks included. Operators and words bring a
  // blank on both sides, whereas the parentheses bring only the leading one, as in " (" and " )".
  void eachOperatorButtonInsertsItsTextAfterOneBlank_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("inserted");
    QTest::newRow("plus") << "plusBtn" << "+" << "Plus" << " + ";
    QTest::newRow("minus") << "minusBtn" << "-" << "Minus" << " - ";
    QTest::newRow("times") << "mulBtn" << "*" << "Multiplication" << " * ";
    QTest::newRow("divided") << "divBtn" << "/" << "Division" << " / ";
    QTest::newRow("equal") << "equalBtn" << "=" << "Equal" << " = ";
    QTest::newRow("not equal") << "difBtn" << "!=" << "Not equal" << " != ";
    QTest::newRow("greater") << "biggerBtn" << ">" << "Greater than" << " > ";
    QTest::newRow("greater or equal") << "bigEqualBtn" << ">=" << "Greater or equal" << " >= ";
    QTest::newRow("less") << "lessBtn" << "<" << "Less than" << " < ";
    QTest::newRow("less or equal") << "lessEqualBtn" << "<=" << "Less or equal" << " <= ";
    QTest::newRow("open") << "openParBtn" << "(" << "Left parenthesis" << " (";
    QTest::newRow("close") << "closeParBtn" << ")" << "Right parenthesis" << " )";
    QTest::newRow("and") << "andBtn" << "AND" << "Logical AND" << " AND ";
    QTest::newRow("or") << "orBtn" << "OR" << "Logical OR" << " OR ";
    QTest::newRow("not") << "notBtn" << "NOT" << "Logical NOT" << " NOT ";
    QTest::newRow("true") << "trueBtn" << "TRUE" << "Logical TRUE" << " TRUE ";
    QTest::newRow("false") << "falseBtn" << "FALSE" << "Logical FALSE" << " FALSE ";
  }
  // Opening on "X" and expecting the text behind it also shows that the cursor starts at the end:
  // plus gives "X + ". Focus has to be back in the box after the click, so that typing can go on
  // at once.
  void eachOperatorButtonInsertsItsTextAfterOneBlank() {
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    QFETCH(QString, inserted);
    Opened builder("X");
    QPushButton* pushButton = builder->findChild<QPushButton*>(button);
    QVERIFY(pushButton != nullptr);
    QCOMPARE(pushButton->text(), caption);
    QCOMPARE(pushButton->toolTip(), toolTip);
    QTest::mouseClick(pushButton, Qt::LeftButton);
    QCOMPARE(builder.text(), "X" + inserted);
    QCOMPARE(builder->focusWidget(), builder.box());
  }

  // The expected text is built from each entry's tool tip, which doubles as the call it inserts.
  // Since that alone would accept any menu, the start and end are also compared with literal
  // calls, which fixes the first three and the last two entries. No call brings a trailing blank,
  // so one blank separates neighbours.
  void eachFunctionEntryInsertsItsCallAfterOneBlank() {
    Opened builder;
    QString expected;
    for (QAction* entry : builder->findChild<FuncToolButton*>()->functionMenu()->actions()) {
      entry->trigger();
      expected += " " + entry->toolTip();
    }
    QCOMPARE(builder.text(), expected);
    QVERIFY(expected.startsWith(" ABS(<numeric_expression>) CMPCODE(<entity>) LENGTH(<string_expression>)"));
    QVERIFY(expected.endsWith(" UPPER(<string_expression>) VAL(<string_expression>)"));
  }

  void insertionGoesToTheCursorAndReplacesASelection() {
    Opened builder("A B C");
    // textCursor returns a copy, so the selection takes effect only once it is handed back with
    // setTextCursor. Positions 2 to 3 cover the "B" of "A B C"; replacing it with " + " leaves the
    // blanks on either side, hence the doubled blanks in "A  +  C".
    QTextCursor cursor = builder.box()->textCursor();
    cursor.setPosition(2);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    builder.box()->setTextCursor(cursor);
    QTest::mouseClick(builder->findChild<QPushButton*>("plusBtn"), Qt::LeftButton);
    QCOMPARE(builder.text(), QString("A  +  C"));
    // Moving without KeepAnchor drops the selection, so the parenthesis is purely inserted at the
    // very start and replaces nothing.
    cursor.setPosition(0);
    builder.box()->setTextCursor(cursor);
    QTest::mouseClick(builder->findChild<QPushButton*>("openParBtn"), Qt::LeftButton);
    QCOMPARE(builder.text(), QString(" (A  +  C"));
  }

  // Variable rows count in tag order. For PERSON that makes 0 AGE and 2 SEX, so category 1 under
  // variable 2 is the code 2. PROV's variable 0 is PROVCODE, a STRING, and its code is therefore
  // inserted in double quotes.
  void doubleClicksInsertNamesAndCodes_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("entity");
    QTest::addColumn<int>("variable");
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("inserted");
    // A variable or category of -1: the double-click goes to the list before it.
    QTest::newRow("entity") << "Name" << int(kPerson) << -1 << -1 << " PERSON";
    QTest::newRow("variable, qualified by its entity") << "Name" << int(kPerson) << 0 << -1 << " PERSON.AGE";
    QTest::newRow("numeric code as stored") << "Name" << int(kPerson) << 2 << 1 << " 2";
    QTest::newRow("string code quoted") << "Name" << int(kProv) << 0 << 0 << " \"01\"";
    QTest::newRow("labels shown, names inserted") << "Label" << int(kPerson) << 0 << -1 << " PERSON.AGE";
    QTest::newRow("both shown, code inserted") << "Both" << int(kPerson) << 2 << 0 << " 1";
    QTest::newRow("labels shown, entity name") << "Label" << int(kProv) << -1 << -1 << " PROV";
  }
  // Walks down to the deepest list the row names and double-clicks there. Comparing the whole text
  // also shows that the single clicks on the way insert nothing, and the empty prompt list shows
  // that none of these names or codes was refused.
  void doubleClicksInsertNamesAndCodes() {
    QFETCH(QString, mode);
    QFETCH(int, entity);
    QFETCH(int, variable);
    QFETCH(int, category);
    QFETCH(QString, inserted);
    Opened builder;
    pickMode(builder, mode);
    if (variable < 0) {
      doubleClick(builder.entities(), entity);
    } else {
      click(builder.entities(), entity);
      if (category < 0) {
        doubleClick(builder.variables(), variable);
      } else {
        click(builder.variables(), variable);
        doubleClick(builder.categories(), category);
      }
    }
    QCOMPARE(builder.text(), inserted);
    QVERIFY(prompter().prompts().isEmpty());
  }

  // The blank that ends " + " and the blank that starts " PERSON.AGE" are both kept: insertion
  // doesn't look at what already stands before the cursor.
  void twoPicksInARowLeaveTwoBlanks() {
    Opened builder;
    QTest::mouseClick(builder->findChild<QPushButton*>("plusBtn"), Qt::LeftButton);
    click(builder.entities(), kPerson);
    doubleClick(builder.variables(), 0);
    QCOMPARE(builder.text(), QString(" +  PERSON.AGE"));
  }

  // Row 3 of PERSON is "A B", which has the highest tag, and category 1 of PROVCODE is the code
  // 0"2. The first message comes from CommandNames, the second is spelled out here.
  void namesAndCodesNoCommandCanCarryInsertNothing_data() {
    QTest::addColumn<int>("entity");
    QTest::addColumn<int>("variable");
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("message");
    QTest::newRow("variable with a blank") << int(kPerson) << 3 << -1 << CommandNames::refusedName("A B");
    QTest::newRow("code with a double quote") << int(kProv) << 0 << 1
                                              << "The code 0\"2 cannot be placed in an expression.";
  }
  void namesAndCodesNoCommandCanCarryInsertNothing() {
    QFETCH(int, entity);
    QFETCH(int, variable);
    QFETCH(int, category);
    QFETCH(QString, message);
    Opened builder("X");
    click(builder.entities(), entity);
    // The answer must be queued before the double-click, because the message box is raised while
    // that click is being handled.
    prompter().answer(QMessageBox::Ok);
    if (category < 0) {
      doubleClick(builder.variables(), variable);
    } else {
      click(builder.variables(), variable);
      doubleClick(builder.categories(), category);
    }
    QCOMPARE(builder.text(), QString("X"));
    QCOMPARE(prompter().prompts().size(), 1);
    QCOMPARE(prompter().prompts().first().icon, QMessageBox::Critical);
    QCOMPARE(prompter().prompts().first().text, message);
    // The expected name message comes from the program's own function, so matching it would not
    // prove that it tells the user which name was refused. This checks that the offending name or
    // code really appears in it.
    QVERIFY(message.contains(entity == kPerson ? "A B" : "0\"2"));
  }

  // The dictionary order of PERSON is SEX, AGE, NAME, "A B" with tags 3, 1, 2, 4, so the list must
  // read AGE, NAME, SEX, "A B". The steps build on each other: each click starts from the row
  // remembered by the one before.
  void choosingAnEntityListsItsVariablesByTagAndBlanksTheCategories() {
    Opened builder;
    click(builder.entities(), kPerson);
    QCOMPARE(builder->entityRow(), int(kPerson));
    QCOMPARE(rows(builder.variables()), QStringList({"AGE", "NAME", "SEX", "A B"}));
    QVERIFY(rows(builder.categories()).isEmpty());

    click(builder.variables(), 2);
    QCOMPARE(rows(builder.categories()), QStringList({"1-Male", "2-Female"}));
    QCOMPARE(builder.variables()->currentIndex().row(), 2);

    // Another entity keeps the variable row when it has one; the categories go blank.
    click(builder.entities(), kProv);
    QCOMPARE(rows(builder.variables()), QStringList({"PROVCODE", "PROVNAME"}));
    // PROV has only rows 0 and 1. The remembered row stays 2 although nothing can be selected
    // there, so variableRow and the view's current index may differ.
    QCOMPARE(builder->variableRow(), 2);
    QVERIFY(!builder.variables()->currentIndex().isValid());
    QVERIFY(rows(builder.categories()).isEmpty());

    // Row 1 exists in both entities, so it is selected again in PERSON. It is NAME, which has two
    // codes, yet the categories stay blank: a row carried over does not count as a chosen
    // variable.
    click(builder.variables(), 1);
    click(builder.entities(), kPerson);
    QCOMPARE(builder.variables()->currentIndex().row(), 1);
    QCOMPARE(builder.variables()->selectionModel()->selectedRows().size(), 1);
    QVERIFY(rows(builder.categories()).isEmpty());

    // An entity without variables empties both lists.
    click(builder.variables(), 2);
    QVERIFY(!rows(builder.categories()).isEmpty());
    click(builder.entities(), kHousehold);
    QVERIFY(rows(builder.variables()).isEmpty());
    QVERIFY(rows(builder.categories()).isEmpty());
    // And a later display-mode change brings back no categories of the former entity.
    pickMode(builder, "Both");
    QVERIFY(rows(builder.categories()).isEmpty());
  }

  void displayModesShowNamesLabelsOrBothAndKeepTheRows_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("entities");
    QTest::addColumn<QStringList>("variables");
    QTest::newRow("labels") << "Label" << 1 << QStringList({"Country", "Province", "Person", "Household"})
                            << QStringList({"Years of age", "First name", "Sex", "Bad name"});
    QTest::newRow("both") << "Both" << 2
                          << QStringList({"COUNTRY - Country", "PROV - Province", "PERSON - Person",
                                          "HOUSEHOLD - Household"})
                          << QStringList({"AGE - Years of age", "NAME - First name", "SEX - Sex", "A B - Bad name"});
    QTest::newRow("names") << "Name" << 0 << QStringList({"COUNTRY", "PROV", "PERSON", "HOUSEHOLD"})
                           << QStringList({"AGE", "NAME", "SEX", "A B"});
  }
  // Chooses an entity and a variable before switching modes, because a switch has to keep both
  // rows and the categories as well as change the texts. The category texts are the same in all
  // three modes.
  void displayModesShowNamesLabelsOrBothAndKeepTheRows() {
    QFETCH(QString, entry);
    QFETCH(int, mode);
    QFETCH(QStringList, entities);
    QFETCH(QStringList, variables);
    Opened builder;
    click(builder.entities(), kPerson);
    click(builder.variables(), 2);
    // Going through Both first makes the Name and Label rows a real change from another mode; the
    // Both row picks the same mode twice.
    pickMode(builder, "Both");
    pickMode(builder, entry);
    QCOMPARE(int(builder->displayMode()), mode);
    QCOMPARE(rows(builder.entities()), entities);
    QCOMPARE(rows(builder.variables()), variables);
    QCOMPARE(rows(builder.categories()), QStringList({"1-Male", "2-Female"}));
    QCOMPARE(builder.entities()->currentIndex().row(), int(kPerson));
    QCOMPARE(builder.variables()->currentIndex().row(), 2);
  }

  // In byte order a blank comes before any letter, so "A B" precedes "AGE". Under Label the keys
  // are Bad name, First name, Sex and Years of age, which puts AGE last. Under Both the names
  // decide.
  void sortingOrdersTheBuildersListNotTheSnapshot_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("by tag") << "Name" << false << QStringList({"AGE", "NAME", "SEX", "A B"});
    QTest::newRow("by name, byte order") << "Name" << true << QStringList({"A B", "AGE", "NAME", "SEX"});
    QTest::newRow("by name under both") << "Both" << true << QStringList({"A B", "AGE", "NAME", "SEX"});
    QTest::newRow("by label") << "Label" << true << QStringList({"A B", "NAME", "SEX", "AGE"});
  }
  void sortingOrdersTheBuildersListNotTheSnapshot() {
    QFETCH(QString, mode);
    QFETCH(bool, sorted);
    QFETCH(QStringList, names);
    Opened builder;
    pickMode(builder, mode);
    click(builder.entities(), kPerson);
    click(builder.variables(), 2);
    QAction* sort = action(builder, "actionSort");
    sort->trigger();
    // Sort is a toggle, so the unsorted case switches it on and off again and must come back to
    // tag order.
    if (!sorted) sort->trigger();
    QCOMPARE(sort->isChecked(), sorted);
    // Names are read from the items behind the rows, not from the shown texts, so one expected
    // list serves every display mode.
    QStringList shown;
    for (int row = 0; row < builder.variables()->model()->rowCount(); ++row)
      shown << VariableExpressionModel::itemAt(builder.variables()->model()->index(row, 0))->name;
    QCOMPARE(shown, names);
    // The remembered row is selected again, with the categories of the variable now there.
    QCOMPARE(builder.variables()->currentIndex().row(), 2);
    QCOMPARE(builder->variableRow(), 2);
    // The row number is kept, not the variable. Row 2 starts as SEX; sorted by name it becomes
    // NAME, so the categories must change to Ana and Luz, while by label or by tag it is still
    // SEX.
    const QMap<QString, QStringList> categories = {{"SEX", {"1-Male", "2-Female"}}, {"NAME", {"Ana-Ana", "Luz-Luz"}}};
    QCOMPARE(rows(builder.categories()), categories.value(names.at(2)));
    // The snapshot keeps its order; choosing the entity again sorts the same way.
    QStringList snapshot;
    for (const ExpressionVariable& variable : builder->entityList().at(kPerson).variables) snapshot << variable.name;
    QCOMPARE(snapshot, QStringList({"SEX", "AGE", "NAME", "A B"}));
    click(builder.entities(), kProv);
    click(builder.entities(), kPerson);
    QCOMPARE(VariableExpressionModel::itemAt(builder.variables()->model()->index(0, 0))->name, names.first());
  }

  // One long walk through both lists, in which the order of the steps matters: every key moves
  // from the row that the previous step left behind.
  void upAndDownMoveWithinTheRememberedRows() {
    Opened builder;
    QListView* entities = builder.entities();
    QListView* variables = builder.variables();
    // Up at the first entity stays there and chooses nothing.
    QTest::keyClick(entities, Qt::Key_Up);
    QCOMPARE(builder->entityRow(), 0);
    QVERIFY(rows(variables).isEmpty());
    QTest::keyClick(entities, Qt::Key_Down);
    QTest::keyClick(entities, Qt::Key_Down);
    QCOMPARE(builder->entityRow(), int(kPerson));
    QCOMPARE(entities->currentIndex().row(), int(kPerson));
    QCOMPARE(rows(variables), QStringList({"AGE", "NAME", "SEX", "A B"}));

    // The variable list moves from its remembered row, whatever the view's current index says.
    click(variables, 1);
    variables->selectionModel()->setCurrentIndex(variables->model()->index(3, 0), QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(variables, Qt::Key_Down);
    QCOMPARE(builder->variableRow(), 2);
    QCOMPARE(variables->currentIndex().row(), 2);
    QCOMPARE(rows(builder.categories()), QStringList({"1-Male", "2-Female"}));
    // The first Down reaches row 3, the last one, and the second stays there. That variable, "A
    // B", has no codes, so the categories empty. The two Ups then lead from 3 to 1.
    QTest::keyClick(variables, Qt::Key_Down);
    QTest::keyClick(variables, Qt::Key_Down);
    QCOMPARE(builder->variableRow(), 3);
    QVERIFY(rows(builder.categories()).isEmpty());
    QTest::keyClick(variables, Qt::Key_Up);
    QTest::keyClick(variables, Qt::Key_Up);
    QCOMPARE(builder->variableRow(), 1);
    QCOMPARE(variables->currentIndex().row(), 1);

    // Down on the entities: the next entity, its variables, no categories; then the last bound.
    QTest::keyClick(entities, Qt::Key_Down);
    QCOMPARE(builder->entityRow(), int(kHousehold));
    QVERIFY(rows(variables).isEmpty());
    QTest::keyClick(entities, Qt::Key_Down);
    QCOMPARE(builder->entityRow(), int(kHousehold));
    QCOMPARE(entities->currentIndex().row(), int(kHousehold));
    // The variable row 1 survives the visit to HOUSEHOLD, which has no variables, and is selected
    // again on return. The categories stay blank although NAME has codes.
    QTest::keyClick(entities, Qt::Key_Up);
    QCOMPARE(builder->entityRow(), int(kPerson));
    QCOMPARE(variables->currentIndex().row(), 1);
    QVERIFY(rows(builder.categories()).isEmpty());
  }

  // An empty expression is handed back like any other, and leading blanks, trailing blanks and
  // line breaks must arrive untrimmed.
  void saveHandsBackTheRawTextThroughFourSignalsThenCloses_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks and line breaks kept") << "  PERSON.AGE >\n 3  \n";
  }
  void saveHandsBackTheRawTextThroughFourSignalsThenCloses() {
    QFETCH(QString, text);
    Opened builder(text);
    // All five signals write to one list, so the comparison covers their order as well as their
    // texts: close has to come last.
    QStringList heard;
    connect(builder.get(), &ExpressionBuilder::filter, [&](const QString& t) { heard << "filter:" + t; });
    connect(builder.get(), &ExpressionBuilder::weight, [&](const QString& t) { heard << "weight:" + t; });
    connect(builder.get(), &ExpressionBuilder::tally, [&](const QString& t) { heard << "tally:" + t; });
    connect(builder.get(), &ExpressionBuilder::expresion, [&](const QString& t) { heard << "expresion:" + t; });
    connect(builder.get(), &ExpressionBuilder::closeExpressionBuilder, [&] { heard << "close"; });
    action(builder, "actionSave")->trigger();
    QCOMPARE(heard, QStringList({"filter:" + text, "weight:" + text, "tally:" + text, "expresion:" + text, "close"}));
    // The builder may be deleted only after the signals, so this keeps processing events until the
    // fixture's QPointer turns null. The fixture's destructor then has nothing left to delete.
    QTRY_VERIFY(!builder.alive());
  }

  void cancelAndTheFrameCloseWithoutHandingBack_data() {
    QTest::addColumn<bool>("frame");
    QTest::newRow("cancel") << false;
    QTest::newRow("frame") << true;
  }
  // Cancel and closing the window must end alike: one closeExpressionBuilder, no filter signal,
  // and the widget deleted. The counts are read without running the event loop, so the close
  // signal has to be emitted during the call itself.
  void cancelAndTheFrameCloseWithoutHandingBack() {
    QFETCH(bool, frame);
    Opened builder("PERSON.AGE");
    QSignalSpy filter(builder.get(), &ExpressionBuilder::filter);
    QSignalSpy closed(builder.get(), &ExpressionBuilder::closeExpressionBuilder);
    if (frame)
      builder->close();
    else
      action(builder, "actionCancel")->trigger();
    QCOMPARE(filter.count(), 0);
    QCOMPARE(closed.count(), 1);
    QTRY_VERIFY(!builder.alive());
  }

  void clearEmptiesTheBoxAndHelpRunsTheProgramsFunction() {
    Opened builder("PERSON.AGE > 3");
    action(builder, "actionClear")->trigger();
    QCOMPARE(builder.text(), QString());
    // Without a help function Help does nothing.
    action(builder, "actionHelp")->trigger();
    // The count starts after the first trigger, so a result of 1 shows that only the trigger
    // following setHelp reached the function.
    int helped = 0;
    builder->setHelp([&] { ++helped; });
    action(builder, "actionHelp")->trigger();
    QCOMPARE(helped, 1);
  }
};

// The class with Q_OBJECT is defined in this source file, so the code moc generates for it must be
// included here, after the class.
VORX_GUI_TEST_MAIN(ExpressionBuilderTest)
#include "expression_builder_test.moc"
