// The expression builder's two drop-down tool buttons: the function entries and what they hand
// over, and the exclusive display-mode entries.
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest/QtTest>

#include "builders/func_tool_button.h"
#include "builders/sort_tool_button.h"
#include "builders/tool_tip_button_menu.h"
#include "gui_test_main.h"

using namespace vortest::gui;

// Qt Test calls each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending. Each test builds its own host and button, so no
// checked state or connection carries over.
class BuilderToolButtonsTest : public QObject {
  Q_OBJECT

 private:
  // The look both buttons share: the tool button has the given action as its default and opens its
  // menu at once on a click. A failed QCOMPARE returns from this helper only, so the calling test
  // goes on although it is already marked as failed.
  static void checkButton(QToolButton* button, QAction* action) {
    QCOMPARE(button->defaultAction(), action);
    QCOMPARE(button->property("TTInternal").toBool(), true);
    QVERIFY(button->autoRaise());
    QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(button->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(button->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
  }

 private slots:
  // The signal name also serves as the row name. The call is the exact text expected both as the
  // entry's tool tip and as the signal's argument.
  void eachFunctionEntryEmitsItsOwnSignalWithItsCall_data() {
    QTest::addColumn<QString>("signalName");
    QTest::addColumn<QString>("call");
    const QList<QPair<QString, QString>> rows = {
        {"executeAbs", "ABS(<numeric_expression>)"},
        {"executeCmpcode", "CMPCODE(<entity>)"},
        {"executeLength", "LENGTH(<string_expression>)"},
        {"executeLog", "LOG(<numeric_expression>)"},
        {"executeLower", "LOWER(<string_expression>)"},
        {"executeMissing", "MISSING(<variable>)"},
        {"executeNotapp", "NOTAPP(<variable>)"},
        {"executePos", "POS(<string_variable>,<target_string>)"},
        {"executeSqrt", "SQRT(<numeric_expression>)"},
        {"executeStr", "STR(<numeric_expression>)"},
        {"executeSubstr", "SUBSTR(<string_expression>,<start>,<length>)"},
        {"executeTrim", "TRIM(<string_expression>)"},
        {"executeUpper", "UPPER(<string_expression>)"},
        {"executeVal", "VAL(<string_expression>)"},
    };
    for (const auto& row : rows) QTest::newRow(qPrintable(row.first)) << row.first << row.second;
  }
  void eachFunctionEntryEmitsItsOwnSignalWithItsCall() {
    QFETCH(QString, signalName);
    QFETCH(QString, call);
    QWidget host;
    FuncToolButton button(&host);
    // The entry's text is the part before the first parenthesis:
    // "SUBSTR(<string_expression>,<start>,<length>)" gives "SUBSTR".
    const QString name = call.left(call.indexOf('('));
    QAction* entry = nullptr;
    for (QAction* candidate : button.functionMenu()->actions())
      if (candidate->text() == name) entry = candidate;
    // Stops here when no entry has that text, before the pointer is used.
    QVERIFY(entry != nullptr);
    QCOMPARE(entry->toolTip(), call);

    // Every signal is listened to, so a wrong wiring shows as a second emission.
    QList<QPair<QString, QSignalSpy*>> spies;
    // Starting at methodOffset leaves out inherited signals, such as those of QAction, which would
    // also fire on a trigger and upset the counts.
    const QMetaObject* meta = button.metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
      if (meta->method(i).methodType() == QMetaMethod::Signal)
        spies.append({QString::fromLatin1(meta->method(i).name()),
                      new QSignalSpy(&button, ("2" + meta->method(i).methodSignature()).constData())});
    // One signal for each of the 14 data rows. A new function needs a row, a new count here and an
    // entry in the menu order test. The count also keeps the loop below from passing on an empty
    // list.
    QCOMPARE(spies.size(), 14);
    entry->trigger();
    for (const auto& [name, spy] : spies) {
      // The count is compared before takeFirst, which needs at least one recorded emission.
      QCOMPARE(spy->count(), name == signalName ? 1 : 0);
      if (name == signalName) QCOMPARE(spy->takeFirst().at(0).toString(), call);
    }
    // The spies have no parent object, so they are deleted by hand.
    for (const auto& spy : spies) delete spy.second;
  }

  // The names are compared as a whole list, so a missing, extra or misplaced entry fails. The
  // default menu must also be the very object that functionMenu returns.
  void theFunctionMenuListsTheFunctionsInOrderUnderTheToolButton() {
    QWidget host;
    FuncToolButton button(&host);
    checkButton(button.button(), &button);
    QCOMPARE(button.button()->parentWidget(), &host);
    QCOMPARE(button.menu(), button.functionMenu());
    QStringList names;
    for (QAction* entry : button.functionMenu()->actions()) names << entry->text();
    QCOMPARE(names, QStringList({"ABS", "CMPCODE", "LENGTH", "LOG", "LOWER", "MISSING", "NOTAPP", "POS", "SQRT",
                                 "STR", "SUBSTR", "TRIM", "UPPER", "VAL"}));
  }

  // The picks are entry texts triggered in order, checked is the one entry marked at the end, and
  // emitted joins the signals heard with commas. The row without picks shows that Name is checked
  // from the start.
  void displayModeEntriesAreExclusive_data() {
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("emitted");
    QTest::newRow("nothing picked") << QStringList() << "Name" << "";
    QTest::newRow("label") << QStringList{"Label"} << "Label" << "label";
    QTest::newRow("both then name") << QStringList{"Both", "Name"} << "Name" << "both,name";
    // Picking the checked entry again leaves it checked but still emits, so the signal reports a
    // pick and not a change.
    QTest::newRow("the checked one again") << QStringList{"Label", "Label"} << "Label" << "label,label";
  }
  void displayModeEntriesAreExclusive() {
    QFETCH(QStringList, picks);
    QFETCH(QString, checked);
    QFETCH(QString, emitted);
    QWidget host;
    SortToolButton button(&host);
    checkButton(button.button(), &button);
    QStringList heard;
    // Each signal notes its own word in a shared list, which records the order of emissions as
    // well as their number: Both and then Name gives "both,name".
    connect(&button, &SortToolButton::executeByName, [&] { heard << "name"; });
    connect(&button, &SortToolButton::executeByLabel, [&] { heard << "label"; });
    connect(&button, &SortToolButton::executeByBoth, [&] { heard << "both"; });
    const QList<QAction*> entries = button.menu()->actions();
    QCOMPARE(entries, QList<QAction*>({button.byName(), button.byLabel(), button.byBoth()}));
    for (const QString& pick : picks)
      for (QAction* entry : entries)
        if (entry->text() == pick) entry->trigger();
    QStringList checkedEntries;
    for (QAction* entry : entries)
      if (entry->isChecked()) checkedEntries << entry->text();
    // Comparing with a list of one fails both when two entries are checked and when none is.
    QCOMPARE(checkedEntries, QStringList{checked});
    QCOMPARE(heard.join(','), emitted);
  }
};

VORX_GUI_TEST_MAIN(BuilderToolButtonsTest)
#include "builder_tool_buttons_test.moc"
