// The project windows behind the Project page: a switch from the tabs in the work area to the
// wizard, and the dictionary the finished wizard hands to the page.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include "gui_engine.h"
#include "gui_test_main.h"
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

class ProjectPageTest : public QObject {
  Q_OBJECT

 private slots:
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

  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  void tabsHandOverToTheWizardWhichHandsOverTheDictionary() {
    MainWindow window;
    auto* page = window.findChild<ProjectToolBar*>();
    QVERIFY(page != nullptr);
    QSignalSpy handedOver(page, &ProjectToolBar::dictionaryFile);
    QVERIFY(QMetaObject::invokeMethod(page, "newProject"));
    QCOMPARE(window.mdiArea()->subWindowList().size(), 1);
    auto* tabs = qobject_cast<ProjectWizardTabs*>(window.mdiArea()->subWindowList().first()->widget());
    QVERIFY(tabs != nullptr);
    const QString census = guiFixtureFolder() + "/census.vxdb";
    typeInto(tabs->panels().general, "txtName", "census");
    typeInto(tabs->panels().general, "txtDictLocation", census);

    press(tabs, "btnOk");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.mdiArea()->subWindowList().isEmpty());
    auto* wizard = window.findChild<ProjectCreationWizard*>();
    QVERIFY(wizard != nullptr);
    QCOMPARE(wizard->panels().general->data()->name, QString("census"));
    QVERIFY(wizard->model()->isModified());

    ScratchDir out;
    prompter().answer(QString::fromStdString(out.path()) + "/census.json");
    wizard->accept();
    QVERIFY(QFile::exists(QString::fromStdString(out.path()) + "/census-prj.json"));
    QVERIFY(wizard->close());
    QCOMPARE(handedOver.size(), 1);
    QCOMPARE(handedOver.first().first().toString(), census);
    window.mdiArea()->closeAllSubWindows();
    TfrmProject::clear();
  }
};

VORX_GUI_TEST_MAIN(ProjectPageTest)
#include "project_page_test.moc"
