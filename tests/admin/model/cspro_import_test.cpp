// The CSPro importer: fields with the types, decimals, ranges, value labels and special codes the
// administration tool lays out, the record groups, and the source fields a data provider makes of
// them.
#include <QDir>
#include <QFileInfo>
#include <QtTest/QtTest>

#include <memory>

#include "gui_test_main.h"
#include "model/cspro_data_import.h"
#include "model/cspro_question.h"
#include "model/cspro_variable.h"
#include "model/tvp_source_field.h"
#include "model/vp_data_provider.h"
#include "model/vp_record.h"

namespace {

// VOR_TEST_DATA_DIR has to be a string literal macro, because it is joined to the path literal at
// compile time.
QString fixture(const QString& name) { return QStringLiteral(VOR_TEST_DATA_DIR "/admin/cspro/") + name; }

// An importer driven as the administration tool drives it.
std::unique_ptr<TCSProDataImport> opened(const QString& name, QStringList* names = nullptr) {
  // The path goes in twice on purpose: the empty data source name set next takes its folder from
  // the constructor's path, so it must be set before setSourceName gives the dictionary again.
  auto importer = std::make_unique<TCSProDataImport>(fixture(name));
  importer->setDataSourceName(QString());
  importer->setSourceName(fixture(name));
  // The call both fills the importer's fields and returns a list of names that the caller owns.
  // The list has to be non-null even for a missing dictionary, since it is dereferenced when names
  // are wanted.
  std::unique_ptr<QStringList> listed(importer->selectLayoutSource());
  if (names) *names = *listed;
  return importer;
}

// Gives null for a name the importer does not know and also for a field of another class, so only
// names known to be in the fixture may be dereferenced without a check.
TCSProVariable* field(TCSProDataImport& importer, const QString& name) {
  return dynamic_cast<TCSProVariable*>(importer.fieldByName(name));
}

}  // namespace

// Each slot opens its own importer on one small dictionary and compares the fields found by name.
// The provider slot hands such an importer on to a TVpDataProvider and checks that the same values
// arrive in its source fields.
class CSProImportTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this once before the other slots, so all importers here work with an empty
  // question hook.
  void initTestCase() { CSProQuestion::setHook({}); }

  void layoutNamesAreTheExpandedItems() {
    QStringList names;
    auto importer = opened("occurrences.dcf", &names);
    // Repeated items become one field per occurrence, numbered from 1 in the name, while LINE and
    // KIND keep their plain names.
    QCOMPARE(names, (QStringList{"VISIT_1", "VISIT_2", "LINE", "AGE_1", "AGE_2", "AGE_3", "KIND"}));
    // Every call reads the dictionary again and gives the same fields.
    std::unique_ptr<QStringList> again(importer->selectLayoutSource());
    // Seven names again and not fourteen: a second reading must replace what the first one left.
    QCOMPARE(*again, names);
    QCOMPARE(field(*importer, "AGE_2")->start, 12);
    // The special code keeps its label; the range line makes the bounds a declared range.
    QCOMPARE(field(*importer, "AGE_2")->valueLabels, QString("0 Years\t97 Years\t99 Not stated\t"));
    QCOMPARE(field(*importer, "AGE_2")->missingValue, QString("99"));
    QVERIFY(field(*importer, "AGE_2")->declaredRange);
    QVERIFY(!field(*importer, "VISIT_1")->declaredRange);
  }

  // Type, decimals, minimum, maximum and value labels by the kind of item.
  void fields_data() {
    QTest::addColumn<QString>("name");
    // The type numbers are 1 for INTEGER, 2 for REAL and 3 for alphanumeric. Decimals and bounds
    // are text, so that an empty value stays distinct from 0.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("decimals");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<QString>("labels");
    QTest::newRow("alphanumeric") << "HEADNAME" << 3 << "" << "" << "" << "";
    // Without a value set the bounds follow from the width: three digits give 0 to 999.
    QTest::newRow("length 3, no value set") << "STAY" << 1 << "0" << "0" << "999" << "";
    QTest::newRow("length 9 is INTEGER") << "ARRIVAL" << 1 << "0" << "0" << "999999999" << "";
    // Ten nines no longer fit a signed 32-bit integer, whose largest value is 2147483647, while
    // the nine nines of the row before still do.
    QTest::newRow("length 10 is REAL") << "INCOME" << 2 << "0" << "0" << "9999999999" << "";
    // With a value set the bounds are the lowest and highest codes, here 1 and 2, and no longer
    // the full width.
    QTest::newRow("INTEGER labels, sorted") << "SEX" << 1 << "0" << "1" << "2" << "1 Male\t2 Female\t";
    QTest::newRow("decimals with the decimal char") << "DISTANCE" << 2 << "2" << "0" << "9999" << "";
    QTest::newRow("decimals without it") << "WEIGHT" << 2 << "2" << "0" << "999" << "";
    // The label list keeps the code as written, 010, while the minimum is the number without its
    // leading zero, 10.
    QTest::newRow("REAL codes as written") << "AREA" << 2 << "1" << "10" << "20" << "010 Ten\t20 Twenty\t";
    QTest::newRow("id item") << "QUEST" << 1 << "0" << "0" << "9999" << "";
  }
  void fields() {
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QString, decimals);
    QFETCH(QString, minimum);
    QFETCH(QString, maximum);
    QFETCH(QString, labels);
    auto importer = opened("single.dcf");
    TCSProVariable* found = field(*importer, name);
    // Stops the row here when the name is unknown, before the pointer is used.
    QVERIFY(found);
    QCOMPARE(found->type, type);
    QCOMPARE(found->decimals, decimals);
    QCOMPARE(found->minimum, minimum);
    QCOMPARE(found->maximum, maximum);
    QCOMPARE(found->valueLabels, labels);
    // One record type (length 0): no groups on the fields; no range line, no declared range.
    QCOMPARE(found->getGroup(), QString());
    QVERIFY(!found->declaredRange);
  }

  void specialValuesAndAlphanumericSets() {
    auto importer = opened("valuesets.dcf");
    TCSProVariable* zone = field(*importer, "ZONE");
    QCOMPARE(zone->missingValue, QString("9"));
    QCOMPARE(zone->notApplicableValue, QString("8"));
    // Special codes are value labels too, after the others; the range is the set's bounds.
    QCOMPARE(zone->valueLabels, QString("1 Urban\t5 Urban\t6 Rural\t8 Not applicable\t9 Missing\t"));
    QVERIFY(zone->declaredRange);
    QCOMPARE(zone->minimum, QString("1"));
    // The maximum stays at 6 although 8 and 9 stand in the label list: special codes must not
    // widen the range.
    QCOMPARE(zone->maximum, QString("6"));
    TCSProVariable* answer = field(*importer, "ANSWER");
    // Both the code and its label contain an equals sign, so the label must not be cut at the
    // second one.
    QCOMPARE(answer->valueLabels, QString("= Equals = sign\tA Yes\t"));
    // An alphanumeric field with a value set has the minimum 0 and an empty maximum, whereas
    // HEADNAME, which has no labels, has both empty.
    QCOMPARE(answer->minimum, QString("0"));
    QCOMPARE(answer->maximum, QString());
    QCOMPARE(answer->getValueLabel("="), QString("Equals = sign"));
    // A code without a label gives an empty string, not an error.
    QCOMPARE(answer->getValueLabel("B"), QString());
  }

  void groupsAndRecordTypes() {
    auto importer = opened("households.dcf");
    QVERIFY(importer->isMultiple());
    // The position counts from 1, so the record type is the first character of a data line.
    QCOMPARE(importer->getRecordTypeStart(), 1);
    QCOMPARE(importer->getRecordTypeSize(), 1);
    QCOMPARE(importer->getGroupCount(), 2);
    // A group name is the record name, an equals sign and the record type value: record H with
    // type 1 gives H=1.
    QCOMPARE(importer->getGroupName(0), QString("H=1"));
    QCOMPARE(importer->getGroupName(1), QString("P=2"));
    QCOMPARE(importer->getGroupValue(0), QString("H=1"));
    // Only indexes 0 and 1 exist; an index past the end gives an empty name.
    QCOMPARE(importer->getGroupName(2), QString());
    QCOMPARE(importer->getRecordTypeIndex("2"), 1);
    // A type value that no record has gives -1, as does the call without a value.
    QCOMPARE(importer->getRecordTypeIndex("3"), -1);
    QCOMPARE(importer->getRecordTypeIndex(), -1);
    // Common is a group of fields only; it is not among the two groups counted above.
    QCOMPARE(field(*importer, "PROV")->getGroup(), QString("Common"));
    QCOMPARE(field(*importer, "ROOMS")->getGroup(), QString("H"));
    QCOMPARE(field(*importer, "YEARS")->getGroup(), QString("P"));

    auto single = opened("single.dcf");
    QVERIFY(!single->isMultiple());
    // With a single record type there is no value to write, so the name ends at the equals sign.
    QCOMPARE(single->getGroupName(0), QString("MIGRANT="));
  }

  void identityAndFiles() {
    auto importer = opened("households.dcf");
    const QString path = QFileInfo(fixture("households.dcf")).absoluteFilePath();
    QCOMPARE(importer->getDataProviderType(), QString("CSPRO"));
    // The identifier is built from the provider type, an underscore and the absolute path, so the
    // same dictionary gives the same identifier from any importer.
    QCOMPARE(importer->getDataProviderId(), "CSPRO_" + path);
    QCOMPARE(importer->getSourceName(), path);
    QCOMPARE(importer->getDataSourceName(), QFileInfo(path).absolutePath());
  }

  void aMissingDictionaryHasNoFields() {
    // Starts with an entry so that a list left untouched would fail the comparison below.
    QStringList names{"stale"};
    auto importer = opened("no-such.dcf", &names);
    QCOMPARE(names, QStringList());
    QCOMPARE(importer->getSourceName(), QString());
    QCOMPARE(importer->getGroupCount(), 0);
  }

  void specialCodesOfAField() {
    auto importer = opened("occurrences.dcf");
    TCSProVariable* age = field(*importer, "AGE_1");
    QCOMPARE(age->missingValue, QString("99"));
    age->setAsString("99");
    QVERIFY(age->isMissing());
    QVERIFY(!age->isNotApplicable());
    // The code is compared with its blanks: a leading blank stops the value from being the missing
    // code, yet the field is not empty. Only a value of nothing but blanks is.
    age->setAsString(" 99");
    QVERIFY(!age->isMissing());
    QVERIFY(!age->isEmpty());
    age->setAsString("  ");
    QVERIFY(age->isEmpty());
  }

  void providerTakesTheImporter() {
    auto importer = opened("households.dcf");
    TVpDataProvider provider;
    QVERIFY(provider.genericGetFieldsFrom(importer.get()));
    QCOMPARE(provider.getDataProviderType(), QString("CSPRO"));
    // The provider keeps the pointer it was given and makes no copy of the importer.
    QCOMPARE(provider.getImportData(), importer.get());
    QCOMPARE(provider.getDataProviderId(), importer->getDataProviderId());
    QCOMPARE(provider.getRecordTypeStart(), 1);
    QCOMPARE(provider.getRecordTypeSize(), 1);
    QCOMPARE(provider.getLayoutFileName(), QDir::toNativeSeparators(importer->getSourceName()));
    QCOMPARE(provider.getDataFileName(), QDir::toNativeSeparators(importer->getDataSourceName()));
    // A name that is not in the record tree gives null.
    QVERIFY(provider.getRecord("anything") == nullptr);
    QVERIFY(provider.fields);
    QCOMPARE(provider.fields->size(), 8);
    const TVpSourceField* sex = provider.getField("SEX");
    QVERIFY(sex);
    QCOMPARE(sex->label, QString("Sex"));
    QCOMPARE(sex->getFieldType(), QString("INTEGER"));
    QCOMPARE(sex->getDataProviderType(), QString("CSPRO"));
    QCOMPARE(sex->dataProviderId, importer->getDataProviderId());
    QCOMPARE(sex->start, 9);
    QCOMPARE(sex->length, 1);
    QCOMPARE(sex->decimals, 0);
    // The group of the importer's field becomes the record name of the source field.
    QCOMPARE(sex->recordName, QString("P"));
    QCOMPARE(sex->valueLabels, QString("1 Male\t2 Female\t9 Missing\t"));
    QVERIFY(!sex->declaredRange);
    QCOMPARE(sex->minimum, QString("1"));
    QCOMPARE(sex->maximum, QString("2"));
    QCOMPARE(sex->missing, QString("9"));
    QCOMPARE(sex->notApplicable, QString());
    QCOMPARE(provider.getField("WALL")->getFieldType(), QString("STRING"));
    // The record name is matched without regard to letter case, so h finds a field of record H.
    QCOMPARE(provider.getFieldFromRecord("ROOMS", "h"), provider.getField("ROOMS"));

    // A second filling replaces the list (not its fields, which stay the caller's).
    const QList<TVpSourceField*> first = *provider.fields;
    // The root has an empty name, so an empty string finds it. It is kept here because the second
    // filling makes a new root.
    TVpRecord* firstRoot = provider.getRecord(QString());
    QVERIFY(firstRoot);
    provider.genericGetFieldsFrom(importer.get());
    QCOMPARE(provider.fields->size(), 8);
    // The first fields are still alive at this point, so a new field cannot have got the address
    // of an old one.
    QVERIFY(provider.fields->at(0) != first.at(0));
    QCOMPARE(first.at(0)->name, QString("PROV"));
    // The test frees what the fillings created: the fields of both, the current list, both roots
    // and the CSV names.
    qDeleteAll(first);
    qDeleteAll(*provider.fields);
    delete provider.fields;
    delete firstRoot;
    delete provider.getRecord(QString());
    delete provider.csvFieldNames;
  }
};

// The class with Q_OBJECT is declared in a source file, so its generated moc code has to be
// included after it.
VORX_GUI_TEST_MAIN(CSProImportTest)
#include "cspro_import_test.moc"
