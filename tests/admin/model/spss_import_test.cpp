// The SPSS importer over a labelled file written at test time: types and decimals from the print
// format, lengths, ranges and value labels, repeated readings, a missing file and the data provider
// it fills.
#include <QtTest/QtTest>

#include <memory>

#include "gui_test_main.h"
#include "model/generic_field.h"
#include "model/spss_data_import.h"
#include "model/spss_variable.h"
#include "model/tvp_source_field.h"
#include "model/vp_data_provider.h"
#include "model/vp_record.h"
#include "scratch_dir.h"
#include "stat_fixtures.h"

class SpssImportTest : public QObject {
  Q_OBJECT

 public:
  SpssImportTest() : path_(QString::fromStdString(dir_.path("people.sav"))) {}

 private:
  // Gives the importer its source and reads the file once, so that `fieldByName` can be used on
  // the result. The list from `selectLayoutSource` belongs to the caller: it is freed here, and
  // `names` gets a copy.
  std::unique_ptr<TSPSSDataImport> opened(QStringList* names = nullptr) {
    auto importer = std::make_unique<TSPSSDataImport>(path_);
    importer->setDataSourceName(QString());
    importer->setSourceName(path_);
    std::unique_ptr<QStringList> listed(importer->selectLayoutSource());
    if (names) *names = *listed;
    return importer;
  }

  // Must stay declared before `path_`: members are initialised in the order of declaration, and
  // the constructor builds `path_` from this folder.
  ScratchDir dir_;
  QString path_;

 private slots:
  // The file is written once, before the first test, and the tests that use `path_` share it.
  void initTestCase() { vortest::writeLabelledSav(path_.toStdString()); }

  // The print format gives the length and the decimals: without decimals a number is INTEGER and
  // its labels' values are cut to whole numbers. A string gets no range.
  void fields_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<QString>("valueLabels");
    QTest::addColumn<QString>("label");
    // The range is the smallest and largest labelled value, here -1 and 2 out of 1.5, 2 and -1.
    // Each label is written as value, blank, text and a closing tab, with six decimals for a REAL
    // field, and the labels are not sorted by value.
    QTest::newRow("F8.2") << "score" << 2 << 8 << "-1" << "2"
                          << "1.500000 One and a half\t2.000000 Two\t-1.000000 Refused\t" << "Score";
    // The labelled value 1.5 is cut to 1 here, while the range still runs from -1 to 2.
    QTest::newRow("F10.0, labels cut") << "code" << 1 << 10 << "-1" << "2"
                                       << QString::fromUtf8("1 Sí\t2 Dos\t-1 No sabe\t") << QString::fromUtf8("Código");
    QTest::newRow("A20") << "name" << 3 << 20 << "" << "" << "" << "Name";
    // With no labels to take a range from, a number runs from 0 to as many nines as its length: 8
    // gives 99999999.
    QTest::newRow("F8.0 without labels") << "plain" << 1 << 8 << "0" << "99999999" << "" << "Plain";
  }
  void fields() {
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(int, length);
    QFETCH(QString, minimum);
    QFETCH(QString, maximum);
    QFETCH(QString, valueLabels);
    QFETCH(QString, label);
    auto importer = opened();
    TGenericField* field = importer->fieldByName(name);
    QVERIFY(field);
    // The values alone would also match a field of another class, so the cast checks that the
    // importer built its own kind.
    QVERIFY(dynamic_cast<TSPSSVariable*>(field));
    QCOMPARE(field->type, type);
    QCOMPARE(field->length, length);
    QCOMPARE(field->minimum, minimum);
    QCOMPARE(field->maximum, maximum);
    QCOMPARE(field->valueLabels, valueLabels);
    QCOMPARE(field->label, label);
  }

  void readingAgainGivesEachFieldOnce() {
    QStringList names;
    auto importer = opened(&names);
    const QStringList expected{"score", "code", "name", "plain"};
    QCOMPARE(names, expected);
    // `opened` has already read the file once. A second reading that added to the first would list
    // eight names, not four.
    std::unique_ptr<QStringList> again(importer->selectLayoutSource());
    QCOMPARE(*again, expected);
  }

  void identity() {
    TSPSSDataImport importer(path_);
    QCOMPARE(importer.getDataProviderType(), QString("SPSS"));
    QCOMPARE(importer.getDataProviderId(), "SPSS_" + path_);
  }

  void unreadableFilesListNothing_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("missing") << "absent.sav";
    QTest::newRow("not a system file") << "text.sav";
  }
  void unreadableFilesListNothing() {
    QFETCH(QString, file);
    // Written for both rows, but "absent.sav" is never created, so one row fails on opening the
    // file and the other on its content. Either way the caller gets an empty list to free, not a
    // null pointer.
    dir_.write("text.sav", "not a data file\n");
    TSPSSDataImport importer(QString::fromStdString(dir_.path(file.toStdString())));
    std::unique_ptr<QStringList> names(importer.selectLayoutSource());
    QVERIFY(names->isEmpty());
  }

  void valueTests() {
    auto importer = opened();
    TGenericField* name = importer->fieldByName("name");
    // Blanks make a string field empty without making it missing. The number field below is not
    // empty even with no text at all, so `isEmpty` cannot be used to find blank numbers.
    name->setAsString("  ");
    QVERIFY(name->isEmpty());
    QVERIFY(!name->isMissing());
    TGenericField* plain = importer->fieldByName("plain");
    plain->setAsString("");
    QVERIFY(!plain->isEmpty());
    QVERIFY(!plain->isNotApplicable());
  }

  void providerTakesTheImporter() {
    auto importer = opened();
    TVpDataProvider provider;
    // The provider takes its type and id from the importer and builds fields that name their type
    // in words: 1, 2 and 3 of the importer become INTEGER, REAL and STRING.
    QVERIFY(provider.genericGetFieldsFrom(importer.get()));
    QCOMPARE(provider.getDataProviderType(), QString("SPSS"));
    QCOMPARE(provider.getDataProviderId(), "SPSS_" + path_);
    QCOMPARE(provider.getRecordTypeStart(), 0);
    QCOMPARE(provider.getRecordTypeSize(), 0);
    QCOMPARE(provider.fields->size(), 4);
    QCOMPARE(provider.getField("score")->getFieldType(), QString("REAL"));
    QCOMPARE(provider.getField("code")->getFieldType(), QString("INTEGER"));
    QCOMPARE(provider.getField("name")->getFieldType(), QString("STRING"));
    QCOMPARE(provider.getField("name")->length, 20);
    // The test frees what the provider points to. The fields go before the list that holds their
    // addresses, and the provider must not be asked for a field after this.
    qDeleteAll(*provider.fields);
    delete provider.fields;
    delete provider.getRecord(QString());
    delete provider.csvFieldNames;
  }
};

VORX_GUI_TEST_MAIN(SpssImportTest)
#include "spss_import_test.moc"
