// The program window's documents, titles, actions and remembered settings: new, open, save and
// save as through the prompter, the tool bar's order and tool tips, shortcuts that each fire,
// action states after a tab change, the window's size and bars kept across windows, the
// remembered program folder, the main window's two program choosers, the display settings taken
// at show time, the editor preferences written at close, the hidden menus, the action icons and
// the language label, and the window's texts in the shipped translations.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <QtTest/QtTest>

#include "app_settings.h"
#include "editor.h"
#include "filedialog/vortab_file_dialog.h"
#include "files/util_file.h"
#include "gui_test_main.h"
#include "process_program_spc.h"
#include "preferences.h"
#include "program_fixture.h"
#include "qcode_editor.h"
#include "qsyntax_style.h"
#include "qtabbed_editor.h"
#include "settings/json_settings_store.h"
#include "tabbed_editor.h"
#include "text/path_string.h"
#include "tfrm_project.h"
#include "vortabx_selector_file.h"

using namespace vortest::gui;

// Each test builds its own ProcessProgramSPC, but the slots share one temporary folder, the
// application settings, the Preferences singleton and the prompter. A setting stored by one test
// is therefore still there for the next, and tests that depend on a setting put it in place first
// or restore it afterwards.
class ProgramWindowDocumentsTest : public QObject {
  Q_OBJECT

  QTemporaryDir work;

 private slots:
  // The folder is checked before openCensus, which makes it the current directory of the whole
  // process.
  void initTestCase() {
    startProgramTests();
    QVERIFY(work.isValid());
    openCensus(censusDatabase(), work.path());
  }
  void init() { prompter().reset(); }
  // Fails a test whose queued answers were not all used. This catches a dialog that was expected
  // but did not appear, even when the test itself makes no check for it.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  // Setting the text marks the document as modified, which shows as " *" on the tab and as
  // "[Unsaved]" in the window title. The second new document gets the number 1, because the plain
  // name is taken by the first tab.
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
    // Both modified flags are cleared so that no tab counts as unsaved when the window goes out of
    // scope.
    window.tabs()->editorAt(1)->document()->setModified(false);
    window.tabs()->editorAt(0)->document()->setModified(false);
  }

  // A path too long for the window's width is shortened in its title, the file name kept whole;
  // the tab's tool tip keeps the whole path.
  void aLongPathIsShortenedInTheTitle() {
    QString folder = work.path();
    // Three nested folder names are appended to the temporary path, which makes it too long for
    // the title of a window about 500 pixels wide.
    for (const char* part : {"census-programs-of-the-province", "second-quarter-of-the-year", "revised-runs"})
      folder += QLatin1Char('/') + QLatin1String(part);
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/long.spc";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("FREQ PERSON.AGE\n");
    file.close();
    ProcessProgramSPC window(nullptr, QString());
    window.resize(500, 400);
    // Answers are queued before the action is triggered, since the dialog is asked for and
    // answered inside the trigger call.
    prompter().answer(path);
    window.findChild<QAction*>("actionOpen")->trigger();
    const QString native = QDir::toNativeSeparators(path);
    // The expected title is computed from the window's actual width, so it also holds if the
    // layout's minimum size makes the window wider than requested. At a width of 500 the second
    // argument is 365.
    const QString shortened = vorxtext::getBetterPathString(native, window.width() - 135, 10);
    // Guards the comparison below: if the path fitted unshortened, the title check would pass
    // without showing that anything is cut. It also makes sure the cut spares the file name at the
    // end.
    QVERIFY2(shortened.length() < native.length() && shortened.endsWith("long.spc"), qPrintable(shortened));
    QCOMPARE(window.windowTitle(), shortened + " - VorX");
    QCOMPARE(window.tabs()->tabToolTip(0), native);
  }

  // Runs through three saves of one document. The first has no file and asks for one, the second
  // writes to that file without asking, and the third asks again because saveDocument(true) means
  // Save As.
  void saveAsksOnlyWithoutAFileAndSaveAsAlways() {
    ProcessProgramSPC window(nullptr, QString());
    window.setProgramText("FREQ PERSON.AGE");
    const QString first = work.filePath("first.spc");
    prompter().answer(first, [](const RecordedPrompt& p) {
      QCOMPARE(p.kind, QString("saveFileName"));
      QCOMPARE(p.title, QString("Save"));
    });
    QVERIFY(window.saveDocument(false));
    QCOMPARE(window.windowTitle(), vorxtext::getBetterPathString(first, window.width() - 135, 10) + " - VorX");
    QCOMPARE(window.tabs()->tabText(0), QString("first.spc"));
    window.setProgramText("FREQ PERSON.WORKER");
    // No answer is queued for this save, because the document already has first.spc as its file.
    // Reading the file back shows that the new text replaced the old one.
    QVERIFY(window.saveDocument(false));
    QFile saved(first);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("FREQ PERSON.WORKER"));
    // A cancelled Save As changes nothing.
    window.setProgramText("FREQ PERSON.INCOME");
    // A null string stands for a cancelled dialog. saveDocument then returns false, and the
    // document keeps both its path and its modified flag.
    prompter().answer(QString(), [](const RecordedPrompt& p) { QCOMPARE(p.title, QString("Save As")); });
    QVERIFY(!window.saveDocument(true));
    QCOMPARE(window.editor()->filePathName(), first);
    QVERIFY(window.editor()->document()->isModified());
    window.editor()->document()->setModified(false);
  }

  // Programs are read as UTF-8 (without its byte-order mark) or, when their bytes are no UTF-8,
  // as Windows-1252; saving writes the same characters in UTF-8, so none is lost.
  void openReadsEveryEncodingAndSaveKeepsTheCharacters_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("throughTheChooser");
    // The bytes E9, F3 and F1 are single Windows-1252 letters. E9 followed by a blank is not valid
    // UTF-8, which forces the fallback. The letter after \xf1 is spelled \x65 because a plain "e"
    // would be read as a further hex digit of the escape. This row also ends in CR LF, unlike the
    // UTF-8 ones.
    const QByteArray latin = "DEFINE PERSON.J AS PERSON.NAME == \"Jos\xe9 Ord\xf3\xf1\x65z\" TYPE BOOL\r\n";
    const QByteArray utf8 = "DEFINE PERSON.J AS PERSON.NAME == \"Jos\xc3\xa9 Ord\xc3\xb3\xc3\xb1\x65z\" TYPE BOOL\n";
    QTest::newRow("Windows-1252, opened") << latin << true;
    QTest::newRow("Windows-1252, a recent file") << latin << false;
    QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBF") + utf8 << true;
    QTest::newRow("UTF-8") << utf8 << false;
  }
  // Sends the same bytes through either the Open dialog or openFile, so both routes have to decode
  // alike. All rows share one expected text, whatever their encoding, byte-order mark or line
  // ending.
  void openReadsEveryEncodingAndSaveKeepsTheCharacters() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, throughTheChooser);
    const QString path = work.filePath("encoded.spc");
    QFile file(path);
    // Truncate matters because the rows reuse one file name, and the previous row's saved text is
    // still in it.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    ProcessProgramSPC window(nullptr, QString());
    if (throughTheChooser) {
      prompter().answer(path);
      window.on_openCommandSet();
    } else {
      QVERIFY(window.openFile(path));
    }
    const QString text = QString::fromUtf8("DEFINE PERSON.J AS PERSON.NAME == \"Jos\u00e9 Ord\u00f3\u00f1\x65z\" TYPE BOOL\n");
    QCOMPARE(window.editor()->toPlainText(), text);
    QVERIFY(window.saveDocument(false));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compares raw bytes, so the normalised form is fixed exactly. In the Windows-1252 rows the
    // single byte E9 comes back as C3 A9 and CR LF as LF; in the byte-order mark row the three
    // leading bytes are gone.
    QCOMPARE(file.readAll(), text.toUtf8());
    file.close();
  }

  // The first open fills the untouched untitled tab, so the count stays at 1. The second finds a
  // tab that already holds a file and adds another at index 1, even though the path is the same
  // one.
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
    // Separators are recorded as "|", so the comparison covers the grouping of the buttons as well
    // as their order.
    for (QAction* action : window.toolBar()->actions()) names << (action->isSeparator() ? "|" : action->objectName());
    QCOMPARE(names, QStringList({"actionNew", "actionOpen", "actionSave", "actionSave_As", "actionPrint", "|",
                                 "actionUndo", "actionRedo", "actionCopy", "actionCut", "actionPaste", "actionFind",
                                 "|", "actionCompile", "actionRun", "|", "actionGoTo", "actionSyntaxClue"}));
    QCOMPARE(window.findChild<QAction*>("actionNew")->toolTip(), QString("New (Ctrl+N)"));
    QCOMPARE(window.findChild<QAction*>("actionSyntaxClue")->toolTip(),
             QString("Show the available commands syntax (F8)"));
  }

  // Both icon states of every tool-bar action are drawn into the resources.
  void theToolBarActionsHaveTheirIcons() {
    ProcessProgramSPC window(nullptr, QString());
    // "off" and "on" name the pictures for the two icon states. An empty "on" marks an action with
    // a single picture, for which the second half of the loop is skipped.
    const struct {
      const char* action;
      QString off;
      QString on;
    } cases[] = {{"actionNew", "new.png", "new.bmp"},
                 {"actionOpen", "folder.png", "folder.bmp"},
                 {"actionSave", "48px-Project-save.png", "save.bmp"},
                 {"actionSave_As", "48px-Project-save_as.png", "save-as.bmp"},
                 {"actionPrint", "printer.png", "printer.bmp"},
                 {"actionUndo", "48px-Undo.png", "undo.bmp"},
                 {"actionRedo", "48px-Redo.png", "redo.bmp"},
                 {"actionCut", "48px-Cut.png", "cut.bmp"},
                 {"actionCopy", "48px-Copy.png", "copy.bmp"},
                 {"actionPaste", "48px-Paste.png", "paste.bmp"},
                 {"actionFind", "48px-Node-Information.png", "search.bmp"},
                 {"actionSyntaxClue", "48px-ShowCmds.png", {}},
                 {"actionGoTo", "48px-InclinedArrow.png", {}},
                 {"actionCompile", "compile.png", {}},
                 {"actionRun", "run.png", {}}};
    for (const auto& c : cases) {
      const QIcon icon = window.findChild<QAction*>(c.action)->icon();
      // The resource is looked up apart from the action's icon, so a failure tells a missing
      // picture from an action that has no usable icon.
      QVERIFY2(QFile::exists(":/icons/res/icons/" + c.off), qPrintable(c.off));
      QVERIFY2(!icon.pixmap(16, QIcon::Normal, QIcon::Off).isNull(), c.action);
      if (!c.on.isEmpty()) {
        QVERIFY2(QFile::exists(":/icons/res/icons/" + c.on), qPrintable(c.on));
        // availableSizes lists just the pictures registered for the On state. Asking for a pixmap
        // instead would prove nothing, because QIcon falls back to the Off picture when there is
        // no On one.
        QVERIFY2(!icon.availableSizes(QIcon::Normal, QIcon::On).isEmpty(), c.action);
      }
    }
    // Goes over the bar itself and not the table above, so an action added to the bar later must
    // also have an icon.
    for (QAction* action : window.toolBar()->actions())
      QVERIFY2(action->isSeparator() || !action->icon().isNull(), qPrintable(action->objectName()));
  }

  void theMenusAreBuiltAndHidden() {
    ProcessProgramSPC window(nullptr, QString());
    // The window has to be on screen before the menu bar is checked. Children of a window that was
    // not shown report isVisible() as false anyway, and the check would pass for the wrong reason.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.menuBar()->isVisible());
    // Lists a menu's entries in order. A submenu is recorded under the object name of its menu, as
    // with "menuLanguage" in the Format menu, and a separator as "|".
    auto entries = [&window](const char* menu) {
      QStringList names;
      for (QAction* action : window.findChild<QMenu*>(menu)->actions())
        names << (action->isSeparator() ? QString("|") : action->menu() ? action->menu()->objectName()
                                                                           : action->objectName());
      return names;
    };
    QCOMPARE(entries("menuFile"), QStringList({"actionNew", "actionOpen", "actionSave", "actionSave_As", "|",
                                               "actionPrint", "|", "actionExit"}));
    QCOMPARE(entries("menuEdit"),
             QStringList({"actionUndo", "actionRedo", "|", "actionCut", "actionCopy", "actionPaste", "|",
                          "actionFind", "actionReplace", "actionGo_To", "|", "actionSelect_All",
                          "actionTime_Date"}));
    QCOMPARE(entries("menuFormat"),
             QStringList({"actionFont", "menuLanguage", "actionAuto_Indent", "actionWord_Wrap"}));
    QCOMPARE(entries("menuView"), QStringList({"actionStatus_Bar", "actionTool_Bar"}));
    QStringList bar;
    for (QAction* action : window.menuBar()->actions()) bar << action->text();
    QCOMPARE(bar, QStringList({"File", "Edit", "Format", "View"}));
    QCOMPARE(window.languageStatus()->text(), QString("Language: Vorx"));
    QVERIFY(window.languageStatus()->isVisible());
    window.close();
  }

  void informUserShowsAnInformationBox() {
    ProcessProgramSPC window(nullptr, QString());
    // The checks run inside the callback while informUser is asking, and cleanup() fails the test
    // if the box never came up.
    prompter().answer(QMessageBox::Ok, [](const RecordedPrompt& p) {
      QCOMPARE(p.kind, QString("message"));
      QCOMPARE(p.icon, QMessageBox::Information);
      QCOMPARE(p.title, QString("Find"));
      QCOMPARE(p.text, QString("No more matches"));
    });
    window.informUser("Find", "No more matches");
  }

  // The catalogues carry the windows' contexts and their runner's; the Spanish sources read in English.
  void theWindowsTextsAreTranslated() {
    const struct {
      const char* language;
      const char* context;
      const char* source;
      QString translation;
    } cases[] = {{"Process_es", "ProcessProgramSPC", "Untitled document", "Documento sin título"},
                 {"Process_es", "ProcessProgramSPC", "Cannot open file %1:\n%2.", "No se puede abrir el archivo %1:\n%2."},
                 {"Process_es", "ProgramRun", "Execution Finished", "Ejecución terminada"},
                 {"Process_es", "ProcessExecuter", "Program code is empty", "El código del programa está vacío"},
                 {"Process_en", "ProcessProgramSPC", "Cancelar", "Cancel"},
                 {"Process_fr", "ProcessProgramSPC", "Save As", "Enregistrer sous"},
                 {"Process_pt", "ProgramRun", "Processing", "Processando"}};
    for (const auto& c : cases) {
      // Each case loads its catalogue into a local translator that is not installed in the
      // application, so the other tests go on seeing the untranslated texts. A source text missing
      // from the catalogue gives an empty result and fails the comparison.
      QTranslator translator;
      QVERIFY2(translator.load(QString(":/i18n/") + c.language), c.language);
      QCOMPARE(translator.translate(c.context, c.source), c.translation);
    }
  }

  // Qt treats a key sequence shared by two active actions as ambiguous and triggers neither, so
  // one duplicate would disable both.
  void everyShortcutBelongsToOneAction() {
    ProcessProgramSPC window(nullptr, QString());
    QSet<QString> seen;
    for (QAction* action : window.actions()) {
      // Without this skip, two actions with no shortcut would count as a duplicate of the empty
      // string.
      if (action->shortcut().isEmpty()) continue;
      const QString keys = action->shortcut().toString();
      QVERIFY2(!seen.contains(keys), qPrintable(keys + " twice"));
      seen << keys;
    }
    // Three known shortcuts are required as well, because the loop alone would pass on a window
    // without any.
    QVERIFY(seen.contains("F5") && seen.contains("Ctrl+G") && seen.contains("F9"));
  }

  void actionStatesFollowTheCurrentEditor() {
    ProcessProgramSPC window(nullptr, QString());
    // insertPlainText puts the edit on the undo stack, whereas setPlainText would clear the undo
    // history and leave nothing for actionUndo to offer.
    window.editor()->insertPlainText("abc");
    window.editor()->selectAll();
    QVERIFY(window.findChild<QAction*>("actionCopy")->isEnabled());
    window.on_newCommandSet();
    QVERIFY(!window.findChild<QAction*>("actionCopy")->isEnabled());
    QVERIFY(!window.findChild<QAction*>("actionCut")->isEnabled());
    QVERIFY(!window.findChild<QAction*>("actionUndo")->isEnabled());
    // Going back to the first tab must bring its states back without any edit or new selection
    // there, so they have to be read from the editor when the tab changes.
    window.tabs()->setCurrentIndex(0);
    QVERIFY(window.findChild<QAction*>("actionCopy")->isEnabled());
    QVERIFY(window.findChild<QAction*>("actionUndo")->isEnabled());
    window.tabs()->editorAt(0)->document()->setModified(false);
  }

  // The same action toggles the console: index 0 to 1 on the first call, and back to 0 on the
  // second.
  void findSwitchesTheConsoleBetweenItsTabs() {
    ProcessProgramSPC window(nullptr, QString());
    auto* console = window.findChild<QTabWidget*>("tabConsole");
    QCOMPARE(console->currentIndex(), 0);
    window.on_actionFind_triggered();
    QCOMPARE(console->currentIndex(), 1);
    window.on_actionFind_triggered();
    QCOMPARE(console->currentIndex(), 0);
  }

  // The first window lives in an inner scope, so it is closed and destroyed before the second is
  // created. Only the stored settings can carry the 640 by 380 size and the hidden tool bar
  // across. The status bar was not touched and must stay visible.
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

  // Closed on a monitor larger than this screen, at its far corner: the next window opens whole
  // inside the work area, as large as that allows.
  void aWindowKeptOnALargerScreenOpensInsideThisOne() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    {
      ProcessProgramSPC window(nullptr, QString());
      window.resize(area.width() + 900, area.height() + 500);
      // On a work area of 1920 by 1080 starting at 0,0 this gives a window of 2820 by 1580 whose
      // corner is at 2319,1279, so both its size and its position are unusable as stored.
      window.move(area.right() + 400, area.bottom() + 200);
      QVERIFY(window.close());
    }
    ProcessProgramSPC next(nullptr, QString());
    next.show();
    QVERIFY(QTest::qWaitForWindowExposed(&next));
    // Polls instead of checking once, because the window manager may add the frame or move the
    // window after it is first exposed.
    QTRY_VERIFY2(area.contains(next.frameGeometry()), qPrintable(QString("%1,%2 %3x%4")
                                                                     .arg(next.frameGeometry().x())
                                                                     .arg(next.frameGeometry().y())
                                                                     .arg(next.frameGeometry().width())
                                                                     .arg(next.frameGeometry().height())));
    // Keeps a tiny window from passing, which would also lie inside the work area.
    QVERIFY(next.width() > area.width() / 2);
    QVERIFY(next.close());
  }

  // Preferences changed while a window is hidden reach its editor when it is shown again; an index
  // past the scheme list falls back to the first scheme.
  void showingTheWindowAppliesTheSchemeAndGutter() {
    // Scheme 0 without a gutter is the starting point. It is set before the window exists, so that
    // plainMargin is measured without a gutter.
    appSettings().setSetting("editorColorScheme", 0);
    appSettings().setSetting("gutter", false);
    ProcessProgramSPC window(nullptr, QString());
    // The scheme list comes from the editor inside the hidden QTabbedEditor. Stored indexes are
    // resolved against that list, and the visible editor must end up with the scheme of the same
    // name.
    QCodeEditor* schemes = window.findChild<QTabbedEditor*>("qtabWidget")->currentEditor();
    QVERIFY(!window.findChild<QTabbedEditor*>("qtabWidget")->isVisibleTo(&window));
    QVERIFY(schemes->schemeList().size() > 1);
    // A gutter takes its room from the viewport's left margin, so a viewport starting further
    // right than this value means that the gutter is shown.
    const int plainMargin = window.editor()->viewport()->geometry().left();
    const struct {
      int stored;
      int applied;
      bool gutter;
    } cases[] = {{1, 1, true}, {999, 0, false}, {-2, 0, true}};
    for (const auto& c : cases) {
      appSettings().setSetting("editorColorScheme", c.stored);
      appSettings().setSetting("gutter", c.gutter);
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      QCOMPARE(window.editor()->colorScheme()->schemeName(), schemes->schemeAt(c.applied)->schemeName());
      // The message list takes the editor's background colour, so the two stay alike after a
      // change of scheme.
      QCOMPARE(window.messageList()->palette().color(QPalette::Base),
               window.editor()->palette().color(QPalette::Base));
      QCOMPARE(window.editor()->viewport()->geometry().left() > plainMargin, c.gutter);
      // Hiding makes the next show() a real one; calling it on a visible window would not send
      // another show event.
      window.hide();
    }
    // Puts the shared settings back for the tests that follow.
    appSettings().setSetting("editorColorScheme", 0);
    appSettings().setSetting("gutter", false);
  }

  void closingWritesTheEditorPreferences() {
    {
      ProcessProgramSPC window(nullptr, QString());
      window.setToolBarVisible(true);
      window.setStatusBarVisible(false);
      window.resize(700, 300);
      QVERIFY(window.close());
    }
    Preferences* preferences = Preferences::instance();
    // The pair holds the height first, so a window resized to 700 by 300 reads as 300, 700.
    QCOMPARE(preferences->getEditorSize(), qMakePair(300, 700));
    QVERIFY(preferences->editorToolbar());
    QVERIFY(!preferences->editorStatusbar());
    JsonSettingsStore json;
    // Each fallback is the opposite of the expected value, so a key that was not written fails the
    // check instead of passing by default.
    QCOMPARE(json.objectValue("toolbar", "cmdEditor", false).toBool(), true);
    QCOMPARE(json.objectValue("statusbar", "cmdEditor", true).toBool(), false);
    // Closing one more window with its status bar visible stores that state again, so later
    // windows do not start without it.
    ProcessProgramSPC next(nullptr, QString());
    next.setStatusBarVisible(true);
    QVERIFY(next.close());
  }

  // Open starts where the last chosen program was (the Documents folder at first) and remembers
  // the chosen file, even one it cannot read; opening a given file remembers its folder.
  void openRemembersTheProgramFolder() {
    // Follows one setting through four steps: a file that opens, a file that does not exist, a
    // cancelled dialog, and openFile with a given path. The dialog stores the full path of the
    // chosen file, while openFile stores just the folder.
    const QString path = work.filePath("remembered.spc");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("FREQ PERSON.AGE\n");
    file.close();
    // An empty setting stands for no program chosen yet, and the dialog then has to start in the
    // documents location.
    appSettings().setSetting("default_program_directory", QString());
    ProcessProgramSPC window(nullptr, QString());
    prompter().answer(path, [](const RecordedPrompt& p) {
      QCOMPARE(p.folder, appSettings().documentsLocation());
      QVERIFY(p.filters.contains("*.spc"));
    });
    window.on_openCommandSet();
    QCOMPARE(appSettings().getSetting("default_program_directory").toString(), path);
    const QString missing = work.filePath("missing.spc");
    prompter().answer(missing, [path](const RecordedPrompt& p) { QCOMPARE(p.folder, path); });
    // Two answers are queued for one open: the first chooses the missing file, the second closes
    // the warning about it. The path is remembered all the same.
    prompter().answer(QMessageBox::Ok, [](const RecordedPrompt& p) { QCOMPARE(p.title, QString("Warning")); });
    window.on_openCommandSet();
    QCOMPARE(appSettings().getSetting("default_program_directory").toString(), missing);
    // A cancelled choice leaves the remembered path alone.
    prompter().answer(QString());
    window.on_openCommandSet();
    QCOMPARE(appSettings().getSetting("default_program_directory").toString(), missing);
    QDir(work.path()).mkpath("sub");
    const QString inSub = work.filePath("sub/given.spc");
    QVERIFY(QFile::copy(path, inSub));
    QVERIFY(window.openFile(inSub));
    QCOMPARE(appSettings().getSetting("default_program_directory").toString(), work.filePath("sub"));
  }

  void theProgramDialogStartsInTheFolderOrItsParent() {
    const QString folder = work.filePath("programs");
    // With "inFolder" the dialog starts in the given folder, otherwise one level up: "programs"
    // inside the work folder gives the work folder itself. The last case cancels.
    const struct {
      bool inFolder;
      QString answer;
      QString start;
    } cases[] = {{true, work.filePath("programs/a.spc"), folder},
                 {false, work.filePath("b.spc"), work.path()},
                 {true, QString(), folder}};
    for (const auto& c : cases) {
      prompter().answer(c.answer, [&c](const RecordedPrompt& p) {
        QCOMPARE(p.kind, QString("openFileName"));
        QCOMPARE(p.title, QString("Open Program "));
        QCOMPARE(p.folder, c.start);
        QCOMPARE(p.filters, fileFilter("VorX Command Set (*.spc)"));
      });
      const auto dialog = ProcessProgramSPC::openProgramDialog(folder, c.inFolder);
      QCOMPARE(dialog->getFilePath(), c.answer);
      // QString compares null and empty as equal, so null is checked on its own to keep a
      // cancelled dialog distinct from an empty path.
      QCOMPARE(dialog->getFilePath().isNull(), c.answer.isNull());
    }
  }

  // Only a project narrows the chooser's outside look-up to programs.
  void theSelectorFiltersProgramsOnlyInAProject() {
    // The kind of opened file is state shared through TfrmProject, so it is saved here and
    // restored at the end.
    const int opened = TfrmProject::openedFileKind();
    const struct {
      // Kinds 0 and 3 offer the *.spc filter, and kinds 1 and 2 offer the *.json one.
      int kind;
      QString filter;
    } cases[] = {{0, "VorX Command Set (*.spc);;All Files (*.*)"},
                 {3, "VorX Command Set (*.spc);;All Files (*.*)"},
                 {1, "VorX Selection Files (*.json);;All Files (*.*)"},
                 {2, "VorX Selection Files (*.json);;All Files (*.*)"}};
    for (const auto& c : cases) {
      TfrmProject::setOpenedFileKind(c.kind);
      // A QPointer turns null when its object is destroyed, which lets the end of the loop check
      // that closing the chooser also deletes it.
      QPointer<VortabxSelectorFile> chooser = ProcessProgramSPC::programSelectorDialog("Programs");
      QVERIFY(chooser->isVisible());
      prompter().answer(QString(), [&c](const RecordedPrompt& p) {
        QCOMPARE(p.filters, fileFilter(c.filter));
      });
      chooser->findChild<QPushButton*>("btnOutside")->click();
      chooser->close();
      // Deferred deletions wait for control to return to the event loop, which does not happen
      // inside a test slot, so they are delivered here by hand.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(chooser.isNull());
    }
    TfrmProject::setOpenedFileKind(opened);
  }
};

// The test class is declared in a source file, so the moc output has to be included below it for
// its meta-object to be built.
VORX_GUI_TEST_MAIN(ProgramWindowDocumentsTest)
#include "program_window_documents_test.moc"
