// The CSPro, SPSS and STATA docks: a picked .dcf, .sav or .dta is read by its importer and shown, the
// record types of a multi-record source are listed by whole name, and a record type's value is
// the one of the group of that name.

#include <QtTest/QtTest>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <memory>

#include "business/admin_globals.h"
#include "cspro_set_properties.h"
#include "fields_table.h"
#include "gui_test_main.h"
#include "release_tree.h"
#include "model/datasource.h"
#include "model/dictionary.h"
#include "model/metadata_dictionary.h"
#include "model/tvp_source_field.h"
#include "model/vp_data_provider.h"
#include "preferences.h"
#include "record_types.h"
#include "spss_set_properties.h"
#include "stat_fixtures.h"
#include "stata_set_properties.h"
#include "variable_file_pick_up.h"

using vortest::gui::prompter;
using vortest::gui::RecordedPrompt;

namespace {

// Takes the view from the dock on each call, since a new set of fields may replace it and an old
// pointer would be dead.
QStringList tableNames(SourceFileSetProperties* dock) {
  QStringList names;
  QAbstractItemModel* model = dock->fieldsTable()->getTableView()->model();
  for (int row = 0; row < model->rowCount(); ++row) names << model->index(row, 0).data().toString();
  return names;
}

// The folder is joined to the macro by literal concatenation. The path is made absolute so that it
// can be compared with the one the project records.
QString fixture(const QString& name) {
  return QFileInfo(QStringLiteral(VOR_TEST_DATA_DIR "/admin/cspro/") + name).absoluteFilePath();
}

TVpSourceField* field(const QString& name, const QString& record) {
  auto* made = new TVpSourceField();
  made->name = name;
  made->recordName = record;
  return made;
}

}  // namespace

// A typical test queues an answer, clicks the pick button and then looks at what the dock shows
// and what the dictionary recorded. The docks reach that dictionary through AdminGlobals, so each
// test publishes its own and withdraws it afterwards.
class AdminDatasourcesFileDocksTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    prompter().reset();
    dictionary_ = std::make_unique<Dictionary>();
    AdminGlobals::setDictionary(dictionary_.get());
  }
  void cleanup() {
    AdminGlobals::setDictionary(nullptr);
    // Ownership leaves the unique_ptr before the tree is freed, so the dictionary is not deleted
    // twice.
    vortest::admin::releaseTree(dictionary_.release());
    // Checked last because a failing QCOMPARE returns at once, and the dictionary has to be
    // released by then.
    QCOMPARE(prompter().answersLeft(), 0);
  }

  void recordTypesAreListedByWholeName_data() {
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("listed");
    // "PERS" is the beginning of "PERSON" and must still be listed. "person" repeats a name in
    // another case and the empty name is no record type, so both are dropped.
    QTest::newRow("PERSON then PERS") << QStringList({"PERSON", "PERS", "person", ""}) << QStringList({"PERSON", "PERS"});
    // The names keep the order of their first appearance.
    QTest::newRow("PERS then PERSON") << QStringList({"PERS", "", "PERSON"}) << QStringList({"PERS", "PERSON"});
    // Fields without a record name give an empty list, by which a single-record source is known.
    QTest::newRow("single record") << QStringList({"", ""}) << QStringList();
  }
  void recordTypesAreListedByWholeName() {
    QFETCH(QStringList, records);
    QFETCH(QStringList, listed);
    QList<TVpSourceField*> fields;
    for (const QString& record : records) fields << field("F", record);
    QCOMPARE(recordTypeNames(&fields), listed);
    qDeleteAll(fields);
  }

  void recordTypeValues_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    // "Common" is not among the groups below; it has the fixed value 0.
    QTest::newRow("Common") << "Common" << "0";
    QTest::newRow("PERSON") << "PERSON" << "2";
    // A search by beginning would stop at "PERSON=2"; the whole name has to match, which gives 3.
    QTest::newRow("PERS is not PERSON") << "PERS" << "3";
    QTest::newRow("no group keeps the line") << "OTHER" << "7";
  }
  void recordTypeValues() {
    QFETCH(QString, name);
    QFETCH(QString, value);
    // A group reads name=value. "broken" has no equals sign and must be passed over without
    // disturbing the others.
    const QStringList groups{"HOUSING=1", "PERSON=2", "PERS=3", "broken"};
    // The "7" is the value already in the line; it comes back when no group has the name, as for
    // "OTHER".
    QCOMPARE(recordTypeValue(groups, name, "7"), value);
  }

  void csproDockFiltersByRecordType() {
    TVpDataProvider provider;
    QList<TVpSourceField*> fields{field("HHID", "HOUSING"), field("AGE", "PERSON"), field("SEX", "PERSON")};
    provider.fields = &fields;
    CsProsetproperties dock("CSPRO", "DataSet Properties", &provider);
    QCOMPARE(dock.tabs()->count(), 2);
    QCOMPARE(dock.recordTypes()->count(), 2);
    // isHidden() tells whether the widget itself was hidden. isVisible() would be false in either
    // case, because the dock is not shown in this test.
    QVERIFY(!dock.recordTypesGroup()->isHidden());
    // The first record type is chosen from the start, so the table opens with the HOUSING field
    // and not with all three.
    QCOMPARE(tableNames(&dock), QStringList({"HHID"}));
    dock.recordTypes()->setCurrentIndex(1);
    QCOMPARE(tableNames(&dock), QStringList({"AGE", "SEX"}));
    // This provider was filled by hand and has no record type values, so the line stays at 0 for
    // PERSON too.
    QCOMPARE(dock.valueLine()->text(), QString("0"));

    // One record: no record types, every field.
    QList<TVpSourceField*> single{field("A", ""), field("B", "")};
    TVpDataProvider plain;
    plain.fields = &single;
    CsProsetproperties flat("CSPRO", "DataSet Properties", &plain);
    QVERIFY(flat.recordTypesGroup()->isHidden());
    QCOMPARE(tableNames(&flat), QStringList({"A", "B"}));
    // csvFieldNames is a raw pointer that the tests delete themselves for each provider they put
    // on the stack.
    delete provider.csvFieldNames;
    delete plain.csvFieldNames;
    qDeleteAll(fields);
    qDeleteAll(single);
  }

  // A dictionary read by the CSPro importer: its record types, their values and their fields.
  void aPickedCsproDictionaryShowsItsRecordTypes() {
    TVpDataProvider provider;
    QList<TVpSourceField*> none;
    // An empty list, not a null one: the dock starts with a provider that has no fields yet.
    provider.fields = &none;
    CsProsetproperties dock("CSPRO", "DataSet Properties", &provider);
    QVERIFY(dock.recordTypesGroup()->isHidden());
    prompter().answer(fixture("households.dcf"));
    // The click runs the whole chain before it returns, from the prompt through the importer to
    // the rebuilt pages, so the checks can follow at once.
    dock.filePickUp()->findChild<QPushButton*>("buttonDataFile")->click();
    QVERIFY(!dock.recordTypesGroup()->isHidden());
    QCOMPARE(dock.recordTypes()->count(), 3);
    QCOMPARE(dock.recordTypes()->itemText(0), QString("Common"));
    QCOMPARE(tableNames(&dock), QStringList({"PROV", "DWELL"}));
    QCOMPARE(dock.findChild<QLineEdit*>("etPosition")->text(), QString("1"));
    QCOMPARE(dock.findChild<QLineEdit*>("etWidth")->text(), QString("1"));
    // The order matters: "Common" is shown now, and each case differs from the one before it.
    // Choosing the text already shown would emit no change and test nothing.
    struct Case {
      const char* record;
      const char* value;
      QStringList fields;
    } cases[] = {{"P", "2", {"LINE", "SEX", "YEARS"}}, {"H", "1", {"URBRUR", "ROOMS", "WALL"}},
                 {"Common", "0", {"PROV", "DWELL"}}};
    for (const Case& c : cases) {
      dock.recordTypes()->setCurrentText(c.record);
      QCOMPARE(dock.valueLine()->text(), QString(c.value));
      QCOMPARE(tableNames(&dock), c.fields);
    }
    QCOMPARE(dictionary_->getMetadataDictionary()->getDatasource()->getFile(), fixture("households.dcf"));

    // A single-record dictionary picked next shows its fields without record types.
    prompter().answer(fixture("single.dcf"));
    // The same dock is used again, so the three record types of the first dictionary have to
    // disappear, and the recorded file has to change with them.
    dock.filePickUp()->findChild<QPushButton*>("buttonDataFile")->click();
    QVERIFY(dock.recordTypesGroup()->isHidden());
    QCOMPARE(tableNames(&dock),
             QStringList({"QUEST", "HEADNAME", "STAY", "ARRIVAL", "INCOME", "SEX", "DISTANCE", "WEIGHT", "AREA"}));
    QCOMPARE(dictionary_->getMetadataDictionary()->getDatasource()->getFile(), fixture("single.dcf"));
    delete provider.csvFieldNames;
  }

  void aPickedStatFileIsReadAndShown_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("SPSS") << "SPSS" << QStringList({"score", "code", "name", "plain"});
    QTest::newRow("STATA") << "STATA"
                           << QStringList({"sex", "age", "city", "weight", "income", "name", "note"});
  }
  void aPickedStatFileIsReadAndShown() {
    QFETCH(QString, kind);
    QFETCH(QStringList, names);
    QTemporaryDir folder;
    // The file is written into a temporary folder at run time; its extension follows the kind.
    const QString path = folder.filePath(kind == "SPSS" ? "people.sav" : "people.dta");
    if (kind == "SPSS") {
      vortest::writeLabelledSav(path.toStdString());
    } else {
      vortest::writeLabelledDta(path.toStdString());
    }
    TVpDataProvider provider;
    QList<TVpSourceField*> none;
    provider.fields = &none;
    // Held by the common base class, so that the steps after construction are the same for both
    // docks.
    std::unique_ptr<SourceFileSetProperties> dock;
    if (kind == "SPSS") {
      dock = std::make_unique<SPSSsetproperties>(kind, "DataSet Properties", &provider);
    } else {
      dock = std::make_unique<Statasetproperties>(kind, "DataSet Properties", &provider);
    }
    // The table is empty before the pick, so the names found later can come only from the file.
    QCOMPARE(tableNames(dock.get()), QStringList());
    prompter().answer(path);
    dock->filePickUp()->findChild<QPushButton*>("buttonDataFile")->click();
    QCOMPARE(tableNames(dock.get()), names);
    QCOMPARE(dock->tabs()->count(), 2);
    QCOMPARE(dictionary_->getMetadataDictionary()->getDatasource()->getFile(), path);
    const QString remembered = kind == "SPSS" ? Preferences::instance()->getLastDirectorySpss()
                                              : Preferences::instance()->getLastDirectoryStata();
    // The preference keeps the folder of the picked file, without the file name.
    QCOMPARE(remembered, folder.path());
    QCOMPARE(dock->filePickUp()->getChosenPath(), path);
    delete provider.csvFieldNames;
  }

  // A damaged file picked through the dock: the box says in words that the source could not be
  // opened, names the file and gives the reader's own reason; the fields shown stay.
  void aDamagedStatFileSaysWhy_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("SPSS") << "SPSS";
    QTest::newRow("STATA") << "STATA";
  }
  void aDamagedStatFileSaysWhy() {
    QFETCH(QString, kind);
    QTemporaryDir folder;
    const QString path = folder.filePath(kind == "SPSS" ? "damaged.sav" : "damaged.dta");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Plain text has the header of neither format, so one content serves for both readers.
    file.write("not a data file at all");
    file.close();
    TVpDataProvider provider;
    QList<TVpSourceField*> none;
    provider.fields = &none;
    std::unique_ptr<SourceFileSetProperties> dock;
    if (kind == "SPSS") {
      dock = std::make_unique<SPSSsetproperties>(kind, "DataSet Properties", &provider);
    } else {
      dock = std::make_unique<Statasetproperties>(kind, "DataSet Properties", &provider);
    }
    // The first answer picks the file and the second closes the error box that the failed read
    // brings up.
    prompter().answer(path);
    prompter().answer(QMessageBox::Ok, [&path](const RecordedPrompt& p) {
      QCOMPARE(p.icon, QMessageBox::Critical);
      QCOMPARE(p.text, QString("The data source could not be opened."));
      const QStringList lines = p.informativeText.split('\n');
      // The text has three lines: the path at index 0 and the reader's reason at index 2.
      QCOMPARE(lines.size(), 3);
      QCOMPARE(lines[0], QDir::toNativeSeparators(path));
      QVERIFY2(!lines[2].isEmpty() && !lines[2].startsWith("VorAdmin"), qPrintable(lines[2]));
      QVERIFY(p.styleSheet.isEmpty());
    });
    dock->filePickUp()->findChild<QPushButton*>("buttonDataFile")->click();
    // The failed read leaves the list as it was, which is empty here.
    QCOMPARE(tableNames(dock.get()), QStringList());
    delete provider.csvFieldNames;
  }

 private:
  // Freed through releaseTree in cleanup(); the unique_ptr covers the time between.
  std::unique_ptr<Dictionary> dictionary_;
};

VORX_GUI_TEST_MAIN(AdminDatasourcesFileDocksTest)
#include "admin_datasources_file_docks_test.moc"
