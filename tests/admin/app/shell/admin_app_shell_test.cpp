// The administration tool started in this process: the main window, its ribbon, the preferences
// window, the about box, the guards of the DATASET DEFINITION page, the recent-projects menu, the
// file dialog of the dictionary tools, the width of the data-source docks and the decimal question
// of the dictionary reader.

#include <QtTest/QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBrowser>
#include <QWindow>
#include <QToolButton>
#include <QTreeView>

#include "admin_resources.h"
#include "admin_revision.h"
#include "admin_settings.h"
#include "admin_start.h"
#include "business/admin_globals.h"
#include "cspro_set_properties.h"
#include "data_set_tool_bar.h"
#include "extend_step2.h"
#include "forms/util_forms.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "shown_guide.h"
#include "help_tool_bar.h"
#include "main_window.h"
#include "model/cspro.h"
#include "model/cspro_data_import.h"
#include "model/dictionary.h"
#include "model/tvp_source_field.h"
#include "model/vp_data_provider.h"
#include "model/vp_record.h"
#include "release_tree.h"
#include "preferences.h"
#include "prefs/general_page.h"
#include "ribbon/tab_toolbar.h"
#include "scratch_dir.h"
#include "tools_tool_bar.h"
#include "update/qupdater.h"
#include "validate_exist_path.h"
#include "vorengine/engine.h"
#include "vorengine/messages.h"

namespace {

using vortest::gui::prompter;

// Starts the main window once and lets the tests act on that one window, finding ribbon buttons by
// the text of their default action and checking the windows, docks, files and prompts that follow.
// Answers are queued in the prompter before the step that asks; a test then checks that none is
// left over and resets the record for the next. Window, preferences and settings file are shared,
// so tests put back what later ones need, and the language test, which leaves French behind, comes
// last. Closed windows go by deferred deletion, which the tests flush by hand.
QToolButton* button(QWidget* root, const QString& text) {
  for (QToolButton* candidate : root->findChildren<QToolButton*>())
    if (candidate->defaultAction() != nullptr && candidate->defaultAction()->text() == text) return candidate;
  return nullptr;
}

// Opening for writing is enough to create the file, and the destructor closes it. The result
// exists but is empty, so it is no valid JSON; recentProjectsMenu counts on that when it opens
// one.
void touch(const QString& path) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
}

}  // namespace

class AdminAppShellTest : public QObject {
  Q_OBJECT

 private slots:
  // Resources, identity, settings and the decimal hook are in place before startAdmin, which
  // already reads the preferences and asks its question. The answer has to be queued before that
  // call too.
  void initTestCase() {
    vorxadmin::initResources();
    setAdminIdentity();
    installAdminSettings();
    installDecimalQuestionHook();
    // The first run asks for the language; a cancelled question keeps English.
    prompter().answer(QVariant());
    window_ = startAdmin();
    QCOMPARE(prompter().prompts().size(), 1);
    QCOMPARE(prompter().prompts().at(0).kind, QString("item"));
    // Clears the recorded language question, so that the tests count their own prompts from zero.
    prompter().reset();
  }

  // Widgets have to be destroyed while the QApplication still exists, so the window goes here and
  // does not wait for the end of the test object.
  void cleanupTestCase() { window_.reset(); }

  void startUpShowsTheMaximisedWindow() {
    QVERIFY(vor::config() != nullptr);
    QCOMPARE(MainWindow::instance(), window_.get());
    QVERIFY(window_->isVisible());
    // The window state is a set of flags and may hold others, such as the active one, so the
    // maximised bit is tested by itself.
    QVERIFY(window_->windowState() & Qt::WindowMaximized);
    QCOMPARE(window_->windowTitle(), QString("VorXAdmin ") + kAdminRevision);
    QCOMPARE(QApplication::applicationName(), QString("VorXAdmin"));
    QCOMPARE(QApplication::applicationVersion(), QString(kAdminRevision));
    // A cancelled language question still ends the first run: the flag is cleared and English is
    // kept.
    QVERIFY(!Preferences::instance()->isFirstTimeUse());
    QCOMPARE(Preferences::instance()->getLanguage(), QString("Admin_en"));
    QVERIFY(!QApplication::windowIcon().isNull());
  }

  // The status bar's greeting reads in the language of the moment; a message written there since
  // is left as it is.
  void theStatusBarGreetingFollowsALanguageChange() {
    // Qt passes a language change on to the windows through posted events, so the queue has to run
    // before the greeting is read; the second pass takes what the first one posted. Outside an
    // event loop processEvents leaves deferred deletions waiting, so they are sent explicitly.
    const auto choose = [](const QString& language) {
      Preferences::instance()->setLanguage(language);
      Preferences::instance()->loadTranslation(language);
      QCoreApplication::processEvents();
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    QStatusBar* bar = window_->statusBar();
    QCOMPARE(bar->currentMessage(), QString("Status Bar"));
    choose("Admin_es");
    QCOMPARE(bar->currentMessage(), QString("Barra de estado"));
    choose("Admin_fr");
    QCOMPARE(bar->currentMessage(), QString("Barre d'état"));
    choose("Admin_en");
    QCOMPARE(bar->currentMessage(), QString("Status Bar"));
    // From here the bar holds a text that is not the greeting, and the switch to Spanish has to
    // leave it alone.
    bar->showMessage("households.dcf");
    choose("Admin_es");
    QCOMPARE(bar->currentMessage(), QString("households.dcf"));
    // English again, because the tests that follow look up buttons by their English texts.
    choose("Admin_en");
    QCOMPARE(Preferences::instance()->getLanguage(), QString("Admin_en"));
  }

  void ribbonPages() {
    tt::TabToolbar* ribbon = window_->ribbon();
    // The blanks around the titles are part of them. Positions matter as well: other tests read
    // pages 3 and 4 as TOOLS and UTILITIES, and page 5 as HELP.
    const QStringList titles{"FILE", "  DATABASE  ", "  DATASET DEFINITION  ", "  TOOLS  ", "  UTILITIES  ", " HELP "};
    QCOMPARE(ribbon->pageCount(), titles.size());
    for (int i = 0; i < titles.size(); ++i) QCOMPARE(ribbon->pageTitle(i), titles[i]);
    QCOMPARE(ribbon->styleName(), QString("Kool"));
    for (const char* text : {"New", "Open", "Save", "Save As", "Print", "Run Creation", "Consistency", "Remove",
                                "Show", "Connect", "Lookup Table Properties", "Convert", "Consolidate", "Extend",
                                "Merge", "Download", "Split", "Append", "Bit Compression", "Before/After",
                                "Data Organizer", "Prepare Files", "About"}) {
      QToolButton* found = button(ribbon, QString::fromUtf8(text));
      QVERIFY2(found != nullptr, qPrintable(text));
      QVERIFY2(!found->icon().isNull(), qPrintable(text));
    }
    QCOMPARE(button(ribbon, "Open")->popupMode(), QToolButton::MenuButtonPopup);
    QCOMPARE(button(ribbon, "Connect")->popupMode(), QToolButton::MenuButtonPopup);
    QVERIFY(button(ribbon, "Connect")->isEnabled());
    // With no project open there is nothing to show, while Connect stays usable and answers with a
    // request for a dictionary, as connectWithoutProjectAsksForADictionary checks.
    QVERIFY(!button(ribbon, "Show")->isEnabled());
    QCOMPARE(button(ribbon, "Connect")->menu()->actions().size(), 5);
  }

  // Each command of the TOOLS and UTILITIES pages is its own button: its own label, its own
  // picture (none the placeholder); a utility, which this version does not carry, says so.
  void toolsAndUtilitiesAreEachTheirOwnButton() {
    tt::TabToolbar* ribbon = window_->ribbon();
    // Icons cannot be compared with each other, so each one is drawn at the same size, 48, and the
    // images are compared pixel by pixel.
    const QImage placeholder = UtilForms::setIcon(UtilForms::kPlaceholderIcon).pixmap(48).toImage();
    QStringList labels;
    QList<QImage> pictures;
    for (int page : {3, 4}) {
      QWidget* shown = ribbon->findChild<QStackedWidget*>()->widget(page);
      for (QToolButton* found : shown->findChildren<QToolButton*>()) {
        // A button without a default action carries no command, and reading its text through the
        // null pointer would crash.
        if (found->defaultAction() == nullptr) continue;
        const QString label = found->defaultAction()->text();
        const QImage picture = found->icon().pixmap(48).toImage();
        QVERIFY2(!labels.contains(label), qPrintable("a second " + label));
        QVERIFY2(!picture.isNull() && picture != placeholder, qPrintable(label));
        QVERIFY2(!pictures.contains(picture), qPrintable(label + " has another command's picture"));
        labels << label;
        pictures << picture;
      }
    }
    // The order counts as well: the loop below takes everything from position 7 on as a utility,
    // which is "Bit Compression" to "Prepare Files".
    QCOMPARE(labels, (QStringList{"Convert", "Consolidate", "Extend", "Merge", "Download", "Split", "Append",
                                  "Bit Compression", "Before/After", "Data Organizer", "Prepare Files"}));
    for (const QString& utility : labels.mid(7)) {
      // The check runs when the prompt appears, so it would pass unnoticed if no prompt came. The
      // count of answers left, read after the trigger, closes that gap: 0 means the question was
      // really asked.
      prompter().answer(QMessageBox::Ok, [utility](const vortest::gui::RecordedPrompt& prompt) {
        QCOMPARE(prompt.text, "\"" + utility + "\": this function is not part of this version.");
      });
      button(ribbon, utility)->defaultAction()->trigger();
      QCOMPARE(prompter().answersLeft(), 0);
    }
    prompter().reset();
  }

  // Consistency with no project open has nothing to check: it asks for a project, and never calls
  // that valid.
  void consistencyWithoutAProjectAsksForOne() {
    // The precondition of this test: no earlier test may have left a dictionary set.
    QVERIFY(AdminGlobals::getDictionary() == nullptr);
    prompter().answer(QMessageBox::Ok, [](const vortest::gui::RecordedPrompt& prompt) {
      QCOMPARE(prompt.icon, QMessageBox::Critical);
      QVERIFY2(prompt.text.contains("project"), qPrintable(prompt.text));
    });
    button(window_->ribbon(), "Consistency")->defaultAction()->trigger();
    QCOMPARE(prompter().answersLeft(), 0);
    // One message in all, so a success text can neither replace the request nor follow it.
    const QStringList shown = vortest::gui::shownMessages();
    QCOMPARE(shown.size(), 1);
    QVERIFY(!shown.first().contains("Successful"));
  }

  void preferencesTwiceGiveOneWindow() {
    // The two calls are different ways to the same window: the second has to bring back the window
    // of the first instead of adding another.
    window_->onClickInPreferences();
    QMdiSubWindow* first = window_->mdiArea()->activeSubWindow();
    window_->doOpenPreferencesDlg();
    int named = 0;
    // The comparison counts as 0 or 1, so the sum is the number of windows with that name.
    for (QMdiSubWindow* sub : window_->mdiArea()->subWindowList()) named += sub->objectName() == "Preferences";
    QCOMPARE(named, 1);
    QCOMPARE(window_->mdiArea()->activeSubWindow(), first);
    ConfigDialog* dialog = window_->configDialog();
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->windowTitle(), QString("Preferences"));
    QCOMPARE(dialog->pageList()->count(), 3);
    QCOMPARE(dialog->pageList()->item(2)->text(), QString("Advanced"));

    // Closing lets the main window forget it; the next request builds fresh pages.
    auto* spin = dialog->findChild<QSpinBox*>();
    QVERIFY(spin != nullptr);
    first->close();
    // Closing only schedules the deletion. Without this flush the main window could still hold the
    // old dialog when it is asked for it below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window_->configDialog() == nullptr);
    window_->doOpenPreferencesDlg();
    QVERIFY(window_->configDialog() != nullptr && window_->configDialog() != dialog);
  }

  // Under the fonts the system has, each page's label shows whole below its icon, inside the list.
  void thePageListShowsWholeLabels() {
    window_->doOpenPreferencesDlg();
    ConfigDialog* dialog = window_->configDialog();
    QVERIFY(dialog != nullptr);
    // Sizes are settled once the window is on screen; measured earlier, the item rectangles could
    // still change.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    const QListWidget* list = dialog->pageList();
    const QFontMetrics metrics(list->font());
    for (int row = 0; row < list->count(); ++row) {
      const QRect rect = list->visualRect(list->model()->index(row, 0));
      const QString text = list->item(row)->text();
      // Three conditions together make a label whole: its text is no wider than the item, the item
      // is at least as high as the icon plus one line of text, and the item lies inside the
      // visible part of the list without scrolling.
      QVERIFY2(metrics.horizontalAdvance(text) <= rect.width(), qPrintable(text));
      QVERIFY2(rect.height() >= list->iconSize().height() + metrics.height(), qPrintable(text));
      QVERIFY2(list->viewport()->rect().contains(rect), qPrintable(text));
    }
  }

  // The Process and Advanced pages are inert: fixed values, shown again on every opening.
  void inertPagesShowTheirFixedValuesEachTime() {
    // The first round ends by changing two values and closing; the second round has to find the
    // fixed values again, which proves that the changes were not stored.
    for (int opening = 0; opening < 2; ++opening) {
      window_->doOpenPreferencesDlg();
      ConfigDialog* dialog = window_->configDialog();
      QVERIFY(dialog != nullptr);
      auto* messages = dialog->findChild<QSpinBox*>("sbMaxMessages");
      auto* size = dialog->findChild<QSpinBox*>("sbDefaultSize");
      auto* entries = dialog->findChild<QSpinBox*>("sbMaxLookupEntries");
      auto* separator = dialog->findChild<QComboBox*>("lwLookupSeparator");
      QVERIFY(messages && size && entries && separator);
      QCOMPARE(messages->value(), 30);
      QCOMPARE(messages->maximum(), 99);
      QCOMPARE(size->value(), 64);
      QCOMPARE(entries->value(), 15000);
      QCOMPARE(entries->maximum(), 1000000);
      QCOMPARE(separator->count(), 5);
      QCOMPARE(separator->currentText(), QString("Space"));
      // These values differ from the ones checked above: 12 instead of 64, and position 3 instead
      // of "Space". If they were kept, the next round would fail.
      size->setValue(12);
      separator->setCurrentIndex(3);
      window_->mdiArea()->activeSubWindow()->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }

  // The General page of this tool: one tab with the groups it lists, none of the other program's
  // controls, and an Output Directory whose "..." shows the folder picked.
  void generalPageHoldsTheToolsOwnControls() {
    window_->doOpenPreferencesDlg();
    ConfigDialog* dialog = window_->configDialog();
    auto* page = dialog->findChild<GeneralPage*>();
    QVERIFY(page != nullptr);
    auto* tabs = page->findChild<QTabWidget*>();
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabText(0), QString("Start"));
    QStringList titles;
    // findChildren returns the boxes in the order they were created, so the list also fixes their
    // order. The empty entry is a group without a title.
    for (QGroupBox* box : page->findChildren<QGroupBox*>()) titles << box->title();
    QCOMPARE(titles, QStringList({"Application Language", "On Startup", "Presentation", "Output Directory", "",
                                  "Buttons with menus"}));
    for (const char* gone : {"checkBox_3", "leEditing", "pbRestore"})
      QVERIFY2(page->findChild<QWidget*>(gone) == nullptr, gone);
    // Position 2 is "Presentation", as the list of titles just compared confirms; a group inserted
    // before it would fail that comparison first.
    auto* presentation = page->findChildren<QGroupBox*>().at(2);
    QStringList boxes;
    for (QCheckBox* box : presentation->findChildren<QCheckBox*>()) {
      boxes << box->text();
      QVERIFY(!box->isChecked());
    }
    QCOMPARE(boxes, QStringList({"Show splash form on startup", "Show Tips and Tricks form on startup"}));
    QCOMPARE(page->findChild<QComboBox*>("cbMenuColors")->currentText(), QString("Vortab 7"));
    // Every control shows inside its group.
    QCoreApplication::processEvents();
    for (const char* name : {"cbLanguage", "checkBox", "checkBox_2", "leOutputDirectory", "pbOutputDirectory",
                             "cbMenuColors", "sbMaxLastFiles", "pbInitialSettings"}) {
      auto* control = page->findChild<QWidget*>(name);
      QVERIFY2(control->isVisible() && qobject_cast<QGroupBox*>(control->parentWidget()) != nullptr, name);
      // geometry() is given in the coordinates of the parent, so it can be held directly against
      // the parent's own rect(). The failure text prints both sizes to show which edge is crossed.
      const QRect g = control->geometry(), r = control->parentWidget()->rect();
      QVERIFY2(r.contains(g), qPrintable(QString("%1 %2,%3 %4x%5 in %6x%7 min %8").arg(name).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()).arg(r.width()).arg(r.height()).arg(control->parentWidget()->minimumSizeHint().height())));
    }
    QCOMPARE(page->findChild<QComboBox*>("cbLanguage")->currentText(), QString("English"));
    QVERIFY(page->findChild<QSpinBox*>("sbMaxLastFiles")->maximumWidth() <= 50);

    auto* folder = page->findChild<QLineEdit*>("leOutputDirectory");
    auto* choose = page->findChild<QPushButton*>("pbOutputDirectory");
    QVERIFY(folder != nullptr && choose != nullptr);
    QCOMPARE(folder->parentWidget(), choose->parentWidget());
    QCOMPARE(qobject_cast<QGroupBox*>(folder->parentWidget())->title(), QString("Output Directory"));
    QCOMPARE(choose->text(), QString("..."));
    QVERIFY(choose->maximumWidth() <= 29 && choose->maximumHeight() <= 29);
    QCOMPARE(choose->toolTip(), QString("Search for the Output folder"));
    QVERIFY(folder->text().isEmpty());
    // The first choice has to reach the line next to the button, and the check of the kind proves
    // that a folder is asked for and not a file.
    prompter().answer(QString("/srv/output"), [](const vortest::gui::RecordedPrompt& prompt) {
      QCOMPARE(prompt.kind, QString("existingDirectory"));
    });
    choose->click();
    QCOMPARE(folder->text(), QString("/srv/output"));
    // An empty string is what a cancelled folder dialog returns; the folder chosen before has to
    // stay in the line.
    prompter().answer(QString());
    choose->click();
    QCOMPARE(folder->text(), QString("/srv/output"));
    window_->mdiArea()->activeSubWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void generalPageStoresAtOnce() {
    window_->doOpenPreferencesDlg();
    auto* page = window_->configDialog()->findChild<GeneralPage*>();
    QVERIFY(page != nullptr);
    // The slot is called directly, and neither a button nor the closing of the window follows: the
    // change itself has to write the file.
    page->onMaxLastFilesValueChanged(12);
    QCOMPARE(Preferences::instance()->getMaxLastFiles(), 12);
    QFile file(JsonSettingsStore::fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // This searches the raw text, so it also depends on the single blank the store writes after
    // the colon.
    QVERIFY(file.readAll().contains("\"maxLastFiles\": 12"));
    // Puts back the default of 10, as the preferences live on into the next tests.
    Preferences::instance()->setMaxLastFiles(10);
  }

  void dataSourceDocksGoRightThenTabbed() {
    auto* dictionary = new QDockWidget("Dictionary", window_.get());
    dictionary->setObjectName("dictionary");
    window_->addDictionaryWidget(dictionary);
    auto* first = new QDockWidget("CSV", window_.get());
    first->setObjectName("CSV");
    window_->addDataSetPropertiesWidget(first);
    QCOMPARE(window_->dockWidgetArea(dictionary), Qt::LeftDockWidgetArea);
    QCOMPARE(window_->dockWidgetArea(first), Qt::RightDockWidgetArea);
    // tabifiedDockWidgets leaves out the dock it is asked about, so a dock alone on its side gives
    // an empty list, and after the second one joins it gives just that one.
    QVERIFY(window_->tabifiedDockWidgets(first).isEmpty());
    auto* second = new QDockWidget("Lookups", window_.get());
    window_->addDataSetPropertiesWidget(second);
    QCoreApplication::processEvents();
    QCOMPARE(window_->dockWidgetArea(second), Qt::RightDockWidgetArea);
    QCOMPARE(window_->tabifiedDockWidgets(first), QList<QDockWidget*>{second});
    QVERIFY(window_->hasDockWidget("CSV"));
    QVERIFY(!window_->hasDockWidget("SPSS"));

    // The removed docks may still wait for deferred deletion, hence the flush before the window is
    // searched. The dock test after this one starts with no docks left.
    window_->removeAllDockWidgets();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window_->findChildren<QDockWidget*>().isEmpty());
  }

  // The DataSet Properties dock opens beside the dictionary as wide as its form asks: the
  // fields and the file line are never behind a horizontal scroll bar.
  void aDataSetPropertiesDockOpensWideEnoughForItsFields() {
    auto dictionary = std::make_unique<Dictionary>();
    AdminGlobals::setDictionary(dictionary.get());
    TCSProDataImport importer;
    importer.setDataSourceName(QString());
    importer.setSourceName(QFileInfo(VOR_TEST_DATA_DIR "/admin/cspro/households.dcf").absoluteFilePath());
    // Only the effect on the importer is needed here; the returned object belongs to the caller
    // and is deleted at once.
    delete importer.selectLayoutSource();
    TVpDataProvider provider;
    provider.genericGetFieldsFrom(&importer);
    // Runs on every way out, also when a QVERIFY returns early. It stands before the two docks, so
    // they are destroyed first, while the provider and its fields still exist. AdminGlobals holds
    // a plain pointer and has to be cleared before the dictionary's tree is released.
    const auto release = qScopeGuard([&] {
      window_->setWindowState(Qt::WindowMaximized);
      AdminGlobals::setDictionary(nullptr);
      vortest::admin::releaseTree(dictionary.release());
      // The record, the fields and the two lists are freed here by hand because the provider does
      // not do so.
      delete provider.getRecord(QString());
      qDeleteAll(*provider.fields);
      delete provider.fields;
      delete provider.csvFieldNames;
    });
    // A maximised window would take its width from the screen; at a fixed 1280 by 720 the two
    // docks really compete for room.
    window_->showNormal();
    window_->resize(1280, 720);
    auto tree = std::make_unique<QDockWidget>("Dictionary", window_.get());
    window_->addDictionaryWidget(tree.get());
    auto dock = std::make_unique<CsProsetproperties>("CSPRO", "DataSet Properties", &provider);
    window_->addDataSetPropertiesWidget(dock.get());
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    auto* scroll = dock->findChild<QScrollArea*>("DockFormScroll");
    QVERIFY(scroll != nullptr);
    // The smallest width at which the form still shows its fields. Below it the scroll area would
    // have to scroll sideways, so the viewport is held against this number.
    const int needed = scroll->widget()->minimumSizeHint().width();
    // The layout settles over several events, so the width is polled until it fits; on failure the
    // text gives both widths.
    QTRY_VERIFY2(scroll->viewport()->width() >= needed,
                 qPrintable(QString("viewport %1, form %2").arg(scroll->viewport()->width()).arg(needed)));
    QTRY_VERIFY(!scroll->horizontalScrollBar()->isVisible());
  }

  void aboutText() {
    QCOMPARE(HelpToolBar::aboutText(),
             QString::fromStdString(vor::version()) + "\n\nVorAdmin version: " + kAdminRevision);
    prompter().answer(QMessageBox::Ok, [](const vortest::gui::RecordedPrompt& prompt) {
      QCOMPARE(prompt.title, QString("Information"));
      QVERIFY(prompt.text.endsWith(QString("VorAdmin version: ") + kAdminRevision));
    });
    button(window_->ribbon(), "About")->defaultAction()->trigger();
    QCOMPARE(prompter().answersLeft(), 0);
    prompter().reset();
  }

  // Help shows the installed user guide in a window of the tool; its link leads to the README.
  void helpShowsTheInstalledGuide() {
    const QString folder = vorxgui::documentationFolder();
    QVERIFY2(QFile::exists(folder + "/vorxadmin-guide.md"), qPrintable(folder));
    QToolButton* help = button(window_->ribbon(), "Help");
    QVERIFY(help != nullptr);
    QVERIFY(!help->icon().isNull());
    QVERIFY(help->isEnabled());
    prompter().reset();
    help->defaultAction()->trigger();
    // An empty record shows that the guide was found: help opened its window without asking or
    // reporting anything.
    QVERIFY(prompter().prompts().isEmpty());
    DocumentationWindow* shown = vortest::gui::shownDocumentationWindow();
    QVERIFY(shown != nullptr);
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->currentFile(), folder + "/vorxadmin-guide.md");
    QVERIFY(shown->browser()->toPlainText().startsWith("VorX Admin: user guide"));
    // Stands for a click on the link. The address is relative and has to be resolved against the
    // documentation folder, and the document has to open in the same window.
    emit shown->browser()->anchorClicked(QUrl("README.md"));
    QCOMPARE(shown->currentFile(), folder + "/README.md");
    QVERIFY(shown->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void connectWithoutProjectAsksForADictionary() {
    DataSetToolBar* bar = window_->dataSetToolBar();
    // Each number is a position in the Connect menu, paired with the text that entry has to show.
    // The menu has five entries, and position 2 is not part of this list.
    const QList<QPair<int, QString>> cases{{0, "CSPro - Please load a dictionary."},
                                           {1, "CSV - Please load a dictionary."},
                                           {3, "SPSS - Please load a dictionary."},
                                           {4, "STATA - Please load a dictionary."}};
    for (const auto& entry : cases) {
      prompter().answer(QMessageBox::Ok, [&entry](const vortest::gui::RecordedPrompt& prompt) {
        QCOMPARE(prompt.title, QString("VorXAdmin"));
        QCOMPARE(prompt.text, entry.second);
      });
      // The triggers run one at a time, each with its own queued answer, so an entry that asks
      // nothing leaves its answer behind and fails the next line.
      bar->connectMenu()->actions().at(entry.first)->trigger();
      QCOMPARE(prompter().answersLeft(), 0);
    }
    // A plain click on Connect is the CSPro connection.
    prompter().answer(QMessageBox::Ok, [](const vortest::gui::RecordedPrompt& prompt) {
      QCOMPARE(prompt.text, QString("CSPro - Please load a dictionary."));
    });
    bar->connectAction()->trigger();
    QCOMPARE(prompter().answersLeft(), 0);
    prompter().reset();

    // With a project opened, Connect only pops its menu and is locked until a new project.
    tt::TabToolbar ribbon;
    // The flag builds the bar as for an opened project. It sits on a ribbon local to this test, so
    // the main window's own Connect button stays as it was.
    auto* opened = new DataSetToolBar(ribbon.addPage("page"), true, window_.get());
    QToolButton* connect = button(&ribbon, "Connect");
    QCOMPARE(connect->popupMode(), QToolButton::InstantPopup);
    QVERIFY(!opened->connectAction()->isEnabled());
    opened->lockConnect(false);
    QVERIFY(opened->connectAction()->isEnabled());
  }

  void recentProjectsMenu() {
    ScratchDir dir;
    const QString root = QString::fromStdString(dir.path());
    Preferences* preferences = Preferences::instance();
    preferences->resetDefaults();
    // Fourteen projects, p0 to p13, are more than the maximum of 10: appending does not trim the
    // list.
    for (int i = 0; i < 14; ++i) {
      touch(QString("%1/p%2.json").arg(root).arg(i));
      preferences->appendRecentProject(QString("%1/p%2.json").arg(root).arg(i));
    }
    // The file goes after its path was listed and before the ribbon is rebuilt, since the rebuild
    // is what has to notice that it is missing.
    QFile::remove(root + "/p5.json");
    preferences->setMaxLastFiles(10);
    window_->rebuildRibbon();
    QMenu* menu = button(window_->ribbon(), "Open")->menu();
    QCOMPARE(menu->actions().size(), 10);
    // Without p5 the menu shows p0 to p4 and then p6 to p10, so position 5 is p6.
    QCOMPARE(menu->actions().at(5)->toolTip(), QDir::toNativeSeparators(root + "/p6.json"));
    QSignalSpy requested(window_.get(), &MainWindow::recentProjectRequested);
    // The entry opens its project: an empty file is no project.
    prompter().reset();
    vortest::gui::expectMessageHolding("Failed to create JSON doc.");
    menu->actions().at(2)->trigger();
    QCOMPARE(requested.size(), 1);
    // The signal carries the position in the menu, not the path; 2 means p2.json.
    QCOMPARE(requested.at(0).at(0).toInt(), 2);
    QCOMPARE(prompter().answersLeft(), 0);
    prompter().reset();
    // The deleted file left the list and the saved "lastFiles".
    QCOMPARE(preferences->getRecentProjects().size(), 13);
    QFile file(JsonSettingsStore::fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QVERIFY(!saved.contains("p5.json"));
    QVERIFY(saved.contains("p13.json"));

    preferences->setMaxLastFiles(0);
    window_->rebuildRibbon();
    // With a maximum of 0 the button keeps its menu, but the menu is empty.
    QVERIFY(button(window_->ribbon(), "Open")->menu()->actions().isEmpty());
    preferences->setMaxLastFiles(10);
  }

  void rememberedFolders() {
    RecentFiles& recent = window_->recentFiles();
    Preferences* preferences = Preferences::instance();
    preferences->resetDefaults();
    const QString csv = preferences->getLastDirectoryCsv();
    // The two kinds behave differently: a CSV file moves the default folder and leaves the CSV
    // folder alone, while an SPSS file moves its own folder and leaves the default alone.
    recent.rememberDirectory("/data/csv/a.csv", "CSV");
    QCOMPARE(preferences->getLastDirectoryDefault(), QString("/data/csv"));
    QCOMPARE(preferences->getLastDirectoryCsv(), csv);
    recent.rememberDirectory("/data/spss/a.sav", "SPSS");
    QCOMPARE(preferences->getLastDirectorySpss(), QString("/data/spss"));
    QCOMPARE(preferences->getLastDirectoryDefault(), QString("/data/csv"));
    QCOMPARE(recent.defaultDirectory(), QString("/data/csv"));
    preferences->setLastDirectoryDefault(QString());
    // With no default folder set, the Documents location takes its place.
    QCOMPARE(recent.defaultDirectory(), preferences->getDocumentsLocation());
  }

  void fileDialogKinds_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("remembered");
    QTest::newRow("CSPRO") << "CSPRO" << "cspro";
    QTest::newRow("CSV") << "CSV" << "csv";
    QTest::newRow("SPSS") << "SPSS" << "spss";
    QTest::newRow("STATA") << "STATA" << "stata";
    QTest::newRow("DAT") << "DAT" << "dat";
    QTest::newRow("DEFAULT") << "DEFAULT" << "default";
    // "LOOKUP" has no folder of its own. The empty second column matches no key in the test, so
    // every folder has to stay unchanged.
    QTest::newRow("other") << "LOOKUP" << "";
  }

  void fileDialogKinds() {
    QFETCH(QString, kind);
    QFETCH(QString, remembered);
    Preferences* preferences = Preferences::instance();
    preferences->resetDefaults();
    // The reset copies the default folder into the others, so after this pair of calls every kind
    // starts from "/start".
    preferences->setLastDirectoryDefault("/start");
    preferences->resetDefaults();
    VortabFileDialog dialog("Open", kind);
    prompter().answer(QString("/chosen/%1/file.txt").arg(kind));
    dialog.selectOpenFile(true);
    const QString folder = QString("/chosen/%1").arg(kind);
    // The current folders under the same short names as in the data rows. The loop then checks all
    // six: the one that was chosen has to hold the new folder, and the others have to stay at
    // "/start", so a dialog that writes to the wrong place fails too.
    const QMap<QString, QString> now{{"cspro", preferences->getLastDirectoryCspro()},
                                     {"csv", preferences->getLastDirectoryCsv()},
                                     {"spss", preferences->getLastDirectorySpss()},
                                     {"stata", preferences->getLastDirectoryStata()},
                                     {"dat", preferences->getLastDirectoryDat()},
                                     {"default", preferences->getLastDirectoryDefault()}};
    for (auto it = now.cbegin(); it != now.cend(); ++it)
      QCOMPARE(it.value(), it.key() == remembered ? folder : QString("/start"));
    // The dialog has to open in the folder that was remembered before the choice, also for the
    // kind that remembers none.
    QCOMPARE(prompter().prompts().at(0).folder, QString("/start"));
    prompter().reset();
  }

  void extendTakesOnlyDictionaries_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("taken");
    // "@" stands for the fixture folder, "~" for a copy of its census whose name is in capitals.
    QTest::newRow("dicx") << "@/legacy/census.dicx" << true;
    QTest::newRow("upper-case vxdb") << "~/CENSUS.VXDB" << true;
    QTest::newRow("further dot") << "/d/x.old.dicx" << false;
    QTest::newRow("other type") << "/d/x.json" << false;
    QTest::newRow("cancelled") << "" << false;
  }

  void extendTakesOnlyDictionaries() {
    QFETCH(QString, chosen);
    QFETCH(bool, taken);
    // The wizard reads the database it is opened on.
    ScratchDir copy;
    const QString fixtures = vortest::gui::guiFixtureFolder();
    if (chosen.startsWith('~')) {
      // All files of the folder are copied, so that whatever the database needs beside it is
      // there; only census.vxdb gets a new name. The fixture itself stays untouched.
      for (const QFileInfo& file : QDir(fixtures).entryInfoList(QDir::Files)) {
        const QString name = file.fileName() == "census.vxdb" ? QString("CENSUS.VXDB") : file.fileName();
        QVERIFY(QFile::copy(file.filePath(), QString::fromStdString(copy.path()) + "/" + name));
      }
      chosen.replace(0, 1, QString::fromStdString(copy.path()));
    }
    // Only the first character is replaced, so the rest of the path is kept:
    // "@/legacy/census.dicx" becomes the same path below the fixture folder.
    if (chosen.startsWith('@')) chosen.replace(0, 1, fixtures);
    prompter().answer(chosen, [](const vortest::gui::RecordedPrompt& prompt) {
      QCOMPARE(prompt.title, QString("Open Dictionary"));
      // Lower-case files show as well as the traditional spelling.
      const QString first = prompt.filters.section(";;", 0, 0);
      // File dialogs may match patterns with regard to case, so each spelling has to be listed by
      // itself. Only the first filter is checked, the part before the first ";;".
      for (const char* pattern : {"*.dicx", "*.dicX", "*.DICX"})
        QVERIFY2(first.contains(QLatin1String(pattern)), qPrintable(prompt.filters));
    });
    ToolsToolBar* tools = window_->toolsToolBar();
    tools->on_showExtend();
    // One line covers both outcomes: a wizard has to exist when the file is taken and must be
    // absent when it is refused or the dialog is cancelled.
    QCOMPARE(tools->extendWizard() != nullptr, taken);
    if (taken) {
      QCOMPARE(tools->extendWizard()->dictionaryPath(), chosen);
      QVERIFY(tools->extendWizard()->isVisible());
      // A legacy dictionary is checked on a thread; the wizard goes once the check is over.
      QTRY_VERIFY(tools->extendWizard()->step2()->primaryTree()->model() != nullptr);
      tools->extendWizard()->close();
      // The tool bar has to forget the wizard once it is really deleted; before this flush it may
      // still exist, closed but alive.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(tools->extendWizard() == nullptr);
    }
    prompter().reset();
  }

  void toolButtonsShowANewWindowEachTime() {
    QToolButton* convert = button(window_->ribbon(), "Convert");
    convert->defaultAction()->trigger();
    // A QPointer turns null if the window is deleted, so the checks below cannot touch a dead
    // window.
    QPointer<ConvertWindow> first = window_->toolsToolBar()->convertWindow();
    QVERIFY(first != nullptr && first->isVisible());
    convert->defaultAction()->trigger();
    // convertWindow() gives the newest window, while the earlier one stays open beside it. That
    // makes the two counted below.
    QVERIFY(window_->toolsToolBar()->convertWindow() != first);
    QVERIFY(first->isVisible());
    const QStringList others{"Consolidate", "Merge", "Split", "Append"};
    // Each trigger returns while its window is open, so the windows pile up and are looked at
    // together.
    for (const QString& text : others) button(window_->ribbon(), text)->defaultAction()->trigger();
    QStringList shown;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible() && top != window_.get()) shown << top->objectName();
    for (const char* name : {"ConsolidateWindow", "MergeWindow", "SplitDialog", "AppendWindow"})
      QVERIFY2(shown.contains(QLatin1String(name)), name);
    QCOMPARE(shown.count("ConvertWindow"), 2);
    // Closes everything but the main window, so that the next tests find no tool window of this
    // one.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top != window_.get() && top->isVisible()) top->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The Convert button keeps its own click and offers the ten conversions on its arrow; each
  // entry shows a new window of its kind over the main window. No other button changed.
  void convertButtonOffersTheConversions() {
    QToolButton* convert = button(window_->ribbon(), "Convert");
    QCOMPARE(convert->popupMode(), QToolButton::MenuButtonPopup);
    QVERIFY(convert->menu() != nullptr);
    // The names stand in the order of the menu, so entry i has to open a window of class i. The
    // comparison of the two sizes comes before the loop and keeps both indexes in range.
    const QStringList classes{"ConvertDicToDicx", "ConvertWpxToDicx", "ConvertDdfToDcf",   "ConvertWipToDada",
                              "ConvertDicxToDada", "ConvertDicxToDic", "ConvertDicxToWxp", "ConvertDadaToWip",
                              "ConvertDadaToJson", "ConvertDicxToVxdb"};
    const QList<QAction*> entries = convert->menu()->actions();
    QCOMPARE(entries.size(), classes.size());
    QStringList texts;
    for (int i = 0; i < entries.size(); ++i) {
      texts << entries[i]->text();
      entries[i]->trigger();
      QWidget* shown = nullptr;
      for (QWidget* child : window_->findChildren<QWidget*>())
        if (child->isWindow() && child->isVisible() && QLatin1String(child->metaObject()->className()) == classes[i])
          shown = child;
      QVERIFY2(shown != nullptr, qPrintable(classes[i]));
      QVERIFY(!shown->windowTitle().isEmpty());
      // Deleted at once and not merely closed, so the next search among the children of the main
      // window cannot find it again.
      delete shown;
    }
    // With duplicates removed, the number of texts still has to equal the number of entries: no
    // two conversions may share a label.
    texts.removeDuplicates();
    QCOMPARE(texts.size(), classes.size());
    QVERIFY(texts.first().contains("(.dic)"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    convert->defaultAction()->trigger();
    QVERIFY(window_->toolsToolBar()->convertWindow() != nullptr);
    window_->toolsToolBar()->convertWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const char* text : {"Consolidate", "Extend", "Merge", "Download", "Split", "Append"}) {
      // A button without a menu keeps InstantPopup; only one with an arrow for its own menu has
      // MenuButtonPopup.
      QCOMPARE(button(window_->ribbon(), text)->popupMode(), QToolButton::InstantPopup);
      QVERIFY(button(window_->ribbon(), text)->menu() == nullptr);
    }
  }

  // While a database tool is open it holds the program: it is the modal window, kept over the
  // main window (its transient parent) and placed in the middle of it, title and buttons in view.
  void toolWindowsHoldTheProgramInView() {
    window_->showNormal();
    // A known size and place make the test for containment meaningful; a maximised window would
    // contain almost anything.
    window_->setGeometry(40, 40, 1000, 700);
    QCoreApplication::processEvents();
    for (const char* text : {"Append", "Merge", "Consolidate", "Convert"}) {
      button(window_->ribbon(), text)->defaultAction()->trigger();
      QCoreApplication::processEvents();
      QWidget* tool = QApplication::activeModalWidget();
      QVERIFY2(tool != nullptr, text);
      QVERIFY(tool->isWindow() && tool->isVisible());
      QCOMPARE(tool->parentWidget(), static_cast<QWidget*>(window_.get()));
      QCOMPARE(tool->windowModality(), Qt::ApplicationModal);
      // The native window exists only once the widget has been shown, so the handle is checked for
      // null before it is used. The transient parent is what keeps the tool above the main window.
      QVERIFY(tool->windowHandle() != nullptr && tool->windowHandle()->transientParent() == window_->windowHandle());
      QVERIFY2(window_->frameGeometry().contains(tool->frameGeometry()), text);
      // The top left corner of the frame has to lie on the usable part of the screen, or the title
      // bar could not be reached.
      QVERIFY(tool->screen()->availableGeometry().contains(tool->frameGeometry().topLeft()));
      auto* run = tool->findChild<QPushButton*>("buttonRun");
      QVERIFY(run != nullptr && run->isVisible());
      tool->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      // The tool has to be really gone before the next round, or activeModalWidget would report
      // this one again.
      QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
    // Back to the state in which startAdmin showed the window.
    window_->setWindowState(Qt::WindowMaximized);
  }

  void slotsKeepTheirOrder() {
    const QStringList expected{"addDictionaryWidget", "changeMDIView", "addDataSetPropertiesWidget", "readingProject",
                               "saveProjectJson", "saveAsProjectJson", "runCreationForm", "runConsistency",
                               "closeRunCreationForm", "showProperties", "deleteJoinedVariables", "doOpenDictionary",
                               "doOpenDictionaryFile", "doOpenCsvPropertiesWidget", "doOpenSPSSPropertiesWidget",
                               "doOpenLookupFile", "openRecentDictionary", "doOpenPreferencesDlg",
                               "doOpenVariablesReportDlg", "newProjectForm", "convertDicToDicx", "convertWpxToDicx",
                               "convertDdfToDcf", "convertWipToDada", "convertDicxToDada", "convertDicxToDic",
                               "convertDicxToWxp", "convertDadaToWip", "convertDadaToJson", "on_convertDicxToVxdb",
                               "slotUpdateFlagSaveDictionary", "onClickInPreferences"};
    // The meta object lists methods in the order of their declaration. Starting at methodOffset
    // leaves out the inherited ones, and the check of the type leaves out signals such as
    // recentProjectRequested. A slot added, removed or moved in MainWindow therefore fails here,
    // and the list has to follow it.
    const QMetaObject& meta = MainWindow::staticMetaObject;
    QStringList actual;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
      if (meta.method(i).methodType() == QMetaMethod::Slot) actual << QString::fromLatin1(meta.method(i).name());
    QCOMPARE(actual, expected);
    // A conversion slot shows a window of its kind over the main window.
    window_->on_convertDicxToVxdb();
    auto* conversion = window_->findChild<QWidget*>("ConvertDicxToVxdb");
    QVERIFY(conversion != nullptr && conversion->isVisible());
    conversion->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The hook installed in initTestCase leads the reader's question to the prompter, where it can
  // be answered without a window. NoToAll answers for the rest of the file as well, so exactly one
  // prompt is expected.
  void decimalValueSetAsksThroughThePrompter() {
    prompter().answer(QMessageBox::NoToAll);
    TCSPro reader;
    reader.readFile(QStringLiteral(VOR_TEST_DATA_DIR "/admin/cspro/valuesets.dcf"));
    QCOMPARE(prompter().prompts().size(), 1);
    const vortest::gui::RecordedPrompt& prompt = prompter().prompts().at(0);
    QCOMPARE(prompt.kind, QString("message"));
    QCOMPARE(prompt.title, QString("Caution"));
    QCOMPARE(prompt.text, QString("<b>A decimal number was found</b>"));
    QCOMPARE(prompt.icon, QMessageBox::Warning);
    QCOMPARE(prompt.defaultButton, QMessageBox::No);
    QCOMPARE(prompt.buttons, QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No | QMessageBox::NoToAll);
    prompter().reset();
  }

  // The check is the same for files and folders: an existing path comes back as it is, and a
  // missing one leads to a question and, after Yes, to a dialog.
  void missingPathsAskThroughThePrompter() {
    ScratchDir dir;
    const QString root = QString::fromStdString(dir.path());
    touch(root + "/here.json");
    ValidateExistPath validate;
    // Existing ones come back without a question.
    QCOMPARE(validate.validateFile(root + "/here.json", "Files (*.json)"), root + "/here.json");
    QCOMPARE(validate.validatePath(root), root);
    QVERIFY(prompter().prompts().isEmpty());

    struct Case {
      bool file;
      QMessageBox::StandardButton answer;
      QString chosen;
      QString expected;
    };
    const QString gone = root + "/gone";
    // Three outcomes for each sort: No keeps the missing path, Yes with a cancelled dialog keeps
    // it too, and only Yes with a choice replaces it.
    const QList<Case> cases{{true, QMessageBox::No, QString(), gone},
                            {true, QMessageBox::Yes, QString(), gone},
                            {true, QMessageBox::Yes, "/other/file.json", "/other/file.json"},
                            {false, QMessageBox::No, QString(), gone},
                            {false, QMessageBox::Yes, QString(), gone},
                            {false, QMessageBox::Yes, "/other/folder", "/other/folder"}};
    for (const Case& entry : cases) {
      prompter().answer(entry.answer, [&](const vortest::gui::RecordedPrompt& prompt) {
        QCOMPARE(prompt.title, QString());
        QCOMPARE(prompt.defaultButton, QMessageBox::Yes);
        QCOMPARE(prompt.text, QString(entry.file ? "File: %1 does not exist. Do you want to load it?"
                                                 : "Path: %1 does not exist. Do you want to load it?")
                                  .arg(gone));
      });
      // The dialog opens only after Yes, so only then is a second answer queued; after No it would
      // stay in the queue and fail the count below.
      if (entry.answer == QMessageBox::Yes)
        prompter().answer(entry.chosen, [](const vortest::gui::RecordedPrompt& prompt) {
          QCOMPARE(prompt.folder, Preferences::instance()->getLastDirectoryDefault());
        });
      QCOMPARE(entry.file ? validate.validateFile(gone, "Files (*.json)") : validate.validatePath(gone), entry.expected);
      QCOMPARE(prompter().answersLeft(), 0);
    }
    prompter().reset();
  }

  void updatesFromTheMaintenanceTool() {
    ScratchDir dir;
    const QString tool = QString::fromStdString(dir.path()) + "/maintenancetool";
    QFile script(tool);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // A small shell script plays the maintenance tool and prints a list with one update, so the
    // check needs no installed tool and no network.
    script.write("#!/bin/sh\necho '<updates><update name=\"VorXAdmin\"/></updates>'\n");
    script.close();
    // The file has to be executable to be started. It was closed before, because Linux refuses to
    // run a file that is still open for writing.
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("VORX_MAINTENANCETOOL", QFile::encodeName(tool));
    prompter().answer(QMessageBox::No);
    startUpdateCheck();
    // The check runs the script as a process of its own, so its question arrives later and has to
    // be waited for.
    QTRY_COMPARE(prompter().prompts().size(), 1);
    QCOMPARE(prompter().prompts().at(0).buttons, QMessageBox::Yes | QMessageBox::No);
    QVERIFY(prompter().prompts().at(0).text.contains("New version"));
    // The variable belongs to the whole process and would be passed on to the program that
    // theProgramStartsAndQuits launches.
    qunsetenv("VORX_MAINTENANCETOOL");
    prompter().reset();
  }

  // The settings of this run say it is no longer the first: the program asks nothing, opens the
  // project its command line names as FILE > Open does and quits: 0 once open, 1 for arguments it
  // does not take.
  void theProgramStartsAndQuits_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::newRow("no file") << QStringList{"--quit-after-start"} << 0;
    QTest::newRow("a project") << QStringList{"--quit-after-start", "project.json"} << 0;
    QTest::newRow("two files") << QStringList{"--quit-after-start", "a.json", "b.json"} << 1;
    QTest::newRow("an unknown option") << QStringList{"--quit-after-start", "--no-such-option"} << 1;
  }

  void theProgramStartsAndQuits() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    // The smallest project: a name and nothing to read.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile project(folder.filePath("project.json"));
    QVERIFY(project.open(QIODevice::WriteOnly));
    project.write(R"({"type": "scheme", "general": {"name": "tiny", "label": "Tiny"}})");
    project.close();
    QProcess program;
    // The child gets the environment of this process as it is now, and through it finds the same
    // settings.
    program.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    // The arguments name the project without a folder, so "project.json" is found only when the
    // program runs in this one.
    program.setWorkingDirectory(folder.path());
    program.start(QCoreApplication::applicationDirPath() + "/VorXAdmin", arguments);
    // Also false when the program could not be started at all, and after 60 seconds if it does not
    // quit.
    QVERIFY(program.waitForFinished(60000));
    // An exit code has a meaning only after a normal end, so a crash is ruled out first. On a
    // wrong code the program's own error output becomes the failure text.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == status, program.readAllStandardError().constData());
  }

  void languageEventWithTheSameLanguageChangesNothing() {
    // A rebuild would put a new ribbon in the place of this one, so the unchanged pointer shows
    // that none took place. sendEvent delivers at once, and no event loop is needed before the
    // comparison.
    tt::TabToolbar* before = window_->ribbon();
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window_.get(), &event);
    QCOMPARE(window_->ribbon(), before);
  }

  void aTranslationThatFailsStoresNothing() {
    // There is no translation of this name. setLanguage changes only the live value; storing is
    // left to the handling of the language event, which has to hold back when loading fails.
    Preferences::instance()->setLanguage("Admin_xx");
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window_.get(), &event);
    QCOMPARE(Preferences::instance()->readLanguage(), QString("Admin_en"));
    QVERIFY(!Preferences::instance()->isTranslationLoaded());
    // Brings language and translation back to English, or the last test would start from a failed
    // one.
    Preferences::instance()->setLanguage("Admin_en");
    QCoreApplication::sendEvent(window_.get(), &event);
  }

  // Last: the interface is French afterwards.
  void languageChangeRetranslatesAndStores() {
    window_->doOpenPreferencesDlg();
    auto* page = window_->configDialog()->findChild<GeneralPage*>();
    QVERIFY(page != nullptr);
    // A title unlike the one set at start shows whether a retranslation overwrites it. It has to
    // survive each language change below.
    window_->setWindowTitle("VorXAdmin 0123abcd");
    // The page passes the name shown in its list, not the stored code: "Español" has to arrive in
    // the preferences as "Admin_es".
    page->onLanguageChanged(QString::fromUtf8("Español"));
    QCoreApplication::processEvents();
    QCOMPARE(Preferences::instance()->getLanguage(), QString("Admin_es"));
    QCOMPARE(Preferences::instance()->readLanguage(), QString("Admin_es"));
    QCOMPARE(window_->ribbon()->pageTitle(0), QString("ARCHIVO"));
    QCOMPARE(window_->windowTitle(), QString("VorXAdmin 0123abcd"));
    QCOMPARE(window_->configDialog()->windowTitle(), QString("Preferencias"));
    for (const char* text : {"Nuevo", "Abrir", "Guardar como", "Ejecutar la creación", "Conectar", "Convertir",
                             "Fusionar", "Acerca de"})
      QVERIFY2(button(window_->ribbon(), QString::fromUtf8(text)) != nullptr, text);
    QCOMPARE(QCoreApplication::translate("UtilForms", "Warning"), QString("Advertencia"));
    // A standard button takes its text from Qt's own translation, not from the tool's, so this
    // proves that both were loaded. The "&" marks the keyboard shortcut and may stand anywhere in
    // the word, hence its removal.
    QDialogButtonBox standard(QDialogButtonBox::Cancel);
    QCOMPARE(standard.button(QDialogButtonBox::Cancel)->text().remove('&'), QString("Cancelar"));
    // The engine's messages follow the interface.
    QCOMPARE(vor::errorText(10, "P"), std::string("no se encontr\xC3\xB3 la entidad [P]"));

    // Initial Settings while Spanish is used goes back to English and stores it.
    page->onInitialSettings();
    QCoreApplication::processEvents();
    QCOMPARE(Preferences::instance()->getLanguage(), QString("Admin_en"));
    QCOMPARE(Preferences::instance()->readLanguage(), QString("Admin_en"));

    // A second change in the same run shows that texts are replaced whole, with nothing left from
    // Spanish or English: ribbon, preferences window and engine all have to answer in French.
    page->onLanguageChanged(QString::fromUtf8("Français"));
    QCoreApplication::processEvents();
    QCOMPARE(Preferences::instance()->readLanguage(), QString("Admin_fr"));
    QCOMPARE(window_->ribbon()->pageTitle(0), QString::fromUtf8("FICHIER"));
    QCOMPARE(window_->ribbon()->pageTitle(5), QString(" AIDE "));
    QCOMPARE(window_->configDialog()->pageList()->item(0)->text(), QString::fromUtf8("Général"));
    QCOMPARE(window_->configDialog()->windowTitle(), QString::fromUtf8("Préférences"));
    QCOMPARE(vor::errorText(10, "P"), std::string("entit\xC3\xA9 [P] introuvable"));
    QCOMPARE(window_->windowTitle(), QString("VorXAdmin 0123abcd"));
  }

 private:
  // Filled by initTestCase and emptied by cleanupTestCase, so each test in between may use it
  // without a check for null. Docks and tool windows that have it as their parent are deleted with
  // it if they are still there.
  std::unique_ptr<MainWindow> window_;
};

VORX_GUI_TEST_MAIN(AdminAppShellTest)
#include "admin_app_shell_test.moc"
