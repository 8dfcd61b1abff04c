// The download wizard over the fixture databases: its frame and clean start, the reset of Cancel
// and Finish, the output folder and scheme loading of the first page with its path questions, the
// entity tree of the third page (at once for a container, after the check for a .dicx, nothing
// after a failure) with its flag menu, the variable marks of the fourth page, and the scheme the
// last page saves, checked against a golden file and read back by a new wizard.
#include <QAbstractButton>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <functional>

#include "admin_download_fixture.h"
#include "business/dictionary_tree_model_download.h"
#include "command.h"
#include "admin_resources.h"
#include "gui_engine.h"
#include "main_window.h"
#include "preferences.h"

using namespace admindownload;
using vortest::gui::guiFixtureFolder;
using vortest::gui::prompter;
using vortest::gui::RecordedPrompt;

namespace {

// Builds real wizards, acts on their pages without showing them in most tests, and checks the
// results in the shared tool tree and download configuration. Those two live outside the wizard,
// so several tests compare them before and after a wizard is closed, replaced or given a scheme.
// Prompts are answered from a queue in the order they appear, which means that answers must be
// queued in that order and before the triggering action. A container fills the tree during
// construction, while a .dicx does so later, once the event loop delivers the result of its check.
QString container() { return guiFixtureFolder() + "/census.vxdb"; }
QString legacy() { return guiFixtureFolder() + "/legacy/census.dicx"; }
QString golden(const QString& name) { return QStringLiteral(VOR_TEST_DATA_DIR "/admin/download/") + name; }

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Waits until the third page has built the tree of a checked .dicx.
bool treeBuilt(const Wizard& wizard) {
  // Polls for up to 200 times 50 ms, or 10 seconds. qWait() runs the event loop, without which the
  // result of the check could not reach the page. The model appearing on the view is the sign that
  // the tree is ready.
  for (int tries = 0; tries < 200 && wizard.step3()->treeView()->model() == nullptr; ++tries) QTest::qWait(50);
  return wizard.step3()->treeView()->model() != nullptr;
}

// The next prompt is a message box with exactly this text; it is answered Ok.
void expectBox(const QString& text, QMessageBox::Icon icon = QMessageBox::NoIcon, const QString& title = {}) {
  // The callback runs after this function has returned, so text, icon and title are captured by
  // copy.
  prompter().answer(QMessageBox::Ok, [=](const RecordedPrompt& prompt) {
    QCOMPARE(prompt.kind, QString("message"));
    QCOMPARE(prompt.text, text);
    QCOMPARE(prompt.icon, icon);
    QCOMPARE(prompt.title, title);
  });
}

// Checks the variables that an entity names as its code, label or weight, then does the same for
// its children down the tree.
void checkKeyVariables(TVpEntity* entity) {
  for (TVpVariable* variable : *entity->getVariables()) {
    const QString name = variable->getName();
    if (name == entity->getRefCode() || name == entity->getRefLabel() || name == entity->getWeightVariable())
      variable->setChecked(1);
  }
  for (TVpEntity* child : *entity->getChildren()) checkKeyVariables(child);
}

}  // namespace

class DownloadWizardTest : public QObject {
  Q_OBJECT

  QTemporaryDir work;

  // Loads `scheme` through the first page's button; `expectAfter` queues the answers of the prompts
  // that follow the file dialog.
  void loadScheme(const Wizard& wizard, const QByteArray& scheme, const QString& name = "scheme.json",
                  const std::function<void()>& expectAfter = {}) {
    // writeFile() answers an empty string when the file cannot be opened or fully written, so the
    // check below stops the load before any answer is queued.
    const QString path = writeFile(work.filePath(name), scheme);
    QVERIFY(!path.isEmpty());
    prompter().answer(path, [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.title, QString("Locate Selection files"));
      QVERIFY(prompt.filters.contains("*.json"));
    });
    // These answers go in after the path, because the file dialog is the first prompt to take one,
    // and before the button is released, because the prompts appear while its handler runs.
    if (expectAfter) expectAfter();
    wizard.widget<QPushButton>(0, "btnLoadSchema")->released();
  }

  // Saves the scheme through the last page into `name`; answers the file's path.
  QString saveScheme(const Wizard& wizard, const QString& name) {
    // Returns the path offered to the dialog whether or not a file was written there; callers find
    // out when they read it.
    const QString path = work.filePath(name);
    prompter().answer(path, [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.kind, QString("saveFileName"));
      QCOMPARE(prompt.title, QString("Save json"));
      QVERIFY(prompt.filters.contains("*.JSON"));
    });
    wizard.widget<QPushButton>(4, "btnSaveConfig")->released();
    return path;
  }

 private slots:
  void initTestCase() {
    QVERIFY(work.isValid());
    vorxadmin::initResources();
    vortest::gui::ensureEngine();
  }
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  void aNewWizardStartsCleanAtAFixedCentredSize() {
    TVpEntity* leftRoot = nullptr;
    Config* leftConfig = nullptr;
    {
      Wizard earlier(container());
      downloadDb()->setFolder("/left/behind");
      leftRoot = toolRoot();
      leftConfig = AdminGlobals::getConfigDownload();
      QCOMPARE(leftRoot->getName(), QString("CENSUS"));
      // Escape in a QDialog ends in reject(), and the Escape row further down expects the shared
      // state to stay as it was. The clean state found below is therefore the work of the next
      // wizard's construction, not of closing this one.
      earlier->reject();
    }
    // A dictionary of no known kind builds no tree, so the tool root stays the wizard's own.
    Wizard wizard(work.filePath("census.json"));
    QVERIFY(toolRoot() != leftRoot && toolRoot() != nullptr);
    QVERIFY(AdminGlobals::getConfigDownload() != leftConfig);
    QCOMPARE(toolRoot()->getName(), QString());
    QCOMPARE(downloadDb()->getFolder(), QString());
    QVERIFY(AdminGlobals::getConfigDownload()->getEntities()->isEmpty());

    QCOMPARE(wizard->windowTitle(), QString("Database Download"));
    QCOMPARE(wizard->size(), QSize(500, 400));
    QCOMPARE(wizard->minimumSize(), QSize(500, 400));
    QCOMPARE(wizard->maximumSize(), QSize(500, 400));
    QVERIFY(wizard->isModal());
    QVERIFY(wizard->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(wizard->windowFlags() & (Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint)));
    QCOMPARE(wizard->geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
    // The fixture's step accessors and its widget lookup use these ids, counted from 0, so step 4
    // of the titles is page 3.
    QCOMPARE(wizard->pageIds(), QList<int>({0, 1, 2, 3, 4}));
    QVERIFY(wizard.step1() && wizard.step2() && wizard.step3() && wizard.step4() && wizard.step5());
    QCOMPARE(wizard.step1()->title(), QString("Step 1 - Define Output Database"));
    QCOMPARE(wizard.widget<QLabel>(0, "lblDictionary")->text(), work.filePath("census.json"));
    QCOMPARE(wizard.step5()->title(), QString("Step 5 - Create download database"));
  }

  void cancelAndFinishLeaveTheNextWizardNothing_data() {
    QTest::addColumn<QString>("leave");
    QTest::addColumn<bool>("reset");
    QTest::newRow("Cancel") << "cancel" << true;
    QTest::newRow("Finish") << "finish" << true;
    // Escape is the odd one out: the dictionary tree and the chosen folder stay in the shared
    // state, while Cancel and Finish replace the one and empty the other.
    QTest::newRow("Escape") << "escape" << false;
  }
  void cancelAndFinishLeaveTheNextWizardNothing() {
    QFETCH(QString, leave);
    QFETCH(bool, reset);
    Wizard wizard(container());
    downloadDb()->setFolder("/chosen");
    TVpEntity* tree = toolRoot();
    if (leave == "cancel")
      wizard->button(QWizard::CancelButton)->click();
    else if (leave == "finish")
      wizard->accept();
    else
      QTest::keyClick(wizard.get(), Qt::Key_Escape);
    // With reset true the root is a new, nameless entity and the folder is empty. With reset false
    // the same CENSUS root and "/chosen" are still there.
    QCOMPARE(toolRoot() != tree, reset);
    QCOMPARE(toolRoot()->getName().isEmpty(), reset);
    QCOMPARE(downloadDb()->getFolder().isEmpty(), reset);
  }

  void movingPastTheMainWindowBringsTheWizardBack() {
    MainWindow window;
    MainWindow::registerInstance(&window);
    window.setGeometry(100, 100, 900, 700);
    Wizard wizard(work.filePath("census.json"));
    // The event is sent straight to the wizard, so a changed position comes from its handler. At x
    // 600 a wizard 500 wide would end at 1100, past the window's right edge at 100 + 900 = 1000;
    // it is expected back at 590, ten less than reported, with y unchanged.
    QMoveEvent pastRight(QPoint(600, 300), QPoint(0, 0));
    QCoreApplication::sendEvent(wizard.get(), &pastRight);
    QCOMPARE(wizard->pos(), QPoint(590, 300));
    // Here the width fits, since 300 + 500 = 800 is below 1000, but y 20 lies above the window.
    // Only y is corrected, to the window's own top; pos() counts a window frame, which
    // setGeometry() does not.
    QMoveEvent aboveTop(QPoint(300, 20), QPoint(0, 0));
    QCoreApplication::sendEvent(wizard.get(), &aboveTop);
    QCOMPARE(wizard->pos(), QPoint(300, window.pos().y()));
    // The main window is local to this test, so the registered pointer must be cleared before it
    // goes out of scope.
    MainWindow::registerInstance(nullptr);
  }

  // Step 1.

  void theChosenFolderIsStoredWithNativeSeparators() {
    Wizard wizard(container());
    QLineEdit* txtName = wizard.widget<QLineEdit>(0, "txtName");
    QVERIFY(!txtName->isEnabled());
    // A null string stands for a cancelled dialog, after which the folder must remain empty.
    prompter().answer(QString(), [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.kind, QString("existingDirectory"));
      QCOMPARE(prompt.title, QString("Open Directory"));
      QCOMPARE(prompt.folder, Preferences::instance()->getLastDirectoryDefault());
    });
    wizard.widget<QPushButton>(0, "btnName")->released();
    QCOMPARE(downloadDb()->getFolder(), QString());
    // The trailing slash is part of the expected value: separators are converted, but the path is
    // not otherwise tidied.
    prompter().answer(work.path() + "/out/");
    wizard.widget<QPushButton>(0, "btnName")->released();
    QCOMPARE(downloadDb()->getFolder(), QDir::toNativeSeparators(work.path() + "/out/"));
    QCOMPARE(txtName->text(), downloadDb()->getFolder());
  }

  void onlyAConfigDownloadSchemeIsLoaded_data() {
    QTest::addColumn<QByteArray>("scheme");
    QTest::addColumn<bool>("loaded");
    // Blanks around the value are ignored, whereas the key in the next row must match in case:
    // "Type" counts as no type at all.
    QTest::newRow("blanks around the type") << QByteArray(R"({"type": " configDownload ", "database": {"name": "SMALL"}})")
                                            << true;
    QTest::newRow("Type with a capital") << QByteArray(R"({"Type": "configDownload", "database": {"name": "SMALL"}})")
                                         << false;
    QTest::newRow("a creation scheme") << QByteArray(R"({"type": "config", "database": {"name": "SMALL"}})") << false;
    QTest::newRow("not JSON") << QByteArray("type: configDownload") << false;
  }
  void onlyAConfigDownloadSchemeIsLoaded() {
    QFETCH(QByteArray, scheme);
    QFETCH(bool, loaded);
    Wizard wizard(container());
    Config* before = AdminGlobals::getConfigDownload();
    loadScheme(wizard, scheme, "scheme.json", [loaded] {
      if (!loaded) expectBox("The file does not correspond to a configDownload", QMessageBox::Critical, "Error");
    });
    // A loaded scheme replaces the whole Config object, and a refused one leaves the old object in
    // place. Pointers taken from the configuration before a load should therefore be fetched again
    // afterwards.
    QCOMPARE(AdminGlobals::getConfigDownload() != before, loaded);
    QCOMPARE(downloadDb()->getName(), loaded ? QString("SMALL") : QString());
  }

  void cancellingTheSchemeDialogChangesNothing() {
    Wizard wizard(container());
    Config* before = AdminGlobals::getConfigDownload();
    prompter().answer(QString());
    wizard.widget<QPushButton>(0, "btnLoadSchema")->released();
    QCOMPARE(AdminGlobals::getConfigDownload(), before);
  }

  void aLoadedSchemeShowsItsFolderAndMarksTheTree() {
    Wizard wizard(container());
    TVpEntity* province = entityNamed(toolRoot(), "PROVINCE");
    TVpEntity* household = entityNamed(toolRoot(), "HOUSEHOLD");
    TVpEntity* person = entityNamed(toolRoot(), "PERSON");
    QVERIFY(province && household && person);
    // Both flags are set beforehand, so finding them false later shows that loading resets an
    // entity whose scheme entry leaves them out.
    province->setSelectable(true);
    province->setCheckDelete(true);
    // The folder has to exist, or loading would ask about the missing path and need another queued
    // answer.
    QVERIFY(QDir(work.path()).mkpath("out"));
    const QString folder = work.filePath("out");
    loadScheme(wizard, QString(R"({"type": "configDownload", "database": {"folder": "%1"}, "entities": [
        {"name": "PROVINCE", "allVariables": false},
        {"name": "HOUSEHOLD", "selectable": true, "delete": true, "recType": "H", "variables": ["ROOMS", "NOPE"]},
        {"name": "PERSON", "allVariables": true},
        {"name": "NOPE", "selectable": true, "allVariables": true}]})")
                               .arg(folder)
                               .toUtf8());
    QCOMPARE(wizard.widget<QLineEdit>(0, "txtName")->text(), folder);
    QCOMPARE(province->getSelectable(), false);
    QCOMPARE(province->getCheckDelete(), false);
    QCOMPARE(household->getSelectable(), true);
    QCOMPARE(household->getCheckDelete(), true);
    QCOMPARE(household->getRecType(), QString("H"));
    QStringList people;
    for (TVpVariable* variable : *person->getVariables()) people << "PERSON." + variable->getName();
    // PROVINCE has allVariables false and lists nothing, so it adds no mark. HOUSEHOLD adds ROOMS,
    // PERSON adds all its variables, and the unknown entity and variable named NOPE are passed
    // over. HOUSEHOLD comes first because the marks are gathered in pre-order.
    QCOMPARE(checkedVariables(toolRoot()), QStringList{"HOUSEHOLD.ROOMS"} + people);
  }

  void missingConfiguredPathsAreAskedAbout() {
    Wizard wizard(container());
    const QString chosen = writeFile(work.filePath("areas.json"), "{}");
    const QString missingFile = work.filePath("gone/areas.json");
    const QString missingFolder = work.filePath("gone/out");
    loadScheme(wizard,
               QString(R"({"type": "configDownload", "database": {"folder": "%1", "selectFilter": "FILTER",
                   "fileFilter": "%2"}})")
                   .arg(missingFolder, missingFile)
                   .toUtf8(),
               "scheme.json", [=] {
                 // The file is asked about before the folder. Yes opens a file dialog, which takes
                 // the chosen path as the next answer; No to the second question keeps the missing
                 // folder in the configuration.
                 prompter().answer(QMessageBox::Yes, [=](const RecordedPrompt& prompt) {
                   QCOMPARE(prompt.text, QString("File: %1 does not exist. Do you want to load it?").arg(missingFile));
                 });
                 prompter().answer(chosen);
                 prompter().answer(QMessageBox::No, [=](const RecordedPrompt& prompt) {
                   QCOMPARE(prompt.text, QString("Path: %1 does not exist. Do you want to load it?").arg(missingFolder));
                 });
               });
    QCOMPARE(downloadDb()->getFileFilter(), chosen);
    QCOMPARE(downloadDb()->getFolder(), missingFolder);
  }

  // Step 3.

  void aContainerGivesTheTreeBeforeTheWizardShows() {
    Wizard wizard(container());
    QVERIFY(!wizard->isVisible());
    QCOMPARE(toolRoot()->getName(), QString("CENSUS"));
    QAbstractItemModel* model = wizard.step3()->treeView()->model();
    QVERIFY(dynamic_cast<dictionaryTreeModelDownload*>(model) != nullptr);
    QCOMPARE(model->rowCount(), 1);
    QVERIFY(wizard.step3()->treeView()->isHeaderHidden());
  }

  void aDicxGivesTheTreeOnceItPassedTheCheck() {
    Wizard wizard(legacy());
    // The check has been started but its result needs the event loop, which has not run yet, so
    // the root is still nameless and the view has no model.
    QCOMPARE(toolRoot()->getName(), QString());
    QVERIFY(wizard.step3()->treeView()->model() == nullptr);
    QVERIFY(treeBuilt(wizard));
    QCOMPARE(toolRoot()->getName(), QString("CENSUS"));
    QVERIFY(entityNamed(toolRoot(), "BLOCK") != nullptr);
  }

  void aDictionaryThatFailsLeavesTheTreeEmpty_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a dictionary") << "variable_without_choice.dicx" << "Invalid Dictionary";
    QTest::newRow("a missing container") << "absent.vxdb" << "Error ";
  }
  void aDictionaryThatFailsLeavesTheTreeEmpty() {
    QFETCH(QString, file);
    QFETCH(QString, message);
    // The .dicx exists in the test data and fails on its content; the container is a name in the
    // temporary folder where no such file was made.
    const QString path = file.endsWith(".vxdb") ? work.filePath(file) : golden(file);
    auto shown = std::make_shared<bool>(false);
    // Queued through the fixture's hook, after the path was taken by the file dialog and before
    // the wizard is built. Queued any earlier, this answer would go to the dialog; any later, it
    // could miss a prompt raised during construction.
    Wizard wizard(path, [=] {
      prompter().answer(QMessageBox::Ok, [=](const RecordedPrompt& prompt) {
        *shown = true;
        if (message == "Invalid Dictionary") {
          QCOMPARE(prompt.text, message);
          QCOMPARE(prompt.title, QString("Error"));
          QCOMPARE(prompt.icon, QMessageBox::Critical);
        } else {
          QVERIFY2(prompt.text.startsWith("Error ") && prompt.text.endsWith(" sending event"), qPrintable(prompt.text));
          QVERIFY(prompt.text.contains("absent.vxdb"));
        }
      });
    });
    for (int tries = 0; tries < 200 && !*shown; ++tries) QTest::qWait(50);
    QVERIFY(*shown);
    QCOMPARE(toolRoot()->getName(), QString());
    QVERIFY(wizard.step3()->treeView()->model() == nullptr);
  }

  void aCheckThatAnswersAfterTheWizardClosedReachesNobody() {
    const int promptsBefore = prompter().prompts().size();
    {
      Wizard wizard(golden("wrong_document_element.dicx"));
      wizard->button(QWizard::CancelButton)->click();
      // Delivers the pending deletion at once, so the wizard is gone before the result of its
      // check can arrive. The fixture holds it by a QPointer, which turns null, and so does not
      // delete it twice.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(!wizard.alive());
    }
    TVpEntity* reset = toolRoot();
    // Gives the check half a second to finish and its result a running event loop to arrive in. An
    // unchanged root afterwards shows that no tree was built from it.
    QTest::qWait(500);
    // The dictionary chooser was the only prompt: no "Invalid Dictionary" box for a closed wizard.
    QCOMPARE(prompter().prompts().size(), promptsBefore + 1);
    QCOMPARE(toolRoot(), reset);
  }

  void theFlagMenuTogglesSelectableAndDelete() {
    Wizard wizard(container());
    QTreeView* view = wizard.step3()->treeView();
    // No entity is current yet, and without one there is no menu.
    QVERIFY(wizard.step3()->buildEntityMenu() == nullptr);
    selectEntity(view, "HOUSEHOLD");
    TVpEntity* household = entityNamed(toolRoot(), "HOUSEHOLD");
    household->setSelectable(false);
    QMenu* menu = wizard.step3()->buildEntityMenu();
    QCOMPARE(actionTexts(menu), QStringList({"HOUSEHOLD", "Make Entity Selectable", "Mark to Delete"}));
    trigger(menu, "Make Entity Selectable");
    trigger(menu, "Mark to Delete");
    QVERIFY(household->getSelectable());
    QVERIFY(household->getCheckDelete());
    const QModelIndex index = view->currentIndex();
    // Selectable is shown as the row's check state and the delete mark as its icon.
    QCOMPARE(index.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QVERIFY(!index.data(Qt::DecorationRole).value<QIcon>().pixmap(16, 16).isNull());
    // The texts are chosen from the flags when the menu is built, so it is built again to offer
    // the opposite actions.
    menu = wizard.step3()->buildEntityMenu();
    QCOMPARE(actionTexts(menu), QStringList({"HOUSEHOLD", "Make Entity Non Selectable", "Unmark to Delete"}));
    trigger(menu, "Make Entity Non Selectable");
    trigger(menu, "Unmark to Delete");
    QVERIFY(!household->getSelectable());
    QVERIFY(!household->getCheckDelete());
    QCOMPARE(index.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(index.data(Qt::DecorationRole).value<QIcon>().isNull());
  }

  // Step 4.

  void aClickAfterSortingTogglesTheVariableOnThatRow() {
    Wizard wizard(container());
    wizard->show();
    DownStep4* step4 = wizard.step4();
    step4->initializePage();
    // Going through another entity first makes the table change its contents before it is sorted
    // and clicked.
    selectEntity(step4->treeView(), "HOUSEHOLD");
    selectEntity(step4->treeView(), "PERSON");
    QTableView* table = step4->tableView();
    table->sortByColumn(0, Qt::DescendingOrder);
    TVpEntity* person = entityNamed(toolRoot(), "PERSON");
    const QString shown = table->model()->index(0, 0).data().toString();
    QStringList names;
    for (TVpVariable* variable : *person->getVariables()) names << variable->getName();
    // Sorts the names from last to first, as the table does, so the first one must be on row 0.
    // That row no longer follows the order of the entity's own list, so the click has to be mapped
    // back through the sorting.
    std::sort(names.begin(), names.end(), std::greater<>());
    QCOMPARE(shown, names.first());
    // Two clicks on the same row: the first leaves exactly this variable checked, the second
    // leaves none.
    for (const QStringList& expected : {QStringList{"PERSON." + shown}, QStringList{}}) {
      QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 0)).center());
      QCOMPARE(checkedVariables(toolRoot()), expected);
    }
  }

  void theMarkMenuActsOnOneEntityOrOnAll() {
    Wizard wizard(container());
    DownStep4* step4 = wizard.step4();
    step4->initializePage();
    selectEntity(step4->treeView(), "CENSUS");
    // CENSUS has no variables of its own, which is why the two actions for a single entity are
    // disabled, shown in brackets by actionTexts(), while those for the whole tree stay enabled.
    QVERIFY(toolRoot()->getVariables()->isEmpty());
    QMenu* menu = step4->buildEntityMenu();
    QCOMPARE(actionTexts(menu), QStringList({"(Mark all)", "(UnMark all)", "Mark all to all", "UnMark all to all"}));
    trigger(menu, "Mark all to all");
    const QStringList all = checkedVariables(toolRoot());
    QVERIFY(all.contains("PROVINCE.PROV") && all.contains("PERSON.AGE"));
    trigger(menu, "UnMark all to all");
    QCOMPARE(checkedVariables(toolRoot()), QStringList());

    selectEntity(step4->treeView(), "HOUSEHOLD");
    menu = step4->buildEntityMenu();
    QCOMPARE(actionTexts(menu), QStringList({"Mark all", "UnMark all", "Mark all to all", "UnMark all to all"}));
    trigger(menu, "Mark all");
    for (const QString& name : checkedVariables(toolRoot())) QVERIFY2(name.startsWith("HOUSEHOLD."), qPrintable(name));
    // The loop above would also pass on an empty list, so this check makes sure that something was
    // marked.
    QVERIFY(!checkedVariables(toolRoot()).isEmpty());
    trigger(menu, "UnMark all");
    QCOMPARE(checkedVariables(toolRoot()), QStringList());
  }

  void withoutATreeTheVariablePageStaysEmpty() {
    // A path without an extension is of no known kind, so no tree is built and the page has
    // nothing to show.
    Wizard wizard(work.filePath("census"));
    wizard.step4()->initializePage();
    QVERIFY(wizard.step4()->treeView()->model() == nullptr);
    QVERIFY(wizard.step4()->buildEntityMenu() == nullptr);
  }

  // Step 5.

  void theSavedSchemeMatchesItsGolden() {
    Wizard wizard(legacy());
    QVERIFY(treeBuilt(wizard));
    DownStep4* step4 = wizard.step4();
    step4->initializePage();
    selectEntity(step4->treeView(), "CENSUS");
    trigger(step4->buildEntityMenu(), "Mark all to all");
    // One variable is cleared in each of two otherwise fully marked entities, and BLOCK is marked
    // to delete, so the golden file covers partial selections and the delete flag as well as full
    // ones.
    variableNamed(entityNamed(toolRoot(), "HOUSEHOLD"), "WEIGHT")->setChecked(0);
    variableNamed(entityNamed(toolRoot(), "PERSON"), "AGE")->setChecked(0);
    entityNamed(toolRoot(), "BLOCK")->setCheckDelete(true);
    const QByteArray saved = readAll(saveScheme(wizard, "saved.json"));
    const QString expected = golden("census_scheme.json");
    // In update mode the golden file is rewritten first, so the comparison below then reads back
    // what was just saved.
    if (vortest::updatingGoldens()) writeFile(expected, saved);
    QCOMPARE(QString::fromUtf8(saved), QString::fromUtf8(readAll(expected)));
  }

  void aSavedSchemeRestoresTheMarksInANewWizard() {
    QString path;
    QStringList marks;
    {
      Wizard wizard(container());
      // An existing folder is used, so loading the scheme later brings no question about a missing
      // path.
      downloadDb()->setFolder(work.path());
      downloadDb()->setFilter("PERSON.AGE > 10");
      entityNamed(toolRoot(), "HOUSEHOLD")->setCheckDelete(true);
      entityNamed(toolRoot(), "PERSON")->setSelectable(true);
      for (TVpVariable* variable : *entityNamed(toolRoot(), "PERSON")->getVariables()) variable->setChecked(1);
      variableNamed(entityNamed(toolRoot(), "HOUSEHOLD"), "ROOMS")->setChecked(1);
      // A scheme lists every key variable, so loading it checks them: marked here, they round-trip.
      checkKeyVariables(toolRoot());
      marks = checkedVariables(toolRoot());
      path = saveScheme(wizard, "restore.json");
      const QJsonObject saved = QJsonDocument::fromJson(readAll(path)).object();
      // The whole object is compared, so a setting that was left unset, such as the select filter,
      // must not be written at all.
      QCOMPARE(saved.value("database").toObject(),
               QJsonObject({{"folder", work.path()}, {"filter", "PERSON.AGE > 10"}}));
    }
    Wizard wizard(container());
    // The new wizard starts without marks, so those found after the load come from the file.
    QCOMPARE(checkedVariables(toolRoot()), QStringList());
    loadScheme(wizard, readAll(path), "again.json");
    QCOMPARE(checkedVariables(toolRoot()), marks);
    QVERIFY(entityNamed(toolRoot(), "HOUSEHOLD")->getCheckDelete());
    QVERIFY(entityNamed(toolRoot(), "PERSON")->getSelectable());
    QCOMPARE(downloadDb()->getFilter(), QString("PERSON.AGE > 10"));
  }

  void aSchemeThatCannotBeWrittenSaysSo_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("dialog cancelled") << QString();
    QTest::newRow("folder missing") << "gone/scheme.json";
  }
  void aSchemeThatCannotBeWrittenSaysSo() {
    QFETCH(QString, answer);
    Wizard wizard(container());
    QList<ConfigEntities*>* entities = AdminGlobals::getConfigDownload()->getEntities();
    // The null answer is passed on as it is, because joining it to the folder would turn a
    // cancelled dialog into a path.
    prompter().answer(answer.isEmpty() ? answer : work.filePath(answer));
    expectBox("Error saving json file");
    wizard.widget<QPushButton>(4, "btnSaveConfig")->released();
    // A failed save must not leave half-built entities behind: the list is the same object and
    // still empty.
    QCOMPARE(AdminGlobals::getConfigDownload()->getEntities(), entities);
    QVERIFY(entities->isEmpty());
  }

  void runOnlySaysItIsNotBuilt() {
    Wizard wizard(container());
    QPushButton* run = wizard.widget<QPushButton>(4, "bthRun");
    QCOMPARE(run->text(), QString("Run Download"));
    // The text holds a character outside ASCII, so it is converted from UTF-8 explicitly.
    expectBox(QString::fromUtf8("En construcción"));
    run->released();
  }
};

VORX_GUI_TEST_MAIN(DownloadWizardTest)
#include "admin_download_wizard_test.moc"
