// The extend wizard's dictionaries page with both trees, and the split dialog with its groups
// shown, drawn for review.
#include <QtTest/QtTest>

#include <QCheckBox>
#include <QPushButton>

#include "extend_step1.h"
#include "extend_wizard.h"
#include "filedialog/vortab_file_dialog.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "screenshot.h"
#include "split_dialog.h"

using vortest::gui::prompter;

// Each slot drives the widgets into the state to be drawn and saves a picture of it. Apart from
// the wizard's page number, the checks only cover that the window was exposed and the picture was
// saved, so a changed layout does not fail here.
class AdminExtendSplitScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void extendDictionariesPage() {
    VortabFileDialog dialog("Open Dictionary", "DEFAULT");
    prompter().answer(vortest::gui::guiFixtureFolder() + "/census.vxdb");
    dialog.selectOpenFile(true);
    ExtendWizard wizard(nullptr, dialog);
    // The wizard lives on the stack, so a delete on close would free memory that was never on the
    // heap.
    wizard.setAttribute(Qt::WA_DeleteOnClose, false);
    // Page 0 holds Next back until a secondary database is chosen, so this choice has to come
    // before next().
    prompter().answer(vortest::gui::guiGeneratedCensus(300));
    wizard.step1()->findChild<QPushButton*>("btnSecondaryDb")->click();
    wizard.show();
    wizard.next();
    QCOMPARE(wizard.currentId(), 1);
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    QVERIFY(vortest::gui::saveScreenshot(&wizard, "admin_extend_step2"));
  }

  void splitDialog() {
    SplitDialog dialog;
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    prompter().answer(vortest::gui::guiFixtureFolder() + "/census.vxdb");
    dialog.findChild<QPushButton*>("btnFileName")->click();
    // Both groups start hidden; these clicks bring them into the picture.
    dialog.findChild<QCheckBox*>("chkSampling")->click();
    dialog.findChild<QCheckBox*>("chkDownload")->click();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(vortest::gui::saveScreenshot(&dialog, "admin_split_dialog"));
  }
};

VORX_GUI_TEST_MAIN(AdminExtendSplitScreenshotTest)
#include "admin_extend_split_screenshot_test.moc"
