// The two project windows over one project: the switch between them, their titles, the close and
// quit questions, standard projects and the wizard's pages.
#include <QSignalSpy>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "project_creation_wizard.h"
#include "project_fixture.h"
#include "project_wizard_tabs.h"
#include "text/path_string.h"
#include "tfrm_project.h"

using namespace vortest::gui;
using namespace projecttest;

namespace {

// Checks the text of the next prompt but not its title. Like other queued answers it must be set
// before the action that asks.
void expectMessage(QMessageBox::StandardButton answer, const QString& text) {
  prompter().answer(answer, [text](const RecordedPrompt& prompt) { QCOMPARE(prompt.text, text); });
}

}  // namespace

class ProjectWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // TfrmProject is used through static calls, so a project opened by one test would still be open
  // in the next without clear().
  void init() {
    TfrmProject::clear();
    prompter().reset();
  }
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  // Edits in two different panels give three signals but only one star, so the title is marked on
  // the first change and not extended by later ones.
  void typingStarsTheTitleOnce() {
    ProjectWizardTabs tabs(0, nullptr, nullptr, true);
    QSignalSpy changes(&tabs, &ProjectWizardTabs::projectChanges);
    QCOMPARE(tabs.windowTitle(), QString("New Custom Project"));
    typeInto(tabs.panels().general, "txtName", "a");
    typeInto(tabs.panels().general, "txtAuthor", "b");
    table(tabs.panels().maps)->item(0, 0)->setText("m");
    QCOMPARE(tabs.windowTitle(), QString("New Custom Project*"));
    QCOMPARE(changes.count(), 3);
    // A language change sets the texts again and keeps the title.
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers the event before it returns, so the title can be checked at once
    // without running the event loop.
    QCoreApplication::sendEvent(&tabs, &change);
    QCOMPARE(tabs.windowTitle(), QString("New Custom Project*"));
    QCOMPARE(tabs.findChild<QPushButton*>("btnOk")->text(), QString("Enable Wizard"));
  }

  // The new window is made from the signal, before the old one closes; both show the same records.
  void switchingKeepsEveryValueAndTheModifiedState() {
    ProjectFolder folder;
    // Made with new, because the window deletes itself once the switch has closed it; a local
    // variable would be destroyed twice.
    auto* tabs = new ProjectWizardTabs(0, nullptr, nullptr, true);
    typeInto(tabs->panels().general, "txtName", "census");
    typeRow(tabs->panels().programs, 0, "p", folder.path("work/progs"));
    QStringList order;
    std::unique_ptr<ProjectCreationWizard> wizard;
    // The wizard is made inside the slot, while the old window still exists, and takes over the
    // model that the signal carries. The captured locals must outlive the connection, which they
    // do for the length of the test.
    connect(tabs, &ProjectWizardTabs::viewAsWizard, [&](VorProjectModel* model) {
      order << "viewAsWizard";
      wizard = std::make_unique<ProjectCreationWizard>(nullptr, model, true);
    });
    connect(tabs, &ProjectWizardTabs::closeWizardTabs, [&](bool isNew, const QString& path) {
      order << QString("closeWizardTabs %1 %2").arg(isNew).arg(path);
    });
    QPointer<ProjectWizardTabs> watched(tabs);
    press(tabs, "btnOk");
    // The closing signal carries false and an empty path, hence "0" and nothing after the last
    // blank: a switch hands over no dictionary and does not report a new project.
    QCOMPARE(order, (QStringList{"viewAsWizard", "closeWizardTabs 0 "}));
    // A deferred deletion normally waits for the event loop, which does not run here, so it is
    // carried out by hand. Everything read from the wizard after this shows that its records do
    // not depend on the old window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(watched.isNull());

    const ProjectPanels& w = wizard->panels();
    QCOMPARE(w.general->findChild<QLineEdit*>("txtName")->text(), QString("census"));
    QCOMPARE(w.programs->data()->directories.size(), 1);
    QVERIFY(wizard->model()->isModified());
    typeInto(w.general, "txtAuthor", "typed in the wizard");

    std::unique_ptr<ProjectWizardTabs> back;
    // The third argument of closeWizard is true when the wizard gives way to the tabs, and false
    // when it is simply closed.
    QSignalSpy closed(wizard.get(), &ProjectCreationWizard::closeWizard);
    connect(wizard.get(), &ProjectCreationWizard::viewAsTabs,
            [&](VorProjectModel* model) { back = std::make_unique<ProjectWizardTabs>(0, nullptr, model, true); });
    wizard->viewProjectTabs();
    QCOMPARE(closed.takeFirst(), (QList<QVariant>{false, QString(), true}));
    // Destroys the wizard before the tabs are read, so the checks below would fail if the records
    // had gone with it.
    wizard.reset();
    const ProjectPanels& t = back->panels();
    QCOMPARE(t.general->data()->name, QString("census"));
    QCOMPARE(t.general->findChild<QLineEdit*>("txtAuthor")->text(), QString("typed in the wizard"));
    QCOMPARE(t.programs->data()->directories.first().location, folder.path("work/progs"));
    QVERIFY(back->model()->isModified());
    // The unique_ptr owns this window; deletion on close would free it a second time.
    back->setAttribute(Qt::WA_DeleteOnClose, false);
    // The modified state came through both switches, so the close still asks. No lets the window
    // close without saving.
    expectMessage(QMessageBox::No, "Project has been modified. Save modifications?");
    QVERIFY(back->close());
  }

  void closingAModifiedWindowAsks() {
    ProjectFolder folder;
    ProjectWizardTabs tabs(0, nullptr, nullptr, true);
    tabs.show();
    QSignalSpy closed(&tabs, &ProjectWizardTabs::closeWizardTabs);
    typeInto(tabs.panels().general, "txtName", "census");
    typeInto(tabs.panels().general, "txtDictLocation", folder.path("census.vxdb"));

    // Cancel keeps the window open and sends no closing signal, so a listener does not take the
    // project for closed.
    expectMessage(QMessageBox::Cancel, "Project has been modified. Save modifications?");
    QVERIFY(!tabs.close());
    QCOMPARE(closed.count(), 0);

    // Yes saves and leaves the window open; the next close asks nothing.
    expectMessage(QMessageBox::Yes, "Project has been modified. Save modifications?");
    // Saving a project that has no file yet opens the file dialog, so this second answer must
    // follow the Yes in the queue.
    prompter().answer(folder.path("out/census.json"));
    QVERIFY(!tabs.close());
    QVERIFY(QFile::exists(folder.path("out/census-prj.json")));
    // Set only now because the two closes before were refused; this one is accepted and would
    // delete a local variable.
    tabs.setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(tabs.close());
    // The first argument is true because a new project was made, and the second gives its
    // dictionary to whoever listens.
    QCOMPARE(closed.takeFirst(), (QList<QVariant>{true, folder.path("census.vxdb")}));
  }

  // Neither window asks anything. They differ in the first argument of the signal: true for a
  // window made for a new project, false for one made to show the open project, even though none
  // is open here.
  void closingUnmodifiedWindows() {
    ProjectWizardTabs fresh(0, nullptr, nullptr, true);
    fresh.setAttribute(Qt::WA_DeleteOnClose, false);
    QSignalSpy freshClosed(&fresh, &ProjectWizardTabs::closeWizardTabs);
    QVERIFY(fresh.close());
    QCOMPARE(freshClosed.takeFirst(), (QList<QVariant>{true, QString()}));

    ProjectWizardTabs shown(nullptr);
    shown.setAttribute(Qt::WA_DeleteOnClose, false);
    QSignalSpy shownClosed(&shown, &ProjectWizardTabs::closeWizardTabs);
    QVERIFY(shown.close());
    QCOMPARE(shownClosed.takeFirst(), (QList<QVariant>{false, QString()}));
  }

  void standardProject() {
    ProjectFolder folder;
    // The first argument chooses the kind of project: 1 is a standard project, 0 a custom one.
    ProjectWizardTabs tabs(1, nullptr, nullptr, true);
    QCOMPARE(tabs.windowTitle(), QString("New Standard Project"));
    auto* tabWidget = tabs.findChild<QTabWidget*>("projectWizard");
    QVERIFY(tabWidget->isTabEnabled(0));
    // Of the eight tabs only General can be used, and the switch to the wizard is disabled as
    // well.
    for (int index = 1; index < 8; ++index) QVERIFY(!tabWidget->isTabEnabled(index));
    QVERIFY(!tabs.findChild<QPushButton*>("btnOk")->isEnabled());
    QVERIFY(!tabs.panels().general->findChild<QLineEdit*>("txtResDir")->isEnabled());

    typeInto(tabs.panels().general, "txtName", "std");
    typeInto(tabs.panels().general, "txtDictLocation", folder.path("census.vxdb"));
    // Name and dictionary are already valid, so the rule for standard projects is the only one
    // left to fail. It stops the save before the file dialog, and therefore no file name is
    // queued.
    expectMessage(QMessageBox::Ok, "Working directory cannot be empty for standard project\n");
    tabs.onSavePressed();

    typeInto(tabs.panels().general, "txtWorkDir", folder.path("work"));
    prompter().answer(folder.path("out/std.json"));
    tabs.onSavePressed();
    QVERIFY(QFile::exists(folder.path("out/std-prj.json")));
    // The results field is disabled in a standard project, so its directory is taken from the
    // working directory.
    QCOMPARE(tabs.panels().general->resultsDir(), folder.path("work"));
    // Saving makes the folders at the fixture's root, which is where the dictionary lies, and not
    // under the working directory "work".
    for (const char* made : {"progs", "sels", "maps", "styles/tables", "styles/graphs", "docs", "res"})
      QVERIFY2(QFileInfo(folder.path(made)).isDir(), made);
  }

  // A path typed into the wizard is the path itself, however long: the General page passes it as
  // it passes a chosen one, and the field shows it shortened only once the user has left it.
  void wizardTakesATypedPathWhole() {
    ProjectFolder folder;
    const QString deep = folder.path("work/a-folder-with-a-rather-long-name/and-another-folder-with-a-long-name/leaf");
    // The folder has to exist, since leaving the page validates the working directory.
    QVERIFY(QDir().mkpath(deep));
    std::unique_ptr<ProjectCreationWizard> wizard(new ProjectCreationWizard(nullptr, nullptr, true));
    wizard->show();
    QApplication::setActiveWindow(wizard.get());
    // Keyboard focus is given only in an active window; without the wait the click below might not
    // focus the field.
    QVERIFY(QTest::qWaitForWindowActive(wizard.get()));
    GeneralTab* general = wizard->panels().general;
    auto* work = general->findChild<QLineEdit*>("txtWorkDir");
    // Makes sure that the path really is too long for the field at its shown width. With a shorter
    // path the later check for "..." could not tell whether the field had been left.
    QVERIFY(vorxtext::getBetterPathString(deep, work->width(), 10) != deep);
    QTest::mouseClick(work, Qt::LeftButton);
    QVERIFY(work->hasFocus());
    // Typed with the focus in the field, so the text must stay whole: shortening it between two
    // keys would spoil the rest of the path.
    QTest::keyClicks(work, deep);
    QCOMPARE(work->text(), deep);
    typeInto(general, "txtName", "census");
    typeInto(general, "txtDictLocation", folder.path("census.vxdb"));
    QTest::mouseClick(wizard->button(QWizard::NextButton), Qt::LeftButton);
    QCOMPARE(wizard->currentId(), 1);
    QCOMPARE(general->data()->workDir, deep);
    QCOMPARE(general->workDir(), deep);
    QVERIFY(work->text().contains("..."));
    QCOMPARE(work->toolTip(), deep);

    // Back in the field the user edits the whole path again.
    QTest::mouseClick(wizard->button(QWizard::BackButton), Qt::LeftButton);
    // The focus brings the whole path back into the field; editing the shortened text would put
    // "..." into the record.
    QTest::mouseClick(work, Qt::LeftButton);
    QCOMPARE(work->text(), deep);
    QTest::keyClick(work, Qt::Key_End);
    // Five backspaces take off "/leaf", so the record must hold the parent folder. It follows each
    // key and does not wait for the field to be left.
    for (int i = 0; i < 5; ++i) QTest::keyClick(work, Qt::Key_Backspace);
    QCOMPARE(general->data()->workDir, folder.path("work/a-folder-with-a-rather-long-name/and-another-folder-with-a-long-name"));
  }

  // Walking the wizard from its first page to its last and back, its size and its buttons stay
  // where they were.
  void theWizardKeepsOneSizeFromPageToPage() {
    ProjectFolder folder;
    std::unique_ptr<ProjectCreationWizard> wizard(new ProjectCreationWizard(nullptr, nullptr, true));
    wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard.get()));
    // The first page does not let Next through without a name and a dictionary.
    typeInto(wizard->panels().general, "txtName", "census");
    typeInto(wizard->panels().general, "txtDictLocation", folder.path("census.vxdb"));
    QAbstractButton* next = wizard->button(QWizard::NextButton);
    // Taken once the window is exposed, when its first layout is done; an earlier size could
    // change without any change of page.
    const QSize size = wizard->size();
    // Mapped to the wizard's own coordinates, so that a move of the whole window on the screen
    // does not count.
    const QPoint place = next->mapTo(wizard.get(), QPoint());
    QStringList moved;
    for (int page = 1; page < 8; ++page) {
      QTest::mouseClick(next, Qt::LeftButton);
      // Lets pending layout and resize events run, as a change of size could otherwise go
      // unnoticed until the next page.
      QCoreApplication::processEvents();
      QCOMPARE(wizard->currentId(), page);
      // Differences are collected and reported together, each as "page 3: 840x600" with the size
      // found, so one failure shows all the pages that differ.
      if (wizard->size() != size || next->mapTo(wizard.get(), QPoint()) != place)
        moved << QString("page %1: %2x%3").arg(page).arg(wizard->width()).arg(wizard->height());
    }
    const QString from = QString("from %1x%2, ").arg(size.width()).arg(size.height());
    QVERIFY2(moved.isEmpty(), qPrintable(from + moved.join(", ")));
    prompter().answer(QMessageBox::Yes);
    wizard->cancelWizard();
  }

  void wizardPages() {
    ProjectFolder folder;
    // A wizard whose close is accepted destroys itself.
    auto* owned = new ProjectCreationWizard(nullptr, nullptr, true);
    QPointer<ProjectCreationWizard> watched(owned);
    ProjectCreationWizard& wizard = *owned;
    wizard.show();
    QCOMPARE(wizard.windowTitle(), QString("New Custom Project"));
    expectMessage(QMessageBox::Ok, "Project name cannot be empty\nDictionary filename must be informed\n");
    // With the name and the dictionary missing, the page shows both messages in one box and stays
    // at page 0.
    wizard.next();
    QCOMPARE(wizard.currentId(), 0);

    typeInto(wizard.panels().general, "txtName", "census");
    typeInto(wizard.panels().general, "txtDictLocation", folder.path("census.vxdb"));
    wizard.next();
    QCOMPARE(wizard.currentId(), 1);
    // Leaving the first page stamps the update date and passes the working directory on to the
    // element panels. The field was left empty, so it is derived from the dictionary: the parent
    // of the folder that holds it.
    QCOMPARE(wizard.panels().general->data()->updated, projectDateText());
    QCOMPARE(wizard.panels().programs->workDir(), QFileInfo(folder.root()).absolutePath());
    // A label without a location makes the table incomplete, so Next is refused on this page too,
    // with the name of the tab in the message.
    table(wizard.panels().programs)->item(0, 0)->setText("half");
    expectMessage(QMessageBox::Ok, "The reference and location data table of Programs Tab is incomplete");
    wizard.next();
    QCOMPARE(wizard.currentId(), 1);

    // Cancelling a never-saved wizard asks, and No keeps it.
    prompter().answer(QMessageBox::No, [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.title, QString("New Custom Project"));
      QCOMPARE(prompt.text,
               QString("The New Custom Project Project is not complete yet. Are you sure you want to quit?"));
    });
    wizard.cancelWizard();
    QVERIFY(wizard.isVisible());

    // Finish writes and keeps the wizard open; closing it then asks nothing and hands over the
    // dictionary.
    QSignalSpy closed(&wizard, &ProjectCreationWizard::closeWizard);
    prompter().answer(folder.path("out/census.json"));
    // Called directly from page 1, without a walk to the last page.
    wizard.accept();
    QCOMPARE(wizard.windowTitle(), folder.path("out/census-prj.json"));
    QVERIFY(wizard.isVisible());
    QVERIFY(wizard.close());
    // The last argument is false because this is a real close and not a switch to the tabs.
    QCOMPARE(closed.takeFirst(), (QList<QVariant>{true, folder.path("census.vxdb"), false}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(watched.isNull());
  }
};

VORX_GUI_TEST_MAIN(ProjectWindowsTest)
#include "project_windows_test.moc"
