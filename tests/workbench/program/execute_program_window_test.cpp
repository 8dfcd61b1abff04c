// The execute-set window over the fixture census: one progress line per program of the set, a
// failing program that stops the set after the earlier ones ran, relative paths in the working
// folder, and the tool bar without Compile.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest/QtTest>

#include "editor.h"
#include "execute_program_spc.h"
#include "gui_test_main.h"
#include "program_fixture.h"
#include "tfrm_project.h"
#include "vorengine/exception.h"
#include "vorengine/execute.h"

using namespace vortest::gui;

namespace {

QStringList listed(const ProcessProgramSPC& window) {
  QStringList lines;
  for (int i = 0; i < window.messageList()->count(); ++i) lines << window.messageList()->item(i)->text();
  return lines;
}

// The file is closed when it goes out of scope, so the text is on disk before a program is run
// from it.
void writeFile(const QString& path, const QByteArray& text) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(text);
}

}  // namespace

class ExecuteProgramWindowTest : public QObject {
  Q_OBJECT

  QTemporaryDir work;

 private slots:
  void initTestCase() {
    startProgramTests();
    QVERIFY(work.isValid());
    // The saved p.json is the trace that shows p.spc ran. The other program is well formed but
    // names a variable the census lacks, so it fails when compiled.
    writeFile(work.filePath("p.spc"), "TABLE t FREQUENCY OF PERSON.WORKER SAVE \"p.json\"\n");
    writeFile(work.filePath("bad.spc"), "TABLE b FREQUENCY OF PERSON.NOSUCH\n");
  }
  // Runs before every test. The census is opened again because one test replaces it with none, and
  // p.json is removed so that finding it later proves the current test wrote it.
  void init() {
    openCensus(censusDatabase(), work.path());
    QFile::remove(work.filePath("p.json"));
    clearRecords();
    prompter().reset();
  }

  void aSetListsEachProgramOnceAndSavesInTheWorkingFolder() {
    ExecuteProgramSPC window(nullptr, QString());
    // The same program three times still counts as three steps, so the total is the number of
    // EXECUTE lines and not of different files.
    window.setProgramText("EXECUTE \"p.spc\"\nEXECUTE \"p.spc\"\nEXECUTE \"p.spc\"\n");
    // Another folder is current when the run starts: the project's folder is entered for it.
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
    window.run();
    QCOMPARE(listed(window), QStringList({"Current Program: p.spc - 1/3", "Current Program: p.spc - 2/3",
                                          "Current Program: p.spc - 3/3"}));
    // The statuses describe the set as a whole: three programs leave one "Processing" and one
    // "Table Created".
    QCOMPARE(statusLog(), QStringList({"Processing", "Execution Finished", "Creating Table", "Table Created"}));
    QCOMPARE(resultLog(), QStringList());
    QVERIFY(QFile::exists(work.filePath("p.json")));
    QVERIFY(TfrmProject::execute() != nullptr);
  }

  void aFailingProgramStopsTheSetAfterTheEarlierOnesRan() {
    ExecuteProgramSPC window(nullptr, QString());
    window.setProgramText("EXECUTE \"p.spc\"\nEXECUTE \"bad.spc\"\nEXECUTE \"p.spc\"\n");
    window.run();
    // The second program fails at its compilation, before it reports progress; its message names
    // its own line.
    const QStringList lines = listed(window);
    // One progress line and two lines for the error, the general compiler message and then the
    // detail. Had the set gone on, the last program would have added a "3/3" line.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QString("Current Program: p.spc - 1/3"));
    QCOMPARE(lines.at(1), QString::fromUtf8(vor::compiler_exception().what()));
    QVERIFY2(lines.at(2).startsWith("SE_0100 line 1:"), qPrintable(lines.at(2)));
    QCOMPARE(statusLog().last(), QString("Execution Failed"));
    QVERIFY(QFile::exists(work.filePath("p.json")));
  }

  void theProgressLineCountsFromOneAndIsListedOnce() {
    ExecuteProgramSPC window(nullptr, QString());
    TVorExecuteCallbackInfo info;
    info.program = "p.spc";
    info.total = 3;
    // Progress arrives several times for one program: five reports here, but three lines in the
    // list.
    for (std::uint64_t current : {1, 1, 2, 2, 3}) {
      info.current = current;
      info.percent = 10 * static_cast<int>(current);
      // False tells the engine to carry on. After the cancel below the same call returns true,
      // which asks it to stop.
      QVERIFY(!window.reportProgress(info));
    }
    QCOMPARE(listed(window), QStringList({"Current Program: p.spc - 1/3", "Current Program: p.spc - 2/3",
                                          "Current Program: p.spc - 3/3"}));
    // The dialog puts the colon against the program name, unlike the list, so the two texts cannot
    // be compared with each other.
    QCOMPARE(window.batchProgressDialog()->labelText(), QString("Current Program :p.spc - 3/3"));
    window.cancelExecuteProcess();
    QVERIFY(window.reportProgress(info));
    QCOMPARE(statusLog(), QStringList({"Execution Canceled"}));
  }

  void theCompileActionIsHidden() {
    ExecuteProgramSPC window(nullptr, QString());
    // Found by object name, so renaming the action breaks this test. It stays in the tool bar and
    // is just not visible.
    QAction* compile = window.findChild<QAction*>("actionCompile");
    QVERIFY(window.toolBar()->actions().contains(compile));
    QVERIFY(compile != nullptr);
    QVERIFY(!compile->isVisible());
  }

  void withoutDictionaryTheSetStops() {
    openCensus(QString(), work.path());
    ExecuteProgramSPC window(nullptr, QString());
    window.setProgramText("EXECUTE \"p.spc\"\n");
    // The title is compared as the window spells it, so correcting the spelling there means
    // changing it here.
    prompter().answer(QVariant(), [](const RecordedPrompt& p) { QCOMPARE(p.title, QString("Dicctionary Selection")); });
    window.run();
    // There is no "Processing" before the cancel: the missing dictionary is noticed before the run
    // starts.
    QCOMPARE(statusLog(), QStringList({"Execution Canceled"}));
  }
};

VORX_GUI_TEST_MAIN(ExecuteProgramWindowTest)
#include "execute_program_window_test.moc"
