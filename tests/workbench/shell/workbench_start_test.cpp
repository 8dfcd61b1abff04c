// The first start with empty settings: the language question, the window as main shows it, the
// settings files it leaves, About and Help; then closing stops the engine. Later starts open the
// file named on the command line.
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTextBrowser>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest/QtTest>

#include "app_settings.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "help/documentation_window.h"
#include "language_manager.h"
#include "main_window.h"
#include "help_tool_bar.h"
#include "preferences.h"
#include "ribbon/tab_toolbar.h"
#include "settings/json_settings_store.h"
#include "settings_resources.h"
#include "shell_fixture.h"
#include "shell_resources.h"
#include "vorengine/config.h"
#include "vorengine/engine.h"
#include "workbench_settings.h"
#include "workbench_start.h"

using namespace vortest::gui;

namespace {

// Checks how the workbench starts, first inside the test and then as a separate program. The first
// test begins with no settings, answers the language question, looks at the window and the files
// written, and goes through About and Help before closing. It leaves settings that are past the
// first use, which the second test needs when it runs the program with several command lines. Help
// windows are found among the top-level widgets of the application.
QList<DocumentationWindow*> documentationWindows() {
  QList<DocumentationWindow*> found;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    // Hidden windows are found too, so the test asks for visibility separately, and a closed
    // window is found until it is really deleted.
    if (auto* window = qobject_cast<DocumentationWindow*>(widget)) found.append(window);
  }
  return found;
}

}  // namespace

class WorkbenchStartTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    vorxsettings::initResources();
    vorxshell::initResources();
    setWorkbenchIdentity();
    installWorkbenchSettings();
  }

  void firstStartShowsTheMaximisedWindow() {
    // The test only makes sense on a clean start: no settings file yet and no engine configured.
    // It must therefore run before the other test, and Qt Test runs the slots in the order they
    // are declared.
    QVERIFY(!QFile::exists(JsonSettingsStore::fileName()));
    QVERIFY(vor::config() == nullptr);
    // Queued before the start because the language question comes up inside startWorkbench.
    prompter().answer(QString("English"), [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.kind, QString("item"));
      QCOMPARE(prompt.title, QString("Select Language"));
    });
    WorkbenchSession session;
    startWorkbench(session);
    QCOMPARE(prompter().answersLeft(), 0);
    MainWindow* window = session.window.get();
    QVERIFY(vor::config() != nullptr);
    QCOMPARE(MainWindow::instance(), window);
    QVERIFY(window->isVisible());
    QVERIFY(window->windowState() & Qt::WindowMaximized);
    // The title ends in eight hexadecimal digits, which the About text below must repeat.
    QVERIFY(QRegularExpression("^VorXProcess [0-9a-f]{8}$").match(window->windowTitle()).hasMatch());
    QCOMPARE(window->interfaceLanguage(), QString("Process_en"));
    // The title set by the start gives the last two pages their spaced titles.
    QCOMPARE(window->ribbon()->pageTitle(6), QString(" Window "));
    QCOMPARE(window->ribbon()->pageTitle(7), QString(" Help "));

    QVERIFY(QFile::exists(JsonSettingsStore::fileName()));
    QString xmlFile = JsonSettingsStore::fileName();
    // Only the ending is replaced, so a folder name containing "json" is left alone: settings.json
    // would give settings.xml in the same folder.
    xmlFile.replace(QRegularExpression("json$"), "xml");
    QVERIFY(QFile::exists(xmlFile));
    QVERIFY(QFile::exists(QSettings().fileName()));
    QCOMPARE(appSettings().getSetting("default_directory").toString(), Preferences::documentsFolder());
    QVERIFY(!Preferences::instance()->isFirstTimeUse());

    prompter().reset();
    prompter().answer(QMessageBox::Ok, [window](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.title, QString("Information"));
      // Cuts the 12 characters of "VorXProcess " off the window title, which leaves the eight
      // digits as the version.
      QCOMPARE(prompt.text, QString::fromStdString(vor::version()) + "\n\nVorXProcess version: " +
                                window->windowTitle().mid(QString("VorXProcess ").size()));
    });
    ribbonButton(*window, 7, "About")->defaultAction()->trigger();
    QCOMPARE(prompter().answersLeft(), 0);

    // Help shows the installed user guide in a window of the program, whatever the language; the
    // guide's link leads to the README beside it, and Back returns.
    const QString folder = vorxgui::documentationFolder();
    QVERIFY2(QFile::exists(folder + "/vorxprocess-guide.md"), qPrintable(folder));
    // English comes last, so the workbench is back in the language chosen at the start when the
    // loop ends.
    const QStringList languages = {"Process_es", "Process_fr", "Process_pt", "Process_en"};
    for (const QString& language : languages) {
      session.languageManager->setLanguage(language);
      prompter().reset();
      ribbonButton(*window, 7, "Help")->defaultAction()->trigger();
      QVERIFY(prompter().prompts().isEmpty());
      const QList<DocumentationWindow*> shown = documentationWindows();
      // Exactly one window after each press: asking for Help again does not pile up windows.
      QCOMPARE(shown.size(), 1);
      QVERIFY(shown.first()->isVisible());
      QCOMPARE(shown.first()->currentFile(), folder + "/vorxprocess-guide.md");
      QVERIFY(shown.first()->browser()->toPlainText().startsWith("VorX Process: user guide"));
    }
    DocumentationWindow* help = documentationWindows().first();
    // Emits the browser's own signal in place of a click on the link. The relative address is
    // resolved against the folder of the page being shown.
    emit help->browser()->anchorClicked(QUrl("README.md"));
    QCOMPARE(help->currentFile(), folder + "/README.md");
    QVERIFY(help->browser()->toPlainText().contains("The desktop programs"));
    auto* back = help->findChild<QPushButton*>("documentationBack");
    QVERIFY(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(help->currentFile(), folder + "/vorxprocess-guide.md");
    QVERIFY(help->close());
    // The closed window is deleted through a deferred event. No event loop is running here to
    // deliver it, so it is sent by hand; otherwise the window would still be found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(documentationWindows().isEmpty());

    QVERIFY(window->close());
    // Closing the main window also shuts the engine down, which takes its configuration away.
    QVERIFY(vor::config() == nullptr);
  }

  // Past the first start, the program opens the file its command line names as the Dictionary
  // page's Open does and, asked to, quits: 0 once open, 1 for arguments it does not take.
  void theProgramOpensTheFileItIsGiven_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    const QString database = guiFixtureFolder() + "/census.vxdb";
    QTest::newRow("a database") << QStringList{"--quit-after-start", database} << 0;
    QTest::newRow("no file") << QStringList{"--quit-after-start"} << 0;
    // At most one file is taken: a second one is refused even when it names the same database.
    QTest::newRow("two files") << QStringList{"--quit-after-start", database, database} << 1;
    QTest::newRow("an unknown option") << QStringList{"--quit-after-start", "--no-such-option"} << 1;
  }

  void theProgramOpensTheFileItIsGiven() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    // A first use would bring up the language question in the started program, where no answer is
    // queued for it.
    QVERIFY(!Preferences::instance()->isFirstTimeUse());
    QProcess program;
    program.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    program.start(QCoreApplication::applicationDirPath() + "/VorXProcess", arguments);
    // Waits up to 60 seconds, so a program that does not quit by itself fails the test here.
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // Used in place of QCOMPARE so that a wrong exit code is reported with what the program wrote
    // to its error output.
    QVERIFY2(program.exitCode() == status, program.readAllStandardError().constData());
  }
};

VORX_GUI_TEST_MAIN(WorkbenchStartTest)
#include "workbench_start_test.moc"
