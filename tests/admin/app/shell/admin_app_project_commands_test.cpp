// The main window's project commands: a new project saved, reopened and read by the engine; the
// question about unsaved changes before New, Open, quitting and closing the dictionary dock; a
// failed open or save that changes nothing; one question per missing lookup file.

#include <QtTest/QtTest>

#include <QCloseEvent>
#include <QDockWidget>
#include <QFile>

#include "admin_resources.h"
#include "admin_settings.h"
#include "admin_start.h"
#include "admin_started_window.h"
#include "business/admin_globals.h"
#include "dictionary_extend_tree_view.h"
#include "gui_test_main.h"
#include "main_window.h"
#include "model/dictionary.h"
#include "model/tvp_entity.h"
#include "preferences.h"
#include "q_close_dock_widget.h"
#include "scratch_dir.h"
#include "tfrm_dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/engine.h"

using vortest::gui::prompter;

namespace {

// Writes the tree as one string, each entity followed by its children in brackets, so a single
// comparison checks names, order and nesting. A root CENSUS with the children A and B gives
// "CENSUS[A,B]"; an entity without children gives its name alone.
QString names(const TVpEntity* entity) {
  QStringList children;
  for (const TVpEntity* child : *entity->getChildren()) children << names(child);
  return children.isEmpty() ? entity->getName() : entity->getName() + "[" + children.join(",") + "]";
}

// A file that cannot be opened reads as empty, so a save that wrote nothing shows up as a
// difference from the bytes expected.
QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Destroys the objects waiting on deleteLater. Until then a replaced dock is still a child of the
// window and could be found by name.
void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

// All tests share one main window and the global project state behind AdminGlobals. Each test
// begins with newProjectForm, which asks about unsaved changes when the save flag is set, so each
// has to leave that flag false. Answers are queued in the prompter before the command that asks;
// answersLeft() being 0 afterwards shows that every expected question came up.
class AdminAppProjectCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    window_ = startAdminInEnglish();
  }

  // The flag goes first, as it is what makes leaving the window ask about unsaved changes.
  void cleanupTestCase() {
    AdminGlobals::setFlagSaveDictionary(false);
    window_.reset();
  }

  // Runs before every data row, so neither unused answers nor recorded prompts pass from one row
  // to the next.
  void init() { prompter().reset(); }

  // New, two children, a rename through the model's checks, Save As, reopen.
  void newSaveAsReopen() {
    window_->newProjectForm();
    settle();
    TfrmDictionary* controller = window_->dictionaryWindow();
    DictionaryExtendTreeView* view = controller->treeView();
    const QModelIndex root = view->model()->index(0, 0);
    view->setCurrentIndex(root);
    controller->insertChild();
    // The root is chosen again before the second insert, so that both new entities end up side by
    // side under it, not one below the other.
    view->setCurrentIndex(view->model()->index(0, 0));
    controller->insertChild();
    QAbstractItemModel* model = view->model();
    QVERIFY(model->setData(model->index(0, 0), "CENSUS"));
    // Row 1 is the second child; the first keeps the name it was given on insertion, which is why
    // "...N_2" appears in the tree below.
    QVERIFY(model->setData(model->index(1, 0, model->index(0, 0)), "PERSON"));
    QCOMPARE(names(AdminGlobals::getRootEntity()), QString("CENSUS[...N_2,PERSON]"));
    QVERIFY(AdminGlobals::getFlagSaveDictionary());
    QVERIFY(window_->dataSetToolBar() != nullptr);

    // Save on a never-saved project is Save As; cancelling it changes nothing.
    const QStringList recentBefore = Preferences::instance()->getRecentProjects();
    // A null string stands for a file chooser the user cancelled.
    prompter().answer(QString());
    window_->saveProjectJson();
    QCOMPARE(prompter().prompts().size(), 1);
    QCOMPARE(prompter().prompts().at(0).kind, QString("saveFileName"));
    QCOMPARE(prompter().prompts().at(0).filters, QString("JSON Files (*.json)"));
    QVERIFY(AdminGlobals::getFlagSaveDictionary());
    QVERIFY(AdminGlobals::getProjectFileName().isEmpty());
    QCOMPARE(Preferences::instance()->getRecentProjects(), recentBefore);

    const QString path = QString::fromStdString(scratch_.path("census.json"));
    prompter().answer(path);
    window_->saveAsProjectJson();
    // The chooser was shown and took the path; the checks after it cover all that a successful
    // save updates: the flag, the project name, the recent list, the last folder and the dock's
    // tool tip.
    QCOMPARE(prompter().answersLeft(), 0);
    QVERIFY(!AdminGlobals::getFlagSaveDictionary());
    QCOMPARE(AdminGlobals::getProjectFileName(), path);
    QCOMPARE(Preferences::instance()->getRecentProjects().value(0), path);
    QCOMPARE(Preferences::instance()->getLastDirectoryDefault(), QString::fromStdString(scratch_.path()));
    const auto* dock = window_->findChild<QDockWidget*>("Dictionary");
    QVERIFY(dock != nullptr);
    QCOMPARE(dock->toolTip(), path);
    const QByteArray saved = readAll(path);
    QVERIFY(saved.contains("\"CENSUS\""));

    // The engine takes the file.
    if (!vor::config()) vor::init(std::make_shared<TVorConfigImpl>());
    _validation_context context;
    QVERIFY(vor::readDictionary(path.toStdString(), &context, true) != nullptr);
    // The message is taken from the first error only when there is one, because front() on an
    // empty list is undefined.
    QVERIFY2(context.errors().empty(), context.errors().empty() ? "" : context.errors().front().c_str());

    // Reopened: the same tree, the dock "NewDictionary", Connect locked; saving again writes the
    // same bytes.
    TVpEntity* before = AdminGlobals::getRootEntity();
    // The function given with an answer runs when the prompt comes up and checks what the user
    // would have been shown.
    prompter().answer(path, [](const vortest::gui::RecordedPrompt& prompt) {
      QCOMPARE(prompt.filters, QString("Project (*.json)"));
    });
    window_->readingProject();
    settle();
    QCOMPARE(prompter().answersLeft(), 0);
    QVERIFY(AdminGlobals::getRootEntity() != before);
    QCOMPARE(names(AdminGlobals::getRootEntity()), QString("CENSUS[...N_2,PERSON]"));
    QVERIFY(window_->hasDockWidget("NewDictionary"));
    QVERIFY(!window_->hasDockWidget("Dictionary"));
    QVERIFY(window_->isProjectOpened());
    QCOMPARE(AdminGlobals::getProjectFileName(), path);
    QVERIFY(!AdminGlobals::getFlagSaveDictionary());
    // With the file gone, the bytes read next can only come from the new save. The project has a
    // name by now, so Save asks for none.
    QFile::remove(path);
    window_->saveProjectJson();
    QCOMPARE(readAll(path), saved);
  }

  // The engine's own dictionary, refused by Open, is named with the member that makes it a
  // project; with that member it opens.
  void anEngineDictionaryIsToldWhatMakesItAProject() {
    window_->newProjectForm();
    settle();
    prompter().reset();
    // A valid engine dictionary with no "type" member at its top level, which is the one thing
    // Open misses in it.
    const std::string dictionary = R"({"general": {"name": "census"},
        "metadata": {"datasource": {"type": "", "file": ""}},
        "root": {"name": "COUNTRY", "entities": [{"name": "PERSON"}]}})";
    const QString path = QString::fromStdString(scratch_.write("dictionary-cspro.json", dictionary));
    prompter().answer(path);
    // Queued after the path, in the order the user meets them: first the chooser, then the error
    // box.
    vortest::gui::expectMessageHolding("It is an engine dictionary");
    window_->readingProject();
    settle();
    QCOMPARE(prompter().answersLeft(), 0);
    QCOMPARE(prompter().prompts().last().title, QString("Error"));
    QVERIFY(prompter().prompts().last().text.startsWith("The file is not a scheme\n"));
    QVERIFY(prompter().prompts().last().text.contains("\"type\": \"scheme\""));
    QVERIFY(!window_->isProjectOpened());

    prompter().reset();
    // substr(1) drops the opening brace, which the new prefix supplies again, so the text becomes
    // {"type": "scheme", "general": ... and the rest stays the same.
    scratch_.write("dictionary-cspro.json", "{\"type\": \"scheme\", " + dictionary.substr(1));
    prompter().answer(path);
    window_->readingProject();
    settle();
    QCOMPARE(prompter().answersLeft(), 0);
    QVERIFY(window_->isProjectOpened());
    QCOMPARE(names(AdminGlobals::getRootEntity()), QString("COUNTRY[PERSON]"));
    QCOMPARE(AdminGlobals::getDictionary()->getGeneral().value("name").toString(), QString("census"));
  }

  // A file that is no project, and one that cannot be written, change nothing.
  void failuresKeepTheProject() {
    // Takes note of the root, the dictionary, the file name, the flag and the recent list of a
    // saved project, then checks them after an open that fails and after two saves that fail.
    window_->newProjectForm();
    settle();
    const QString good = QString::fromStdString(scratch_.path("kept.json"));
    prompter().answer(good);
    window_->saveAsProjectJson();
    // Marked as changed by hand, so that a failed command which cleared the mark would be noticed.
    AdminGlobals::setFlagSaveDictionary(true);
    TVpEntity* root = AdminGlobals::getRootEntity();
    Dictionary* dictionary = AdminGlobals::getDictionary();
    const QStringList recent = Preferences::instance()->getRecentProjects();
    prompter().reset();

    const QString broken = QString::fromStdString(scratch_.write("broken.json", "{\"type\": \"other\"}"));
    vortest::gui::expectMessageHolding("The file is not a scheme");
    window_->openProjectFile(broken);
    settle();
    QCOMPARE(prompter().answersLeft(), 0);
    // Pointers are compared, not names: the objects themselves must still be the ones from before
    // the failed open.
    QCOMPARE(AdminGlobals::getRootEntity(), root);
    QCOMPARE(AdminGlobals::getDictionary(), dictionary);
    QCOMPARE(AdminGlobals::getProjectFileName(), good);
    QVERIFY(AdminGlobals::getFlagSaveDictionary());
    QVERIFY(window_->hasDockWidget("Dictionary"));
    QCOMPARE(Preferences::instance()->getRecentProjects(), recent);

    // The folders in this path do not exist, so the file cannot be created.
    const QString nowhere = QString::fromStdString(scratch_.path("missing/folder/p.json"));
    // The first pass is Save, with the project already named after the unwritable path; the second
    // is Save As, with that path chosen in the dialog.
    for (int saveAs = 0; saveAs < 2; ++saveAs) {
      prompter().reset();
      if (saveAs == 1) {
        prompter().answer(nowhere);
      } else {
        AdminGlobals::setProjectFileName(nowhere);
      }
      vortest::gui::expectMessageHolding("Error saving the JSON file");
      if (saveAs == 1)
        window_->saveAsProjectJson();
      else
        window_->saveProjectJson();
      QCOMPARE(prompter().answersLeft(), 0);
      QVERIFY(AdminGlobals::getFlagSaveDictionary());
      QCOMPARE(Preferences::instance()->getRecentProjects(), recent);
      QVERIFY(!QFile::exists(nowhere));
      // The good name is put back so that the Save As pass starts from the same project as the
      // Save pass.
      AdminGlobals::setProjectFileName(good);
    }
    AdminGlobals::setFlagSaveDictionary(false);
  }

  // Crosses four commands with six ways the question can go, 24 rows in all. An answer of -1 means
  // nothing was changed and no question is expected. "goesOn" tells whether the command is carried
  // out after the question, "saved" whether a file must exist at the end.
  void unsavedChangesQuestion_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("named");
    QTest::addColumn<int>("answer");
    // For Yes on an unnamed project: the Save As answer ("" cancels).
    QTest::addColumn<QString>("saveAs");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("saved");
    const QStringList commands{"new", "open", "quit", "dock"};
    for (const QString& command : commands) {
      const QByteArray c = command.toUtf8();
      QTest::newRow(c + ", unchanged") << command << true << -1 << "" << true << false;
      QTest::newRow(c + ", Yes") << command << true << int(QMessageBox::Yes) << "" << true << true;
      QTest::newRow(c + ", Yes, Save As") << command << false << int(QMessageBox::Yes) << "as.json" << true << true;
      // Yes alone is not enough for a project without a name: the empty "saveAs" cancels the
      // dialog, so nothing is written, the command stops and the changes stay marked.
      QTest::newRow(c + ", Yes, cancelled Save As") << command << false << int(QMessageBox::Yes) << "" << false << false;
      QTest::newRow(c + ", No") << command << true << int(QMessageBox::No) << "" << true << false;
      QTest::newRow(c + ", Cancel") << command << true << int(QMessageBox::Cancel) << "" << false << false;
    }
  }

  // Queues exactly the answers the row calls for, runs the command and works out from its visible
  // effect whether it went on. A question too few leaves an answer behind, which answersLeft()
  // shows.
  void unsavedChangesQuestion() {
    QFETCH(QString, command);
    QFETCH(bool, named);
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, goesOn);
    QFETCH(bool, saved);
    window_->newProjectForm();
    settle();
    const QString path = QString::fromStdString(scratch_.path("named.json"));
    const QString asPath = QString::fromStdString(scratch_.path("as.json"));
    // The scratch folder is shared by all rows, so a file saved by an earlier one would pass for a
    // save made by this one.
    QFile::remove(path);
    QFile::remove(asPath);
    // Only the name is set and nothing is written, so the file exists afterwards only if the
    // question led to a save.
    if (named) AdminGlobals::setProjectFileName(path);
    AdminGlobals::setFlagSaveDictionary(answer >= 0);
    TVpEntity* root = AdminGlobals::getRootEntity();
    prompter().reset();
    if (answer >= 0) {
      prompter().answer(answer, [](const vortest::gui::RecordedPrompt& prompt) {
        QCOMPARE(prompt.text, QString("The definition of the dictionary object has been changed. Save Changes?\n"));
        QCOMPARE(prompt.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      });
      // Must follow the answer to the question itself, since the Save As dialog comes up only
      // after Yes.
      if (answer == QMessageBox::Yes && !named) prompter().answer(saveAs.isEmpty() ? QString() : asPath);
    }
    // Open then shows its dialog, cancelled here.
    if (goesOn && command == "open") prompter().answer(QString());

    // Each command shows in its own way that it went on: New by another root entity, Open by
    // reaching its file chooser, quitting and the dock by an accepted close event.
    bool wentOn = false;
    if (command == "new") {
      window_->newProjectForm();
      settle();
      wentOn = AdminGlobals::getRootEntity() != root;
    } else if (command == "open") {
      window_->readingProject();
      // The chooser must be the last prompt. After Yes with Save As, the record holds the
      // question, the save dialog and then this one.
      wentOn = !prompter().prompts().isEmpty() && prompter().prompts().last().kind == "openFileName";
    } else if (command == "quit") {
      // A new QCloseEvent starts out accepted, so isAccepted() is false only when the handler
      // refused it. Sending the event by hand allows that to be read afterwards.
      QCloseEvent event;
      QApplication::sendEvent(window_.get(), &event);
      wentOn = event.isAccepted();
      // The next rows use the same window, so it is shown again whatever the close did to it.
      window_->show();
    } else {
      auto* dock = window_->findChild<QCloseDockWidget*>("Dictionary");
      QVERIFY(dock != nullptr);
      QCloseEvent event;
      QApplication::sendEvent(dock, &event);
      wentOn = event.isAccepted();
      // The closed dock has to be destroyed before hasDockWidget is asked about it.
      settle();
      QCOMPARE(window_->hasDockWidget("Dictionary"), !wentOn);
      if (wentOn) QVERIFY(AdminGlobals::getProjectFileName().isEmpty());
    }
    QCOMPARE(prompter().answersLeft(), 0);
    QCOMPARE(wentOn, goesOn);
    // An unnamed project can only be saved under the Save As path, a named one under its own.
    QCOMPARE(QFile::exists(named ? path : asPath), saved);
    // Whatever was not saved stays marked when the command stopped.
    if (!goesOn) QVERIFY(AdminGlobals::getFlagSaveDictionary());
    if (saved) QVERIFY(!AdminGlobals::getFlagSaveDictionary());
    // After No the changes may still be marked, and the next row's newProjectForm would then ask a
    // question with no answer queued.
    AdminGlobals::setFlagSaveDictionary(false);
  }

  // There is no "not sure" row that keeps the lookups: without the first Yes the second question
  // is not asked.
  void detachDataSource_data() {
    QTest::addColumn<bool>("sure");
    QTest::addColumn<bool>("keepLookups");
    QTest::newRow("not sure") << false << false;
    QTest::newRow("drop the lookups") << true << false;
    QTest::newRow("keep the lookups") << true << true;
  }

  // Detaching empties the data source and the variables; the lookups and their variables stay
  // when the user keeps them.
  void detachDataSource() {
    QFETCH(bool, sure);
    QFETCH(bool, keepLookups);
    window_->newProjectForm();
    settle();
    Datasource* source = AdminGlobals::getDictionary()->getMetadataDictionary()->getDatasource();
    source->setType("CSV");
    source->setFile("/data/census.csv");
    auto* lookup = new LookupDictionary();
    lookup->setName("PROVNAMES");
    AdminGlobals::getLookups()->append(lookup);
    TVpEntity* root = AdminGlobals::getRootEntity();
    for (const QString& name : QStringList{"AGE", "PROV"}) {
      auto* variable = new TVpVariable();
      variable->setName(name);
      // Only PROV is marked as coming from a lookup, which decides whether it outlives the
      // detaching; AGE goes in either case.
      variable->getMetadataVariables()->setLookup(name == "PROV");
      root->addVariables(variable);
    }
    // Cleared after the setup, so that a flag found set at the end comes from the detaching.
    AdminGlobals::setFlagSaveDictionary(false);
    prompter().answer(int(sure ? QMessageBox::Yes : QMessageBox::No), [](const vortest::gui::RecordedPrompt& prompt) {
      QCOMPARE(prompt.text, QString("Are you sure you want to delete the variables?\n"));
    });
    if (sure)
      prompter().answer(int(keepLookups ? QMessageBox::Yes : QMessageBox::No),
                        [](const vortest::gui::RecordedPrompt& prompt) {
                          QCOMPARE(prompt.text, QString("Do you want to keep the lookups?\n"));
                        });
    window_->deleteJoinedVariables();
    QCOMPARE(prompter().answersLeft(), 0);
    QCOMPARE(source->getType(), sure ? QString() : QString("CSV"));
    QCOMPARE(source->getFile().isEmpty(), sure);
    QCOMPARE(AdminGlobals::getFlagSaveDictionary(), sure);
    // The one lookup remains when the user refused to detach or chose to keep lookups: "not sure"
    // gives 1, dropping gives 0, keeping gives 1.
    QCOMPARE(AdminGlobals::getLookups()->size(), !sure || keepLookups ? 1 : 0);
    QStringList left;
    for (const TVpVariable* variable : *root->getVariables()) left << variable->getName();
    // Refusing leaves both variables in their order, keeping the lookups leaves PROV alone, and
    // dropping them leaves none.
    QCOMPARE(left, !sure ? QStringList({"AGE", "PROV"}) : keepLookups ? QStringList({"PROV"}) : QStringList());
    AdminGlobals::setFlagSaveDictionary(false);
  }

  // Four lookups, one of which has its file. The first missing file is replaced, the second is
  // turned down with Cancel, and the third gets Yes followed by a cancelled chooser.
  void missingLookupFiles() {
    window_->newProjectForm();
    settle();
    const QString present = QString::fromStdString(scratch_.write("present.txt", "1\tone\n"));
    const QString replacement = QString::fromStdString(scratch_.write("replacement.txt", "1\tone\n"));
    QList<LookupDictionary*>* lookups = AdminGlobals::getLookups();
    const QStringList files{"/gone/a.txt", present, "/gone/b.txt", "/gone/c.txt"};
    for (const QString& file : files) {
      auto* lookup = new LookupDictionary();
      lookup->setFile(file);
      lookups->append(lookup);
    }
    prompter().answer(int(QMessageBox::Yes), [](const vortest::gui::RecordedPrompt& prompt) {
      QCOMPARE(prompt.text, QString("Lookup file: /gone/a.txt does not exist. Do you want to load it?"));
      QCOMPARE(prompt.defaultButton, QMessageBox::Yes);
    });
    prompter().answer(replacement, [](const vortest::gui::RecordedPrompt& prompt) {
      QCOMPARE(prompt.filters, QString("File (*.txt);;File (*.dat)"));
    });
    // Cancel applies to /gone/b.txt alone; the question about /gone/c.txt still follows.
    prompter().answer(int(QMessageBox::Cancel));
    prompter().answer(int(QMessageBox::Yes));
    prompter().answer(QString());
    window_->checkLookupFiles();
    QCOMPARE(prompter().answersLeft(), 0);
    // Two prompts for a.txt, one for b.txt and two for c.txt; the file that is present asks
    // nothing.
    QCOMPARE(prompter().prompts().size(), 5);
    // The chosen path is stored with the platform's own separators, while the files not replaced
    // keep their text unchanged.
    QCOMPARE(lookups->at(0)->getFile(), QDir::toNativeSeparators(replacement));
    QCOMPARE(lookups->at(1)->getFile(), present);
    QCOMPARE(lookups->at(2)->getFile(), QString("/gone/b.txt"));
    QCOMPARE(lookups->at(3)->getFile(), QString("/gone/c.txt"));
  }

 private:
  // One folder for the whole class: files written by one test are still there in the next, so a
  // test that checks for a file's existence has to remove it first.
  ScratchDir scratch_;
  std::unique_ptr<MainWindow> window_;
};

VORX_GUI_TEST_MAIN(AdminAppProjectCommandsTest)
#include "admin_app_project_commands_test.moc"
