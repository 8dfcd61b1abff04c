// The EXECUTE window drawn for review, opened on a command with two parameters.
#include <QtTest/QtTest>

#include "execute_assistant_window.h"
#include "execute_fixture.h"
#include "assistants_resources.h"
#include "gui_test_main.h"
#include "scratch_dir.h"
#include "screenshot.h"
#include "shell_resources.h"

class ExecuteAssistantScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  // The icons the program's start-up and the assistants' registration provide.
  void initTestCase() {
    vorxshell::initResources();
    workbench_assistants::initResources();
  }

  void executeWindow() {
    executefixture::openCensus();
    ScratchDir scratch;
    const QString program = executefixture::calledProgram(scratch);
    ExecuteAssistantWindow window("execute \"" + program + "\" AREA = {1}, YEAR = {2010}");
    QVERIFY(window.isValid());
    window.resize(475, 390);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(vortest::gui::saveScreenshot(&window, "execute_assistant"));
  }
};

VORX_GUI_TEST_MAIN(ExecuteAssistantScreenshotTest)
#include "execute_assistant_screenshot_test.moc"
