// A session as a user has it, started the way the program's main starts it: the first start, a
// project opened, checked and its database created, the window closed. Nothing of it may reach
// the standard error stream: the diagnostics stay off unless asked for, and the toolkit has
// nothing to warn about.

#include <QtTest/QtTest>

#include "admin_creation_fixture.h"
#include "admin_started_window.h"
#include "diagnostics.h"
#include "gui_test_main.h"
#include "main_window.h"
#include "report_create_bdd.h"
#include "run_create_finish_page.h"

using namespace vortest::creation;
using vortest::gui::prompter;

class AdminQuietRunTest : public QObject {
  Q_OBJECT

 private slots:
  void aWholeSessionWritesNothingToStandardError() {
    ScratchDir scratch;
    vortest::gui::StandardErrorCapture capture(vortest::gui::privateFolder() + "/stderr.txt");
    {
      std::unique_ptr<MainWindow> window = startAdminInEnglish();
      installCreationProject(scratch);
      prompter().answer(QMessageBox::Ok);
      window->runConsistency();
      QCOMPARE(vortest::gui::shownMessages(), QStringList{"Successful validation"});
      {
        RunCreateFinishPage page;
        emit page.callRunShema();
        QVERIFY(page.lastReport() != nullptr);
        delete page.lastReport();
      }
      releaseCreationState();
      window->close();
    }
    const QByteArray written = capture.programText();
    QCOMPARE(prompter().answersLeft(), 0);
    QVERIFY2(written.isEmpty(), written.constData());
  }
};

VORX_GUI_TEST_MAIN(AdminQuietRunTest)
#include "admin_quiet_run_test.moc"
