// The preferences window drawn for review.
#include <QtTest/QtTest>

#include <memory>

#include "editor_resources.h"
#include "gui_test_main.h"
#include "screenshot.h"
#include "settings/xml_settings_store.h"
#include "settings_fixture.h"
#include "workbench_config_dialog.h"

using namespace vortest::gui;

// Draws the preferences window at a fixed size, once as it opens and once after row 3 is selected.
// Settings and editor resources are prepared before the first case. The checks cover only whether
// saveScreenshot succeeds, so the pictures themselves are not compared here.
class ConfigDialogScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    startWorkbenchSettings();
    vorxeditor::initResources();
    XmlSettingsStore().setValue("ftu", "false", "Preferences");
  }

  void preferencesWindow() {
    std::unique_ptr<ConfigDialog> dialog(newWorkbenchConfigDialog());
    dialog->resize(900, 640);
    QVERIFY(saveScreenshot(dialog.get(), "preferences_general"));
    dialog->pageList()->setCurrentRow(3);
    QVERIFY(saveScreenshot(dialog.get(), "preferences_editor"));
  }
};

VORX_GUI_TEST_MAIN(ConfigDialogScreenshotTest)
#include "config_dialog_screenshot_test.moc"
