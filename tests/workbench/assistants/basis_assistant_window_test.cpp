// The assistant window base: the open dictionary's entity names, the valid flag, and the four
// tool-bar actions.

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>
#include <QtTest/QtTest>

#include "app_settings.h"
#include "assistants_fixture.h"
#include "basis_assistant_window.h"
#include "gui_test_main.h"
#include "shown_guide.h"
#include "language_manager.h"
#include "tfrm_project.h"

using namespace assistfixture;

namespace {

// Finds the action by its object name, not its visible text, so it works in any interface
// language. The name must exist, as the result is used unchecked.
void trigger(QMainWindow& window, const char* action) { window.findChild<QAction*>(action)->trigger(); }

}  // namespace

class BasisAssistantWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Prompts are recorded program-wide; without the reset, messages of one test would count in the
  // next.
  void init() { vortest::gui::prompter().reset(); }

  // Runs first: no dictionary is open yet in this program.
  void withoutADictionaryTheWindowStaysInvalid() {
    // Qt Test runs the slots in the order of declaration, and openCensus leaves the dictionary
    // open for the rest of the program. A test that opens it must therefore stay below this one.
    QVERIFY(TfrmProject::dictionary() == nullptr);
    // Announced before the window exists, because the constructor itself raises the error.
    expectError("There is no open dictionary");
    BasisAssistantWindow window;
    QVERIFY(!window.isValid());
    QVERIFY(window.entityNames().isEmpty());
    QCOMPARE(shownMessages().size(), 1);
  }

  void theEntityNamesAreInPreOrder() {
    openCensus();
    BasisAssistantWindow window;
    QCOMPARE(window.entityNames(), censusEntities());
    // Having a dictionary does not make the base window valid; the flag is still false after a
    // successful construction.
    QVERIFY(!window.isValid());
    QCOMPARE(window.windowTitle(), QString("Main Window"));
    QStringList actions;
    for (QAction* action : window.toolBar()->actions()) actions.append(action->objectName());
    QCOMPARE(actions, QStringList({"actionSave", "actionCancel", "actionHelp", "actionBySteps"}));
  }

  void cancelClosesTheSubWindow() {
    openCensus();
    QMdiArea area;
    // Created with new because the sub-window becomes its parent and deletes it. A window on the
    // stack would be destroyed twice.
    auto* window = new BasisAssistantWindow();
    QMdiSubWindow* sub = area.addSubWindow(window);
    // Without this attribute closing would only hide the sub-window, and the pointer watched below
    // would never become null.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QMdiSubWindow> watched(sub);
    area.show();
    sub->show();
    trigger(*window, "actionCancel");
    // The deletion is deferred to the event loop, so the check has to keep processing events until
    // it has happened.
    QTRY_VERIFY(watched.isNull());
    QVERIFY(area.subWindowList().isEmpty());
    QCOMPARE(shownMessages(), QStringList());
  }

  void theUnfinishedActionsSaySo() {
    openCensus();
    BasisAssistantWindow window;
    // One answer is queued for each of the two boxes, before the triggers, since a message box
    // blocks until it is answered.
    vortest::gui::prompter().answer(QMessageBox::Ok);
    vortest::gui::prompter().answer(QMessageBox::Ok);
    trigger(window, "actionSave");
    trigger(window, "actionBySteps");
    QCOMPARE(shownMessages(),
             QStringList({"Saving is under construction", "\"By Steps\": this function is not part of this version."}));
  }

  // By Steps answers in the interface language, under its own name there.
  void byStepsSaysItIsNotInThisVersionInTheLanguage() {
    openCensus();
    LanguageManager manager(false);
    // Loaded before the window is built, so that its texts are created in French.
    QVERIFY(manager.loadLanguage("Process_fr"));
    BasisAssistantWindow window;
    vortest::gui::prompter().answer(QMessageBox::Ok, [](const vortest::gui::RecordedPrompt& prompt) {
      QCOMPARE(prompt.title, QString("Information"));
      QCOMPARE(prompt.text, QString::fromUtf8("« Pas à pas » : cette fonction ne fait pas partie de cette version."));
    });
    trigger(window, "actionBySteps");
    // The comparisons above run only if the box appears. An answer still queued here would mean
    // that they never ran.
    QCOMPARE(vortest::gui::prompter().answersLeft(), 0);
    QVERIFY(manager.loadLanguage("Process_en"));
  }

  // Without an address of its own the help is the installed guide; a configured address, of the
  // interface language's key, is opened instead.
  void helpOpensTheGuideOrTheConfiguredPage_data() {
    // An empty key and page stand for no configured address. The Portuguese row stores its page
    // under the English key and still expects it, so that language uses the English address.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("page");
    QTest::newRow("English, the guide") << "Process_en" << "" << "";
    QTest::newRow("French, the guide") << "Process_fr" << "" << "";
    QTest::newRow("Spanish, configured") << "Process_es" << "assistantHelpAddressSpanish" << "https://help.example/es";
    QTest::newRow("Portuguese, English page") << "Process_pt" << "assistantHelpAddressEnglish" << "https://help.example/en";
  }

  void helpOpensTheGuideOrTheConfiguredPage() {
    QFETCH(QString, language);
    QFETCH(QString, key);
    QFETCH(QString, page);
    openCensus();
    LanguageManager(false).setLanguage(language);
    // Settings outlive a row, so both addresses are emptied first; otherwise the Spanish page of
    // one row could still be set in the next.
    appSettings().setSetting("assistantHelpAddressSpanish", QString());
    appSettings().setSetting("assistantHelpAddressEnglish", QString());
    if (!key.isEmpty()) appSettings().setSetting(key, page);
    BasisAssistantWindow window;
    vortest::gui::prompter().reset();
    // Only a configured page asks to open an address, so only then is a reply queued.
    if (!page.isEmpty()) vortest::gui::prompter().answer(true);
    trigger(window, "actionHelp");
    const auto& prompts = vortest::gui::prompter().prompts();
    if (page.isEmpty()) {
      // The guide is shown without any prompt, and has to be closed again so that it does not stay
      // open for the next row.
      QVERIFY(prompts.isEmpty());
      vortest::gui::expectGuideShownAndClose("vorxprocess-guide.md");
    } else {
      QCOMPARE(prompts.size(), 1);
      // The prompter records the request to open the page, so the test can check the address from
      // the record.
      QCOMPARE(prompts.first().kind, QString("openUrl"));
      QCOMPARE(prompts.first().url, QUrl(page));
    }
  }
};

// The moc include has to come after the class, since the generated code needs its full definition.
VORX_GUI_TEST_MAIN(BasisAssistantWindowTest)
#include "basis_assistant_window_test.moc"
