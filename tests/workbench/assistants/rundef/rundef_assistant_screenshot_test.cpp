// The RUNDEF window drawn for review: opened on a command, on its RUNDEF tab and on its inline
// selection.
#include <QTabWidget>
#include <QtTest/QtTest>

#include "assistants_resources.h"
#include "gui_test_main.h"
#include "rundef_assistant_window.h"
#include "rundef_central_widget.h"
#include "rundef_fixture.h"
#include "screenshot.h"
#include "shell_resources.h"

class RundefAssistantScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  // The icons the program's start-up and the assistants' registration provide.
  void initTestCase() {
    vorxshell::initResources();
    workbench_assistants::initResources();
  }

  void rundefWindow() {
    rundeffixture::openCensus();
    RundefAssistantWindow window("rundef census title \"Households 2010\" selection PROV = \"01\" or PROV = \"02\" "
                                 "filter PERSON.AGE > 15 filterlabel \"Adults\" decimals 1");
    window.resize(475, 475);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(vortest::gui::saveScreenshot(&window, "rundef_assistant_rundef"));
    auto* tabs = window.centralForm()->findChild<QTabWidget*>("rundefTabWidget");
    tabs->setCurrentWidget(tabs->findChild<QWidget*>("tabInline"));
    QVERIFY(vortest::gui::saveScreenshot(&window, "rundef_assistant_inline"));
  }
};

VORX_GUI_TEST_MAIN(RundefAssistantScreenshotTest)
#include "rundef_assistant_screenshot_test.moc"
