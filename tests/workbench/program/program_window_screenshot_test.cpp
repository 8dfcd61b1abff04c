// A program window after a failed run over the fixture census, saved for review: the editor tab
// with the program, the tool bar, and the console listing the failure and the compiler's line.
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "process_program_spc.h"
#include "program_fixture.h"
#include "screenshot.h"

using namespace vortest::gui;

class ProgramWindowScreenshotTest : public QObject {
  Q_OBJECT

  QTemporaryDir work;

 private slots:
  void initTestCase() {
    startProgramTests();
    QVERIFY(work.isValid());
    openCensus(censusDatabase(), work.path());
  }

  void aWindowWithMessagesDraws() {
    ProcessProgramSPC window(nullptr, QString());
    window.setProgramText("TABLE a FREQUENCY OF PERSON.WORKER\nTABLE b FREQUENCY OF PERSON.NOSUCH\n");
    window.run();
    QCOMPARE(window.messageList()->count(), 2);
    window.resize(870, 420);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    QString path;
    QVERIFY2(saveScreenshot(&window, "workbench_program_window_messages", &path), qPrintable(path));
  }
};

VORX_GUI_TEST_MAIN(ProgramWindowScreenshotTest)
#include "program_window_screenshot_test.moc"
