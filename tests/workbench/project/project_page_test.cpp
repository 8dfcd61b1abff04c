// The project windows behind the Project page: a switch from the tabs in the work area to the
// wizard, and the dictionary the finished wizard hands to the page.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include "gui_engine.h"
#include "gui_test_main.h"
#include "builders/tool_tip_button_menu.h"
#include "main_window.h"
#include "project_creation_wizard.h"
#include "project_fixture.h"
#include "project_resources.h"
#include "project_tool_bar.h"
#include "project_windows.h"
#include "project_wizard_tabs.h"
#include "settings_resources.h"
#include "shell_resources.h"
#include "tfrm_project.h"
#include "workbench_settings.h"

using namespace vortest::gui;
using namespace projecttest;

// These tests run the real main window and reach the project windows through the slots of its
// Project page. Data goes from the typed fields into the wizard, from there to a project file and
// the recent list, and the dictionary goes to the page when the wizard closes. TfrmProject keeps
// the loaded project in static state, so each test ends by clearing it.
class ProjectPageTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once for all the tests. The application's names are set before the settings are
  // installed, and the engine and the project windows must be ready before the first MainWindow is
  // made.
  void initTestCase() {
    QCoreApplication::setOrganizationName("Ostrel");
    QCoreApplication::setApplicationName("VorXProcess");
    installWorkbenchSettings();
    vorxsettings::initResources();
    vorxshell::initResources();
    vorxproject::initResources();
    ensureEngine();
    installProjectWindows();
  }

  // Runs after each test. An answer nobody asked for means that an expected prompt never came, so
  // it fails the test.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  void tabsHandOverToTheWizardWhichHandsOverTheDictionary() {
    MainWindow window;
    auto* page = window.findChild<ProjectToolBar*>();
    QVERIFY(page != nullptr);
    QSignalSpy handedOver(page, &ProjectToolBar::dictionaryFile);
    // The slot is called by its name, so a renamed slot still compiles; the returned false is what
    // reveals it.
    QVERIFY(QMetaObject::invokeMethod(page, "newProject"));
    QCOMPARE(window.mdiArea()->subWindowList().size(), 1);
    auto* tabs = qobject_cast<ProjectWizardTabs*>(window.mdiArea()->subWindowList().first()->widget());
    QVERIFY(tabs != nullptr);
    const QString census = guiFixtureFolder() + "/census.vxdb";
    typeInto(tabs->panels().general, "txtName", "census");
    typeInto(tabs->panels().general, "txtDictLocation", census);

    press(tabs, "btnOk");
    // Qt deletes objects marked with deleteLater from the event loop, which does not run here.
    // Sending these events by hand removes the tabs' window, and without it the next check could
    // still find it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.mdiArea()->subWindowList().isEmpty());
    auto* wizard = window.findChild<ProjectCreationWizard*>();
    QVERIFY(wizard != nullptr);
    // The name typed in the tabs must arrive in the wizard, and the data taken over counts as
    // modified because it has not been saved yet.
    QCOMPARE(wizard->panels().general->data()->name, QString("census"));
    QVERIFY(wizard->model()->isModified());

    ScratchDir out;
    // The answer is the file name chosen for saving. The wizard adds a suffix to the base name, so
    // census.json becomes census-prj.json.
    prompter().answer(QString::fromStdString(out.path()) + "/census.json");
    wizard->accept();
    QVERIFY(QFile::exists(QString::fromStdString(out.path()) + "/census-prj.json"));
    QVERIFY(wizard->close());
    // The spy has watched since before the tabs opened, so a size of 1 also proves that the
    // dictionary was handed over just once in the whole run.
    QCOMPARE(handedOver.size(), 1);
    QCOMPARE(handedOver.first().first().toString(), census);
    window.mdiArea()->closeAllSubWindows();
    TfrmProject::clear();
  }

  // Finish lists the project it wrote among the recent projects at once, while the wizard stays
  // open; the list keeps it after the wizard has gone.
  void finishedWizardEntersTheRecentProjects() {
    MainWindow window;
    auto* page = window.findChild<ProjectToolBar*>();
    QVERIFY(QMetaObject::invokeMethod(page, "onWizardCreateProject"));
    ProjectCreationWizard* wizard = nullptr;
    // This wizard is looked for among the application's top-level windows, and the check below
    // stops the test if there is none.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* found = qobject_cast<ProjectCreationWizard*>(top)) wizard = found;
    QVERIFY(wizard != nullptr);
    QVERIFY(wizard->isVisible());
    ProjectFolder folder;
    typeInto(wizard->panels().general, "txtName", "census");
    typeInto(wizard->panels().general, "txtDictLocation", guiFixtureFolder() + "/census.vxdb");
    while (wizard->currentId() < 7) {
      const int at = wizard->currentId();
      QTest::mouseClick(wizard->button(QWizard::NextButton), Qt::LeftButton);
      // Each click must advance by exactly one page. A page that refuses its input fails here
      // instead of keeping the loop running forever.
      QCOMPARE(wizard->currentId(), at + 1);
    }
    prompter().answer(folder.path("out/census.json"));
    QTest::mouseClick(wizard->button(QWizard::FinishButton), Qt::LeftButton);
    const QString written = folder.path("out/census-prj.json");
    QVERIFY(QFile::exists(written));
    QVERIFY(wizard->isVisible());
    // value(0) gives an empty string for an empty list, so a missing entry fails the comparison
    // and does not crash.
    QCOMPARE(recentProjectTips(window).value(0), QDir::toNativeSeparators(written));

    QVERIFY(wizard->close());
    QCOMPARE(recentProjectTips(window).value(0), QDir::toNativeSeparators(written));
    window.mdiArea()->closeAllSubWindows();
    TfrmProject::clear();
  }

  // The way a new user goes: the wizard writes the project, Cancel closes the wizard (which hands
  // the project's dictionary to the page), and the project is opened again from the recent list.
  void projectWrittenByTheCancelledWizardOpensFromTheRecentList() {
    MainWindow window;
    auto* page = window.findChild<ProjectToolBar*>();
    QVERIFY(QMetaObject::invokeMethod(page, "onWizardCreateProject"));
    // A QPointer turns null when its object is deleted. Cancel may delete the wizard, and a plain
    // pointer would then dangle in the check that follows.
    QPointer<ProjectCreationWizard> wizard;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* found = qobject_cast<ProjectCreationWizard*>(top)) wizard = found;
    QVERIFY(wizard != nullptr);
    ProjectFolder folder;
    const QString census = guiFixtureFolder() + "/census.vxdb";
    typeInto(wizard->panels().general, "txtName", "census");
    typeInto(wizard->panels().general, "txtDictLocation", census);
    while (wizard->currentId() < 7) QTest::mouseClick(wizard->button(QWizard::NextButton), Qt::LeftButton);
    prompter().answer(folder.path("out/census.json"));
    QTest::mouseClick(wizard->button(QWizard::FinishButton), Qt::LeftButton);
    const QString written = folder.path("out/census-prj.json");
    QVERIFY(QFile::exists(written));

    QTest::mouseClick(wizard->button(QWizard::CancelButton), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(wizard.isNull() || !wizard->isVisible());
    // The dictionary is loaded although the wizard was cancelled, since closing it hands the
    // dictionary over. The project itself is checked after it is opened from the list.
    QVERIFY(TfrmProject::isDictionaryLoaded());

    QCOMPARE(recentProjectTips(window).value(0), QDir::toNativeSeparators(written));
    // Reading the tips above emitted aboutToShow, so the first action is the entry just compared
    // with the written file.
    window.recentProjectsMenu()->actions().first()->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(TfrmProject::isProjectLoaded());
    // The paths may differ in form, so both sides are cleaned before they are compared.
    QCOMPARE(QDir::cleanPath(TfrmProject::projectFile()), QDir::cleanPath(written));
    QCOMPARE(QDir::cleanPath(TfrmProject::dictionaryPath()), QDir::cleanPath(census));
    window.mdiArea()->closeAllSubWindows();
    TfrmProject::clear();
  }

 private:
  // The tool tips of the Project page's recent-project menu as the user opens it.
  static QStringList recentProjectTips(MainWindow& window) {
    // The menu is never really opened. Emitting the signal by hand lets whatever is connected to
    // it bring the entries up to date before they are read.
    emit window.recentProjectsMenu()->aboutToShow();
    QStringList tips;
    for (QAction* entry : window.recentProjectsMenu()->actions()) tips << entry->toolTip();
    return tips;
  }
};

VORX_GUI_TEST_MAIN(ProjectPageTest)
#include "project_page_test.moc"
