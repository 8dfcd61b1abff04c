// The DEFINE window on the recode page of a command read back, saved for review: the entity and
// name on the Define page, the recode page with its intervals, the else code and the empty row.

#include <QTabWidget>
#include <QtTest/QtTest>

#include "assistants_resources.h"
#include "define_assistant_window.h"
#include "define_central_widget.h"
#include "define_window_fixture.h"
#include "gui_test_main.h"
#include "screenshot.h"

class DefineRecodePageScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { workbench_assistants::initResources(); }

  void theRecodePageDraws() {
    definefixture::openCensus();
    DefineAssistantWindow window(
        "define PERSON.AGEGRP as recode PERSON.AGE (0 : 14 = 1) (15 : 64 = 2) (65 : HIGHEST = 3) else 9 type integer "
        "filter PERSON.SEX = 1");
    QVERIFY(window.isValid());
    QCOMPARE(window.central()->tabWidget()->currentWidget(), window.functionPage());
    window.resize(480, 450);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    QString path;
    QVERIFY2(vortest::gui::saveScreenshot(&window, "workbench_define_assistant_recode", &path), qPrintable(path));
  }
};

VORX_GUI_TEST_MAIN(DefineRecodePageScreenshotTest)
#include "define_recode_page_screenshot_test.moc"
