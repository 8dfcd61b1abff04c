// The editor's right-click menu as its window meets it: a new menu per click, its check marks from
// the window, each entry reaching the window or the editor.

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest/QtTest>

#include "editor.h"
#include "editor_context_menu.h"
#include "fake_owner.h"
#include "gui_test_main.h"

using vortest::gui::prompter;

namespace {

// Finds the menu among the application's top-level windows, since the editor does not hand it out.
// A closed menu can still exist until its deferred deletion runs, so hidden ones are skipped.
// Returns null when no menu is open.
EditorContextMenu* openMenu() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* menu = qobject_cast<EditorContextMenu*>(widget); menu != nullptr && menu->isVisible()) return menu;
  return nullptr;
}

// The entry at `path` ("Assist/TABLE ") of the menu.
QAction* entry(QMenu* menu, const QString& path) {
  // Takes the first part of the path, then calls itself on the sub-menu with the rest:
  // "Assist/TABLE " looks for "Assist" and then, inside it, for "TABLE ". Texts must match
  // exactly, including the trailing blank that some entries have. Every part except the last must
  // name an entry with a sub-menu, because its menu() is used without a check. A text that is not
  // found gives null.
  const QStringList parts = path.split('/');
  for (QAction* action : menu->actions()) {
    if (action->text() != parts.first()) continue;
    if (parts.size() == 1) return action;
    return entry(action->menu(), parts.mid(1).join('/'));
  }
  return nullptr;
}

}  // namespace

// The tests call slotCustomMenuRequested directly, pick up the open menu with openMenu(), and
// trigger entries found by entry(). FakeOwner stands in for the window and counts the requests it
// receives by method name. The menu is held in a QPointer, which turns null when the menu is
// deleted, so a test can tell a deleted menu from one that is merely closed.
class ProgramEditorMenuTest : public QObject {
  Q_OBJECT

 private slots:
  // Clears the recorded prompts before each test and row, since the tests below compare their
  // exact number.
  void init() { prompter().reset(); }

  // A failed check leaves its menu open; the next test must not find it.
  void cleanup() {
    while (EditorContextMenu* menu = openMenu()) menu->close();
    // Deferred deletions otherwise wait for the event loop to get back to them. Sending them here
    // removes the closed menus before the next test or row starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void menuShowsTheWindowsState() {
    // The owner is declared before the editor, so it is destroyed after it and the editor's
    // pointer to it stays valid throughout. Tool bar and console are switched off while the status
    // bar keeps its default, which gives the checks below both states to tell apart.
    FakeOwner owner;
    owner.toolBar = false;
    owner.console = false;
    Editor editor;
    editor.setOwnerWindow(&owner);
    editor.resize(400, 300);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.slotCustomMenuRequested(QPoint(20, 40));
    QPointer<EditorContextMenu> menu = openMenu();
    QVERIFY(menu);
    QVERIFY(!entry(menu, "Tool bar")->isChecked());
    QVERIFY(entry(menu, "Status bar")->isChecked());
    QVERIFY(!entry(menu, "Output")->isChecked());

    // A check entry asks the window to toggle its panel; the menu goes away when it closes.
    entry(menu, "Tool bar")->trigger();
    // A name that was not called reads as 0 from the map, so this fails cleanly if the request did
    // not arrive.
    QCOMPARE(owner.calls.value("setToolBarVisible"), 1);
    QVERIFY(owner.toolBar);
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(menu.isNull());

    // The window's tool bar is now on. The second menu must show that, which proves the check
    // marks are read again for each click.
    editor.slotCustomMenuRequested(QPoint(20, 40));
    menu = openMenu();
    QVERIFY(entry(menu, "Tool bar")->isChecked());
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Each row names the one effect its entry must have: a call on the window, a signal of the
  // editor, or a placeholder prompt. The other columns stay empty, and the test takes an empty
  // column to mean that this effect must not occur. For the window and the prompts it checks that
  // absence too.
  void entriesReachTheWindowOrTheEditor_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("ownerCall");
    QTest::addColumn<QByteArray>("editorSignal");
    QTest::addColumn<QString>("placeholder");
    QTest::newRow("New") << "New" << "on_newCommandSet" << QByteArray() << "";
    QTest::newRow("Open") << "Open" << "on_openCommandSet" << QByteArray() << "";
    QTest::newRow("Save") << "Save" << "on_save" << QByteArray() << "";
    QTest::newRow("Save as") << "Save as" << "on_saveAs" << QByteArray() << "";
    QTest::newRow("Cut") << "Cut" << "on_cut" << QByteArray() << "";
    QTest::newRow("Copy") << "Copy" << "on_copy" << QByteArray() << "";
    QTest::newRow("Paste") << "Paste" << "on_paste" << QByteArray() << "";
    QTest::newRow("Select all") << "Select all" << "on_selectAll" << QByteArray() << "";
    QTest::newRow("Status bar") << "Status bar" << "setStatusBarVisible" << QByteArray() << "";
    QTest::newRow("Output") << "Output" << "toggleConsole" << QByteArray() << "";
    QTest::newRow("Run block") << "Run block" << "" << QByteArray(SIGNAL(executeRun())) << "";
    QTest::newRow("Compile block") << "Compile block" << "" << QByteArray(SIGNAL(compileRun())) << "";
    QTest::newRow("RUNDEF") << "Assist/RUNDEF " << "" << QByteArray(SIGNAL(rundefOpen(QString))) << "";
    QTest::newRow("DEFINE") << "Assist/DEFINE " << "" << QByteArray(SIGNAL(defineOpen(QString))) << "";
    QTest::newRow("TABLE") << "Assist/TABLE " << "" << QByteArray(SIGNAL(tableOpen(QString))) << "";
    QTest::newRow("EXECUTE") << "Assist/EXECUTE " << "" << QByteArray(SIGNAL(executeOpen(QString))) << "";
    QTest::newRow("Toggle Comment") << "Toggle Comment" << "" << QByteArray() << "\"Toggle Comment\"";
    QTest::newRow("Wizard Define") << "Wizards/DEFINE " << "" << QByteArray() << "\"Wizard Define\"";
    QTest::newRow("Wizard Table") << "Wizards/TABLE " << "" << QByteArray() << "\"Wizard Table\"";
    QTest::newRow("BlowUp") << "EXECUTE BlowUp" << "" << QByteArray() << "\"Execute Blow Up\"";
    QTest::newRow("Frequency") << "DEFINEs Frequency" << "" << QByteArray() << "\"Define Frequency\"";
    QTest::newRow("Syntax clue") << "Syntax clue" << "" << QByteArray() << "\"Syntax Clue\"";
    QTest::newRow("Edit Table") << "Edit Style/Table" << "" << QByteArray() << "\"Edit Table\"";
    QTest::newRow("Edit Graph") << "Edit Style/Graph" << "" << QByteArray() << "\"Edit Graph\"";
  }
  void entriesReachTheWindowOrTheEditor() {
    QFETCH(QString, path);
    QFETCH(QString, ownerCall);
    QFETCH(QByteArray, editorSignal);
    QFETCH(QString, placeholder);
    FakeOwner owner;
    Editor editor;
    editor.setOwnerWindow(&owner);
    // The text is a single line, so the selected text equals toPlainText(). With several lines the
    // selection could hold paragraph separators in place of line feeds, and the comparison below
    // could fail.
    editor.setPlainText("TABLE t FREQUENCY OF PERSON.SEX");
    editor.selectAll();
    std::unique_ptr<QSignalSpy> spy;
    // The spy exists just for rows that name a signal. It has to be connected before the entry is
    // triggered, as it records nothing sent earlier.
    if (!editorSignal.isEmpty()) spy = std::make_unique<QSignalSpy>(&editor, editorSignal.constData());
    if (!placeholder.isEmpty()) prompter().answer(QMessageBox::Ok);

    editor.slotCustomMenuRequested(QPoint(5, 5));
    QPointer<EditorContextMenu> menu = openMenu();
    QVERIFY(menu);
    QAction* action = entry(menu, path);
    QVERIFY2(action != nullptr, qPrintable(path));
    // Every assistant is enabled for the test's sake; the selection enables only TABLE.
    action->setEnabled(true);
    // trigger() has no effect on a disabled action, so without the line above most assistants
    // would look as if they were not connected.
    action->trigger();

    // Adding up the counts of all methods catches an entry that calls the right method and some
    // other one as well. The named method is then checked separately.
    int ownerCalls = 0;
    for (const int count : owner.calls) ownerCalls += count;
    QCOMPARE(ownerCalls, ownerCall.isEmpty() ? 0 : 1);
    if (!ownerCall.isEmpty()) QCOMPARE(owner.calls.value(ownerCall), 1);
    if (spy) {
      QCOMPARE(spy->count(), 1);
      // The signals with "Open" in their name carry the selected text. executeRun() and
      // compileRun() have no argument to read.
      if (editorSignal.contains("Open")) QCOMPARE(spy->first().at(0).toString(), editor.toPlainText());
    }
    QCOMPARE(prompter().prompts().size(), placeholder.isEmpty() ? 0 : 1);
    if (!placeholder.isEmpty())
      QCOMPARE(prompter().prompts().first().text, "Feature " + placeholder + " under construction");
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The notice of a command still to come reads in the interface language.
  void theUnbuiltNoticeReadsInTheInterfaceLanguage_data() {
    // Just the words around the command's name change with the language. The quoted "Wizard
    // Define" is the same in all three rows.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("notice");
    QTest::newRow("English") << "Process_en" << "Feature \"Wizard Define\" under construction";
    QTest::newRow("Spanish") << "Process_es" << QString::fromUtf8("Funcionalidad \"Wizard Define\" en construcción");
    QTest::newRow("French") << "Process_fr" << QString::fromUtf8("Fonctionnalité \"Wizard Define\" en construction");
  }
  void theUnbuiltNoticeReadsInTheInterfaceLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, notice);
    QTranslator translator;
    QVERIFY(translator.load(":/i18n/" + language));
    // The translator must be installed before the menu is built and the entry triggered, because
    // texts are looked up at the moment they are needed. If a check below ends the test early, the
    // translator's destructor uninstalls it.
    QCoreApplication::installTranslator(&translator);
    FakeOwner owner;
    Editor editor;
    editor.setOwnerWindow(&owner);
    prompter().answer(QMessageBox::Ok);
    editor.slotCustomMenuRequested(QPoint(5, 5));
    QPointer<EditorContextMenu> menu = openMenu();
    QVERIFY(menu);
    // The Wizards sub-menu, whatever its title reads: DEFINE and TABLE, the literals it keeps.
    QAction* action = nullptr;
    // Two entries alone would not identify the sub-menu, since "Edit Style" also offers two, Table
    // and Graph. The first entry's text settles it, and the Assist menu drops out because it holds
    // more than two.
    for (QAction* each : menu->actions()) {
      if (each->menu() == nullptr || each->menu()->actions().size() != 2) continue;
      if (each->menu()->actions().first()->text() == "DEFINE ") action = each->menu()->actions().first();
    }
    QVERIFY(action != nullptr);
    action->trigger();
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Uninstalled before the last checks, so a failure there cannot leave it active. The notice
    // was already recorded when the entry was triggered.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(prompter().prompts().size(), 1);
    QCOMPARE(prompter().prompts().first().text, notice);
  }

  void deleteRemovesTheSelection() {
    Editor editor;
    editor.setPlainText("abc def");
    QTextCursor cursor = editor.textCursor();
    // Positions 3 to 7 cover the blank and "def". textCursor() returns a copy, so the selection
    // takes effect only with setTextCursor().
    cursor.setPosition(3);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
    editor.slotCustomMenuRequested(QPoint(5, 5));
    QPointer<EditorContextMenu> menu = openMenu();
    entry(menu, "Delete")->trigger();
    QCOMPARE(editor.toPlainText(), QString("abc"));
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void withoutAWindowTheMenuShowsAndTogglesNothing() {
    // No owner window is set here. The menu must still open, show the panels as unchecked, and let
    // entries meant for the window be triggered without a crash.
    Editor editor;
    editor.slotCustomMenuRequested(QPoint(5, 5));
    QPointer<EditorContextMenu> menu = openMenu();
    QVERIFY(menu);
    QVERIFY(!entry(menu, "Tool bar")->isChecked());
    entry(menu, "Tool bar")->trigger();
    // trigger() does not close the menu, so a second entry can be used on the same one.
    entry(menu, "New")->trigger();
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(menu.isNull());
  }
};

VORX_GUI_TEST_MAIN(ProgramEditorMenuTest)
#include "program_editor_menu_test.moc"
