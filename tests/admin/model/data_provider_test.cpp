// The data provider on its own: provider types, field look-ups by name and record, the record
// type of a data line and the record tree.
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "model/cspro_data_import.h"
#include "model/cspro_question.h"
#include "model/tvp_source_field.h"
#include "model/vp_data_provider.h"
#include "model/vp_record.h"

namespace {

// The caller owns the field. Only the two values that the look-ups compare are set.
TVpSourceField* sourceField(const QString& name, const QString& record) {
  auto* field = new TVpSourceField;
  field->name = name;
  field->recordName = record;
  return field;
}

}  // namespace

// Each slot sets up a provider by hand or through an importer and then asks it questions. The
// provider leaves csvFieldNames to its user, so the slots delete it last, next to whatever else
// they made.
class DataProviderTest : public QObject {
  Q_OBJECT

 private slots:
  void newProvider() {
    TVpDataProvider provider;
    QCOMPARE(provider.getDataProviderType(), QString());
    QVERIFY(provider.getField("A") == nullptr);
    // A new provider has no field list yet, and the look-ups must answer null or an empty string
    // instead of failing.
    QVERIFY(provider.getFieldFromRecord("A", "R") == nullptr);
    QCOMPARE(provider.getFieldName("A"), QString());
    // Opening depends on a data file name being set: it fails here and succeeds below with
    // data.dat, a file this test never creates.
    QVERIFY(!provider.openDataProvider());
    QVERIFY(!provider.closeDataProvider());
    QVERIFY(provider.csvFieldNames->isEmpty());
    provider.setDataFileName("data.dat");
    QVERIFY(provider.openDataProvider());
    delete provider.csvFieldNames;
  }

  void providerTypes_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("index");
    // The names are set one after the other on the same provider. NONE does not clear an earlier
    // type, so both the text and the index stay those of CSV.
    QTest::newRow("NONE after CSV") << QStringList{"CSV", "NONE"} << "CSV" << 2;
    // Stata in mixed case is not a known type and leaves SPSS in place.
    QTest::newRow("letter case counts") << QStringList{"SPSS", "Stata"} << "SPSS" << 3;
    QTest::newRow("STATA") << QStringList{"STATA"} << "STATA" << 4;
    QTest::newRow("CSPRO") << QStringList{"CSPRO"} << "CSPRO" << 1;
    // On a new provider NONE leaves the type empty and the index 0.
    QTest::newRow("NONE alone") << QStringList{"NONE"} << "" << 0;
  }
  void providerTypes() {
    QFETCH(QStringList, names);
    QFETCH(QString, type);
    QFETCH(int, index);
    TVpDataProvider provider;
    for (const QString& name : names) provider.setDataProviderType(name);
    QCOMPARE(provider.getDataProviderType(), type);
    QCOMPARE(int(provider.getDataProviderTypeIndex()), index);
    delete provider.csvFieldNames;
  }

  void fieldsByNameAndRecord_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("record");
    // The position in the field list of the expected match, or -1 when null is expected.
    QTest::addColumn<int>("found");
    QTest::newRow("record in another case") << "AGE" << "person" << 1;
    // A field with an empty record name fits whatever record is asked for.
    QTest::newRow("field of no record, any record") << "ID" << "HOUSE" << 0;
    QTest::newRow("records differ") << "AGE" << "HOUSE" << -1;
    // The SEX field at position 2 belongs to PERSON and is passed over, so the one at position 3
    // is found. Asked by name alone, the provider gives position 2.
    QTest::newRow("first of the name that fits") << "SEX" << "HOUSE" << 3;
    // Letter case counts for the field name but not for the record name.
    QTest::newRow("name in another case") << "age" << "PERSON" << -1;
  }
  void fieldsByNameAndRecord() {
    QFETCH(QString, name);
    QFETCH(QString, record);
    QFETCH(int, found);
    QList<TVpSourceField*> fields{sourceField("ID", ""), sourceField("AGE", "PERSON"), sourceField("SEX", "PERSON"),
                                  sourceField("SEX", "HOUSE")};
    TVpDataProvider provider;
    // The provider borrows the list on the stack, so only the fields in it are deleted, not the
    // list.
    provider.fields = &fields;
    QCOMPARE(provider.getFieldFromRecord(name, record), found < 0 ? nullptr : fields.at(found));
    QCOMPARE(provider.getField("SEX"), fields.at(2));
    QCOMPARE(provider.getFieldName("AGE"), QString("AGE"));
    qDeleteAll(fields);
    delete provider.csvFieldNames;
  }

  void recordTypeOfALine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("value");
    // The start counts from 1: characters 2 to 4 of H0123 are 012.
    QTest::newRow("from the second character") << "H0123" << 2 << 3 << "012";
    // The last character wanted is 3 + 3 - 1 = 5, which is just the length of the line.
    QTest::newRow("at the very end") << "H0123" << 3 << 3 << "123";
    // Here the last character would be number 6 of a line of 5. The result is empty, not the
    // shorter 23.
    QTest::newRow("one character short") << "H0123" << 4 << 3 << "";
    QTest::newRow("first character") << "H0123" << 1 << 1 << "H";
    QTest::newRow("empty line") << "" << 1 << 1 << "";
    // A start and size of 0 mean that the lines carry no record type.
    QTest::newRow("no record type") << "H0123" << 0 << 0 << "";
  }
  void recordTypeOfALine() {
    QFETCH(QString, line);
    QFETCH(int, start);
    QFETCH(int, size);
    QFETCH(QString, value);
    TVpDataProvider provider;
    provider.setRecordTypeStart(start);
    provider.setRecordTypeSize(size);
    provider.setCurrentLine(line);
    QCOMPARE(provider.getRecordTypeValue(), value);
    delete provider.csvFieldNames;
  }

  void recordCodeOfALine() {
    TVpRecord root;
    root.name = "COMMON";
    // Longer than the one character read from a line, so no line can match the root.
    root.recordTypeValue = "_COMMON_";
    TVpRecord house;
    house.name = "HOUSE";
    house.recordTypeValue = "1";
    // Does not fit in one byte: the code keeps only the low byte, and 0x141 becomes 0x41.
    house.recordNumber = 0x141;
    TVpRecord person;
    person.name = "PERSON";
    person.recordTypeValue = "2";
    person.recordNumber = 2;
    root.addChild(&house);
    // PERSON hangs below HOUSE, so finding type 2 means going down the tree and not only through
    // the root's children.
    house.addChild(&person);
    TVpDataProvider provider;
    provider.root_ = &root;
    provider.setRecordTypeStart(1);
    provider.setRecordTypeSize(1);
    // Type 3 belongs to no record and the empty line has no type at all; both give the code 0xFF.
    const QList<QPair<QString, QChar>> cases{{"2xyz", QChar(2)}, {"1abc", QChar(0x41)}, {"3abc", QChar(0xFF)},
                                             {"", QChar(0xFF)}};
    for (const auto& [line, code] : cases) {
      provider.setCurrentLine(line);
      // Called for its effect: it stores the code and the type of the current line in the
      // provider, where the next two checks read them.
      provider.getRecordType();
      QCOMPARE(provider.currentRecordCode_, code);
      // The type is kept as read even when no record has it, as with the 3 of the third line.
      QCOMPARE(provider.currentRecordType_, line.left(1));
    }
    QCOMPARE(provider.getRecord("Common"), &root);
    QCOMPARE(provider.getRecord("PERSON"), &person);
    delete provider.csvFieldNames;
  }

  void filledFromACSProImporter() {
    CSProQuestion::setHook({});
    TCSProDataImport importer(QStringLiteral(VOR_TEST_DATA_DIR "/admin/cspro/households.dcf"));
    importer.setSourceName(QStringLiteral(VOR_TEST_DATA_DIR "/admin/cspro/households.dcf"));
    // The call is needed to read the fields into the importer; the returned list of names is not,
    // so it is freed at once.
    delete importer.selectLayoutSource();
    TVpDataProvider provider;
    provider.genericGetFieldsFrom(&importer);
    QCOMPARE(provider.getDataProviderType(), QString("CSPRO"));
    QCOMPARE(provider.getDataProviderTypeIndex(), DP_CSPRO);
    QCOMPARE(provider.fields->size(), 8);
    // Filling from an importer makes a root without a name and without children, even though the
    // dictionary has two records.
    QVERIFY(provider.root_ && provider.root_->name.isEmpty() && !provider.root_->firstChild_);
    // The record type of a data line of the source, by its start and size.
    provider.setCurrentLine("2010010119 34");
    QCOMPARE(provider.getRecordTypeValue(), QString("2"));
    qDeleteAll(*provider.fields);
    delete provider.fields;
    delete provider.root_;
    delete provider.csvFieldNames;
  }

  void recordTree() {
    TVpRecord root, a, b, c, d;
    root.name = "COMMON";
    a.name = "A";
    a.label = "First";
    b.name = "B";
    c.name = "C";
    d.name = "D";
    root.addChild(&a);
    root.addChild(&c);
    a.addChild(&b);
    // Puts D in front of C among the children of the root.
    root.insertChild(&c, &d);
    // Pre-order: COMMON, A, B, D, C.
    QStringList order;
    for (TVpRecord* record = &root; record; record = record->preOrderNext()) order << record->name;
    QCOMPARE(order, (QStringList{"COMMON", "A", "B", "D", "C"}));
    // The root answers to Common although its own name is in capitals, while c does not find the
    // record C.
    QCOMPARE(root.retrieveRecord("Common"), &root);
    QCOMPARE(root.retrieveRecord("C"), &c);
    QVERIFY(root.retrieveRecord("c") == nullptr);
    // The label is added in parentheses only when there is one; B has none and shows its name
    // alone.
    QCOMPARE(a.nodeCaption(), QString("A (First)"));
    QCOMPARE(b.nodeCaption(), QString("B"));
    QCOMPARE(b.parent_, &a);
    QCOMPARE(d.parent_, &root);
    // D is a local object, so removing it must unlink it without freeing it.
    root.deleteChild("D", true);
    order.clear();
    for (TVpRecord* record = &root; record; record = record->preOrderNext()) order << record->name;
    QCOMPARE(order, (QStringList{"COMMON", "A", "B", "C"}));
    // A record that is not a child stays where it is.
    root.deleteChild("B", false);
    QCOMPARE(a.firstChild_, &b);
    TVpRecord e;
    e.name = "E";
    // The place is given by B, which is no child of the root, so E is not inserted at all.
    root.insertChild(&b, &e);
    QVERIFY(root.retrieveRecord("E") == nullptr);
  }
};

VORX_GUI_TEST_MAIN(DataProviderTest)
#include "data_provider_test.moc"
