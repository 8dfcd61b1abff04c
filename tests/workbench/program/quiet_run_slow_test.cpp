// A session as a user has it, started the way the program's main starts it: the first start,
// the generated census opened, the demonstration program run, the window closed. Nothing of it
// may reach the standard error stream: the diagnostics stay off unless asked for, and the
// toolkit has nothing to warn about.
#include <QDir>
#include <QFile>
#include <QtTest/QtTest>

#include "diagnostics.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "language_manager.h"
#include "main_window.h"
#include "process_program_spc.h"
#include "settings_resources.h"
#include "shell_resources.h"
#include "workbench_settings.h"
#include "workbench_start.h"

using namespace vortest::gui;

class QuietRunTest : public QObject {
  Q_OBJECT

 private slots:
  void aWholeSessionWritesNothingToStandardError() {
    const QString census = guiGeneratedCensus(2000);
    QVERIFY(!census.isEmpty());
    QFile demo(QStringLiteral(VOR_SOURCE_DIR "/scripts/demo.spc"));
    QVERIFY(demo.open(QIODevice::ReadOnly));
    const QString program = QString::fromUtf8(demo.readAll());

    StandardErrorCapture capture(privateFolder() + "/stderr.txt");
    vorxsettings::initResources();
    vorxshell::initResources();
    setWorkbenchIdentity();
    installWorkbenchSettings();
    prompter().answer(QString("English"));
    {
      WorkbenchSession session;
      startWorkbench(session);
      MainWindow* window = session.window.get();
      QVERIFY(window->openFile(census));
      QDir::setCurrent(QFileInfo(census).absolutePath());
      ProcessProgramSPC programWindow(window, QString());
      programWindow.setProgramText(program);
      programWindow.run();
      QCoreApplication::processEvents();
      QVERIFY(window->close());
    }
    const QByteArray written = capture.programText();
    QCOMPARE(prompter().answersLeft(), 0);
    QVERIFY2(written.isEmpty(), written.constData());
  }
};

VORX_GUI_TEST_MAIN(QuietRunTest)
#include "quiet_run_slow_test.moc"
