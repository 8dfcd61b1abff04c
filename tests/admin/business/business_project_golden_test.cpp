// The project file of the census project, byte for byte, and its way back: what the reader takes
// from it, what it loses, and that writing what was read gives the same bytes.

#include <QtTest/QtTest>

#include "business/admin_globals.h"
#include "business/project_file_reader.h"
#include "business/project_file_writer.h"
#include "command.h"
#include "gui_test_main.h"
#include "model/dictionary.h"
#include "model/tvp_entity.h"
#include "project_fixture.h"
#include "scratch_dir.h"

using namespace vortest::admin;
using vortest::gui::prompter;

namespace {

// The folder comes from the environment, so VOR_TEST_DATA_DIR has to be set for both tests, and in
// an update run it must be writable.
QString goldenPath() { return qEnvironmentVariable("VOR_TEST_DATA_DIR") + "/admin/business/project.json"; }

// Returns the first variable with exactly this name, case included, or null. The checks below use
// the result directly, so the names they ask for must be in the golden file.
TVpVariable* variableOf(TVpEntity* entity, const QString& name) {
  for (TVpVariable* variable : *entity->getVariables()) {
    if (variable->getName() == name) return variable;
  }
  return nullptr;
}

}  // namespace

class BusinessProjectGoldenTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { prompter().reset(); }
  void cleanup() {
    // The state is released before the comparison, which returns when it fails.
    releaseProjectState();
    QCOMPARE(prompter().answersLeft(), 0);
  }

  void writesTheReviewedFile() {
    installCensusProject();
    ScratchDir scratch;
    const QString path = QString::fromStdString(scratch.path("census.json"));
    QVERIFY(ProjectFileWriter().writeProjectFile(path));
    const QByteArray bytes = QByteArray::fromStdString(vortest::readFile(path.toStdString()));
    // The file is written before QSKIP, which leaves the function. An update run is thus reported
    // as skipped, not as a passed comparison.
    if (vortest::updatingGoldens()) {
      ScratchDir::writeTo(goldenPath().toStdString(), bytes.toStdString());
      QSKIP("golden rewritten");
    }
    QCOMPARE(bytes, QByteArray::fromStdString(vortest::readFile(goldenPath().toStdString())));
  }

  void readingAndWritingAgainGivesTheSameBytes() {
    // The data file of the golden project does not exist here: keep its name.
    prompter().answer(QMessageBox::Yes);
    QVERIFY(ProjectFileReader().readProject(goldenPath()));
    QCOMPARE(AdminGlobals::getProjectFileName(), goldenPath());

    const Datasource* source = AdminGlobals::getDictionary()->getMetadataDictionary()->getDatasource();
    QCOMPARE(source->getType(), QString("CSV"));
    QCOMPARE(source->getFile(), QString("data/census.csv"));
    QVERIFY(source->getMetadataDataSource()->getCsvHasHeader());
    QCOMPARE(source->getMetadataDataSource()->getCsvSeparator(), QString(";"));
    QCOMPARE(source->getMetadataDataSource()->getCsvFields().size(), 8);
    QCOMPARE(AdminGlobals::getLookups()->size(), 2);
    QCOMPARE(AdminGlobals::getLookups()->at(1)->getName(), QString("TOWNS"));
    // A lookup without a label is read as an empty text.
    QCOMPARE(AdminGlobals::getLookups()->at(1)->getLabel(), QString());

    TVpEntity* root = AdminGlobals::getRootEntity();
    QCOMPARE(root->getName(), QString("CENSUS"));
    // The reader numbers the levels from 1 at the root, one more for each step down, which makes
    // the person 4.
    QCOMPARE(root->getLevel(), 1);
    TVpEntity* province = root->getChildren()->at(0);
    QCOMPARE(province->getLevel(), 2);
    QCOMPARE(province->getAlias(), QString("PRV"));
    QCOMPARE(province->getRefLabel(), QString("PNAME"));
    TVpEntity* household = province->getChildren()->at(0);
    TVpEntity* person = household->getChildren()->at(0);
    QCOMPARE(person->getLevel(), 4);

    // The documented losses: the weight comes back bare, types lower-cased, a field equal to the
    // name empty, codes as the engine's numbers; the record name is kept.
    QCOMPARE(household->getWeightVariable(), QString("FACTOR"));
    QCOMPARE(variableOf(household, "OWNER")->getVarType(), QString("boolean"));
    // HH is read with size 1.
    QCOMPARE(variableOf(household, "HH")->getSize(), 1);
    TVpVariable* prov = variableOf(province, "PROV");
    QCOMPARE(prov->getVarType(), QString("string"));
    // PROV is stored in a field of the same name, so the field comes back empty. PNAME and SEX,
    // whose fields are named otherwise, keep theirs.
    QCOMPARE(prov->getMetadataVariables()->getField(), QString());
    QCOMPARE(prov->getMetadataVariables()->getRecord(), QString("PERSONS"));
    QCOMPARE(variableOf(province, "PNAME")->getMetadataVariables()->getField(), QString("PROVNAMES"));
    QVERIFY(variableOf(province, "PNAME")->getMetadataVariables()->getLookup());
    TVpVariable* age = variableOf(person, "AGE");
    QCOMPARE(age->getValueLabelElementList()->at(0)->getValue(), QString("5"));
    // This code is above 2147483647, so it must not pass through a 32-bit integer on its way in.
    QCOMPARE(age->getValueLabelElementList()->at(1)->getValue(), QString("3000000000"));
    QCOMPARE(age->getMetadataVariables()->getRange()->size(), 2);
    // Ranges keep their order; the second one starts at 999.
    QCOMPARE(age->getMetadataVariables()->getRange()->at(1)->getRangeMin(), 999.0);
    QCOMPARE(age->getFieldRelativePosition(), 4);
    QCOMPARE(age->getMetadataVariables()->getLength(), 3);
    QCOMPARE(age->getNotappl(), -1.0);
    QCOMPARE(age->getTag(), 3);
    QCOMPARE(variableOf(household, "FACTOR")->getMissing(), 9.5);
    // A fractional code keeps its decimals, and the code of NAME in the next check keeps its
    // leading zero, which a number would lose.
    QCOMPARE(variableOf(person, "INCOME")->getValueLabelElementList()->at(0)->getValue(), QString("2.5"));
    QCOMPARE(variableOf(person, "NAME")->getValueLabelElementList()->at(0)->getValue(), QString("05"));
    QCOMPARE(variableOf(person, "SEX")->getAlias(), QString("GENDER"));
    QCOMPARE(variableOf(person, "SEX")->getMetadataVariables()->getField(), QString("P_SEX"));

    // The writer works from the state that readProject has just filled. None of the losses above
    // may therefore show in the file: an empty field, for instance, has to be written as the
    // golden file has it.
    QCOMPARE(ProjectFileWriter().projectBytes(), QByteArray::fromStdString(vortest::readFile(goldenPath().toStdString())));
  }
};

VORX_GUI_TEST_MAIN(BusinessProjectGoldenTest)
#include "business_project_golden_test.moc"
