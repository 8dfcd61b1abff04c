// The creation configuration the finish page hands on: entities rebuilt from the tree's marks, the
// key variables added, the engine's creation info made from it, the check of configuration and
// paths before a run, and the progress dialog's label and cancel.

#include <QtTest/QtTest>

#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include "admin_creation_fixture.h"
#include "creation_entities.h"
#include "creation_info_from_config.h"
#include "creation_progress.h"
#include "creation_validation.h"
#include "gui_test_main.h"
#include "vorengine/creation_info.h"

using namespace vortest::creation;
using vortest::gui::prompter;

namespace {

// Checks the path from a tree of entities with ticked variables to the engine's creation info.
// Small trees built by hand, or the fixture's project, are turned into a Config by
// fillConfigEntities, completed by addKeyVariables and converted by createInfoFromConfig. The
// validation tests then break the project held in AdminGlobals and compare the messages and the
// box shown. Since that state and the prompter are shared by the tests, both are cleared around
// each one, and an answer must be queued before the call that opens a box. The last tests cover
// the progress label and a cancel that arrives while an update is running.
struct Entry {
  bool all = false;
  QStringList variables;
};

Entry entryOf(const ConfigEntities* entity) { return {entity->getAllVariables(), *entity->getVariables()}; }

// One entity of variables given as "NAME" (ticked) or "-NAME" (not ticked), rebuilt into a new
// configuration.
Config* filledFrom(TVpEntity* entity) {
  // The caller owns the result and hands it to freeConfig; the entity tree is released separately.
  auto* config = new Config();
  fillConfigEntities(entity, config);
  return config;
}

// The entity is always named E, which is what lets a weight written as "E.W" refer to its own
// variable W. The caller releases it with releaseTree.
TVpEntity* entityWith(const QStringList& variables, const QString& code, const QString& label, const QString& weight) {
  auto* entity = new TVpEntity();
  entity->setName("E");
  entity->setRefCode(code);
  entity->setRefLabel(label);
  entity->setWeightVariable(weight);
  for (const QString& spec : variables) {
    // Only a leading minus marks a variable as not ticked, and it is cut off: "-B" becomes B,
    // unticked. Blanks are kept, so " X " stays as given.
    const bool ticked = !spec.startsWith('-');
    addVariable(entity, ticked ? spec : spec.mid(1), "STRING")->setChecked(ticked ? 1 : 0);
  }
  return entity;
}

ConfigEntities* configEntity(const QString& name) {
  auto* entity = new ConfigEntities();
  // The tests do not delete this entry themselves; once added to a configuration it goes with
  // freeConfig.
  entity->setName(name);
  return entity;
}

}  // namespace

class AdminCreationConfigTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { prompter().reset(); }
  // The count of answers left must be zero, so a test that queued an answer for a box that never
  // opened fails here.
  void cleanup() {
    releaseCreationState();
    QCOMPARE(prompter().answersLeft(), 0);
  }

  void oneEntityCollectsItsTickedVariablesButItsKeys_data() {
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<bool>("all");
    QTest::addColumn<QStringList>("listed");
    // CODE is neither A nor B, so nothing is left out: the entry is marked as taking all variables
    // and its list stays empty.
    QTest::newRow("all ticked, no key among them") << QStringList{"A", "B"} << "CODE" << "" << true << QStringList{};
    QTest::newRow("one not ticked") << QStringList{"A", "-B", "C"} << "" << "" << false << QStringList{"A", "C"};
    // Names are compared trimmed, so " HH " is the code HH. Both variables are ticked, yet leaving
    // the key out means the entry no longer stands for all of them, and X is listed by name.
    QTest::newRow("the code with blanks is left out")
        << QStringList{" HH ", "X"} << "HH" << "" << false << QStringList{"X"};
    QTest::newRow("the weight is left out") << QStringList{"W", "X"} << "" << " W" << false << QStringList{"X"};
    QTest::newRow("a weight named with its entity is left out")
        << QStringList{"W", "X"} << "" << "E.W" << false << QStringList{"X"};
    QTest::newRow("names kept untrimmed") << QStringList{" X ", "-Y"} << "" << "" << false << QStringList{" X "};
    // An entity with nothing to tick does not count as having everything ticked.
    QTest::newRow("no variables") << QStringList{} << "" << "" << false << QStringList{};
  }
  void oneEntityCollectsItsTickedVariablesButItsKeys() {
    QFETCH(QStringList, variables);
    QFETCH(QString, code);
    QFETCH(QString, weight);
    TVpEntity* entity = entityWith(variables, code, QString(), weight);
    Config* config = filledFrom(entity);
    QCOMPARE(config->getEntities()->size(), 1);
    const Entry entry = entryOf(config->getEntities()->at(0));
    // QTEST compares with the column of that name in the current data row, so the expected values
    // need no fetching.
    QTEST(entry.all, "all");
    QTEST(entry.variables, "listed");
    freeConfig(config);
    vortest::admin::releaseTree(entity);
  }

  void theTreeGivesOneEntryPerEntityParentsFirstWithItsOptions() {
    ScratchDir scratch;
    installCreationProject(scratch, false);
    // These marks are set before the fill because the entries take their options from the tree at
    // that moment.
    entityNamed("PERSON")->setRecType("P");
    entityNamed("PERSON")->setSdc(true);
    Config* config = AdminGlobals::getConfigCreation();
    fillConfigEntities(AdminGlobals::getRootEntity(), config);
    QStringList names;
    for (const ConfigEntities* entity : *config->getEntities()) names << entity->getName();
    // The positions used below rely on this order. QCOMPARE leaves the test if it differs, so
    // at(3) is not reached with a shorter list.
    QCOMPARE(names, (QStringList{"COUNTRY", "PROV", "HOUSEHOLD", "PERSON"}));
    const ConfigEntities* person = config->getEntities()->at(3);
    QCOMPARE(person->getRecType(), QString("P"));
    QVERIFY(person->getCreateSDC());
    QVERIFY(!person->getCreateCompound());
    QVERIFY(config->getEntities()->at(2)->getCreateCompound());
    QVERIFY(config->getEntities()->at(2)->getCheckSequence());

    // From here on the lists hold the key variables as well as the ticked ones.
    addKeyVariables(AdminGlobals::getRootEntity(), config);
    QCOMPARE(*config->getEntities()->at(1)->getVariables(), (QStringList{"PROV", "PNAME"}));
    QCOMPARE(*config->getEntities()->at(2)->getVariables(), (QStringList{"HH", "FACTOR"}));
    QCOMPARE(*config->getEntities()->at(3)->getVariables(), (QStringList{"AGE", "SEX", "INCOME"}));
    QVERIFY(!config->getEntities()->at(0)->getAllVariables());
  }

  void keyVariablesAreAddedTrimmedOnceToTheFirstEntryOfTheName() {
    // Every variable ticked and none a key: "all variables" until the code, which is none of its
    // variables, is added.
    TVpEntity* entity = entityWith({"A", "B"}, " CODE ", "L", "");
    entity->setName("E");
    auto* config = new Config();
    config->addEntities(configEntity("OTHER"));
    fillConfigEntities(entity, config);
    // The blanks make the entry's name differ from the entity's as written, so it is found only if
    // names are compared trimmed.
    config->getEntities()->at(1)->setName(" E ");
    auto* later = configEntity("E");
    config->addEntities(later);
    QVERIFY(config->getEntities()->at(1)->getAllVariables());
    addKeyVariables(entity, config);
    // The second call must change nothing: CODE and L may each appear once in the list.
    addKeyVariables(entity, config);
    const Entry first = entryOf(config->getEntities()->at(1));
    QVERIFY(!first.all);
    QCOMPARE(first.variables, (QStringList{"CODE", "L"}));
    QVERIFY(config->getEntities()->at(0)->getVariables()->isEmpty());
    // This entry is also named E but comes later, so it gets none of the keys.
    QVERIFY(later->getVariables()->isEmpty());
    freeConfig(config);
    vortest::admin::releaseTree(entity);
  }

  // W is not ticked, so the fill lists only A. Adding the keys then turns " E.W " into W, without
  // the blanks and the entity's name, and appends it.
  void aWeightNamedWithItsEntityIsAddedByItsOwnName() {
    TVpEntity* entity = entityWith({"A", "-W"}, "", "", " E.W ");
    Config* config = filledFrom(entity);
    addKeyVariables(entity, config);
    QCOMPARE(entryOf(config->getEntities()->at(0)).variables, (QStringList{"A", "W"}));
    freeConfig(config);
    vortest::admin::releaseTree(entity);
  }

  void theCreationInfoTakesTheDatabaseOptionsAndEntities() {
    auto* config = new Config();
    config->getDataBase()->setName("Censo");
    config->getDataBase()->setFolder("/tmp/out");
    config->getDataBase()->setSourceFile("/tmp/in/data.csv");
    config->getOptions()->setCreateNoRanges(true);
    ConfigEntities* first = configEntity("PERSON");
    first->setRecType("1");
    first->addVariables("AGE");
    // A second entry of the same name with other values shows which one the engine receives, as
    // its entities are looked up by name.
    ConfigEntities* second = configEntity("PERSON");
    second->setRecType("2");
    second->setCheckSequence(true);
    second->setCreateSDC(true);
    second->addVariables("SEX");
    second->addVariables("AGE");
    ConfigEntities* area = configEntity("AREA");
    area->setAllVariables(true);
    area->setCreateCompound(true);
    for (ConfigEntities* entity : {first, second, area}) config->addEntities(entity);

    const std::shared_ptr<TVorDatabaseCreationInfo> info = createInfoFromConfig(config);
    QCOMPARE(info->database.name, std::string("Censo"));
    QCOMPARE(info->database.folder, std::string("/tmp/out"));
    QCOMPARE(info->database.sourceFile, std::string("/tmp/in/data.csv"));
    QVERIFY(info->database.password.empty());
    QVERIFY(info->options.createNoRanges);
    QVERIFY(!info->options.createNotAppMissingInRange);
    // Three entries give two entities, as both PERSON entries share one key. AREA was added last
    // but comes first, since the map is ordered by name.
    QCOMPARE(info->entities.size(), std::size_t(2));
    QCOMPARE(info->entities.begin()->first, std::string("AREA"));
    const TVorDatabaseCreationInfo_Entity& person = info->entities.at("PERSON");
    // The later PERSON entry decides: its record type is 2, and the checks set only on it are on.
    QCOMPARE(person.recType, std::string("2"));
    QVERIFY(person.checkSequence && person.createSDC && !person.allVariables && !person.createCompound);
    QCOMPARE(person.variables, (std::set<std::string>{"AGE", "SEX"}));
    QVERIFY(info->entities.at("AREA").allVariables && info->entities.at("AREA").createCompound);
    freeConfig(config);
  }

  void withoutARootTheEngineGetsNoEntity() {
    TVpEntity* entity = entityWith({"A"}, "", "", "");
    Config* config = filledFrom(entity);
    // One entity had been filled in before this, so the empty result below comes from the reset
    // and not from an empty tree.
    resetConfigEntities(config);
    QVERIFY(createInfoFromConfig(config)->entities.empty());
    freeConfig(config);
    vortest::admin::releaseTree(entity);
  }

  void aSoundProjectPassesAndOnlyAskedForSaysSo() {
    ScratchDir scratch;
    installCreationProject(scratch);
    fillConfigEntities(AdminGlobals::getRootEntity(), AdminGlobals::getConfigCreation());
    QCOMPARE(validateCreationConfig(false), QStringList());
    QVERIFY(prompter().prompts().isEmpty());
    // The answer is queued only now because the call above must not open a box; the one below,
    // asked to report success, opens exactly one.
    prompter().answer(QMessageBox::Ok);
    QCOMPARE(validateCreationConfig(true), QStringList());
    QCOMPARE(prompter().prompts().size(), 1);
    QCOMPARE(prompter().prompts()[0].icon, QMessageBox::Information);
    QCOMPARE(prompter().prompts()[0].text, QString("Successful validation"));
  }

  void everyProblemGivesItsMessageInOrderInOneBox() {
    ScratchDir scratch;
    installCreationProject(scratch);
    Config* config = AdminGlobals::getConfigCreation();
    fillConfigEntities(AdminGlobals::getRootEntity(), config);
    // PERSON leaves the configuration, GHOST enters it.
    config->getEntities()->at(3)->setName("GHOST");
    // The paths under "gone" name a folder this test does not create, so each of the path checks
    // has something to report.
    const QString missingData = qpath(scratch, "gone/data.csv");
    AdminGlobals::getDictionary()->getMetadataDictionary()->getDatasource()->setFile(missingData);
    AdminGlobals::setProjectFileName(qpath(scratch, "gone/project.json"));
    config->getDataBase()->setSourceFile(qpath(scratch, "gone/persons.csv"));
    config->getDataBase()->setFolder(qpath(scratch, "gone"));
    QList<LookupDictionary*>* lookups = AdminGlobals::getLookups();
    lookups->at(0)->setFile(qpath(scratch, "gone/first.txt"));
    auto* second = new LookupDictionary();
    second->setFile(qpath(scratch, "gone/second.txt"));
    // The second lookup shows that missing lookup files are reported one by one, in list order,
    // and not only the first.
    lookups->append(second);

    const QStringList expected{
        "There are entities in the config file that do not correspond to the entities in the dictionary, and they are "
        "the following: \nGHOST\n",
        "There are dictionary entities that do not exist in the config file, and they are as follows: \nPERSON\n",
        "The path of the DataSetProperties does not exist.\n" + missingData,
        "Dictionary path does not exist:\n" + qpath(scratch, "gone/project.json"),
        "The source file does not exist:\n" + qpath(scratch, "gone/persons.csv"),
        "The folder to save the source database does not exist:\n" + qpath(scratch, "gone"),
        "The lockup file does not exist:\n" + qpath(scratch, "gone/first.txt"),
        "The lockup file does not exist:\n" + qpath(scratch, "gone/second.txt"),
    };
    prompter().answer(QMessageBox::Ok);
    // False only silences the success message: with problems found, the box still opens, and the
    // same list is returned.
    QCOMPARE(validateCreationConfig(false), expected);
    QCOMPARE(prompter().prompts().size(), 1);
    QCOMPARE(prompter().prompts()[0].icon, QMessageBox::Critical);
    QCOMPARE(prompter().prompts()[0].text, QString("Validation errors"));
    // The two entity messages already end in a line end, so the join leaves an empty line after
    // each of them in the box.
    QCOMPARE(prompter().prompts()[0].informativeText, expected.join("\n"));
  }

  void emptyNamesAndAHeaderlessSourceAreProblemsToo() {
    ScratchDir scratch;
    installCreationProject(scratch);
    // Relative names resolve against the working folder, which exists.
    const QString working = QDir::currentPath();
    // With the working folder pointing at an existing directory, an empty name taken as a relative
    // path would seem to exist. The messages expected below show that it must count as missing.
    QDir::setCurrent(QString::fromStdString(scratch.path()));
    Config* config = AdminGlobals::getConfigCreation();
    config->getDataBase()->setSourceFile(QString());
    config->getDataBase()->setFolder(QString());
    AdminGlobals::getLookups()->at(0)->setFile(QString());
    AdminGlobals::getDictionary()->getMetadataDictionary()->getDatasource()->getMetadataDataSource()->setCsvHasHeader(
        false);
    const QStringList expected{
        "The CSV data source has no header line, so its fields have no names",
        "The source file does not exist:\n",
        "The folder to save the source database does not exist:\n",
        "The lockup file does not exist:\n",
    };
    const QStringList problems = creationConfigProblems();
    // The working folder is put back before the comparison, because a failing QCOMPARE returns at
    // once and would leave later tests running in the scratch folder.
    QDir::setCurrent(working);
    QCOMPARE(problems, expected);
    // Without configuration entities the entity checks are left out.
    QVERIFY(config->getEntities()->isEmpty());
  }

  // Times come in milliseconds and are cut toward zero: 1999 gives 1, 999 gives 0, and -1999 gives
  // -1, where rounding down would give -2. Seconds are not turned into minutes, so 125000 reads
  // 125 s.
  void theProgressLabelTruncatesTheSeconds_data() {
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<QString>("label");
    QTest::newRow("below a second") << 1999 << 999 << "Time Expected:1 s - Time Elapsed:0 s";
    QTest::newRow("negative") << -1999 << -1000 << "Time Expected:-1 s - Time Elapsed:-1 s";
    QTest::newRow("minutes") << 125000 << 60001 << "Time Expected:125 s - Time Elapsed:60 s";
  }
  void theProgressLabelTruncatesTheSeconds() {
    QFETCH(int, expected);
    QFETCH(int, elapsed);
    QTEST(CreationProgress::label(expected, elapsed), "label");
  }

  void aCancelClickedDuringAnUpdateIsAnsweredByThatUpdate() {
    CreationProgress progress(nullptr);
    progress.start();
    QVERIFY(!progress.update(1000, 10, 5));
    QCOMPARE(progress.dialog()->labelText(), QString("Time Expected:1 s - Time Elapsed:0 s"));
    // A timer of zero fires only when events are processed, and the test does not do so itself.
    // The click therefore lands inside the next update, which must handle events first and then
    // look at the cancel mark for its own answer to be true.
    QTimer::singleShot(0, [&progress] { progress.dialog()->findChild<QPushButton*>()->click(); });
    QVERIFY(progress.update(1000, 20, 10));
    QVERIFY(progress.cancelled());
    progress.finish();
    // A cancelled run is not completed to 100.
    QVERIFY(progress.dialog()->value() != 100);
    // A new run starts uncancelled.
    progress.start();
    QVERIFY(!progress.update(1000, 20, 10));
  }
};

VORX_GUI_TEST_MAIN(AdminCreationConfigTest)
#include "admin_creation_config_test.moc"
