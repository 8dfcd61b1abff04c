// The finish page inside the running tool: Run saves pending project changes through the main
// window before the engine reads the project file, and the consistency command runs the check the
// run makes first.

#include <QtTest/QtTest>

#include "admin_creation_fixture.h"
#include "admin_resources.h"
#include "admin_settings.h"
#include "admin_start.h"
#include "admin_started_window.h"
#include "gui_test_main.h"
#include "main_window.h"
#include "report_create_bdd.h"
#include "run_create_finish_page.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"

using namespace vortest::creation;
using vortest::gui::prompter;

class AdminCreationMainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    window_ = startAdminInEnglish();
  }
  void cleanupTestCase() { window_.reset(); }
  void init() { prompter().reset(); }
  void cleanup() {
    releaseCreationState();
    QCOMPARE(prompter().answersLeft(), 0);
  }

  void runSavesPendingChangesBeforeTheEngineReadsTheProject() {
    ScratchDir scratch;
    installCreationProject(scratch);
    // What is on disk is no project: only the save the run asks for makes one again.
    scratch.write("project.json", "{}");
    AdminGlobals::setFlagSaveDictionary(true);
    RunCreateFinishPage page;
    prompter().answer(QString());
    emit page.callRunShema();
    QCOMPARE(vortest::gui::shownMessages(), QStringList());
    QVERIFY(!AdminGlobals::getFlagSaveDictionary());
    QVERIFY(page.lastReport() != nullptr);
    delete page.lastReport();
    QVERIFY(vor::readDictionary(scratch.path("out/mini.vxdb"), nullptr, true) != nullptr);
  }

  void theConsistencyCommandConfirmsASoundProject() {
    ScratchDir scratch;
    installCreationProject(scratch);
    prompter().answer(QMessageBox::Ok);
    window_->runConsistency();
    QCOMPARE(vortest::gui::shownMessages(), QStringList{"Successful validation"});
    AdminGlobals::getConfigCreation()->getDataBase()->setFolder(qpath(scratch, "gone"));
    prompter().answer(QMessageBox::Ok);
    window_->runConsistency();
    QCOMPARE(prompter().prompts().size(), 1);
    QCOMPARE(prompter().prompts()[0].text, QString("Validation errors"));
  }

 private:
  std::unique_ptr<MainWindow> window_;
};

VORX_GUI_TEST_MAIN(AdminCreationMainWindowTest)
#include "admin_creation_main_window_test.moc"
