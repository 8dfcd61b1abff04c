// A picture of the TABLE assistant on its common function page, saved for review.
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest/QtTest>

#include "assistant_table_list_model.h"
#include "common_function_tab.h"
#include "gui_test_main.h"
#include "screenshot.h"
#include "shell_resources.h"
#include "table_assistant_common_list_view.h"
#include "table_assistant_fixture.h"
#include "table_assistant_window.h"
#include "table_central_widget.h"

using namespace tablefixture;

class TableAssistantScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  // The shell's icons, as the program registers them at start.
  void initTestCase() { vorxshell::initResources(); }

  void commonFunctionPage() {
    QMdiArea area;
    // Declared after the area and so destroyed before it: if a check fails early, the window is
    // deleted while the area still exists.
    OpenWindow open("T5");
    TableAssistantWindow* window = open.window;
    open.choose("AVERAGE");
    // Fetched after the method is chosen, because choosing one replaces the method page and a
    // pointer taken earlier would refer to the former page.
    CommonFunctionTab* page = window->commonFunctionTab();
    QVERIFY(dropVariables(page->variablesList()->listModel(), {"PERSON.AGE", "HOUSEHOLD.ROOMS"}));
    QVERIFY(dropVariables(page->byList(1)->listModel(), {"PERSON.SEX"}));
    QVERIFY(dropVariables(page->byList(2)->listModel(), {"PROV.PROVNAME"}));
    page->weightEdit()->setText("HOUSEHOLD.HHWEIGHT");
    window->central()->setHelpText(tr("Each of these boxes represent a table dimension."));
    // The area shows the window inside a subwindow of its own, which makes the window a child of
    // the area from here on.
    QMdiSubWindow* sub = area.addSubWindow(window);
    area.resize(900, 640);
    area.show();
    sub->showMaximized();
    // The picture is taken only once the area is on screen; before that there may be nothing
    // painted to save.
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QVERIFY(vortest::gui::saveScreenshot(&area, "table_assistant_common_function"));
    // The area owns the window now.
    open.window = nullptr;
  }
};

VORX_GUI_TEST_MAIN(TableAssistantScreenshotTest)
#include "table_assistant_screenshot_test.moc"
