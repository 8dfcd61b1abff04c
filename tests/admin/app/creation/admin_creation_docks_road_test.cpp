// The creation road a census office takes: a new project, a source of the generated census
// connected in its data-source dock (the CSPro dictionary, the CSV file, the SPSS file, a STATA file
// made from the CSV), the five entities built in the dictionary tree, the fields dragged from the
// dock onto them and described where the source says too little, the two lookups attached, the
// project saved and the wizard taken to its end. Each database gives the tables of the database the
// console runner creates from the same source with the generator's own engine dictionary,
// not-applicable and missing rows included.

#include <QtTest/QtTest>

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTableView>
#include <QTreeView>

#include "admin_started_window.h"
#include "business/admin_globals.h"
#include "command.h"
#include "cspro_set_properties.h"
#include "csv_set_properties.h"
#include "dictionary_extend_tree_view.h"
#include "fields_table.h"
#include "gui_test_main.h"
#include "lookup_table_properties.h"
#include "main_window.h"
#include "prerequisite.h"
#include "report_create_bdd.h"
#include "road_fixture.h"
#include "run_create_finish_page.h"
#include "runcreation.h"
#include "spss_set_properties.h"
#include "stat_fixtures.h"
#include "stata_set_properties.h"
#include "tab_dialog_entity_properties.h"
#include "tab_dialog_variable_properties.h"
#include "tfrm_dictionary.h"
#include "views/variables_extend_table_view.h"

using vortest::gui::prompter;

using roadtest::clickNext;
using roadtest::find;
using roadtest::kBin;
using roadtest::run;
using roadtest::settle;

namespace {

// Frequencies, cross tables, weights, a RECODE, averages, medians, the not-applicable and missing
// rows of EDUCATION and INCOME, and an AREALIST with the lookups' names.
const char* const kProgram =
    "TABLE sex AS FREQUENCY OF PERSON.SEX\n"
    "TABLE levels AS FREQUENCY OF PERSON.EDUCATION\n"
    "TABLE weightedlevels AS FREQUENCY OF PERSON.EDUCATION WEIGHT HOUSEHOLD.FACTOR\n"
    "TABLE education AS FREQUENCY OF PROVINCE.PROV BY PERSON.EDUCATION\n"
    "TABLE weighted AS FREQUENCY OF PERSON.SEX BY PERSON.EDUCATION WEIGHT HOUSEHOLD.FACTOR\n"
    "DEFINE PERSON.AGEGROUP AS RECODE OF PERSON.AGE (0:14 -> 1) (15:64 -> 2) (65:HIGHEST -> 3)\n"
    "  VALUELABELS 1 \"0-14\" 2 \"15-64\" 3 \"65+\"\n"
    "TABLE ages AS FREQUENCY OF MUNICIPALITY.MUNI BY PERSON.AGEGROUP\n"
    "TABLE incomes AS AVERAGE OF PERSON.INCOME BY PROVINCE.PROV DECIMALS 2\n"
    "TABLE weightedincomes AS AVERAGE OF PERSON.INCOME BY PERSON.SEX WEIGHT HOUSEHOLD.FACTOR DECIMALS 2\n"
    "TABLE medians AS MEDIAN OF PERSON.INCOME BY PROVINCE.PROV DECIMALS 2\n"
    "TABLE rooms AS FREQUENCY OF HOUSEHOLD.ROOMS\n"
    "DEFINE PROVINCE.POPULATION AS COUNT PERSON\n"
    "TABLE provinces AS AREALIST OF PROVINCE, PROVINCE.PROVNAME, PROVINCE.POPULATION\n"
    "DEFINE MUNICIPALITY.PEOPLE AS COUNT PERSON\n"
    "TABLE municipalities AS AREALIST OF MUNICIPALITY, MUNICIPALITY.MUNINAME, MUNICIPALITY.PEOPLE\n";

QString tables(const QString& database) { return roadtest::tables(database, kProgram); }

template <class W>
W* topLevel() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* typed = qobject_cast<W*>(widget); typed != nullptr && typed->isVisible()) return typed;
  return nullptr;
}

// What the user types into a variable's properties; a null label or type is left as it is, a size
// of 0 too.
struct VariableEdit {
  const char* entity;
  const char* name;
  const char* label;
  const char* type;
  int size;
  double notapp;
  double missing;
  const char* labels;  // pasted as a spreadsheet copies them: value, tab, label, one a line
};

struct EntityPlan {
  const char* name;
  const char* parent;
  QStringList items;
  const char* codeVar;
  const char* lookup;  // its lookup's identifier, or null
};

}  // namespace

class AdminCreationDocksRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { window_ = startAdminInEnglish(); }
  void cleanupTestCase() { window_.reset(); }
  void init() { prompter().reset(); }
  void cleanup() {
    if (report_ != nullptr) report_->close();
    window_->closeRunCreationForm();
    settle();
    AdminGlobals::setFlagSaveDictionary(false);
    QCOMPARE(prompter().answersLeft(), 0);
  }

  void aCensusDictionaryThroughTheDocks() {
    const QString dir = census();
    const QString expected = consoleTables(dir, "cspro");

    const QList<EntityPlan> plan = areas({"PROV"}, {"MUNI"}, {"HH"}, {"PERSNO", "SEX", "AGE", "EDUCATION", "INCOME",
                                                                   "LITERATE", "NAME"});
    buildEntities(plan);
    prompter().answer(dir + "/census.dcf");
    window_->connectDataFile("Dictionary Files (*.dcf)", "CSPRO");
    auto* dock = window_->findChild<CsProsetproperties*>();
    QVERIFY(dock != nullptr);
    auto* records = dock->findChild<QComboBox*>("cbRecordTypes");
    QVERIFY(records != nullptr);
    const char* recordOf[] = {"Common", "Common", "Common", "PERSON"};
    for (int i = 0; i < plan.size(); ++i) {
      QVERIFY(select(plan[i].name));
      dragItems(records, dock, recordOf[i], plan[i].items);
    }
    // The household's own items lie in its record.
    QVERIFY(select("HOUSEHOLD"));
    dragItems(records, dock, "HOUSEHOLD", {"ROOMS", "FACTOR"});
    describeAreas(dir, plan);

    const QString project = dir + "/project-cspro.json";
    save(project);
    checkTheSavedBindings(project, true);
    // The console reads the saved project as the dictionary it is.
    run("'" + kBin + "vxapp' -l en create -s '" + project + "' -c '" + dir + "/create-cspro.json'");
    QCOMPARE(tables(createThroughTheWizard(dir + "/out-cspro", dir + "/census.dat")), expected);
  }

  // The CSV source says only its column names: the user gives each variable its label, type,
  // size, codes and value labels in its properties.
  void aCensusCsvFileThroughTheDocks() {
    const QString dir = census();
    const QString expected = consoleTables(dir, "csv");

    const QList<EntityPlan> plan =
        areas({"PROV"}, {"MUNI"}, {"HH", "ROOMS", "FACTOR"}, {"PERSNO", "SEX", "AGE", "EDUCATION", "INCOME"});
    buildEntities(plan);
    window_->doOpenCsvPropertiesWidget();
    auto* dock = window_->findChild<Csvsetproperties*>();
    QVERIFY(dock != nullptr);
    prompter().answer(dir + "/persons.csv");
    QTest::mouseClick(dock->findChild<QPushButton*>("buttonDataFile"), Qt::LeftButton);
    QTest::mouseClick(dock->findChild<QPushButton*>("bLoadFromDataField"), Qt::LeftButton);
    dropFields(dock->fieldView()->model(), plan);
    const QList<VariableEdit> edits{
        {"PROVINCE", "PROV", "Province code", "STRING", 2, 0, 0, nullptr},
        {"MUNICIPALITY", "MUNI", "Municipality code", "STRING", 3, 0, 0, nullptr},
        {"HOUSEHOLD", "HH", "Household number", "STRING", 5, 0, 0, nullptr},
        {"HOUSEHOLD", "ROOMS", "Number of rooms", "INTEGER", 0, 0, 0, nullptr},
        {"HOUSEHOLD", "FACTOR", "Expansion factor", "REAL", 0, -1, -2, nullptr},
        {"PERSON", "PERSNO", "Person number", "STRING", 2, 0, 0, nullptr},
        {"PERSON", "SEX", "Sex", "INTEGER", 0, 0, 0, "1\tMale\r\n2\tFemale\r\n"},
        {"PERSON", "AGE", "Age in completed years", "INTEGER", 0, 0, 0, nullptr},
        {"PERSON", "EDUCATION", "Highest level of education", "INTEGER", 0, 8, 9,
         "1\tNone\r\n2\tPrimary\r\n3\tSecondary\r\n4\tTertiary\r\n8\tNot applicable\r\n9\tUnknown\r\n"},
        {"PERSON", "INCOME", "Monthly income", "REAL", 0, -1, -2, "-1\tNot applicable\r\n-2\tRefused\r\n"},
    };
    describeVariables(edits);
    describeAreas(dir, plan);

    const QString project = dir + "/project-csv.json";
    save(project);
    checkTheSavedBindings(project, false);
    QCOMPARE(tables(createThroughTheWizard(dir + "/out-csv", QString())), expected);
  }

  // The SPSS file says the labels, types and value labels; the user gives the codes.
  void aCensusSpssFileThroughTheDocks() {
    const QString dir = census();
    VORX_NEED(!QStandardPaths::findExecutable("pspp").isEmpty(), "PSPP is not installed: no SPSS file");
    if (!QFileInfo::exists(dir + "/persons.sav")) run("cd '" + dir + "' && pspp census.sps");
    const QString expected = consoleTables(dir, "spss");

    const QList<EntityPlan> plan =
        areas({"PROV"}, {"MUNI"}, {"HH", "ROOMS", "FACTOR"}, {"PERSNO", "SEX", "AGE", "EDUCATION", "INCOME"});
    buildEntities(plan);
    prompter().answer(dir + "/persons.sav");
    window_->connectDataFile("SPSS Files (*.sav)", "SPSS");
    auto* dock = window_->findChild<SPSSsetproperties*>();
    QVERIFY(dock != nullptr);
    dropFields(dock->fieldsTable()->getTableView()->model(), plan);
    describeTheSpecialCodes();
    describeAreas(dir, plan);

    const QString project = dir + "/project-spss.json";
    save(project);
    checkTheSavedBindings(project, false);
    QCOMPARE(tables(createThroughTheWizard(dir + "/out-spss", QString())), expected);
  }

  // A STATA file of the census's persons, written by the test support from its CSV file, read by
  // the console from the SPSS source's dictionary made a STATA one.
  void aCensusStataFileThroughTheDocks() {
    const QString dir = census();
    const QString dta = dir + "/persons.dta";
    vortest::writeCensusDta((dir + "/persons.csv").toStdString(), dta.toStdString());
    for (const char* name : {"dictionary", "create"}) {
      QFile spss(dir + "/" + name + "-spss.json");
      QVERIFY(spss.open(QIODevice::ReadOnly));
      QJsonObject document = QJsonDocument::fromJson(spss.readAll()).object();
      if (QString(name) == "dictionary") {
        QJsonObject metadata = document.value("metadata").toObject();
        metadata.insert("datasource", QJsonObject{{"type", "STATA"}, {"file", dta}});
        document.insert("metadata", metadata);
      } else {
        QJsonObject database = document.value("database").toObject();
        database.insert("name", "census_stata");
        database.insert("sourceFile", dta);
        document.insert("database", database);
      }
      QFile stata(dir + "/" + name + "-stata.json");
      QVERIFY(stata.open(QIODevice::WriteOnly));
      stata.write(QJsonDocument(document).toJson());
    }
    const QString expected = consoleTables(dir, "stata");

    const QList<EntityPlan> plan =
        areas({"PROV"}, {"MUNI"}, {"HH", "ROOMS", "FACTOR"}, {"PERSNO", "SEX", "AGE", "EDUCATION", "INCOME"});
    buildEntities(plan);
    prompter().answer(dta);
    window_->connectDataFile("STATA Files (*.dta)", "STATA");
    auto* dock = window_->findChild<Statasetproperties*>();
    QVERIFY(dock != nullptr);
    dropFields(dock->fieldsTable()->getTableView()->model(), plan);
    describeTheSpecialCodes();
    describeAreas(dir, plan);

    const QString project = dir + "/project-stata.json";
    save(project);
    checkTheSavedBindings(project, false);
    QCOMPARE(tables(createThroughTheWizard(dir + "/out-stata", QString())), expected);
  }

 private:
  TfrmDictionary* controller() const { return window_->dictionaryWindow(); }

  // Drops each entity's items from a dock's field list on the entity's variables.
  void dropFields(QAbstractItemModel* fields, const QList<EntityPlan>& plan) {
    for (const EntityPlan& entity : plan) {
      QVERIFY(select(entity.name));
      QModelIndexList dragged;
      for (const QString& item : entity.items) dragged << find(fields, item);
      QVERIFY(!dragged.contains(QModelIndex()));
      std::unique_ptr<QMimeData> payload(fields->mimeData(dragged));
      QVERIFY(controller()->variablesView()->model()->dropMimeData(payload.get(), Qt::CopyAction, -1, 0, {}));
    }
  }

  // SPSS and STATA files do not say which declared missing value is not applicable and which is
  // missing: the user gives them.
  void describeTheSpecialCodes() {
    describeVariables({
        {"HOUSEHOLD", "FACTOR", nullptr, nullptr, 0, -1, -2, nullptr},
        {"PERSON", "EDUCATION", nullptr, nullptr, 0, 8, 9, nullptr},
        {"PERSON", "INCOME", nullptr, nullptr, 0, -1, -2, nullptr},
    });
  }

  // Chooses an entity in the dictionary tree; its model is rebuilt after each command.
  bool select(const char* name) const {
    QTreeView* view = controller()->treeView();
    view->setCurrentIndex(find(view->model(), name));
    return view->currentIndex().isValid();
  }

  // The generated census, made once, with the console's database of each source kind.
  QString census() {
    const QString dir = vortest::gui::privateFolder() + "/census";
    if (!QFileInfo::exists(dir + "/census.dcf"))
      run("'" + kBin + "censusgen' --persons 20000 --seed 5 --out '" + dir + "'");
    return dir;
  }

  QString consoleTables(const QString& dir, const QString& kind) {
    run("'" + kBin + "vxapp' -l en create -s '" + dir + "/dictionary-" + kind + ".json' -c '" + dir + "/create-" +
        kind + ".json'");
    const QString expected = tables(dir + "/census_" + kind + ".vxdb");
    if (!expected.contains("AREALIST, provinces")) QTest::qFail(qPrintable(expected), __FILE__, __LINE__);
    // EDUCATION's not-applicable and missing rows are among the rows compared.
    if (!expected.contains(QRegularExpression("\\|\\s+NA \\|\\s+[1-9]")) ||
        !expected.contains(QRegularExpression("\\|\\s+MV \\|\\s+[1-9]")))
      QTest::qFail("no NA and MV rows", __FILE__, __LINE__);
    return expected;
  }

  static QList<EntityPlan> areas(const QStringList& province, const QStringList& municipality,
                                 const QStringList& household, const QStringList& person) {
    return {{"PROVINCE", "COUNTRY", province, "PROV", "PROVNAME"},
            {"MUNICIPALITY", "PROVINCE", municipality, "MUNI", "MUNINAME"},
            {"HOUSEHOLD", "MUNICIPALITY", household, "HH", nullptr},
            {"PERSON", "HOUSEHOLD", person, "PERSNO", nullptr}};
  }

  // A new project and its tree: COUNTRY over the four areas of the plan.
  void buildEntities(const QList<EntityPlan>& plan) {
    window_->newProjectForm();
    settle();
    QVERIFY(controller() != nullptr);
    QAbstractItemModel* tree = controller()->treeView()->model();
    QVERIFY(tree->setData(tree->index(0, 0), "COUNTRY"));
    for (const EntityPlan& entity : plan) {
      QVERIFY(select(entity.parent));
      controller()->insertChild();
      QAbstractItemModel* entities = controller()->treeView()->model();
      const QModelIndex parent = find(entities, entity.parent);
      QVERIFY(entities->setData(entities->index(entities->rowCount(parent) - 1, 0, parent), entity.name));
    }
  }

  // Each area's code variable, the lookups from the generator's files and each area's label
  // variable, as its properties and the lookup dock give them.
  void describeAreas(const QString& dir, const QList<EntityPlan>& plan) {
    for (const EntityPlan& entity : plan) {
      QVERIFY(select(entity.name));
      controller()->viewProperties();
      auto* dialog = topLevel<TabDialogEntityProperties>();
      QVERIFY(dialog != nullptr);
      auto* code = dialog->findChild<QComboBox*>("cmbCode");
      code->setCurrentIndex(code->findText(entity.codeVar));
      QCOMPARE(code->currentText(), QString(entity.codeVar));
      auto* selectable = dialog->findChild<QCheckBox*>("chkSelect");
      if (!selectable->isChecked()) QTest::mouseClick(selectable, Qt::LeftButton);
      QVERIFY(selectable->isChecked());
      dialog->accept();
      settle();
    }

    for (const auto& [id, label, file] :
         {std::tuple{"PROVNAME", "Province names", "provinces.txt"},
          std::tuple{"MUNINAME", "Municipality names", "municipalities.txt"}}) {
      window_->doOpenLookupFile();
      auto* lookups = window_->findChild<LookupTableProperties*>();
      QVERIFY(lookups != nullptr);
      QTest::mouseClick(lookups->findChild<QPushButton*>("bAddFile"), Qt::LeftButton);
      auto* idEdit = lookups->findChild<QLineEdit*>("etID");
      idEdit->selectAll();
      QTest::keyClicks(idEdit, id);
      QTest::keyClick(idEdit, Qt::Key_Return);
      lookups->findChild<QComboBox*>("cbSeparator")->setCurrentIndex(3);  // Semi colon
      // Return on the label goes on to the data file's chooser.
      auto* labelEdit = lookups->findChild<QLineEdit*>("etLabel");
      labelEdit->selectAll();
      QTest::keyClicks(labelEdit, label);
      prompter().answer(dir + "/" + file);
      QTest::keyClick(labelEdit, Qt::Key_Return);
      QTest::mouseClick(lookups->findChild<QPushButton*>("bClose"), Qt::LeftButton);
    }
    for (const EntityPlan& entity : plan) {
      if (entity.lookup == nullptr) continue;
      QVERIFY(select(entity.name));
      QAbstractItemModel* model = window_->findChild<LookupTableProperties*>()->listView()->model();
      QModelIndexList dragged;
      for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data().toString().startsWith(QString(entity.lookup) + "-"))
          dragged << model->index(row, 0);
      QCOMPARE(dragged.size(), 1);
      std::unique_ptr<QMimeData> payload(model->mimeData(dragged));
      QVERIFY(controller()->variablesView()->model()->dropMimeData(payload.get(), Qt::CopyAction, -1, 0, {}));

      controller()->viewProperties();
      auto* dialog = topLevel<TabDialogEntityProperties>();
      QVERIFY(dialog != nullptr);
      auto* labelVariable = dialog->findChild<QComboBox*>("cmbLabelVariable");
      labelVariable->setCurrentIndex(labelVariable->findText(entity.lookup));
      QCOMPARE(labelVariable->currentText(), QString(entity.lookup));
      dialog->accept();
      settle();
    }
  }

  void describeVariables(const QList<VariableEdit>& edits) {
    for (const VariableEdit& edit : edits) {
      QVERIFY(select(edit.entity));
      QTableView* view = controller()->variablesView();
      view->setCurrentIndex(find(view->model(), edit.name));
      QVERIFY2(view->currentIndex().isValid(), edit.name);
      controller()->editVariableProperties();
      auto* dialog = topLevel<TabDialogVariableProperties>();
      QVERIFY(dialog != nullptr);
      if (edit.label != nullptr) {
        auto* label = dialog->findChild<QLineEdit*>("txtLabel");
        label->selectAll();
        QTest::keyClicks(label, QString::fromUtf8(edit.label));
      }
      if (edit.type != nullptr) {
        auto* type = dialog->findChild<QComboBox*>("cmbType");
        type->setCurrentIndex(type->findText(edit.type));
        QCOMPARE(type->currentText(), QString(edit.type));
      }
      if (edit.size > 0) dialog->findChild<QSpinBox*>("spinBoxSize")->setValue(edit.size);
      dialog->findChild<QDoubleSpinBox*>("spinBoxNotAplica")->setValue(edit.notapp);
      dialog->findChild<QDoubleSpinBox*>("spinBoxMising")->setValue(edit.missing);
      if (edit.labels != nullptr) {
        QApplication::clipboard()->setText(QString::fromUtf8(edit.labels));
        dialog->findChild<QPushButton*>("btnPaste")->click();
      }
      dialog->accept();
      settle();
    }
  }

  void save(const QString& project) {
    prompter().answer(project);
    window_->saveProjectJson();
    QVERIFY(QFileInfo::exists(project));
  }

  // The wizard over the saved project to its end, with the marks of the console's configuration;
  // answers the database written. An empty data file keeps the one the page shows.
  QString createThroughTheWizard(const QString& out, const QString& dataFile) {
    QDir().mkpath(out);
    window_->runCreationForm();
    QPointer<Runcreation> wizard = window_->creationWizard();
    if (wizard == nullptr) return QString();
    prompter().answer(out);
    QTest::mouseClick(wizard->currentPage()->findChild<QPushButton*>("btnFindLocation"), Qt::LeftButton);
    clickNext(wizard);
    if (!dataFile.isEmpty()) {
      prompter().answer(dataFile);
      QTest::mouseClick(wizard->currentPage()->findChild<QPushButton*>("btnOpenDataSource"), Qt::LeftButton);
    }
    clickNext(wizard);

    QWizardPage* variables = wizard->currentPage();
    vortest::gui::expectMessageHolding("All checked");
    QTest::mouseClick(variables->findChild<QPushButton*>("btnCheckAll"), Qt::LeftButton);
    auto* entityTree = variables->findChild<QTreeView*>("treeViewEntities");
    for (const char* entity : {"PROVINCE", "MUNICIPALITY", "HOUSEHOLD", "PERSON"}) {
      entityTree->setCurrentIndex(find(entityTree->model(), entity));
      for (const char* mark : {"chkCompound", "chkSequence"}) {
        auto* box = variables->findChild<QCheckBox*>(mark);
        if (!box->isChecked()) QTest::mouseClick(box, Qt::LeftButton);
        if (!box->isChecked()) QTest::qFail(entity, __FILE__, __LINE__);
      }
    }
    clickNext(wizard);

    auto* finish = static_cast<RunCreateFinishPage*>(wizard->currentPage());
    const int askedBefore = prompter().prompts().size();
    QTest::mouseClick(finish->findChild<QPushButton*>("btnFinishRun"), Qt::LeftButton);
    report_ = finish->lastReport();
    QStringList prompts;
    for (const auto& prompt : prompter().prompts().mid(askedBefore)) prompts << prompt.kind + ": " + prompt.text;
    // The report opens; nothing is asked after the run, and nothing is written beside the database
    // that the user did not ask for.
    if (report_ == nullptr || !report_->isVisible() || !prompts.isEmpty())
      QTest::qFail(qPrintable("asked: " + prompts.join("\n")), __FILE__, __LINE__);
    if (QFileInfo::exists(out + "/Reporte.xlsx")) QTest::qFail("a report copy was written", __FILE__, __LINE__);
    report_->close();
    window_->closeRunCreationForm();
    settle();
    return out + "/country.vxdb";
  }

  // Drags the named items of one record type from the dock's field table onto the variables of
  // the entity chosen in the tree.
  void dragItems(QComboBox* records, CsProsetproperties* dock, const QString& record, const QStringList& items) {
    records->setCurrentIndex(records->findText(record));
    QCOMPARE(records->currentText(), record);
    QAbstractItemModel* fields = dock->fieldsTable()->getTableView()->model();
    QModelIndexList dragged;
    for (const QString& item : items) {
      const QModelIndex index = find(fields, item);
      QVERIFY2(index.isValid(), qPrintable(item));
      dragged << index;
    }
    std::unique_ptr<QMimeData> payload(fields->mimeData(dragged));
    QAbstractItemModel* variables = window_->dictionaryWindow()->variablesView()->model();
    QVERIFY(variables->dropMimeData(payload.get(), Qt::CopyAction, -1, 0, QModelIndex()));
  }

  // The saved bindings are those of the engine's own CSPro dictionary: record and field, no slice,
  // value labels as labels, the special codes of the source.
  static void checkTheSavedBindings(const QString& project, bool records) {
    QFile file(project);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object().value("root").toObject();
    QMap<QString, QJsonObject> byName;
    QList<QJsonObject> pending{root};
    while (!pending.isEmpty()) {
      const QJsonObject entity = pending.takeFirst();
      for (const QJsonValue& variable : entity.value("variables").toArray())
        byName.insert(variable.toObject().value("name").toString(), variable.toObject());
      for (const QJsonValue& child : entity.value("entities").toArray()) pending << child.toObject();
    }
    for (const QString& name : byName.keys()) {
      const QJsonObject metadata = byName.value(name).value("metadata").toObject();
      QVERIFY2(!metadata.contains("start") && !metadata.contains("length") && !metadata.contains("range"),
               qPrintable(name));
      if (!metadata.value("lookup").toBool()) QCOMPARE(metadata.contains("record"), records);
    }
    if (records) {
      QCOMPARE(byName.value("SEX").value("metadata").toObject().value("record").toString(), QString("PERSON"));
      QCOMPARE(byName.value("ROOMS").value("metadata").toObject().value("record").toString(), QString("HOUSEHOLD"));
    }
    const struct {
      const char* name;
      double notapp;
      double missing;
    } codes[] = {{"EDUCATION", 8, 9}, {"INCOME", -1, -2}, {"FACTOR", -1, -2}, {"SEX", 0, 0}, {"AGE", 0, 0}};
    for (const auto& c : codes) {
      QCOMPARE(byName.value(c.name).value("notapp").toDouble(), c.notapp);
      QCOMPARE(byName.value(c.name).value("missing").toDouble(), c.missing);
    }
    QStringList incomeLabels;
    for (const QJsonValue& label : byName.value("INCOME").value("valueLabels").toArray())
      incomeLabels << QString::number(label.toObject().value("value").toDouble()) + " " +
                          label.toObject().value("label").toString();
    incomeLabels.sort();
    QCOMPARE(incomeLabels, QStringList({"-1 Not applicable", "-2 Refused"}));
    QCOMPARE(byName.value("EDUCATION").value("valueLabels").toArray().size(), 6);
  }

  std::unique_ptr<MainWindow> window_;
  QPointer<ReportCreateBdd> report_;
};

VORX_GUI_TEST_MAIN(AdminCreationDocksRoadTest)
#include "admin_creation_docks_road_test.moc"
