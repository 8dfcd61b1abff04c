// The creation road a census office takes: a new project, the census's CSPro dictionary connected in
// the data-source dock, the five entities built in the dictionary tree, the items dragged from the
// dock onto them, the two lookups attached, the project saved and the wizard taken to its end. The
// database it makes gives the tables of the database the console runner creates from the
// generator's own engine dictionary, not-applicable and missing rows included.

#include <QtTest/QtTest>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTreeView>

#include "admin_started_window.h"
#include "business/admin_globals.h"
#include "command.h"
#include "cspro_set_properties.h"
#include "dictionary_extend_tree_view.h"
#include "fields_table.h"
#include "gui_test_main.h"
#include "lookup_table_properties.h"
#include "main_window.h"
#include "report_create_bdd.h"
#include "run_create_finish_page.h"
#include "runcreation.h"
#include "tab_dialog_entity_properties.h"
#include "tfrm_dictionary.h"
#include "variables_extend_table_view.h"

using vortest::gui::prompter;

namespace {

const QString kBin = VOR_BUILD_DIR "/bin/";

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

QString run(const QString& command) {
  const vortest::CommandRun result = vortest::runCommand((command + " 2>&1").toStdString());
  const QString out = QString::fromStdString(result.out);
  if (result.status != 0) QTest::qFail(qPrintable(command + "\n" + out), __FILE__, __LINE__);
  return out;
}

// The tables of `vxapp process` over a database, without the banner and the timings.
QString tables(const QString& database) {
  const QString program = vortest::gui::privateFolder() + "/tables.spc";
  QFile file(program);
  if (!file.open(QIODevice::WriteOnly) || file.write(kProgram) < 0) return QString();
  file.close();
  const QString out = run("'" + kBin + "vxapp' -l en process -d '" + database + "' -p '" + program + "'");
  QStringList kept;
  bool started = false;
  for (const QString& line : out.split('\n')) {
    started = started || line.contains("TABLE, ");
    if (started && !line.startsWith("Time ")) kept << line;
  }
  return kept.join('\n');
}

QModelIndex find(const QAbstractItemModel* model, const QString& name, const QModelIndex& parent = {}) {
  for (int row = 0; row < model->rowCount(parent); ++row) {
    const QModelIndex index = model->index(row, 0, parent);
    if (index.data().toString() == name) return index;
    const QModelIndex below = find(model, name, index);
    if (below.isValid()) return below;
  }
  return {};
}

void clickNext(QWizard* wizard) {
  QAbstractButton* next = wizard->button(QWizard::NextButton);
  QVERIFY(next->isEnabled());
  QTest::mouseClick(next, Qt::LeftButton);
}

void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

template <class W>
W* topLevel() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* typed = qobject_cast<W*>(widget); typed != nullptr && typed->isVisible()) return typed;
  return nullptr;
}

struct EntityPlan {
  const char* name;
  const char* parent;
  const char* record;  // the dock's record type of its items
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
    const QString dir = vortest::gui::privateFolder() + "/census";
    run("'" + kBin + "censusgen' --persons 20000 --seed 5 --out '" + dir + "'");
    run("'" + kBin + "vxapp' -l en create -s '" + dir + "/dictionary-cspro.json' -c '" + dir + "/create-cspro.json'");
    const QString expected = tables(dir + "/census_cspro.vxdb");
    QVERIFY(expected.contains("AREALIST, provinces"));
    // EDUCATION's not-applicable and missing rows are among the rows compared.
    QVERIFY(expected.contains(QRegularExpression("\\|\\s+NA \\|\\s+[1-9]")));
    QVERIFY(expected.contains(QRegularExpression("\\|\\s+MV \\|\\s+[1-9]")));

    window_->newProjectForm();
    settle();
    TfrmDictionary* controller = window_->dictionaryWindow();
    QVERIFY(controller != nullptr);
    // The tree's model is rebuilt after each command: always the one shown.
    DictionaryExtendTreeView* tree = controller->treeView();
    const auto select = [controller](const char* name) {
      QTreeView* view = controller->treeView();
      view->setCurrentIndex(find(view->model(), name));
      return view->currentIndex().isValid();
    };
    QVERIFY(tree->model()->setData(tree->model()->index(0, 0), "COUNTRY"));

    prompter().answer(dir + "/census.dcf");
    window_->connectDataFile("Dictionary Files (*.dcf)", "CSPRO");
    auto* dock = window_->findChild<CsProsetproperties*>();
    QVERIFY(dock != nullptr);
    auto* records = dock->findChild<QComboBox*>("cbRecordTypes");
    QVERIFY(records != nullptr);

    const QList<EntityPlan> plan{
        {"PROVINCE", "COUNTRY", "Common", {"PROV"}, "PROV", "PROVNAME"},
        {"MUNICIPALITY", "PROVINCE", "Common", {"MUNI"}, "MUNI", "MUNINAME"},
        {"HOUSEHOLD", "MUNICIPALITY", "Common", {"HH"}, "HH", nullptr},
        {"PERSON", "HOUSEHOLD", "PERSON", {"PERSNO", "SEX", "AGE", "EDUCATION", "INCOME", "LITERATE", "NAME"},
         "PERSNO", nullptr},
    };
    for (const EntityPlan& entity : plan) {
      QVERIFY(select(entity.parent));
      controller->insertChild();
      QAbstractItemModel* entities = controller->treeView()->model();
      const QModelIndex parent = find(entities, entity.parent);
      const QModelIndex made = entities->index(entities->rowCount(parent) - 1, 0, parent);
      QVERIFY(entities->setData(made, entity.name));
      QVERIFY(select(entity.name));
      dragItems(records, dock, entity.record, entity.items);
    }
    // The household's own items lie in its record.
    QVERIFY(select("HOUSEHOLD"));
    dragItems(records, dock, "HOUSEHOLD", {"ROOMS", "FACTOR"});

    // Each area names its code variable and can be selected.
    for (const EntityPlan& entity : plan) {
      QVERIFY(select(entity.name));
      controller->viewProperties();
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

    // The two lookups, from the generator's files, onto their areas.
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
      auto* lookups = window_->findChild<LookupTableProperties*>();
      QAbstractItemModel* model = lookups->listView()->model();
      QModelIndexList dragged;
      for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data().toString().startsWith(QString(entity.lookup) + "-"))
          dragged << model->index(row, 0);
      QCOMPARE(dragged.size(), 1);
      std::unique_ptr<QMimeData> payload(model->mimeData(dragged));
      QAbstractItemModel* variables = controller->variablesView()->model();
      QVERIFY(variables->dropMimeData(payload.get(), Qt::CopyAction, -1, 0, QModelIndex()));
    }

    // Each area names its label variable, the lookup, in its properties.
    for (const EntityPlan& entity : plan) {
      if (entity.lookup == nullptr) continue;
      QVERIFY(select(entity.name));
      controller->viewProperties();
      auto* dialog = topLevel<TabDialogEntityProperties>();
      QVERIFY(dialog != nullptr);
      auto* label = dialog->findChild<QComboBox*>("cmbLabelVariable");
      label->setCurrentIndex(label->findText(entity.lookup));
      QCOMPARE(label->currentText(), QString(entity.lookup));
      dialog->accept();
      settle();
    }

    const QString project = dir + "/project.json";
    prompter().answer(project);
    window_->saveProjectJson();
    QVERIFY(QFileInfo::exists(project));
    checkTheSavedBindings(project);

    // The console reads the saved project as the dictionary it is.
    run("'" + kBin + "vxapp' -l en create -s '" + project + "' -c '" + dir + "/create-cspro.json'");

    const QString out = dir + "/out";
    QVERIFY(QDir().mkpath(out));
    window_->runCreationForm();
    QPointer<Runcreation> wizard = window_->creationWizard();
    QVERIFY(wizard != nullptr);
    prompter().answer(out);
    QTest::mouseClick(wizard->currentPage()->findChild<QPushButton*>("btnFindLocation"), Qt::LeftButton);
    clickNext(wizard);
    prompter().answer(dir + "/census.dat");
    QTest::mouseClick(wizard->currentPage()->findChild<QPushButton*>("btnOpenDataSource"), Qt::LeftButton);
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
        QVERIFY2(box->isChecked(), entity);
      }
    }
    clickNext(wizard);

    auto* finish = static_cast<RunCreateFinishPage*>(wizard->currentPage());
    const int askedBefore = prompter().prompts().size();
    QTest::mouseClick(finish->findChild<QPushButton*>("btnFinishRun"), Qt::LeftButton);
    report_ = finish->lastReport();
    QStringList prompts;
    for (const auto& prompt : prompter().prompts().mid(askedBefore)) prompts << prompt.kind + ": " + prompt.text;
    QVERIFY2(report_ != nullptr && report_->isVisible(), qPrintable(prompts.join("\n")));
    // Nothing asked after the run, and nothing beside the database that the user did not ask for.
    QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join("\n")));
    QVERIFY(!QFileInfo::exists(out + "/Reporte.xlsx"));
    QCOMPARE(tables(out + "/country.vxdb"), expected);
  }

 private:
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
  static void checkTheSavedBindings(const QString& project) {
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
      if (!metadata.value("lookup").toBool()) QVERIFY2(metadata.contains("record"), qPrintable(name));
    }
    QCOMPARE(byName.value("SEX").value("metadata").toObject().value("record").toString(), QString("PERSON"));
    QCOMPARE(byName.value("ROOMS").value("metadata").toObject().value("record").toString(), QString("HOUSEHOLD"));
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
    QCOMPARE(incomeLabels, QStringList({"-1 Not applicable", "-2 Refused"}));
    QCOMPARE(byName.value("EDUCATION").value("valueLabels").toArray().size(), 6);
  }

  std::unique_ptr<MainWindow> window_;
  QPointer<ReportCreateBdd> report_;
};

VORX_GUI_TEST_MAIN(AdminCreationDocksRoadTest)
#include "admin_creation_docks_road_test.moc"
