// Pictures of the project tabs and the project wizard for review.
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "project_creation_wizard.h"
#include "project_fixture.h"
#include "project_resources.h"
#include "project_wizard_tabs.h"
#include "screenshot.h"
#include "shell_resources.h"

using namespace vortest::gui;
using namespace projecttest;

// Nothing is compared with a stored picture: a test fails only when saveScreenshot() reports
// failure.
class ProjectWindowsScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the first window is built, so that the resources are set up when the widgets
  // are made.
  void initTestCase() {
    vorxshell::initResources();
    vorxproject::initResources();
  }

  void tabsWindow() {
    ProjectWizardTabs tabs(0, nullptr, nullptr, true);
    // The window is a local variable, so Qt must not delete it when it closes.
    tabs.setAttribute(Qt::WA_DeleteOnClose, false);
    tabs.resize(820, 560);
    tabs.show();
    typeInto(tabs.panels().general, "txtName", "census");
    typeInto(tabs.panels().general, "txtAuthor", "Statistics Office");
    // A path this long also brings its display in the field into the picture.
    typeInto(tabs.panels().general, "txtWorkDir", "/srv/statistics/census/2010/provinces/northern/working");
    QVERIFY(saveScreenshot(&tabs, "project_tabs_general"));
    // Index 2 is the selections tab.
    tabs.findChild<QTabWidget*>("projectWizard")->setCurrentIndex(2);
    QVERIFY(saveScreenshot(&tabs, "project_tabs_selections"));
  }

  void wizard() {
    ProjectCreationWizard wizard(nullptr, nullptr, true);
    wizard.resize(820, 600);
    wizard.restart();
    QVERIFY(saveScreenshot(&wizard, "project_wizard_general"));
  }
};

VORX_GUI_TEST_MAIN(ProjectWindowsScreenshotTest)
#include "project_windows_screenshot_test.moc"
