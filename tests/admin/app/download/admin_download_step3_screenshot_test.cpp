// The download wizard's entity page over the legacy census, with one entity marked to delete and
// one made not selectable, drawn for review.
#include <QtTest/QtTest>

#include "admin_download_fixture.h"
#include "admin_resources.h"
#include "gui_engine.h"
#include "screenshot.h"

using namespace admindownload;

class DownloadStep3ScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void entityPage() {
    vorxadmin::initResources();
    vortest::gui::ensureEngine();
    Wizard wizard(vortest::gui::guiFixtureFolder() + "/legacy/census.dicx");
    for (int tries = 0; tries < 200 && wizard.step3()->treeView()->model() == nullptr; ++tries) QTest::qWait(50);
    QVERIFY(wizard.step3()->treeView()->model() != nullptr);
    entityNamed(toolRoot(), "BLOCK")->setCheckDelete(true);
    entityNamed(toolRoot(), "PERSON")->setSelectable(false);
    wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard.get()));
    wizard->next();
    wizard->next();
    QCOMPARE(wizard->currentId(), 2);
    QVERIFY(vortest::gui::saveScreenshot(wizard.get(), "admin_download_step3"));
  }
};

VORX_GUI_TEST_MAIN(DownloadStep3ScreenshotTest)
#include "admin_download_step3_screenshot_test.moc"
