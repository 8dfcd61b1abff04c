// The DEFINE assistant window: the command text of every function and panel, exactly and as the
// compiler takes it, the window opened on each such text, the checks before saving, and the pages
// as functions and panels come and go.

#include "define_assistant_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest/QtTest>
#include <functional>
#include <vector>

#include "advanced_tab.h"
#include "count_tab.h"
#include "define_central_widget.h"
#include "define_window_fixture.h"
#include "documentation_tab.h"
#include "expression_tab.h"
#include "filter_tab.h"
#include "fraction_tab.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "indicator_tab.h"
#include "number_tab.h"
#include "range_tabs.h"
#include "ratio_tab.h"
#include "recode_tab.h"
#include "sample_tab.h"
#include "save_panel_tab.h"
#include "scratch_dir.h"
#include "sum_tab.h"
#include "switch_tab.h"
#include "weight_assistant_widget.h"

using namespace definefixture;
using Window = DefineAssistantWindow;

namespace {

// The census is opened on each call, before the window is built over the open dictionary. Tests
// that need another dictionary construct the window themselves, because this would switch back to
// the census.
std::unique_ptr<Window> openWindow(const QString& text = {}) {
  openCensus();
  return std::make_unique<Window>(text);
}

// The text the window emits on Save, or the empty text when it emits nothing.
QString saved(Window& window) {
  // The spy has to be connected before save(), and the text is read right after it, so the signal
  // must be emitted during the call.
  QSignalSpy spy(&window, &Window::saveDefine);
  window.save();
  return spy.isEmpty() ? QString() : spy.first().first().toString();
}

// Choosing the function is what puts its page into the window, so call this before page() or
// sumPage(), and choose the entity before pages that build their offer from it.
void head(Window& window, const QString& entity, const QString& name, const QString& function,
          const QString& type = "INTEGER") {
  window.central()->setEntity(entity);
  window.central()->setVariableName(name);
  window.central()->setFunction(function);
  window.central()->setType(type);
}

// A wrong class ends the whole test program through qFatal(), so callers can use the result
// without a null check. The cast also accepts derived pages: asking for a CountTab would succeed
// on a NumberTab.
template <class Page>
Page* page(Window& window) {
  auto* found = qobject_cast<Page*>(window.functionPage());
  if (found == nullptr) qFatal("the function page is not of the expected class");
  return found;
}

// A bar separates the cells of a row: "0|14|1" fills three and "|" fills two with empty text.
// Missing rows are added at the end, and rows beyond the given ones stay as they are.
void setCells(QTableWidget* table, const QStringList& rows) {
  for (int row = 0; row < rows.size(); ++row) {
    if (row >= table->rowCount()) table->insertRow(row);
    const QStringList cells = rows.at(row).split('|');
    // The table owns the new items and deletes the ones they replace, so pointers to old items
    // must not be kept across this.
    for (int column = 0; column < cells.size(); ++column)
      table->setItem(row, column, new QTableWidgetItem(cells[column]));
  }
}

// setChecked() alone emits toggled but not triggered, which a click by the user would emit as
// well. The signal is sent by hand with the new state; calling trigger() instead would flip the
// check mark again.
void turnOn(QAction* action) {
  action->setChecked(true);
  action->triggered(true);
}

// setText() does not count as finished input, so the Return key follows to make the page take the
// variable. The weight is filled last, where a reaction to the new variable cannot overwrite it.
void sumPage(Window& window, const QString& variable, const QString& weight = {}) {
  auto* sum = page<SumTab>(window);
  sum->variableEdit()->setText(variable);
  QTest::keyClick(sum->variableEdit(), Qt::Key_Return);
  sum->weightWidget()->weightEdit()->setText(weight);
}

// One row of the form test: the steps that fill an empty window and the exact text it must then
// save. The name becomes the data row's name.
struct FormState {
  const char* name;
  std::function<void(Window&)> fill;
  QString text;
};

// Every function and every panel, with the exact text each gives.
const std::vector<FormState>& formStates() {
  // The list is built once, on first use, and both the data function and the test index into it,
  // so an index means the same state in the two of them.
  static const std::vector<FormState> states = {
      {"recode with filter and range",
       [](Window& w) {
         head(w, "PERSON", "AGEGRP", "RECODE");
         auto* recode = page<RecodeTab>(w);
         recode->variableEdit()->setText("PERSON.AGE");
         // The three cells are the lower bound, the upper bound and the code: "0|14|1" is written
         // as (0 : 14 = 1).
         setCells(recode->table(), {"0|14|1", "15|64|2"});
         // The button opens the else part, and the text is typed after that.
         recode->on_btnElse_clicked();
         recode->elseEdit()->setText("3");
         turnOn(w.filterAction());
         w.filterPage()->on_saveFilter("PERSON.SEX = 1");
         // Range is turned on after the filter, and its clause also comes after the filter's. The
         // first state with all three shows that they follow the type.
         turnOn(w.rangeAction());
         setCells(w.rangePage()->table(), {"1|3"});
       },
       "define PERSON.AGEGRP\n\tas recode PERSON.AGE\n\t(0 : 14 = 1)\n\t(15 : 64 = 2)\n\telse 3\n\ttype INTEGER\n"
       "\tfilter PERSON.SEX = 1\n\trange (1 : 3)\n"},
      {"recode with the else switched off",
       [](Window& w) {
         head(w, "PERSON", "ADULT", "RECODE", "BOOL");
         auto* recode = page<RecodeTab>(w);
         recode->variableEdit()->setText("PERSON.AGE");
         setCells(recode->table(), {"LOWEST|17|FALSE", "18|HIGHEST|TRUE"});
         recode->on_btnElse_clicked();
         recode->elseEdit()->setText("FALSE");
         // The second click switches the else part off again, so the FALSE typed in between is not
         // written.
         recode->on_btnElse_clicked();
       },
       "define PERSON.ADULT\n\tas recode PERSON.AGE\n\t(LOWEST : 17 = FALSE)\n\t(18 : HIGHEST = TRUE)\n\ttype BOOL\n"},
      {"expression with documentation and advanced",
       [](Window& w) {
         head(w, "PERSON", "AGE2", "EXPRESSION");
         page<ExpressionTab>(w)->on_saveExpression("PERSON.AGE * 2");
         // Documentation and advanced are turned on one after the other, and the expected text has
         // the documentation clauses first, with missing at the end.
         turnOn(w.documentationAction());
         w.documentationPage()->labelEdit()->setText("Age group");
         w.documentationPage()->addRow("1", "One");
         w.documentationPage()->documentationEdit()->setPlainText("From census");
         turnOn(w.advancedAction());
         w.advancedPage()->missingEdit()->setText("99");
       },
       "define PERSON.AGE2\n\tas PERSON.AGE * 2\n\ttype INTEGER\n\tvarlabel \"Age group\"\n\tvaluelabels\n\t\t1 "
       "\"One\"\n\tdoc \"From census\"\n\tmissing 99\n"},
      {"count with a weight",
       [](Window& w) {
         head(w, "HOUSEHOLD", "NPERS", "COUNT");
         auto* count = page<CountTab>(w);
         count->entityCombo()->setCurrentText("PERSON");
         // For COUNT the weight is written after the type; the sum below has it before the type.
         // The two functions do not share one place for the clause.
         count->weightWidget()->on_saveWeight("HOUSEHOLD.HHWEIGHT");
       },
       "define HOUSEHOLD.NPERS\n\tas count PERSON\n\ttype INTEGER\n\tweight HOUSEHOLD.HHWEIGHT\n"},
      {"number",
       [](Window& w) {
         head(w, "PERSON", "ORDER", "NUMBER");
         page<NumberTab>(w)->entityCombo()->setCurrentText("HOUSEHOLD");
       },
       "define PERSON.ORDER\n\tas number HOUSEHOLD\n\ttype INTEGER\n"},
      {"sum with a weight",
       [](Window& w) {
         head(w, "HOUSEHOLD", "TAGE", "SUM");
         sumPage(w, "PERSON.AGE", "HOUSEHOLD.HHWEIGHT");
       },
       "define HOUSEHOLD.TAGE\n\tas sum PERSON.AGE\n\tweight HOUSEHOLD.HHWEIGHT\n\ttype INTEGER\n"},
      {"minimum",
       [](Window& w) {
         head(w, "HOUSEHOLD", "YOUNG", "MINIMUM");
         sumPage(w, "PERSON.AGE");
       },
       "define HOUSEHOLD.YOUNG\n\tas minimum PERSON.AGE\n\ttype INTEGER\n"},
      {"maximum",
       [](Window& w) {
         head(w, "PROV", "OLD", "MAXIMUM");
         // The variable need not come from the entity next below: here PROV takes a maximum over
         // DEATH.
         sumPage(w, "DEATH.AGE");
       },
       "define PROV.OLD\n\tas maximum DEATH.AGE\n\ttype INTEGER\n"},
      {"average",
       [](Window& w) {
         head(w, "HOUSEHOLD", "MAGE", "AVERAGE", "REAL");
         // A plain number is accepted as a weight as well as a variable.
         sumPage(w, "PERSON.AGE", "2");
       },
       "define HOUSEHOLD.MAGE\n\tas average PERSON.AGE\n\tweight 2\n\ttype REAL\n"},
      {"median",
       [](Window& w) {
         head(w, "HOUSEHOLD", "MAGE", "MEDIAN", "REAL");
         sumPage(w, "PERSON.AGE");
       },
       "define HOUSEHOLD.MAGE\n\tas median PERSON.AGE\n\ttype REAL\n"},
      {"switch with else",
       [](Window& w) {
         head(w, "PERSON", "GROUP3", "SWITCH");
         auto* cases = page<SwitchTab>(w);
         // The blank row in the middle is skipped, giving two cases. The expected text also fixes
         // the blank that is written after the word switch.
         setCells(cases->table(), {"PERSON.AGE < 15|1", "|", "PERSON.AGE >= 15 AND PERSON.SEX = 1|2"});
         cases->on_btnElse_clicked();
         cases->elseEdit()->setText("9");
       },
       "define PERSON.GROUP3\n\tas switch \n\tcase PERSON.AGE < 15\n\tassign 1\n\tcase PERSON.AGE >= 15 AND "
       "PERSON.SEX = 1\n\tassign 2\n\telse 9\n\ttype INTEGER\n"},
      {"sample with an empty number", [](Window& w) { head(w, "HOUSEHOLD", "PICK", "SAMPLE"); },
       "define HOUSEHOLD.PICK\n\tas sample Random 100\n\ttype INTEGER\n"},
      {"systematic sample",
       [](Window& w) {
         // The type is BOOL because a systematic sample on an integer variable is refused, as the
         // tests of failed checks show.
         head(w, "PERSON", "EVERY5", "SAMPLE", "BOOL");
         page<SampleTab>(w)->methodCombo()->setCurrentIndex(1);
         page<SampleTab>(w)->numberEdit()->setText("5");
       },
       "define PERSON.EVERY5\n\tas sample Systematic 5\n\ttype BOOL\n"},
      {"ratio with two ranges",
       [](Window& w) {
         // A ratio is written with decimals 2 and no type clause, although REAL is selected. The
         // reopened window must still show REAL, so the type has to come from somewhere other than
         // a clause.
         head(w, "HOUSEHOLD", "DEP", "RATIO", "REAL");
         auto* ratio = page<RatioTab>(w);
         ratio->variableEdit()->setText("PERSON.AGE");
         // Ranges are joined by a comma at the line end, with none after the last.
         setCells(ratio->table(), {"0|14", "65|HIGHEST"});
       },
       "define HOUSEHOLD.DEP\n\tas ratio PERSON.AGE\n\t(0 : 14),\n\t(65 : HIGHEST)\n\tdecimals 2\n"},
      {"fraction",
       [](Window& w) {
         head(w, "HOUSEHOLD", "ACTIVE", "FRACTION", "REAL");
         auto* fraction = page<FractionTab>(w);
         fraction->numeratorTab()->variableEdit()->setText("PERSON.AGE");
         // Numerator and denominator have separate tables, and the order in which they are filled
         // does not matter to the text, where num comes first.
         setCells(fraction->numeratorTab()->table(), {"15|64", "70|HIGHEST"});
         fraction->denominatorTab()->variableEdit()->setText("PERSON.AGE");
         setCells(fraction->denominatorTab()->table(), {"LOWEST|HIGHEST"});
       },
       "define HOUSEHOLD.ACTIVE\n\tas fraction\n\tnum PERSON.AGE (15 : 64), (70 : HIGHEST)\n\tdenom PERSON.AGE "
       "(LOWEST : HIGHEST)\n\tdecimals 2\n"},
      {"indicator",
       [](Window& w) {
         head(w, "HOUSEHOLD", "SHARE", "INDICATOR", "REAL");
         // The two conditions are delivered straight to the page's slots, without opening an
         // expression editor.
         page<IndicatorTab>(w)->on_saveNumerator("PERSON.SEX = 1");
         page<IndicatorTab>(w)->on_saveDenominator("PERSON.AGE > 14");
       },
       "define HOUSEHOLD.SHARE\n\tas indicator\n\tnum PERSON.SEX = 1\n\tdenom PERSON.AGE > 14\n\tdecimals 2\n"},
  };
  return states;
}

// The parts of the form a reader must restore: head, function, type and which panels are on.
QString formSummary(Window& window) {
  // Two windows are compared by one string such as "PERSON.X EXPRESSION INTEGER +Filter", which
  // makes a failing comparison readable. The panels come in the fixed order of the loop, not in
  // the order they were turned on, so both windows list them alike.
  const DefineCentralWidget* central = window.central();
  QString summary =
      central->qualifiedName() + " " + central->functionCombo()->currentText() + " " + central->typeText();
  for (QAction* action : {window.rangeAction(), window.savePanelAction(), window.filterAction(),
                          window.advancedAction(), window.documentationAction()})
    summary += action->isChecked() ? " +" + action->text() : QString();
  return summary;
}

// Names the form states that must stop a save. The switch in the test sets up the state, and the
// data row supplies the message that belongs to it.
enum class Refusal {
  NoName,
  NoEntity,
  NoCountedEntity,
  SumString,
  RecodeCode,
  SwitchCase,
  EmptyFile,
  Systematic,
  SampleZero,
  BadName
};

}  // namespace

// Needed before the enum can be a column type for addColumn and QFETCH. The macro specializes a Qt
// template and therefore stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Refusal)

class DefineAssistantWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { vortest::gui::prompter().reset(); }
  // Runs after each test function and data row, and fails it when an answer prepared on the
  // prompter was not used, so an expected message that does not appear is noticed.
  void cleanup() { QCOMPARE(vortest::gui::prompter().answersLeft(), 0); }

  void theTitlesCountTheWindows() {
    auto first = openWindow();
    auto second = openWindow();
    // This is the first slot of the class, and Qt Test runs slots in the order of declaration. In
    // a full run no other window has been made before these two, hence the numbers 1 and 2.
    QCOMPARE(first->windowTitle(), QString("DEFINE Assistant_1"));
    QCOMPARE(second->windowTitle(), QString("DEFINE Assistant_2"));
  }

  void aNewWindowStartsOnAnExpression() {
    auto window = openWindow();
    QVERIFY(window->isValid());
    const QTabWidget* tabs = window->central()->tabWidget();
    // Tab 0 is the general form and tab 1 the function's page. A new window opens on the general
    // form, and a window opened on a command on the function page.
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(window->central()->entityIndex(), -1);
    QCOMPARE(window->central()->typeText(), QString("INTEGER"));
    QCOMPARE(window->central()->functionCombo()->currentText(), QString("EXPRESSION"));
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->widget(1), window->functionPage());
    // The panel for saving a variable stays off over the census opened here; the test of a
    // container dictionary shows it enabled.
    QVERIFY(!window->savePanelAction()->isEnabled());
  }

  void everyFormStateGivesItsText_data() {
    QTest::addColumn<int>("index");
    // The row carries an index and not the state itself, since a struct holding a function would
    // need a registered metatype to be a column.
    for (int i = 0; i < static_cast<int>(formStates().size()); ++i) QTest::newRow(formStates()[i].name) << i;
  }

  void everyFormStateGivesItsText() {
    QFETCH(int, index);
    const FormState& state = formStates()[index];
    auto window = openWindow();
    state.fill(*window);
    const QString text = saved(*window);
    // The exact text is checked first, then the compiler's view of it, then the way back. A
    // failure in the last part thus concerns the reading and not the writing.
    QCOMPARE(text, state.text);
    const QStringList errors = compileErrors(text, censusPath());
    QVERIFY2(errors.isEmpty(), qPrintable(text + "\n" + errors.join('\n')));

    // Opened on its own text, the window shows the same form and, saved unchanged, the same text.
    auto again = openWindow(text);
    QVERIFY(again->isValid());
    QCOMPARE(formSummary(*again), formSummary(*window));
    QCOMPARE(again->central()->tabWidget()->currentWidget(), again->functionPage());
    // Saving the reopened window without a change has to give the same text, so reading and
    // writing must undo each other for each state in the list.
    QCOMPARE(saved(*again), text);
  }

  void aSavedVariableNeedsAContainerDictionary() {
    ScratchDir scratch;
    const QString copy = QString::fromStdString(scratch.path("census.vxdb"));
    // The test works on a copy in the scratch folder, which leaves the fixture alone when a
    // command that saves a variable is compiled against the dictionary.
    QVERIFY(QFile::copy(vortest::gui::guiFixtureFolder() + "/census.vxdb", copy));
    openDictionary(copy);
    QString text;
    {
      // The window is built directly, because openWindow() would open the census again. The braces
      // matter: with QString() the line would declare a function.
      Window window(QString{});
      QVERIFY(window.savePanelAction()->isEnabled());
      head(window, "PERSON", "AGE2", "EXPRESSION");
      page<ExpressionTab>(window)->on_saveExpression("PERSON.AGE * 2");
      turnOn(window.savePanelAction());
      // The box comes first and the file name after it; a ticked box with an empty name is one of
      // the refused states.
      window.savePage()->saveBox()->setChecked(true);
      window.savePage()->fileEdit()->setText("age2.vbf");
      window.savePage()->overwriteBox()->setChecked(true);
      window.savePage()->aliasEdit()->setText("A2");
      text = saved(window);
      // Save, overwrite and alias each take a line of their own after the type, and the file name
      // is put in quotes.
      QCOMPARE(text,
               QString("define PERSON.AGE2\n\tas PERSON.AGE * 2\n\ttype INTEGER\n\tsave \"age2.vbf\"\n\toverwrite\n"
                       "\talias A2\n"));
      Window again(text);
      QVERIFY(again.savePanelAction()->isChecked());
      QCOMPARE(again.savePage()->fileEdit()->text(), QString("age2.vbf"));
      QCOMPARE(saved(again), text);
    }
    // The windows are gone by now, and the command is compiled on its own against the copied
    // dictionary.
    const QStringList errors = compileErrors(text, copy);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    // The legacy storage cannot keep a saved variable.
    const QString legacyErrors =
        compileErrors(text, vortest::gui::guiFixtureFolder() + "/legacy/census.dicx").join('\n');
    QVERIFY2(legacyErrors.startsWith("SE_0336"), qPrintable(legacyErrors));

    // Over the JSON census the panel stays off, even for a command that has a SAVE clause.
    auto json = openWindow(text);
    QVERIFY(!json->savePanelAction()->isEnabled());
    QVERIFY(!json->savePanelAction()->isChecked());
  }

  void existingCommandsAreReadWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("summary");
    // An empty text in this column means that the command is not saved back; the test then looks
    // at why, by the entity index.
    QTest::addColumn<QString>("saved");
    QTest::newRow("recode with blanks in the intervals")
        << "define PERSON.AGEGRP as recode PERSON.AGE ( 0 : 14 = 1 ) type integer"
        << "PERSON.AGEGRP RECODE INTEGER"
        << "define PERSON.AGEGRP\n\tas recode PERSON.AGE\n\t(0 : 14 = 1)\n\ttype INTEGER\n";
    // The filter runs up to the next clause, and saving moves it behind the type. Its inner "and"
    // keeps its small letters.
    QTest::newRow("filter read whole")
        << "define PERSON.X as PERSON.AGE filter PERSON.AGE >= 15 and PERSON.SEX = 1 type integer"
        << "PERSON.X EXPRESSION INTEGER +Filter"
        << "define PERSON.X\n\tas PERSON.AGE\n\ttype INTEGER\n\tfilter PERSON.AGE >= 15 and PERSON.SEX = 1\n";
    QTest::newRow("label read whole") << "define PERSON.X as 1 type integer varlabel \"Age group\""
                                      << "PERSON.X EXPRESSION INTEGER +Documentation"
                                      << "define PERSON.X\n\tas 1\n\ttype INTEGER\n\tvarlabel \"Age group\"\n";
    // HHWEIGHT holds the word WEIGHT, but no weight clause is read from it, so the command remains
    // a plain expression.
    QTest::newRow("a weight inside a name") << "define HOUSEHOLD.W as HOUSEHOLD.HHWEIGHT type real"
                                            << "HOUSEHOLD.W EXPRESSION REAL"
                                            << "define HOUSEHOLD.W\n\tas HOUSEHOLD.HHWEIGHT\n\ttype REAL\n";
    // The short form max is read, but the long word is written, so the saved text differs from the
    // one opened.
    QTest::newRow("max is maximum") << "define HOUSEHOLD.M as max PERSON.AGE type integer"
                                    << "HOUSEHOLD.M MAXIMUM INTEGER"
                                    << "define HOUSEHOLD.M\n\tas maximum PERSON.AGE\n\ttype INTEGER\n";
    // The word after AS is abs, which is not one of the window's functions, so the whole call is
    // kept as an expression.
    QTest::newRow("a function call is an expression") << "define PERSON.A as abs(PERSON.AGE - 40) type integer"
                                                      << "PERSON.A EXPRESSION INTEGER"
                                                      << "define PERSON.A\n\tas abs(PERSON.AGE - 40)\n\ttype INTEGER\n";
    // Without a type clause the guess finds nothing usable in the call and the window ends on
    // INTEGER, which is then written out.
    QTest::newRow("no type clause and no guess") << "define PERSON.A as abs(PERSON.AGE - 40)"
                                                 << "PERSON.A EXPRESSION INTEGER"
                                                 << "define PERSON.A\n\tas abs(PERSON.AGE - 40)\n\ttype INTEGER\n";
    // The name contains INTEGER. Searching the text for a type name would give the wrong type; the
    // word after TYPE gives BOOL.
    QTest::newRow("the type is the word after TYPE") << "define PERSON.INTEGERX as PERSON.AGE > 15 type bool"
                                                     << "PERSON.INTEGERX EXPRESSION BOOL"
                                                     << "define PERSON.INTEGERX\n\tas PERSON.AGE > 15\n\ttype BOOL\n";
    QTest::newRow("systematic sample") << "DEFINE HOUSEHOLD.S AS SAMPLE SYSTEMATIC 3 TYPE BOOL"
                                       << "HOUSEHOLD.S SAMPLE BOOL"
                                       << "define HOUSEHOLD.S\n\tas sample Systematic 3\n\ttype BOOL\n";
    // A sample without a number gets 100, so the saved command has a number that the opened one
    // did not.
    QTest::newRow("random sample without a number") << "DEFINE HOUSEHOLD.S AS SAMPLE RANDOM TYPE INTEGER"
                                                    << "HOUSEHOLD.S SAMPLE INTEGER"
                                                    << "define HOUSEHOLD.S\n\tas sample Random 100\n\ttype INTEGER\n";
    QTest::newRow("switch with else 9")
        << "DEFINE PERSON.S AS SWITCH CASE PERSON.AGE < 15 ASSIGN 1 CASE PERSON.AGE >= 15 ASSIGN 2 ELSE 9 TYPE INTEGER"
        << "PERSON.S SWITCH INTEGER"
        << "define PERSON.S\n\tas switch \n\tcase PERSON.AGE < 15\n\tassign 1\n\tcase PERSON.AGE >= 15\n\tassign "
           "2\n\telse 9\n\ttype INTEGER\n";
    QTest::newRow("a name without entity") << "define AGE2 as 1 type integer"
                                           << ".AGE2 EXPRESSION INTEGER"
                                           << "";
    // An entity that the dictionary does not know is left unselected. The name after the dot is
    // still read, which is why the summary begins with the dot.
    QTest::newRow("an unknown entity") << "define P.AGE2 as 1 type integer"
                                       << ".AGE2 EXPRESSION INTEGER"
                                       << "";
    // With := in place of AS the name is read but the expression stays empty.
    QTest::newRow("no AS") << "define PERSON.X := PERSON.AGE"
                           << "PERSON.X EXPRESSION INTEGER"
                           << "";
  }

  void existingCommandsAreReadWhole() {
    QFETCH(QString, text);
    QFETCH(QString, summary);
    QFETCH(QString, saved);
    auto window = openWindow(text);
    QVERIFY(window->isValid());
    QCOMPARE(formSummary(*window), summary);
    if (!saved.isEmpty()) {
      // The column variable hides the helper of the same name, so the helper is called through the
      // global scope.
      QCOMPARE(::saved(*window), saved);
    } else if (window->central()->entityIndex() < 0) {
      // Without an entity the window opens and counts as valid; the refusal comes when it is
      // saved.
      expectError("Invalid Entity");
      QCOMPARE(::saved(*window), QString());
    } else {
      QCOMPARE(page<ExpressionTab>(*window)->expression(), QString());
    }
  }

  // Opened on a command and saved unchanged, the window gives back every literal and name as the
  // user wrote them; only the keywords are read without regard to case.
  void literalsAndNamesStayAsWritten_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("saved");
    // The two blanks inside the quotes must survive along with the accents, so the window cannot
    // read from a copy with its blanks reduced or its letters put in capitals.
    QTest::newRow("a literal in the expression")
        << "define PERSON.ISJOSE as PERSON.NAME == \"Jos\u00e9  Ord\u00f3\u00f1ez\" type bool"
        << "define PERSON.ISJOSE\n\tas PERSON.NAME == \"Jos\u00e9  Ord\u00f3\u00f1ez\"\n\ttype BOOL\n";
    // The variable and the expression keep their small letters. The entity comes out as PERSON
    // because it is selected from the form's list and written from there, and type names are
    // written in capitals.
    QTest::newRow("lower-case names and keywords")
        << "define person.age2 as person.age * 2 type integer"
        << "define PERSON.age2\n\tas person.age * 2\n\ttype INTEGER\n";
    // The word type inside the quotes does not end the filter; the real clause after it does.
    QTest::newRow("a literal holding keywords in the filter")
        << "define PERSON.X as PERSON.AGE filter PERSON.NAME != \"Ana type or Eva\" type integer"
        << "define PERSON.X\n\tas PERSON.AGE\n\ttype INTEGER\n\tfilter PERSON.NAME != \"Ana type or Eva\"\n";
    QTest::newRow("a literal in a switch case")
        << "define PERSON.S as switch case PERSON.NAME = \"Luz\" assign 1 else 2 type integer"
        << "define PERSON.S\n\tas switch \n\tcase PERSON.NAME = \"Luz\"\n\tassign 1\n\telse 2\n\ttype INTEGER\n";
    QTest::newRow("a sum in lower case")
        << "define household.tage as sum person.age weight household.hhweight type integer"
        << "define HOUSEHOLD.tage\n\tas sum person.age\n\tweight household.hhweight\n\ttype INTEGER\n";
    // Words inside the recode ranges, such as lowest, are kept as typed and not replaced by the
    // form's own spelling.
    QTest::newRow("a recode in lower case")
        << "define person.g as recode person.age (lowest : 14 = 1) else 2 type integer"
        << "define PERSON.g\n\tas recode person.age\n\t(lowest : 14 = 1)\n\telse 2\n\ttype INTEGER\n";
    // The opened command has neither type nor decimals, and saving adds decimals 2.
    QTest::newRow("an indicator with a literal")
        << "define household.share as indicator num person.name = \"Ana\" denom person.age > 14"
        << "define HOUSEHOLD.share\n\tas indicator\n\tnum person.name = \"Ana\"\n\tdenom person.age > 14\n"
           "\tdecimals 2\n";
  }
  void literalsAndNamesStayAsWritten() {
    QFETCH(QString, text);
    QFETCH(QString, saved);
    auto window = openWindow(text);
    QVERIFY(window->isValid());
    QCOMPARE(::saved(*window), saved);
    // Keeping the user's spelling is checked against the compiler too, so mixed case and accented
    // literals must also be valid commands.
    const QStringList errors = compileErrors(saved, censusPath());
    QVERIFY2(errors.isEmpty(), qPrintable(saved + "\n" + errors.join('\n')));
  }

  // The console counts the persons the saved command selects, as it did before the window read it.
  void aSavedLiteralSelectsWhatItDidBefore() {
    const QString database = vortest::gui::guiFixtureFolder() + "/census.vxdb";
    openDictionary(database);
    const QString text = "define PERSON.ISJOSE as PERSON.NAME == \"Jos\u00e9\" type bool";
    QString command;
    {
      // The window lives in a block of its own and is destroyed before the census is opened again
      // and the console is run.
      Window window(text);
      command = saved(window);
    }
    openCensus();
    QCOMPARE(command, QString("define PERSON.ISJOSE\n\tas PERSON.NAME == \"Jos\u00e9\"\n\ttype BOOL\n"));
    const QString table = "table t frequency PERSON.ISJOSE\n";
    // The original command has no line end, so one is added before the table command. The saved
    // one already ends with a line break.
    const QString before = consoleRun(text + "\n" + table, database);
    const QString after = consoleRun(command + table, database);
    // Two empty outputs would compare equal, so the first run is checked for content before the
    // comparison can mean something.
    QVERIFY(!before.isEmpty());
    QCOMPARE(after, before);
    // One person of the fixture is called so.
    QVERIFY2(after.contains(QRegularExpression("\\|\\s+1 \\|\\s+1 \\|")), qPrintable(after));
  }

  void aFailedCheckEmitsNothing_data() {
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<QString>("message");
    // Name and entity are both missing in this state, and the message is about the name, so that
    // check comes first.
    QTest::newRow("no name") << Refusal::NoName << "Variable must have a name";
    QTest::newRow("no entity") << Refusal::NoEntity << "Invalid Entity";
    QTest::newRow("no counted entity") << Refusal::NoCountedEntity
                                       << "Entity to be processed in the [COUNT] panel is invalid";
    QTest::newRow("sum of a string") << Refusal::SumString
                                     << "Invalid variable name [ PERSON.NAME ] in the SUM expression";
    // A recode code of -1 is refused, although the documentation table takes -1 as a code for a
    // value label.
    QTest::newRow("recode code -1") << Refusal::RecodeCode << "Invalid Code clause in the RECODE ranges";
    QTest::newRow("switch without case") << Refusal::SwitchCase << "Invalid CASE clause in the SWITCH panel";
    QTest::newRow("save without a file") << Refusal::EmptyFile << "Filename is empty";
    QTest::newRow("systematic on integer") << Refusal::Systematic << "Sample Systematic needs a variable of type BOOL";
    QTest::newRow("sample 0") << Refusal::SampleZero << "Sample field should be numeric";
    QTest::newRow("reserved name") << Refusal::BadName << "TYPE";
  }

  void aFailedCheckEmitsNothing() {
    QFETCH(Refusal, refusal);
    QFETCH(QString, message);
    ScratchDir scratch;
    // This row alone needs a container dictionary, because over the census the save panel cannot
    // be enabled.
    if (refusal == Refusal::EmptyFile) {
      const QString copy = QString::fromStdString(scratch.path("census.vxdb"));
      QVERIFY(QFile::copy(vortest::gui::guiFixtureFolder() + "/census.vxdb", copy));
      openDictionary(copy);
    }
    {
      Window window(QString{});
      switch (refusal) {
        case Refusal::NoName:
          break;
        case Refusal::NoEntity:
          window.central()->setVariableName("X");
          break;
        case Refusal::NoCountedEntity:
          // COUNT offers entities below the chosen one, and DEATH leaves it with none to count.
          head(window, "DEATH", "N", "COUNT");
          break;
        case Refusal::SumString:
          head(window, "HOUSEHOLD", "S", "SUM");
          // PERSON.NAME holds text. The variable exists, so the refusal is about its type and not
          // about an unknown name.
          page<SumTab>(window)->variableEdit()->setText("PERSON.NAME");
          break;
        case Refusal::RecodeCode:
          head(window, "PERSON", "G", "RECODE");
          page<RecodeTab>(window)->variableEdit()->setText("PERSON.AGE");
          setCells(page<RecodeTab>(window)->table(), {"0|14|-1"});
          break;
        case Refusal::SwitchCase:
          head(window, "PERSON", "S", "SWITCH");
          // There is a value to assign but no condition. A row with both cells empty would be
          // skipped instead, as the switch state above shows.
          setCells(page<SwitchTab>(window)->table(), {"|1"});
          break;
        case Refusal::EmptyFile:
          head(window, "PERSON", "S", "EXPRESSION");
          // The expression is filled in so that the empty file name is what stops the save.
          page<ExpressionTab>(window)->on_saveExpression("1");
          turnOn(window.savePanelAction());
          window.savePage()->saveBox()->setChecked(true);
          break;
        case Refusal::Systematic:
          head(window, "PERSON", "S", "SAMPLE");
          // head() leaves the type at its default, INTEGER, and that is what a systematic sample
          // refuses.
          page<SampleTab>(window)->methodCombo()->setCurrentIndex(1);
          break;
        case Refusal::SampleZero:
          head(window, "PERSON", "S", "SAMPLE");
          // A number of 0 is refused, while an empty field is accepted and written as 100.
          page<SampleTab>(window)->numberEdit()->setText("0");
          break;
        case Refusal::BadName:
          // TYPE is a word of the language, so it cannot name a variable even though the rest of
          // the form is complete.
          head(window, "PERSON", "TYPE", "EXPRESSION");
          page<ExpressionTab>(window)->on_saveExpression("1");
          break;
      }
      // The name is kept to compare it after the refused save, which must leave the user's input
      // in the form.
      const QString name = window.central()->variableName();
      expectError(message);
      QCOMPARE(saved(window), QString());
      QCOMPARE(window.central()->variableName(), name);
      QVERIFY(window.functionPage() != nullptr || refusal == Refusal::NoName);
    }
    // Puts the census back, so the next row does not start on the scratch copy, and does so before
    // the scratch folder object is destroyed.
    openCensus();
  }

  void noFunctionSavesNothingSilently() {
    auto window = openWindow();
    head(*window, "PERSON", "X", "EXPRESSION");
    // Index -1 takes the function page away. Saving then ends without a text and, unlike the
    // failed checks, without a message.
    window->central()->functionCombo()->setCurrentIndex(-1);
    QCOMPARE(window->functionPage(), nullptr);
    QCOMPARE(saved(*window), QString());
    QVERIFY(shownMessages().isEmpty());
  }

  void switchingFunctionsKeepsOnePage() {
    auto window = openWindow();
    head(*window, "HOUSEHOLD", "T", "SUM");
    sumPage(*window, "PERSON.AGE");
    // The pointer is kept across two changes of function. The window takes the page out of the
    // tabs but does not delete it, since the page is still read near the end of this test.
    QWidget* firstSum = window->functionPage();
    window->central()->setFunction("COUNT");
    page<CountTab>(*window)->weightWidget()->on_saveWeight("HOUSEHOLD.HHWEIGHT");
    window->central()->setFunction("SUM");
    QTabWidget* tabs = window->central()->tabWidget();
    int functionPages = 0;
    // Function pages are recognised by their object name, which the page of a new function has to
    // carry too. More than one match would mean that an old page stayed in the tabs.
    for (int i = 0; i < tabs->count(); ++i) functionPages += tabs->widget(i)->objectName() == "functionTab" ? 1 : 0;
    QCOMPARE(functionPages, 1);
    QCOMPARE(tabs->widget(1), window->functionPage());
    // Returning to SUM gives a new, empty page; the variable typed earlier stays behind in the old
    // one.
    QVERIFY(window->functionPage() != firstSum);
    QCOMPARE(page<SumTab>(*window)->expression(), QString());
    // The static cast is valid because sumPage() has already checked this same page through
    // qobject_cast.
    QCOMPARE(static_cast<SumTab*>(firstSum)->expression(), QString("PERSON.AGE"));
    // The hidden COUNT page's weight never reaches the SUM command.
    sumPage(*window, "PERSON.SEX");
    QCOMPARE(saved(*window), QString("define HOUSEHOLD.T\n\tas sum PERSON.SEX\n\ttype INTEGER\n"));
  }

  void panelsComeBackEmptyOrAsRead() {
    auto window = openWindow("define PERSON.X as PERSON.AGE filter PERSON.AGE > 15 type integer");
    // This edit is lost on purpose: when the panel is turned on again, it is filled from the
    // command the window was opened with, not from the last state of the page.
    window->filterPage()->on_saveFilter("PERSON.SEX = 2");
    window->filterAction()->setChecked(false);
    // The counterpart of turnOn(): the signal is sent by hand here as well, because setChecked()
    // does not emit it.
    window->filterAction()->triggered(false);
    QCOMPARE(window->filterPage(), nullptr);
    turnOn(window->filterAction());
    QCOMPARE(window->filterPage()->filter(), QString("PERSON.AGE > 15"));

    turnOn(window->advancedAction());
    window->advancedPage()->missingEdit()->setText("99");
    window->advancedAction()->setChecked(false);
    window->advancedAction()->triggered(false);
    turnOn(window->advancedAction());
    // The opened command had no advanced clause, so the panel comes back empty and the 99 is gone.
    QCOMPARE(window->advancedPage()->missingEdit()->text(), QString());
    // Turning a panel on also brings its tab to the front.
    QCOMPARE(window->central()->tabWidget()->currentWidget(), window->advancedPage());

    window->advancedAction()->setChecked(false);
    window->advancedAction()->triggered(false);
    window->filterAction()->setChecked(false);
    window->filterAction()->triggered(false);
    // A panel that is off writes nothing, even when the opened command had its clause: the filter
    // on PERSON.AGE is dropped from the saved text.
    QCOMPARE(saved(*window), QString("define PERSON.X\n\tas PERSON.AGE\n\ttype INTEGER\n"));
  }

  void anEmptyRangePanelStopsTheSaveWithAMessage() {
    auto window = openWindow();
    head(*window, "PERSON", "X", "EXPRESSION");
    page<ExpressionTab>(*window)->on_saveExpression("1");
    turnOn(window->rangeAction());
    // A range panel that is turned on must hold a range. An empty one is refused and not silently
    // left out, so the user has to fill it or turn it off.
    expectError("No valid elements in the Range panel");
    QCOMPARE(saved(*window), QString());
  }

  void aStringTypeDisablesTheRange() {
    auto window = openWindow();
    window->central()->setType("STRING");
    QVERIFY(!window->rangeAction()->isEnabled());
    window->central()->setType("REAL");
    // The change works both ways: choosing a type other than STRING makes the range available
    // again in the same window.
    QVERIFY(window->rangeAction()->isEnabled());
  }

  void anUnreadableSampleMakesTheWindowInvalid() {
    // The message is announced before the window is built, since the bad number is met while the
    // command is read in the constructor.
    expectError("Sample field should be numeric");
    auto window = openWindow("define HOUSEHOLD.S as sample random ABC type integer");
    QVERIFY(!window->isValid());
    // With a numeric sample the same kind of command opens normally, so it was ABC that made the
    // first window invalid.
    QVERIFY(openWindow("define HOUSEHOLD.S as sample random 30 type integer")->isValid());
  }
};

VORX_GUI_TEST_MAIN(DefineAssistantWindowTest)
#include "define_assistant_window_test.moc"
