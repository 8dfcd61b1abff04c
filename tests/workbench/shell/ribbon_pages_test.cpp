// The ribbon as the user finds it with nothing open, with a JSON project open and with a
// dictionary open on its own: page titles, every button's text, state, popup mode and menu; and
// what survives a rebuild.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest/QtTest>

#include "forms/util_forms.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "language_manager.h"
#include "main_window.h"
#include "ribbon/tab_toolbar.h"
#include "shell_fixture.h"
#include "tfrm_project.h"
#include "vorengine/messages.h"

using namespace vortest::gui;

namespace {

// The padding blanks are part of the titles and are compared exactly. A title's position is its
// page index, the number that starts the lines of expectedPages: 1 is Project, 7 is Help.
const QStringList kTitles = {" Home ", " Project ", "  Dictionary  ", " File ", "   Basic Statistics   ",
                             "   Easy Indicators   ", "Window", "Help"};

// Read in index order, so that comparing with kTitles checks the order and number of pages as well
// as their texts.
QStringList ribbonTitles(MainWindow& window) {
  QStringList titles;
  for (int i = 0; i < window.ribbon()->pageCount(); ++i) titles << window.ribbon()->pageTitle(i);
  return titles;
}

// The pages 1 to 7 as one table; `on` is the state of the buttons that follow what is open.
QStringList expectedPages(bool projectOpen, bool anythingOpen, const QStringList& programs,
                          const QStringList& executers, const QStringList& selections, const QStringList& maps) {
  const QString on = anythingOpen ? "on" : "off";
  // With nothing open these buttons are not only off: they also lose their main part and become
  // pure menu buttons.
  const QString recentMode = anythingOpen ? "split" : "menu";
  // Builds the menu text of a button with a recent list. Paths "a" and "b" give
  // "[a,b,-,New,Open]"; an empty list gives "[New,Open]", without a leading separator.
  auto recent = [](const QStringList& paths) {
    QStringList entries;
    for (const QString& path : paths) entries << path;
    if (!entries.isEmpty()) entries << "-";
    entries << "New" << "Open";
    return "[" + entries.join(",") + "]";
  };
  const QString fileNew = "[Command,Execute,-,Selection,-,Map Composition,-,Table Style,Graph Style]";
  const QString fileOpen =
      "[Command,-,Execute,-,Selection,-,Import V+TB Map Composition,Map Composition,-,Table Style,Graph Style]";
  // The order is that in which pageButtons finds the buttons. "[]" stands for a menu without
  // entries, while a line without brackets, such as Graphics, means that the button has no menu at
  // all.
  return {
      // Project
      "1 New on split [Custom,Standard,Wizard]", "1 Open on split []",
      "1 Save off plain", "1 Save As off plain", QString("1 Show %1 plain").arg(projectOpen ? "on" : "off"),
      // Dictionary
      "2 Open on split []", "2 Save off plain", "2 Save As " + on + " plain", "2 Database Info " + on + " plain",
      "2 Report " + on + " plain",
      // File
      "3 New " + on + " " + recentMode + " " + fileNew, "3 Open " + on + " " + recentMode + " " + fileOpen,
      "3 Programs " + on + " " + recentMode + " " + recent(programs),
      "3 Execute " + on + " " + recentMode + " " + recent(executers),
      "3 Selections " + on + " " + recentMode + " " + recent(selections),
      "3 Maps " + on + " " + recentMode + " " + recent(maps),
      "3 Table Styles " + on + " " + recentMode + " [New,Open]",
      "3 Graph Styles " + on + " " + recentMode + " [New,Open]", "3 Graphics on menu",
      // Basic Statistics
      "4 Filter " + on + " plain", "4 Selection " + on + " plain", "4 Statistics " + on + " plain",
      "4 Frequencies " + on + " plain", "4 Crosstab " + on + " plain",
      "4 Functions " + on + " " + recentMode + " [Average,Median,Maximum,Minimum]", "4 Count " + on + " plain",
      "4 Arealist " + on + " plain", "4 View " + on + " plain", "4 View Output Summary " + on + " plain",
      // Window
      "6 Tile vertical on plain", "6 Tile horizontal on plain", "6 Cascade on plain", "6 Minimize All on plain",
      "6 Arrange Icons on plain", "6 Restore " + on + " plain",
      // Help
      "7 Help on plain", "7 About on plain"};
}

// Covers pages 0 to 7, although expectedPages has no lines for 0 and 5. A tool button turning up
// on either page therefore fails the comparison.
QStringList allPages(MainWindow& window) {
  QStringList lines;
  for (int page = 0; page < 8; ++page)
    for (const QString& line : pageButtons(window, page)) lines << QString::number(page) + " " + line;
  return lines;
}

// The menus show recent paths with the platform's separators, so the stored paths are converted
// before they are compared.
QStringList native(const QStringList& paths) {
  QStringList out;
  for (const QString& path : paths) out << QDir::toNativeSeparators(path);
  return out;
}

}  // namespace

// Project state sits in static members of TfrmProject and outlives any one window. Tests that open
// something therefore clear it again with closeEverything.
class RibbonPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Runs once, before the first MainWindow is made, so that windows find the settings, the
    // resources and the engine ready.
    startShell();
    installStubWindows();
  }

  // Qt Test calls this after each test function and each data row, also after a failed one, so
  // prompts scripted for one do not reach the next.
  void cleanup() { prompter().reset(); }

  void pagesFollowWhatIsOpen_data() {
    QTest::addColumn<QString>("state");
    QTest::newRow("nothing open") << "nothing";
    QTest::newRow("JSON project") << "project";
    QTest::newRow("dictionary alone") << "dictionary";
  }

  void pagesFollowWhatIsOpen() {
    QFETCH(QString, state);
    MainWindow window;
    // Clears what an earlier test may have left: a failed check returns at once and skips the
    // closing call at the end.
    closeEverything(window);
    if (state == "project") openFixtureProject(window);
    if (state == "dictionary") QVERIFY(window.openFile(guiFixtureFolder() + "/census.vxdb"));
    QCOMPARE(ribbonTitles(window), kTitles);
    // The Project page is the one in front in all three states.
    QCOMPARE(window.ribbon()->currentTab(), 1);
    const bool project = state == "project";
    // A dictionary alone turns on the same buttons as a project, except Show on the Project page,
    // and it brings no recent paths. With nothing open both flags are false.
    const QStringList expected =
        project ? expectedPages(true, true, native(TfrmProject::lastPrograms()), native(TfrmProject::lastExecuters()),
                                native(TfrmProject::lastSelections()), native(TfrmProject::lastMaps()))
                : expectedPages(false, state == "dictionary", {}, {}, {}, {});
    // Without recent programs the menu would read "[New,Open]" in either case, and the comparison
    // below would say nothing about recent paths.
    if (project) QVERIFY(!TfrmProject::lastPrograms().isEmpty());
    QCOMPARE(allPages(window), expected);
    closeEverything(window);
  }

  void homeKeepsThePageAndRebuildsKeepIt() {
    MainWindow window;
    tt::TabToolbar* ribbon = window.ribbon();
    ribbon->setCurrentTab(3);
    // Choosing Home does not move to page 0: the bar still reports page 3, and that is the page
    // the rebuild has to carry over.
    ribbon->setCurrentTab(0);
    QCOMPARE(ribbon->currentTab(), 3);
    window.rebuildRibbon();
    // The old bar still exists here, so the new one cannot have been given the same address and
    // the pointers can be compared.
    QVERIFY(window.ribbon() != ribbon);
    QCOMPARE(window.ribbon()->currentTab(), 3);
    QCOMPARE(window.findChildren<tt::TabToolbar*>().size(), 2);  // the old bar goes once control is back
    // Delivers the pending deletions right here, since the test does not return to an event loop
    // that would do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(window.findChildren<tt::TabToolbar*>().size(), 1);
  }

  void cornerActionsToggleViewAndOpenOnePreferencesWindow() {
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QList<QAction*> corner;
    // The corner actions have no text, so they are found by their tool tips. These are the English
    // ones, so the test needs the interface in English.
    for (QAction* action : window.ribbon()->findChildren<QAction*>())
      if (action->toolTip() == "Switch between tabs and windows" || action->toolTip() == "Preferences")
        corner << action;
    QCOMPARE(corner.size(), 2);
    // Tells the two apart by tool tip, so the order in which findChildren returns them does not
    // matter.
    QAction* mode = corner[0]->toolTip() == "Preferences" ? corner[1] : corner[0];
    QAction* preferences = corner[0] == mode ? corner[1] : corner[0];
    // Both are pictures with a tool tip, as the corner shows them; neither is a letter.
    for (QAction* action : corner) {
      QVERIFY(action->text().isEmpty());
      QVERIFY(!action->icon().pixmap(32).isNull());
      QVERIFY(action->icon().cacheKey() != UtilForms::setIcon(UtilForms::kPlaceholderIcon).cacheKey());
    }
    // A cache key tells icon objects apart, not pictures: two icons loaded from one image have
    // different keys. The drawn pixels are therefore compared too.
    QVERIFY(mode->icon().pixmap(32).toImage() != preferences->icon().pixmap(32).toImage());
    QVERIFY(mode->icon().pixmap(32).toImage() !=
            UtilForms::setIcon(UtilForms::kPlaceholderIcon).pixmap(32).toImage());

    QCOMPARE(window.mdiArea()->viewMode(), QMdiArea::TabbedView);
    mode->trigger();
    QCOMPARE(window.mdiArea()->viewMode(), QMdiArea::SubWindowView);
    mode->trigger();
    QCOMPARE(window.mdiArea()->viewMode(), QMdiArea::TabbedView);
    // Checked after the round trip, because the tabs must still be closable and movable once the
    // view has been switched away and back.
    QVERIFY(window.mdiArea()->tabsClosable());
    QVERIFY(window.mdiArea()->tabsMovable());

    preferences->trigger();
    // The second trigger must bring the existing window forward, so the count below stays at 1.
    preferences->trigger();
    QCOMPARE(window.mdiArea()->subWindowList().size(), 1);
    QCOMPARE(window.mdiArea()->subWindowList().first()->objectName(), QString("Preferences"));
    QCOMPARE(window.mdiArea()->activeSubWindow(), window.mdiArea()->subWindowList().first());
    window.mdiArea()->closeAllSubWindows();
  }

  // The commands this version carries without their work say so in the interface language, under
  // their own names there: none is silent, none answers in the developers' words.
  void commandsWithoutWorkSaySoInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("pattern");
    // "%1" marks where the command's name goes. The test cuts the pattern there and compares only
    // the two ends, so one pattern serves all the commands.
    QTest::newRow("English") << "Process_en" << "Information" << "\"%1\": this function is not part of this version.";
    QTest::newRow("Spanish") << "Process_es" << QString::fromUtf8("Información")
                             << QString::fromUtf8("«%1»: esta función no forma parte de esta versión.");
    QTest::newRow("French") << "Process_fr" << "Information"
                            << QString::fromUtf8("« %1 » : cette fonction ne fait pas partie de cette version.");
  }

  void commandsWithoutWorkSaySoInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, pattern);
    MainWindow window;
    LanguageManager manager(false);
    window.setLanguageManager(&manager);
    QVERIFY(manager.loadLanguage(language));
    manager.setLanguage(language);
    QEvent change(QEvent::LanguageChange);
    // sendEvent returns only after the window has handled the event, so the ribbon is already in
    // the new language on the next line.
    QCoreApplication::sendEvent(&window, &change);
    // An open dictionary turns on the buttons pressed below; with nothing open they would be
    // disabled.
    QVERIFY(window.openFile(guiFixtureFolder() + "/census.vxdb"));

    // Database Info; the main parts of Table Styles and Graph Styles and their New and Open; the
    // style entries of the New and Open menus and Open's import of a V+TB map composition.
    struct Press {
      // Buttons and entries are given by position, counted from 0, because their texts change with
      // the language.
      int page;
      int button;
      int entry;  // -1: the button's main part
    };
    // Entries are counted without separators. On page 3, button 0 is New, with Command 0, Execute
    // 1, Selection 2, Map Composition 3, Table Style 4 and Graph Style 5, so {3, 0, 4} presses
    // Table Style. Moving a ribbon button or an entry means changing these numbers.
    const QList<Press> presses{{2, 3, -1}, {3, 6, -1}, {3, 7, -1}, {3, 6, 0}, {3, 6, 1}, {3, 7, 0}, {3, 7, 1},
                               {3, 0, 4},  {3, 0, 5},  {3, 1, 3},  {3, 1, 5},  {3, 1, 6}};
    for (const Press& press : presses) {
      QWidget* page = window.ribbon()->findChild<QStackedWidget*>()->widget(press.page);
      const QList<QToolButton*> buttons = page->findChildren<QToolButton*>();
      QVERIFY(press.button < buttons.size());
      QToolButton* button = buttons[press.button];
      QAction* action = button->defaultAction();
      if (press.entry >= 0) {
        QVERIFY(button->menu() != nullptr);
        QList<QAction*> entries;
        for (QAction* entry : button->menu()->actions())
          if (!entry->isSeparator()) entries << entry;
        QVERIFY(press.entry < entries.size());
        action = entries[press.entry];
      }
      // Names the press in failure messages, as all presses share the checks below.
      const QString where = QString("page %1 button %2 entry %3").arg(press.page).arg(press.button).arg(press.entry);
      QVERIFY2(action->isEnabled(), qPrintable(where));
      // The answer is scripted before the trigger because the box appears while the action runs. A
      // failed check in here leaves only the lambda, not the test function, though the test still
      // counts as failed.
      prompter().answer(QMessageBox::Ok, [&](const RecordedPrompt& prompt) {
        QCOMPARE(prompt.title, title);
        const QString prefix = pattern.left(pattern.indexOf("%1"));
        const QString suffix = pattern.mid(pattern.indexOf("%1") + 2);
        QVERIFY2(prompt.text.startsWith(prefix) && prompt.text.endsWith(suffix),
                 qPrintable(where + ": " + prompt.text));
        // Cuts out the name between the two ends. In English the prefix is a single quotation
        // mark, so a text starting "Table Style" in quotation marks leaves Table Style.
        const QString named = prompt.text.mid(prefix.size(), prompt.text.size() - prefix.size() - suffix.size());
        QVERIFY2(!named.isEmpty() && !named.contains("Construction", Qt::CaseInsensitive), qPrintable(named));
      });
      action->trigger();
      // A command that shows no box leaves its scripted answer unused, which is how a silent one
      // is noticed.
      QVERIFY2(prompter().answersLeft() == 0, qPrintable(where + " answered nothing"));
    }
    // Puts English back before the local manager goes out of scope, since later tests compare
    // English texts.
    manager.loadLanguage("Process_en");
    manager.setLanguage("Process_en");
    QCoreApplication::sendEvent(&window, &change);
    closeEverything(window);
  }

  void saveButtonsFollowTheDirtySignals() {
    MainWindow window;
    QToolButton* save = ribbonButton(window, 2, "Save");
    QVERIFY(!save->defaultAction()->isEnabled());
    window.on_dictIsDirtyReceived(true);
    QVERIFY(save->defaultAction()->isEnabled());
    // Triggers the action itself, so the state read on the next line is the one the window's own
    // handling left behind.
    save->defaultAction()->trigger();  // disabled at once, before the window saves
    QVERIFY(!save->defaultAction()->isEnabled());

    QToolButton* projectSave = ribbonButton(window, 1, "Save");
    // The project's Save follows its own signal, separate from the dictionary's.
    window.on_projectIsDirtyReceived(true);
    QVERIFY(projectSave->defaultAction()->isEnabled());
  }

  void languageChangeKeepsThePage() {
    MainWindow window;
    LanguageManager manager(false);
    window.setLanguageManager(&manager);
    window.ribbon()->setCurrentTab(4);
    // Any title the window would set by itself differs from this one, so a retranslation that
    // resets the title shows up below.
    window.setWindowTitle("VorXProcess 0123abcd");
    manager.setLanguage("Process_es");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&window, &change);
    QCOMPARE(window.interfaceLanguage(), QString("Process_es"));
    QCOMPARE(window.ribbon()->currentTab(), 4);
    QCOMPARE(window.windowTitle(), QString("VorXProcess 0123abcd"));
    QCOMPARE(window.ribbon()->pageTitle(1), QString(" Proyecto "));
    // The translated Help page must hold its two buttons once, not a second set beside the old
    // one.
    QCOMPARE(pageButtons(window, 7).size(), 2);
    manager.loadLanguage("Process_en");
    manager.setLanguage("Process_en");
  }
  // The user's road: the language chosen on the preferences' General page reaches the ribbon's
  // buttons and menus, vorxgui's texts, Qt's own and the engine's messages, and the title stays as
  // built.
  void choosingALanguageInThePreferencesTranslatesTheWindow() {
    MainWindow window;
    LanguageManager manager(false);
    window.setLanguageManager(&manager);
    window.setWindowTitle("VorXProcess 0123abcd");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (QAction* action : window.ribbon()->findChildren<QAction*>())
      if (action->toolTip() == "Preferences") action->trigger();
    // Found by object name inside the window that the Preferences action has just opened; the name
    // does not depend on the language.
    auto* language = window.mdiArea()->findChild<QComboBox*>("cbLanguage");
    QVERIFY(language != nullptr);
    // Made before the switch, so its Cancel button shows whether Qt's own texts change in widgets
    // that already exist.
    QDialogButtonBox standard(QDialogButtonBox::Cancel);

    // Selects the entry with exactly this text; in a combo box that is not editable, a text not in
    // the list would change nothing.
    language->setCurrentText(QString::fromUtf8("Español"));
    QCoreApplication::processEvents();
    QCOMPARE(window.windowTitle(), QString("VorXProcess 0123abcd"));
    QCOMPARE(window.ribbon()->pageTitle(1), QString(" Proyecto "));
    const QStringList file = pageButtons(window, 3);
    // Nothing is open, hence "off menu". Execute reads the same in the Spanish menu.
    QCOMPARE(file.first(), QString::fromUtf8("Nuevo off menu [Comando,Execute,-,Selección,-,Composición de mapa,-,"
                                             "Estilo de tabla,Estilo de gráfico]"));
    QVERIFY2(file.contains(QString::fromUtf8("Mapas off menu [Nuevo,Abrir]")), qPrintable(file.join('\n')));
    QCOMPARE(pageButtons(window, 7), QStringList({"Ayuda on plain", "Acerca de on plain"}));
    QCOMPARE(QCoreApplication::translate("UtilForms", "Warning"), QString("Advertencia"));
    // Polls, because the dialog's buttons change only when a language change event reaches them.
    // The ampersand of the keyboard shortcut is removed before comparing.
    QTRY_COMPARE(standard.button(QDialogButtonBox::Cancel)->text().remove('&'), QString("Cancelar"));
    // The engine's messages are UTF-8 bytes in a std::string; \xC3\xB3 is the letter ó.
    QCOMPARE(vor::errorText(10, "P"), std::string("no se encontr\xC3\xB3 la entidad [P]"));

    // Emits the button's signal directly, without a mouse press. The initial settings bring
    // English back, which the lines below check in the same places as Spanish.
    window.mdiArea()->findChild<QPushButton*>("pbInitialSettings")->released();
    QCoreApplication::processEvents();
    QCOMPARE(window.ribbon()->pageTitle(1), QString(" Project "));
    QCOMPARE(pageButtons(window, 7), QStringList({"Help on plain", "About on plain"}));
    // The window's own switch posts a second language change, which the event loop delivers.
    QTRY_COMPARE(standard.button(QDialogButtonBox::Cancel)->text().remove('&'), QString("Cancel"));
    QCOMPARE(vor::errorText(10, "P"), std::string("entity [P] not found"));
    QCOMPARE(window.windowTitle(), QString("VorXProcess 0123abcd"));
    window.mdiArea()->closeAllSubWindows();
  }
};

VORX_GUI_TEST_MAIN(RibbonPagesTest)
#include "ribbon_pages_test.moc"
