// The statistics windows as the user fills them: items dropped into their lists become the
// program each request hands to the runner or shows in a program window; the checks stop a
// request before anything is handed over.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QTableView>
#include <QtTest/QtTest>

#include "command.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "process_program_spc.h"
#include "scratch_dir.h"
#include "editor.h"
#include "statistics_fixture.h"
#include "sts_area_list.h"
#include "sts_average.h"
#include "sts_count.h"
#include "sts_cross_tab.h"
#include "sts_frequencies.h"
#include "sts_median.h"
#include "sts_statistics.h"
#include "sts_view.h"
#include "workbench_windows.h"

using namespace stsfixture;

class StsRequestsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    openCensus();
    takeMessages();
  }

  // The frequency window: its drops, the options of its lower half and the three requests.
  void frequencyWindow() {
    CapturingRunner runner;
    StsFrequencies window;
    open(&window);
    QCOMPARE(drop(window.rowList(), {"PERSON.SEX", "PERSON.AGE"}), 2);
    window.actionCompile->trigger();
    QCOMPARE(runner.compiled, QStringList{"FREQ PERSON.SEX, PERSON.AGE\nTITLE \"Frequency of PERSON.SEX, PERSON.AGE\"\n"});

    window.universalFilterInput->setText("PERSON.AGE > 15");
    window.noWeightRadioBtn->click();
    window.titleResult->setText("Sex and age");
    window.actionRun->trigger();
    QCOMPARE(runner.executed, QStringList{"RUNDEF \nFILTER PERSON.AGE > 15\nNOWEIGHT \n\n"
                                          "FREQ PERSON.SEX, PERSON.AGE\nTITLE \"Sex and age\"\n"});
    QVERIFY(takeMessages().isEmpty());
  }

  // The engine tabulates variables, not entities: an entity dropped into a row or column list
  // refuses that drop with a message, and the program the window writes still compiles.
  void entitiesAreRefusedByTheTabulatedLists() {
    CapturingRunner runner;
    StsCrossTab window;
    open(&window);
    vortest::gui::expectMessageHolding("The entity [ PERSON ] cannot be tabulated");
    QCOMPARE(drop(window.rowList(), {"PERSON"}), 0);
    vortest::gui::expectMessageHolding("The entity [ HOUSEHOLD ] cannot be tabulated");
    QCOMPARE(drop(window.columnList(), {"PERSON.SEX", "HOUSEHOLD"}), 0);
    QCOMPARE(takeMessages(),
             QStringList({"The entity [ PERSON ] cannot be tabulated; drop one of its variables instead",
                          "The entity [ HOUSEHOLD ] cannot be tabulated; drop one of its variables instead"}));
    QCOMPARE(window.rowList()->model()->rowCount(), 0);
    QCOMPARE(window.columnList()->model()->rowCount(), 0);
    QCOMPARE(drop(window.rowList(), {"PERSON.AGE"}), 1);
    QCOMPARE(drop(window.columnList(), {"PERSON.SEX"}), 1);
    window.actionCompile->trigger();
    QCOMPARE(runner.compiled.size(), 1);
    QCOMPARE(vortest::gui::compileWithEngine(runner.compiled.first(), censusPath()), QStringList());

    StsFrequencies frequencies;
    open(&frequencies);
    vortest::gui::expectMessageHolding("The entity [ DEATH ] cannot be tabulated");
    QCOMPARE(drop(frequencies.rowList(), {"DEATH"}), 0);
    QCOMPARE(takeMessages().size(), 1);
    QCOMPARE(frequencies.variableList()->size(), 0);

    // The area list lists variables of the areas as well: the same refusal, the same words.
    StsAreaList areas;
    open(&areas);
    vortest::gui::expectMessageHolding("The entity [ HOUSEHOLD ] cannot be tabulated");
    QCOMPARE(drop(areas.table(), {"PERSON.SEX", "HOUSEHOLD"}), 0);
    QCOMPARE(takeMessages(),
             QStringList{"The entity [ HOUSEHOLD ] cannot be tabulated; drop one of its variables instead"});
    QCOMPARE(areas.table()->model()->rowCount(), 0);
  }

  // A new program window per request in the frequency window; the cross tab compiles first and
  // reuses its visible program window, and shows nothing when the compilation fails.
  void programWindows() {
    CapturingRunner runner;
    workbenchWindows().programEditor = [](const QString& path) { return new ProcessProgramSPC(nullptr, path); };
    StsFrequencies frequencies;
    open(&frequencies);
    drop(frequencies.rowList(), {"PERSON.SEX"});
    frequencies.action_Programming->trigger();
    QPointer<ProgramWindowFrame> first = frequencies.programWindow();
    QVERIFY(first);
    QCOMPARE(qobject_cast<ProcessProgramSPC*>(first.data())->editor()->toPlainText(),
             QString("FREQ PERSON.SEX\nTITLE \"Frequency of PERSON.SEX\"\n"));
    frequencies.action_Programming->trigger();
    QPointer<ProgramWindowFrame> second = frequencies.programWindow();
    QVERIFY(second && second != first);
    QVERIFY(runner.compiled.isEmpty());

    StsCrossTab cross;
    open(&cross);
    drop(cross.rowList(), {"PERSON.SEX"});
    drop(cross.columnList(), {"PERSON.AGE"});
    runner.compiles = false;
    cross.action_Programming->trigger();
    QVERIFY(!cross.programWindow());
    runner.compiles = true;
    cross.action_Programming->trigger();
    QPointer<ProgramWindowFrame> shown = cross.programWindow();
    QVERIFY(shown);
    drop(cross.columnList(), {"HOUSEHOLD.ROOMS"});
    cross.action_Programming->trigger();
    QCOMPARE(cross.programWindow(), shown.data());
    QVERIFY(qobject_cast<ProcessProgramSPC*>(shown.data())->editor()->toPlainText().contains("by HOUSEHOLD.ROOMS"));
    QCOMPARE(runner.compiled.size(), 3);
    for (QPointer<ProgramWindowFrame> window : {first, second, shown}) delete window.data();
    workbenchWindows().programEditor = nullptr;
  }

  // The cross tab, average and statistics windows turn their lists into their tables.
  void listWindows() {
    CapturingRunner runner;
    StsCrossTab cross;
    open(&cross);
    drop(cross.rowList(), {"PERSON.SEX"});
    drop(cross.columnList(), {"PERSON.AGE", "HOUSEHOLD.ROOMS", "PROV.PROVCODE"});
    cross.universalFilterInput->setText("PROV.PROVCODE != \"99\"");
    cross.actionRun->trigger();
    QCOMPARE(runner.executed.value(0), QString("RUNDEF \nFILTER PROV.PROVCODE != \"99\"\n\n"
                                               "FREQ PERSON.SEX by PERSON.AGE\nTITLE \"Crosstab of PERSON.SEX by PERSON.AGE\"\n"
                                               "FREQ PERSON.SEX by HOUSEHOLD.ROOMS\nTITLE \"Crosstab of PERSON.SEX by HOUSEHOLD.ROOMS\"\n"
                                               "FREQ PERSON.SEX by PROV.PROVCODE\nTITLE \"Crosstab of PERSON.SEX by PROV.PROVCODE\"\n"));
    QVERIFY(runner.compiled.isEmpty());  // run does not compile first

    StsAverage average;
    open(&average);
    // The calculated list takes no entity: it says so, as every tabulated list does.
    vortest::gui::expectMessageHolding("The entity [ PERSON ] cannot be tabulated");
    QCOMPARE(drop(average.averagedList(), {"PERSON.AGE", "PERSON"}), 0);
    QCOMPARE(takeMessages().size(), 1);
    drop(average.averagedList(), {"PERSON.AGE"});
    drop(average.rowList(), {"PERSON.SEX"});
    average.actionCompile->trigger();
    QCOMPARE(runner.compiled.value(0),
             QString("AVERAGE PERSON.AGE by PERSON.SEX\nTITLE \"Average of PERSON.AGE by PERSON.SEX\"\n"));

    StsStatistics statistics;
    open(&statistics);
    drop(statistics.rowList(), {"PERSON.SEX", "PERSON.AGE"});
    statistics.actionCompile->trigger();
    QCOMPARE(runner.compiled.value(1),
             QString("STATS PERSON.SEX, PERSON.AGE\nTITLE \"Statistics of PERSON.SEX, PERSON.AGE\"\n"));
  }

  // The area list gives a frequency table to a variable its output level cannot list; the view
  // refuses such a drop; the count counts entities and sorts by one of them.
  void levelWindows() {
    CapturingRunner runner;
    StsAreaList areas;
    open(&areas);
    QStringList levels;
    for (int i = 0; i < areas.outputLevelBox()->count(); ++i) levels << areas.outputLevelBox()->itemText(i);
    // The root first, then every selectable entity: the root is both.
    QCOMPARE(levels, (QStringList{"COUNTRY", "COUNTRY", "PROV"}));
    areas.outputLevelBox()->setCurrentText("PROV");
    QCOMPARE(drop(areas.table(), {"PERSON.SEX", "PROV.PROVCODE", "DEATH.AGE", "PERSON.SEX"}), 3);
    QVERIFY(!areas.spcWeightRadioBtn->isEnabled());
    QVERIFY(!areas.tallyCheckBox->isEnabled());
    areas.actionCompile->trigger();
    QCOMPARE(runner.compiled.value(0), QString("TABLE T_Area_SEX FREQ PERSON.SEX\nTABLE T_Area_AGE FREQ DEATH.AGE\n"
                                               "AREALIST  PROV, T_Area_SEX, PROV.PROVCODE, T_Area_AGE\n"
                                               "TITLE \"Arealist of PERSON.SEX, PROV.PROVCODE, DEATH.AGE\"\n"));

    StsView view;
    open(&view);
    view.outputLevelBox()->setCurrentText("PROV");
    vortest::gui::prompter().answer(QMessageBox::Ok);
    QCOMPARE(drop(view.table(), {"PERSON.AGE", "PROV.PROVCODE"}), 1);
    QCOMPARE(takeMessages(), QStringList{"Please, only variables belonging to the view level entity or above could be viewed"});
    QCOMPARE(view.variableList()->size(), 1);
    QCOMPARE(view.table()->model()->rowCount(), 1);
    view.actionCompile->trigger();
    QCOMPARE(runner.compiled.value(1), QString("view  PROV, PROV.PROVCODE\nTITLE \"View of PROV.PROVCODE\"\n"));

    StsCount count;
    open(&count);
    QVERIFY(!count.sortBox()->isEnabled());  // until another output level is chosen
    count.outputLevelBox()->setCurrentText("PROV");
    QVERIFY(count.sortBox()->isEnabled());
    vortest::gui::prompter().answer(QMessageBox::Ok);
    QCOMPARE(drop(count.table(), {"PROV", "HOUSEHOLD", "PERSON.AGE", "PERSON"}), 2);
    QCOMPARE(takeMessages(), QStringList{"It is not possible to drag a entity equal to the output level"});
    count.descending()->click();
    QCOMPARE(count.sortBy()->count(), 2);
    count.sortBy()->setCurrentText("PERSON");
    count.actionRun->trigger();
    const QString program = "DEFINE PROV.Count_HOUSEHOLD as count HOUSEHOLD\nDEFINE PROV.Count_PERSON as count PERSON\n"
                            "AREALIST  PROV, PROV.Count_HOUSEHOLD, PROV.Count_PERSON\n"
                            "TITLE \"Count of HOUSEHOLD, PERSON\"\nSORT DESC Count_PERSON\n";
    QCOMPARE(runner.compiled.value(2), program);
    QCOMPARE(runner.executed, QStringList{program});
    runner.compiles = false;
    count.actionRun->trigger();
    QCOMPARE(runner.executed.size(), 1);  // a program that does not compile is not run

    count.naturalOrder()->click();
    QVERIFY(!count.sortBy()->isEnabled());
    QCOMPARE(count.sortBy()->count(), 0);
  }

  // A real variable below the output level has values, not categories, so it is listed by its
  // average per area; the console runs the window's program and shows those averages.
  void anAreaListListsARealVariableByItsAverage() {
    const QString database = vortest::gui::guiFixtureFolder() + "/census.vxdb";
    openDictionary(database);
    CapturingRunner runner;
    StsAreaList areas;
    open(&areas);
    areas.outputLevelBox()->setCurrentText("PROVINCE");
    QCOMPARE(drop(areas.table(), {"PERSON.INCOME", "PERSON.AGE", "PROVINCE.PAREA"}), 3);
    areas.actionCompile->trigger();
    const QString program = runner.compiled.value(0);
    QCOMPARE(program, QString("TABLE T_Area_INCOME AVERAGE PERSON.INCOME\nTABLE T_Area_AGE FREQ PERSON.AGE\n"
                              "AREALIST  PROVINCE, T_Area_INCOME, T_Area_AGE, PROVINCE.PAREA\n"
                              "TITLE \"Arealist of PERSON.INCOME, PERSON.AGE, PROVINCE.PAREA\"\n"));
    QCOMPARE(vortest::gui::compileWithEngine(program, database), QStringList());

    ScratchDir scratch;
    const std::string file = scratch.write("arealist.spc", program.toStdString());
    const auto run = vortest::runCommand("'" VOR_BUILD_DIR "/bin/vxapp' -l en process -d '" + database.toStdString() +
                                         "' -p '" + file + "' 2>&1");
    const QString out = QString::fromStdString(run.out);
    QVERIFY2(run.status == 0, qPrintable(out));
    // Province 11 averages 1500.25 and 20 (a third income lies outside the variable's range);
    // province 12 has the one income 10 (the other is not applicable).
    QVERIFY2(out.contains(QRegularExpression("\\| 11 [^\\n]*760\\.1250")), qPrintable(out));
    QVERIFY2(out.contains(QRegularExpression("\\| 12 [^\\n]*10\\.0000")), qPrintable(out));
    openCensus();
  }

  // The inline selection offers the provinces first, not the root, and the console runs the
  // program the window writes over the persons of the province chosen (three in the fixture).
  void anInlineSelectionRunsOverItsArea() {
    const QString database = vortest::gui::guiFixtureFolder() + "/census.vxdb";
    openDictionary(database);
    CapturingRunner runner;
    StsFrequencies window;
    open(&window);
    window.comboBoxFileSelect->setCurrentIndex(window.comboBoxFileSelect->count() - 1);
    QCOMPARE(window.comboBoxEntities->currentText(), QString("PROVINCE"));
    window.entityCode->setText("11");
    QCOMPARE(drop(window.rowList(), {"PERSON.WORKER"}), 1);
    window.actionCompile->trigger();
    const QString program = runner.compiled.value(0);
    QVERIFY2(program.startsWith("RUNDEF \nSELECTION PROVINCE == \"11\"\n"), qPrintable(program));
    ScratchDir scratch;
    const std::string file = scratch.write("inline.spc", program.toStdString());
    const auto run = vortest::runCommand("'" VOR_BUILD_DIR "/bin/vxapp' -l en process -d '" + database.toStdString() +
                                         "' -p '" + file + "' 2>&1");
    const QString out = QString::fromStdString(run.out);
    QVERIFY2(run.status == 0, qPrintable(out));
    QVERIFY2(out.contains(QRegularExpression("\\|\\s+Total \\|\\s+3 \\|")), qPrintable(out));
    openCensus();
  }

  // The median window's program request adds its notice when the program does not compile;
  // compile and run do not.
  void medianNotice() {
    CapturingRunner runner;
    runner.compiles = false;
    StsMedian median;
    open(&median);
    drop(median.averagedList(), {"PERSON.AGE"});
    median.actionCompile->trigger();
    median.actionRun->trigger();
    QVERIFY(takeMessages().isEmpty());
    vortest::gui::prompter().answer(QMessageBox::Ok);
    median.action_Programming->trigger();
    QCOMPARE(takeMessages(), QStringList{"POR EL MOMENTO, MEDIAN NO ES SOPORTADO POR EL MOTOR"});
    QVERIFY(!median.programWindow());
    const QString program = "MEDIAN PERSON.AGE\nTITLE \"Median of PERSON.AGE\"\n";
    QCOMPARE(runner.compiled, (QStringList{program, program}));
  }

  // An output level that is no entity of the open dictionary refuses the request.
  void outputLevelGone() {
    CapturingRunner runner;
    StsAreaList areas;
    open(&areas);
    drop(areas.table(), {"PROV.PROVCODE"});
    areas.outputLevelBox()->addItem("GONE");
    areas.outputLevelBox()->setCurrentText("GONE");
    vortest::gui::prompter().answer(QMessageBox::Ok);
    areas.actionCompile->trigger();
    QCOMPARE(takeMessages(), QStringList{"The output level GONE is no entity of the open dictionary"});
    QVERIFY(runner.compiled.isEmpty());
  }

  // Each check shows its message and hands nothing over.
  void requestChecks_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("filled");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("frequency empty") << "frequency" << "" << QStringList{"Frequency requires at least one variable"};
    QTest::newRow("statistics empty") << "statistics" << "" << QStringList{"Statistics requires at least one variable"};
    QTest::newRow("arealist empty") << "arealist" << "" << QStringList{"Arealist requires at least one variable"};
    QTest::newRow("view empty") << "view" << "" << QStringList{"View requires at least one variable"};
    QTest::newRow("count empty") << "count" << ""
                                 << QStringList{"At least one entity should exist in the list to execute the Count"};
    QTest::newRow("crosstab no row") << "crosstab" << "" << QStringList{"Crosstab requires at least one row variable"};
    QTest::newRow("crosstab no column") << "crosstab" << "rows" << QStringList{"Crosstab requires at least one column variable"};
    QTest::newRow("median: all three") << "median" << "columns+inline"
                                       << QStringList{"Median requires at least one variable to be calculated",
                                                      "Median requires at least one row variable if a column variable is used",
                                                      "Error in INLINE Selection Code"};
    QTest::newRow("frequency inline") << "frequency" << "rows+inline" << QStringList{"Error in INLINE Selection Code"};
    QTest::newRow("count inline") << "count" << "entities+inline" << QStringList{"Error in INLINE Selection Code"};
    QTest::newRow("title with a quote") << "frequency" << "rows+quote"
                                        << QStringList{"The title cannot hold a double quote, a line break or a final backslash"};
  }
  void requestChecks() {
    QFETCH(QString, window);
    QFETCH(QString, filled);
    QFETCH(QStringList, messages);
    CapturingRunner runner;
    workbenchWindows().programEditor = [](const QString&) -> ProgramWindowFrame* {
      QTest::qFail("no program window is to be made", __FILE__, __LINE__);
      return nullptr;
    };
    std::unique_ptr<StatisticsGuiBasis> made;
    if (window == "frequency") made = std::make_unique<StsFrequencies>();
    if (window == "statistics") made = std::make_unique<StsStatistics>();
    if (window == "arealist") made = std::make_unique<StsAreaList>();
    if (window == "view") made = std::make_unique<StsView>();
    if (window == "count") made = std::make_unique<StsCount>();
    if (window == "crosstab") made = std::make_unique<StsCrossTab>();
    if (window == "median") made = std::make_unique<StsMedian>();
    open(made.get());
    if (filled.contains("rows")) drop(made->findChild<QListView*>("twoListView"), {"PERSON.SEX"});
    if (filled.contains("columns")) drop(made->findChild<QListView*>("threeListView"), {"PERSON.SEX"});
    if (filled.contains("entities")) drop(made->findChild<QTableView*>("tableView"), {"PERSON"});
    if (filled.contains("inline")) made->comboBoxFileSelect->setCurrentIndex(made->comboBoxFileSelect->count() - 1);
    if (filled.contains("quote")) made->titleResult->setText("say \"hi\"");
    for (int request = 0; request < 3; ++request) {
      for (int i = 0; i < messages.size(); ++i) vortest::gui::prompter().answer(QMessageBox::Ok);
      QAction* action = request == 0 ? made->actionCompile : request == 1 ? made->actionRun : made->action_Programming;
      action->trigger();
      QCOMPARE(takeMessages(), messages);
    }
    QVERIFY(runner.compiled.isEmpty());
    QVERIFY(runner.executed.isEmpty());
    workbenchWindows().programEditor = nullptr;
  }
};

VORX_GUI_TEST_MAIN(StsRequestsTest)
#include "sts_requests_test.moc"
