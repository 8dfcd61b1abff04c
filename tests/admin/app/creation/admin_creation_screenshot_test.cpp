// The create-database wizard's four pages, drawn for review: a location chosen, the source file
// typed, an entity with its variables shown, the finish page.
#include <QtTest/QtTest>

#include <QLineEdit>
#include <QTreeView>

#include <memory>

#include "admin_resources.h"
#include "admin_settings.h"
#include "admin_start.h"
#include "creation_fixture.h"
#include "gui_test_main.h"
#include "runcreation.h"
#include "scratch_dir.h"
#include "screenshot.h"

// Draws all four pages in one pass through a single wizard, because each page is reached with
// next() from the one before and so needs that page's field or selection set first. The one test
// slot builds its own project in a scratch folder and gives it back at the end.
class AdminCreationScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    vorxadmin::initResources();
    setAdminIdentity();
    installAdminSettings();
  }

  void fourPages() {
    ScratchDir scratch;
    creationtest::installProject(scratch, "CSV", {"H", "P"});
    const QString data = QString::fromStdString(scratch.path("persons.csv"));
    {
      // The inner block destroys the wizard before releaseProject() runs, so the window never
      // outlives the project it was opened on.
      Runcreation wizard;
      wizard.show();
      QVERIFY(QTest::qWaitForWindowExposed(&wizard));
      auto* location = wizard.currentPage()->findChild<QLineEdit*>("txtLocation");
      location->setText(QString::fromStdString(scratch.path("mini.prjX")));
      QVERIFY(vortest::gui::saveScreenshot(&wizard, "admin_creation_page0"));
      wizard.next();
      wizard.currentPage()->findChild<QLineEdit*>("txtFileDataSource")->setText(data);
      QVERIFY(vortest::gui::saveScreenshot(&wizard, "admin_creation_page1"));
      wizard.next();
      auto* tree = wizard.currentPage()->findChild<QTreeView*>("treeViewEntities");
      // Follows the first child at each step from the top row, so the index lies on the fourth
      // level of the tree; selecting it fills the page for that entity before the picture is
      // taken.
      const QModelIndex person = tree->model()->index(
          0, 0, tree->model()->index(0, 0, tree->model()->index(0, 0, tree->model()->index(0, 0))));
      tree->setCurrentIndex(person);
      QVERIFY(vortest::gui::saveScreenshot(&wizard, "admin_creation_page2"));
      wizard.next();
      QVERIFY(vortest::gui::saveScreenshot(&wizard, "admin_creation_page3"));
    }
    creationtest::releaseProject();
  }
};

VORX_GUI_TEST_MAIN(AdminCreationScreenshotTest)
#include "admin_creation_screenshot_test.moc"
