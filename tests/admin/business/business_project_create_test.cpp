// End to end: a project and a scheme written by the administration tool over a small CSV source
// make a database with the console runner, with one record per source record of each entity; and
// the faults the save report lists only for creation make creation fail.

#include <QtTest/QtTest>

#include <functional>
#include <memory>

#include "business/admin_globals.h"
#include "business/project_file_writer.h"
#include "business/run_creation_business.h"
#include "command.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "model/config.h"
#include "model/dictionary.h"
#include "model/tvp_entity.h"
#include "project_fixture.h"
#include "release_tree.h"
#include "scratch_dir.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"
#include "vorengine/variable.h"

using namespace vortest::admin;
using vortest::gui::prompter;

namespace {

// Runs the way from the administration tool to a finished database. A small project is built in
// memory and placed in AdminGlobals, where the project writer finds it; the project and the scheme
// go to files in a scratch folder, and the console runner is started on both. One test counts the
// records of the database it makes, the other breaks the project in one place and expects the run
// to fail. The state has to be installed before saving and is released after each test.
const char* const kPersons =
    "PROV;HH;FACTOR;AGE;SEX;INCOME;NAME\n"
    "01;001;1.5;34;1;100.5;Ana\n"
    "01;001;1.5;30;2;;Luis\n"
    "01;002;2.0;50;1;20;Eva\n"
    "02;001;1.0;20;2;5;Raul\n"
    "02;001;1.0;22;1;7;Sol\n";

TVpVariable* stringVariable(TVpEntity* entity, const QString& name, int size) {
  TVpVariable* variable = addVariable(entity, name, "STRING");
  // Strings need a size of their own here; the sizes 2, 3 and 20 below are large enough for the
  // codes and names in the two source texts.
  variable->setSize(size);
  return variable;
}

// COUNTRY > PROV (code PROV, label PNAME from the lookup) > HOUSEHOLD (code HH, weight FACTOR) >
// PERSON, over the CSV file and the lookup file of the folder.
void installSmallProject(const ScratchDir& scratch) {
  auto* dictionary = new Dictionary();
  TVpEntity* root = dictionary->getRoot();
  root->setName("COUNTRY");
  TVpEntity* province = addEntity(root, "PROV");
  province->setSelectable(true);
  // The code names a variable of the same entity, which is added just below.
  province->setRefCode("PROV");
  province->setRefLabel("PNAME");
  stringVariable(province, "PROV", 2);
  TVpVariable* pname = stringVariable(province, "PNAME", 20);
  // For a lookup variable the field holds the name of the lookup, not of a column, so it must
  // equal the name given to the LookupDictionary below.
  pname->getMetadataVariables()->setField("PROVNAMES");
  pname->getMetadataVariables()->setLookup(true);
  TVpEntity* household = addEntity(province, "HOUSEHOLD");
  household->setSelectable(true);
  household->setRefCode("HH");
  // Qualified with its own entity on purpose: the writer cuts the prefix, and the weight is later
  // found as FACTOR.
  household->setWeightVariable("HOUSEHOLD.FACTOR");
  stringVariable(household, "HH", 3);
  addVariable(household, "FACTOR", "REAL");
  TVpEntity* person = addEntity(household, "PERSON");
  addVariable(person, "AGE", "INTEGER");
  TVpVariable* sex = addVariable(person, "SEX", "BOOL");
  addLabel(sex, "1", "Male");
  addLabel(sex, "2", "Female");
  addVariable(person, "INCOME", "REAL")->setNotappl(-1);
  stringVariable(person, "NAME", 20);

  MetadataDictionary* metadata = dictionary->getMetadataDictionary();
  metadata->getDatasource()->setType("CSV");
  metadata->getDatasource()->setFile(QString::fromStdString(scratch.write("persons.csv", kPersons)));
  // The columns are matched to the variables by the names in the first line, so that line must
  // count as a header.
  metadata->getDatasource()->getMetadataDataSource()->setCsvHasHeader(true);
  metadata->getDatasource()->getMetadataDataSource()->setCsvSeparator(";");
  auto* names = new LookupDictionary();
  names->setName("PROVNAMES");
  names->setFile(QString::fromStdString(scratch.write("provinces.txt", "01;North\n02;South\n")));
  names->setSeparator(";");
  metadata->addLookUp(names);
  // The three globals point into one tree: the lookups and the root belong to this dictionary and
  // must not outlive it.
  AdminGlobals::setDictionary(dictionary);
  AdminGlobals::setLookups(metadata->getLookUp());
  AdminGlobals::setRootEntity(root);
}

// The scheme that makes "mini" in the folder "out" of the scratch folder.
void writeScheme(const ScratchDir& scratch) {
  auto* config = new Config();
  config->getDataBase()->setName("mini");
  config->getDataBase()->setFolder(QString::fromStdString(scratch.path("out")));
  config->getDataBase()->setSourceFile(QString::fromStdString(scratch.path("persons.csv")));
  // The names must be those of the project's entities, since the scheme refers to them by name.
  for (const char* name : {"COUNTRY", "PROV", "HOUSEHOLD", "PERSON"}) {
    auto* entity = new ConfigEntities();
    entity->setName(name);
    entity->setAllVariables(true);
    // True for the two entities that have a code variable and were marked selectable in the
    // project.
    const bool selectable = QString(name) == "PROV" || QString(name) == "HOUSEHOLD";
    entity->setCreateCompound(selectable);
    entity->setCheckSequence(selectable);
    config->addEntities(entity);
  }
  scratch.write("scheme.json", RunCreationBusiness().exportConfigToJson(config).toJson().toStdString());
  releaseTree(config);
}

// Expects project.json and scheme.json to be in the scratch folder already. The paths are quoted
// for the shell, and the error stream is joined to the output so that one string holds the
// messages the tests look for.
vortest::CommandRun create(const ScratchDir& scratch) {
  // Makes the folder the scheme names as its target before the runner starts.
  QDir().mkpath(QString::fromStdString(scratch.path("out")));
  const std::string command = "'" VOR_BUILD_DIR "/bin/vxapp' -l en create -s '" + scratch.path("project.json") +
                              "' -c '" + scratch.path("scheme.json") + "' 2>&1";
  return vortest::runCommand(command);
}

}  // namespace

class BusinessProjectCreateTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { prompter().reset(); }
  void cleanup() {
    // Comes before the comparison, which returns on failure; the state would otherwise stay behind
    // for the next test.
    releaseProjectState();
    // A queued answer that is left over means that an expected prompt did not appear, and fails
    // the test.
    QCOMPARE(prompter().answersLeft(), 0);
  }

  void theConsoleRunnerBuildsTheDatabaseOfTheProject() {
    ScratchDir scratch;
    installSmallProject(scratch);
    // The writer is given only the path and takes the project from AdminGlobals.
    QVERIFY(ProjectFileWriter().saveProjectFile(QString::fromStdString(scratch.path("project.json"))));
    writeScheme(scratch);
    const vortest::CommandRun run = create(scratch);
    QVERIFY2(run.status == 0, run.out.c_str());

    vortest::gui::ensureEngine();
    std::shared_ptr<TVorDictionary> database =
        vor::readDictionary(scratch.path("out/mini.vxdb"), nullptr, true);
    // Five source rows make five persons and two provinces. The households are 01/001, 01/002 and
    // 02/001: code 001 appears in both provinces and counts once in each, hence 3.
    const std::vector<std::pair<std::string, std::int64_t>> expected{{"PROV", 2}, {"HOUSEHOLD", 3}, {"PERSON", 5}};
    for (const auto& [name, count] : expected) {
      TVorEntity* entity = database->findEntity(name);
      // Checked first, because the next line uses the pointer; the message names the entity that
      // is absent.
      QVERIFY2(entity != nullptr, name.c_str());
      QCOMPARE(entity->recordCount(false), count);
    }
    QCOMPARE(database->findEntity("HOUSEHOLD")->weightVar()->name(), std::string("FACTOR"));
  }

  void faultsTheReportListsForCreationMakeItFail_data() {
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("message");
    // The number is the index into the list of faults in the test, so the two orders must agree.
    QTest::newRow("an INTEGER code variable") << 0 << "code variable";
    QTest::newRow("a CSV source without header") << 1 << "not found";
    // The added variable is "age" beside "AGE", so names that differ only in case count as
    // repeated.
    QTest::newRow("a repeated variable name") << 2 << "Entity [PERSON]";
    QTest::newRow("a repeated entity name") << 3 << "Entity [prov]";
  }
  void faultsTheReportListsForCreationMakeItFail() {
    QFETCH(int, fault);
    QFETCH(QString, message);
    ScratchDir scratch;
    installSmallProject(scratch);
    // Follows first children down from COUNTRY: PROV, then HOUSEHOLD.
    TVpEntity* household = AdminGlobals::getRootEntity()->getChildren()->at(0)->getChildren()->at(0);
    // Each entry holds a change that has not run yet; only the one picked by the row is carried
    // out.
    const std::vector<std::function<void()>> faults{
        [household] { household->getVariables()->at(0)->setVarType("INTEGER"); },
        [] {
          AdminGlobals::getDictionary()->getMetadataDictionary()->getDatasource()->getMetadataDataSource()->setCsvHasHeader(
              false);
        },
        [household] { addVariable(household->getChildren()->at(0), "age", "INTEGER"); },
        [household] { addEntity(household, "prov"); },
    };
    faults[std::size_t(fault)]();
    // Queued before the save, which asks about the fault; cleanup() checks that the answer was
    // used up.
    prompter().answer(QMessageBox::Ok);
    // The save still succeeds with the fault in it, so the failure has to come from the runner.
    QVERIFY(ProjectFileWriter().saveProjectFile(QString::fromStdString(scratch.path("project.json"))));
    writeScheme(scratch);
    const vortest::CommandRun run = create(scratch);
    QVERIFY2(run.status != 0, run.out.c_str());
    QVERIFY2(QString::fromStdString(run.out).contains(message), run.out.c_str());
    // A failed run must not leave a database file at the target path.
    QVERIFY(!QFileInfo::exists(QString::fromStdString(scratch.path("out/mini.vxdb"))));
  }
};

VORX_GUI_TEST_MAIN(BusinessProjectCreateTest)
#include "business_project_create_test.moc"
