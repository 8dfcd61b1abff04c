// The program window's documents, titles, actions and remembered settings: new, open, save and
// save as through the prompter, the tool bar's order and tool tips, shortcuts that each fire,
// action states after a tab change, and the window's size and bars kept across windows.

#include <QAction>
#include <QFile>
#include <QSet>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest/QtTest>

#include "app_settings.h"
#include "editor.h"
#include "gui_test_main.h"
#include "process_program_spc.h"
#include "program_fixture.h"
#include "tabbed_editor.h"

using namespace vortest::gui;

class ProgramWindowDocumentsTest : public QObject {
  Q_OBJECT

  QTemporaryDir work;

 private slots:
  void initTestCase() {
    startProgramTests();
    QVERIFY(work.isValid());
    openCensus(censusDatabase(), work.path());
  }
  void init() { prompter().reset(); }
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  void titlesFollowTheDocument() {
    ProcessProgramSPC window(nullptr, QString());
    QCOMPARE(window.tabs()->tabText(0), QString("Untitled document"));
    QCOMPARE(window.windowTitle(), QString("Untitled document - VorX"));
    window.setProgramText("FREQ PERSON.AGE");
    QCOMPARE(window.tabs()->tabText(0), QString("Untitled document *"));
    QCOMPARE(window.windowTitle(), QString("Untitled document [Unsaved] - VorX"));
    window.on_newCommandSet();
    QCOMPARE(window.tabs()->count(), 2);
    QCOMPARE(window.tabs()->tabText(1), QString("Untitled document 1"));
    window.tabs()->editorAt(1)->document()->setModified(false);
    window.tabs()->editorAt(0)->document()->setModified(false);
  }

  void saveAsksOnlyWithoutAFileAndSaveAsAlways() {
    ProcessProgramSPC window(nullptr, QString());
    window.setProgramText("FREQ PERSON.AGE");
    const QString first = work.filePath("first.spc");
    prompter().answer(first, [](const RecordedPrompt& p) {
      QCOMPARE(p.kind, QString("saveFileName"));
      QCOMPARE(p.title, QString("Save"));
    });
    QVERIFY(window.saveDocument(false));
    QCOMPARE(window.windowTitle(), first + " - VorX");
    QCOMPARE(window.tabs()->tabText(0), QString("first.spc"));
    window.setProgramText("FREQ PERSON.WORKER");
    QVERIFY(window.saveDocument(false));
    QFile saved(first);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("FREQ PERSON.WORKER"));
    // A cancelled Save As changes nothing.
    window.setProgramText("FREQ PERSON.INCOME");
    prompter().answer(QString(), [](const RecordedPrompt& p) { QCOMPARE(p.title, QString("Save As")); });
    QVERIFY(!window.saveDocument(true));
    QCOMPARE(window.editor()->filePathName(), first);
    QVERIFY(window.editor()->document()->isModified());
    window.editor()->document()->setModified(false);
  }

  void openReusesOnlyAnUntouchedUntitledTab() {
    const QString path = work.filePath("opened.spc");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("FREQ PERSON.AGE\n");
    file.close();
    ProcessProgramSPC window(nullptr, QString());
    prompter().answer(path);
    window.on_openCommandSet();
    QCOMPARE(window.tabs()->count(), 1);
    QCOMPARE(window.editor()->toPlainText(), QString("FREQ PERSON.AGE\n"));
    prompter().answer(path);
    window.on_openCommandSet();
    QCOMPARE(window.tabs()->count(), 2);
    QCOMPARE(window.tabs()->currentIndex(), 1);
    QCOMPARE(window.tabs()->tabText(1), QString("opened.spc"));
  }

  void theToolBarAndItsToolTips() {
    ProcessProgramSPC window(nullptr, QString());
    QStringList names;
    for (QAction* action : window.toolBar()->actions()) names << (action->isSeparator() ? "|" : action->objectName());
    QCOMPARE(names, QStringList({"actionNew", "actionOpen", "actionSave", "actionSave_As", "actionPrint", "|",
                                 "actionUndo", "actionRedo", "actionCopy", "actionCut", "actionPaste", "actionFind",
                                 "|", "actionCompile", "actionRun", "|", "actionGoTo", "actionSyntaxClue"}));
    QCOMPARE(window.findChild<QAction*>("actionNew")->toolTip(), QString("New (Ctrl+N)"));
    QCOMPARE(window.findChild<QAction*>("actionSyntaxClue")->toolTip(),
             QString("Show the available commands syntax (F8)"));
  }

  void everyShortcutBelongsToOneAction() {
    ProcessProgramSPC window(nullptr, QString());
    QSet<QString> seen;
    for (QAction* action : window.actions()) {
      if (action->shortcut().isEmpty()) continue;
      const QString keys = action->shortcut().toString();
      QVERIFY2(!seen.contains(keys), qPrintable(keys + " twice"));
      seen << keys;
    }
    QVERIFY(seen.contains("F5") && seen.contains("Ctrl+G") && seen.contains("F9"));
  }

  void actionStatesFollowTheCurrentEditor() {
    ProcessProgramSPC window(nullptr, QString());
    window.editor()->insertPlainText("abc");
    window.editor()->selectAll();
    QVERIFY(window.findChild<QAction*>("actionCopy")->isEnabled());
    window.on_newCommandSet();
    QVERIFY(!window.findChild<QAction*>("actionCopy")->isEnabled());
    QVERIFY(!window.findChild<QAction*>("actionCut")->isEnabled());
    QVERIFY(!window.findChild<QAction*>("actionUndo")->isEnabled());
    window.tabs()->setCurrentIndex(0);
    QVERIFY(window.findChild<QAction*>("actionCopy")->isEnabled());
    QVERIFY(window.findChild<QAction*>("actionUndo")->isEnabled());
    window.tabs()->editorAt(0)->document()->setModified(false);
  }

  void findSwitchesTheConsoleBetweenItsTabs() {
    ProcessProgramSPC window(nullptr, QString());
    auto* console = window.findChild<QTabWidget*>("tabConsole");
    QCOMPARE(console->currentIndex(), 0);
    window.on_actionFind_triggered();
    QCOMPARE(console->currentIndex(), 1);
    window.on_actionFind_triggered();
    QCOMPARE(console->currentIndex(), 0);
  }

  void theWindowsSizeAndBarsAreKept() {
    {
      ProcessProgramSPC window(nullptr, QString());
      QVERIFY(window.isStatusBarVisible() && window.isToolBarVisible());
      QVERIFY(window.findChild<QAction*>("actionStatus_Bar")->isChecked());
      window.findChild<QAction*>("actionTool_Bar")->trigger();
      QVERIFY(!window.isToolBarVisible());
      window.resize(640, 380);
      QVERIFY(window.close());
    }
    QCOMPARE(appSettings().getSetting("window_tool_bar").toBool(), false);
    ProcessProgramSPC next(nullptr, QString());
    QCOMPARE(next.size(), QSize(640, 380));
    QVERIFY(!next.isToolBarVisible());
    QVERIFY(!next.findChild<QAction*>("actionTool_Bar")->isChecked());
    QVERIFY(next.isStatusBarVisible());
  }
};

VORX_GUI_TEST_MAIN(ProgramWindowDocumentsTest)
#include "program_window_documents_test.moc"
