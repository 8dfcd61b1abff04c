// The executer of generated programs: its boxes through the prompter, its statuses and hand-off,
// the message lines it shares with the program windows, the listener's records, the runner seam
// and the entity tree as text.

#include <QProgressDialog>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "main_window.h"
#include "process_executer.h"
#include "program_fixture.h"
#include "spc_errors_listener.h"
#include "tfrm_project.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/messages.h"

using namespace vortest::gui;

namespace {

// Notes what it is asked to do and runs nothing. Compiling reports success, so a caller that
// executes only after a good compile goes on to do so.
class CapturingRunner : public ProgramRunner {
 public:
  bool compileProgram(const QString& program) override {
    texts << "compile " + program;
    return true;
  }
  void execute(const QString& program) override { texts << "execute " + program; }
  QStringList texts;
};

// Joins title and text as "Error: Program code is empty", the form the expected boxes are written
// in.
QStringList titles() {
  QStringList list;
  for (const RecordedPrompt& p : prompter().prompts()) list << p.title + ": " + p.text;
  return list;
}

}  // namespace

class ProcessExecuterTest : public QObject {
  Q_OBJECT

  QTemporaryDir work;

 private slots:
  void initTestCase() {
    startProgramTests();
    QVERIFY(work.isValid());
  }
  void init() {
    openCensus(censusDatabase(), work.path());
    clearRecords();
    prompter().reset();
  }
  // Runs after every test and fails it if a queued answer was not used, so a test must queue
  // exactly as many answers as boxes appear.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  // The compile column chooses between compileProgram and execute. Boxes hold just the beginning
  // of each expected text, in the order shown.
  void boxesThroughThePrompter_data() {
    QTest::addColumn<bool>("dictionary");
    QTest::addColumn<bool>("compile");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("result");
    QTest::newRow("empty compile") << true << true << "" << QStringList({"Error: Program code is empty"}) << false;
    QTest::newRow("empty run") << true << false << "" << QStringList({"Error: The executing program is empty"})
                               << false;
    QTest::newRow("no dictionary")
        << false << true << "FREQ PERSON.WORKER"
        << QStringList({"Dicctionary Selection: The <b>Select at least one dictionary</b> "}) << false;
    // A compile error brings two boxes, the general one and then the message with code and line.
    QTest::newRow("compile error") << true << true << "TABLE t FREQUENCY OF PERSON.NOSUCH"
                                   << QStringList({"Error: compiler", "Error: SE_0100 line 1:"}) << false;
    QTest::newRow("run with compile error") << true << false << "\nTABLE t FREQUENCY OF PERSON.NOSUCH"
                                            << QStringList({"Error: compiler", "Error: SE_0100 line 2:"}) << false;
    QTest::newRow("clean compile") << true << true << "FREQ PERSON.WORKER" << QStringList() << true;
  }
  void boxesThroughThePrompter() {
    QFETCH(bool, dictionary);
    QFETCH(bool, compile);
    QFETCH(QString, program);
    QFETCH(QStringList, boxes);
    QFETCH(bool, result);
    if (!dictionary) openCensus(QString(), work.path());
    // One answer for each expected box, queued before the call because the boxes come up while it
    // is running.
    for (int i = 0; i < boxes.size(); ++i) prompter().answer(QVariant());
    ProcessExecuter executer(program);
    if (compile) {
      QCOMPARE(executer.compileProgram(program), result);
    } else {
      // Running returns no value, so the result column is not looked at for these rows.
      executer.execute(program);
    }
    const QStringList seen = titles();
    // The count is checked first; it ends the test on a mismatch, so the loop below can index both
    // lists.
    QCOMPARE(seen.size(), boxes.size());
    for (int i = 0; i < boxes.size(); ++i) QVERIFY2(seen.at(i).startsWith(boxes.at(i)), qPrintable(seen.at(i)));
  }

  void aRunGoesThroughItsStatusesToTheTable() {
    ProcessExecuter executer;
    executer.execute("FREQ PERSON.WORKER");
    // A run that succeeds passes through all four statuses in this order, and the result is handed
    // on once.
    QCOMPARE(statusLog(), QStringList({"Processing", "Execution Finished", "Creating Table", "Table Created"}));
    QCOMPARE(resultLog().size(), 1);
    QVERIFY(resultLog().first().startsWith("1 outputs"));
  }

  void aCancelledRunKeepsThePreviousOutputs() {
    ProcessExecuter executer;
    executer.execute("FREQ PERSON.WORKER");
    // Keeps the pointers of the first run. The comparison at the end is by address, so equal
    // tables built anew would not pass.
    const std::vector<TVorOutput*> before = TfrmProject::outputs();
    clearRecords();
    // The "Processing" status serves as the moment to cancel: the slot runs directly inside the
    // status change, so the cancel arrives while execute() is still busy. The connection is cut
    // afterwards so that later messages do not trigger it.
    QMetaObject::Connection pressed = connect(MainWindow::instance()->statusBar(), &QStatusBar::messageChanged,
                                              &executer, [&](const QString& m) {
                                                if (m == "Processing") emit executer.progressDialog()->canceled();
                                              });
    executer.execute("FREQ PERSON.AGE");
    disconnect(pressed);
    QCOMPARE(statusLog(), QStringList({"Processing", "Execution Canceled"}));
    QCOMPARE(resultLog(), QStringList());
    QVERIFY(TfrmProject::outputs() == before);
  }

  void eachExecuterReportsInItsOwnDialog() {
    ProcessExecuter first;
    ProcessExecuter second;
    QVERIFY(first.progressDialog() != second.progressDialog());
    QVERIFY(!first.reportProgress(12345, 6789, 40));
    // Times come in milliseconds and are cut to whole seconds: 12345 gives 12 and 6789 gives 6,
    // not 7.
    QCOMPARE(first.progressDialog()->labelText(), QString("Time Expected: 12 s - Time Elapsed: 6 s"));
    // A progress dialog stands at -1 until it is given a value, so this shows that the first
    // executer's report did not reach the second.
    QCOMPARE(second.progressDialog()->value(), -1);
    QCOMPARE(ProcessExecuter::progressLabel(999, 0), QString("Time Expected: 0 s - Time Elapsed: 0 s"));
  }

  void messageLinesNameCodeLineAndColumn() {
    TVorSpcErrorsListenerImpl listener;
    QVERIFY(!listener.hasErrors() && !listener.hasWarnings());
    QCOMPARE(ProcessExecuter::compileMessages(listener, true),
             QStringList({"Compilation successful, no errors or warnings found"}));
    QCOMPARE(ProcessExecuter::blockCompileMessages(listener, 4, true),
             QStringList({"Compilation by block successful, no errors or warnings found"}));
    // The warning is sent before the errors so that the order of the lines below cannot come from
    // the order of arrival. The same error sent twice is kept twice.
    listener.warning(static_cast<vor::eSpcWarnings>(1), "late", 3, 0);
    listener.error(static_cast<vor::eSpcErrors>(100), "twice", 2, 7);
    listener.error(static_cast<vor::eSpcErrors>(100), "twice", 2, 7);
    QCOMPARE(listener.errors().size(), std::size_t(2));
    // Code names are asked of the engine, so the test checks the layout of the lines and not how
    // the codes are spelled.
    const QString error = QString::fromStdString(vor::errorCodeName(static_cast<vor::eSpcErrors>(100)));
    const QString warning = QString::fromStdString(vor::warningCodeName(static_cast<vor::eSpcWarnings>(1)));
    // Errors first, whatever the order of arrival; no success line once there is a message.
    QCOMPARE(ProcessExecuter::compileMessages(listener, true),
             QStringList({error + " line 2:7 twice", error + " line 2:7 twice", "WARNING: " + warning + " line 3:0 late"}));
    QCOMPARE(ProcessExecuter::blockCompileMessages(listener, 4, true).last(), "WARNING: " + warning + " line 7:0 late");
    listener.reset();
    QVERIFY(!listener.hasErrors() && !listener.hasWarnings());
    QVERIFY(listener.errors().empty() && listener.warnings().empty());
  }

  void onlyWarningsCompileAndShowTheBox() {
    prompter().answer(QVariant(), [](const RecordedPrompt& p) { QVERIFY(p.text.startsWith("WARNING: SW_")); });
    ProcessExecuter executer;
    // Warnings do not fail a compile: the box appears and the result is still true, but the
    // success line is left out.
    QVERIFY(executer.compileProgram("DEFINE PERSON.X AS PERSON.AGE\n  SIZE 3\nTABLE t FREQUENCY OF PERSON.X"));
    QVERIFY(!statusLog().contains("Compilation successful, no errors or warnings found"));
  }

  void anInstalledRunnerCapturesTheText() {
    CapturingRunner runner;
    installProgramRunner(&runner);
    QVERIFY(programRunner().compileProgram("FREQ PERSON.AGE"));
    programRunner().execute("FREQ PERSON.AGE");
    // The runner is a local object installed by pointer, so it has to be taken out before the test
    // ends. Passing null brings back a ProcessExecuter, as the last check shows.
    installProgramRunner(nullptr);
    QCOMPARE(runner.texts, QStringList({"compile FREQ PERSON.AGE", "execute FREQ PERSON.AGE"}));
    QVERIFY(dynamic_cast<ProcessExecuter*>(&programRunner()) != nullptr);
  }

  void theEntityTreeIsIndentedByDepth() {
    QStringList lines;
    entityTreeLines(TfrmProject::dictionary()->root().get(), lines);
    // The virtual DWELLING and PERSON are both children of HOUSEHOLD.
    QCOMPARE(lines, QStringList({"  CENSUS", "   PROVINCE", "    HOUSEHOLD", "     DWELLING", "     PERSON"}));
    QStringList none;
    // A null entity adds no lines, so the function can be called without a dictionary root.
    entityTreeLines(nullptr, none);
    QCOMPARE(none, QStringList());
  }
};

VORX_GUI_TEST_MAIN(ProcessExecuterTest)
#include "process_executer_test.moc"
