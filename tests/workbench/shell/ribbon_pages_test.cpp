// The ribbon as the user finds it with nothing open, with a JSON project open and with a
// dictionary open on its own: page titles, every button's text, state, popup mode and menu; and
// what survives a rebuild.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest/QtTest>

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

const QStringList kTitles = {" Home ", " Project ", "  Dictionary  ", " File ", "   Basic Statistics   ",
                             "   Easy Indicators   ", "Window", "Help"};

QStringList ribbonTitles(MainWindow& window) {
  QStringList titles;
  for (int i = 0; i < window.ribbon()->pageCount(); ++i) titles << window.ribbon()->pageTitle(i);
  return titles;
}

// The pages 1 to 7 as one table; `on` is the state of the buttons that follow what is open.
QStringList expectedPages(bool projectOpen, bool anythingOpen, const QStringList& programs,
                          const QStringList& executers, const QStringList& selections, const QStringList& maps) {
  const QString on = anythingOpen ? "on" : "off";
  const QString recentMode = anythingOpen ? "split" : "menu";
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

QStringList allPages(MainWindow& window) {
  QStringList lines;
  for (int page = 0; page < 8; ++page)
    for (const QString& line : pageButtons(window, page)) lines << QString::number(page) + " " + line;
  return lines;
}

QStringList native(const QStringList& paths) {
  QStringList out;
  for (const QString& path : paths) out << QDir::toNativeSeparators(path);
  return out;
}

}  // namespace

class RibbonPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    startShell();
    installStubWindows();
  }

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
    closeEverything(window);
    if (state == "project") openFixtureProject(window);
    if (state == "dictionary") QVERIFY(window.openFile(guiFixtureFolder() + "/census.vxdb"));
    QCOMPARE(ribbonTitles(window), kTitles);
    QCOMPARE(window.ribbon()->currentTab(), 1);
    const bool project = state == "project";
    const QStringList expected =
        project ? expectedPages(true, true, native(TfrmProject::lastPrograms()), native(TfrmProject::lastExecuters()),
                                native(TfrmProject::lastSelections()), native(TfrmProject::lastMaps()))
                : expectedPages(false, state == "dictionary", {}, {}, {}, {});
    if (project) QVERIFY(!TfrmProject::lastPrograms().isEmpty());
    QCOMPARE(allPages(window), expected);
    closeEverything(window);
  }

  void homeKeepsThePageAndRebuildsKeepIt() {
    MainWindow window;
    tt::TabToolbar* ribbon = window.ribbon();
    ribbon->setCurrentTab(3);
    ribbon->setCurrentTab(0);
    QCOMPARE(ribbon->currentTab(), 3);
    window.rebuildRibbon();
    QVERIFY(window.ribbon() != ribbon);
    QCOMPARE(window.ribbon()->currentTab(), 3);
    QCOMPARE(window.findChildren<tt::TabToolbar*>().size(), 2);  // the old bar goes once control is back
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(window.findChildren<tt::TabToolbar*>().size(), 1);
  }

  void cornerActionsToggleViewAndOpenOnePreferencesWindow() {
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QList<QAction*> corner;
    for (QAction* action : window.ribbon()->findChildren<QAction*>())
      if (action->text() == "M" || action->toolTip() == "Preferences") corner << action;
    QCOMPARE(corner.size(), 2);
    QAction* mode = corner[0]->text() == "M" ? corner[0] : corner[1];
    QAction* preferences = corner[0] == mode ? corner[1] : corner[0];

    QCOMPARE(window.mdiArea()->viewMode(), QMdiArea::TabbedView);
    mode->trigger();
    QCOMPARE(window.mdiArea()->viewMode(), QMdiArea::SubWindowView);
    mode->trigger();
    QCOMPARE(window.mdiArea()->viewMode(), QMdiArea::TabbedView);
    QVERIFY(window.mdiArea()->tabsClosable());
    QVERIFY(window.mdiArea()->tabsMovable());

    preferences->trigger();
    preferences->trigger();
    QCOMPARE(window.mdiArea()->subWindowList().size(), 1);
    QCOMPARE(window.mdiArea()->subWindowList().first()->objectName(), QString("Preferences"));
    QCOMPARE(window.mdiArea()->activeSubWindow(), window.mdiArea()->subWindowList().first());
    window.mdiArea()->closeAllSubWindows();
  }

  void saveButtonsFollowTheDirtySignals() {
    MainWindow window;
    QToolButton* save = ribbonButton(window, 2, "Save");
    QVERIFY(!save->defaultAction()->isEnabled());
    window.on_dictIsDirtyReceived(true);
    QVERIFY(save->defaultAction()->isEnabled());
    save->defaultAction()->trigger();  // disabled at once, before the window saves
    QVERIFY(!save->defaultAction()->isEnabled());

    QToolButton* projectSave = ribbonButton(window, 1, "Save");
    window.on_projectIsDirtyReceived(true);
    QVERIFY(projectSave->defaultAction()->isEnabled());
  }

  void languageChangeKeepsThePage() {
    MainWindow window;
    LanguageManager manager(false);
    window.setLanguageManager(&manager);
    window.ribbon()->setCurrentTab(4);
    window.setWindowTitle("VorXProcess 0123abcd");
    manager.setLanguage("Process_es");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&window, &change);
    QCOMPARE(window.interfaceLanguage(), QString("Process_es"));
    QCOMPARE(window.ribbon()->currentTab(), 4);
    QCOMPARE(window.windowTitle(), QString("VorXProcess 0123abcd"));
    QCOMPARE(window.ribbon()->pageTitle(1), QString(" Proyecto "));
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
    auto* language = window.mdiArea()->findChild<QComboBox*>("cbLanguage");
    QVERIFY(language != nullptr);
    QDialogButtonBox standard(QDialogButtonBox::Cancel);

    language->setCurrentText(QString::fromUtf8("Español"));
    QCoreApplication::processEvents();
    QCOMPARE(window.windowTitle(), QString("VorXProcess 0123abcd"));
    QCOMPARE(window.ribbon()->pageTitle(1), QString(" Proyecto "));
    const QStringList file = pageButtons(window, 3);
    QCOMPARE(file.first(), QString::fromUtf8("Nuevo off menu [Comando,Execute,-,Selección,-,Composición de mapa,-,"
                                             "Estilo de tabla,Estilo de gráfico]"));
    QVERIFY2(file.contains(QString::fromUtf8("Mapas off menu [Nuevo,Abrir]")), qPrintable(file.join('\n')));
    QCOMPARE(pageButtons(window, 7), QStringList({"Ayuda on plain", "Acerca de on plain"}));
    QCOMPARE(QCoreApplication::translate("UtilForms", "Warning"), QString("Advertencia"));
    QTRY_COMPARE(standard.button(QDialogButtonBox::Cancel)->text().remove('&'), QString("Cancelar"));
    QCOMPARE(vor::errorText(10, "P"), std::string("no se encontr\xC3\xB3 la entidad [P]"));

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
