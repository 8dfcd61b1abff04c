// The STATA importer over a labelled file written at test time: each variable's type, length,
// range and value labels, repeated readings, a missing file and the data provider it fills.
#include <QtTest/QtTest>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>

#include "diagnostics.h"
#include "gui_test_main.h"
#include "model/generic_field.h"
#include "model/stata_data_import.h"
#include "model/stata_variable.h"
#include "model/tvp_source_field.h"
#include "model/vp_data_provider.h"
#include "model/vp_record.h"
#include "scratch_dir.h"
#include "stat_fixtures.h"

namespace {

// What `run` writes to the standard output stream.
QByteArray standardOutputOf(const std::function<void()>& run) {
  // Text already waiting in the stream's buffer belongs to the real output. Without this flush it
  // would be written later, into the capture.
  std::fflush(stdout);
  // Keeps the real output open under a second descriptor, the only way back to it once `dup2` has
  // replaced the first.
  const int saved = dup(STDOUT_FILENO);
  std::FILE* captured = std::tmpfile();
  // Replacing the descriptor and not the stream also catches output that bypasses `stdout`, such
  // as C++ streams or direct writes.
  dup2(fileno(captured), STDOUT_FILENO);
  run();
  // Has to come before the descriptor is restored, or what `run` left in the buffer would go to
  // the real output and be absent from the result.
  std::fflush(stdout);
  dup2(saved, STDOUT_FILENO);
  close(saved);
  // Both descriptors share one file offset, which the captured output has moved to its end, so
  // reading has to start over from the beginning.
  std::rewind(captured);
  QByteArray bytes;
  char buffer[256];
  // Only the `n` bytes just read are valid in the buffer: 300 bytes arrive as 256, then 44, and a
  // read of 0 ends the loop.
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, captured)) > 0;) bytes.append(buffer, int(n));
  std::fclose(captured);
  return bytes;
}

}  // namespace

class StataImportTest : public QObject {
  Q_OBJECT

 public:
  StataImportTest() : path_(QString::fromStdString(dir_.path("people.dta"))) {}

 private:
  // An importer driven as the administration tool drives it.
  std::unique_ptr<TSTATADataImport> opened(QStringList* names = nullptr) {
    auto importer = std::make_unique<TSTATADataImport>(path_);
    importer->setDataSourceName(QString());
    importer->setSourceName(path_);
    std::unique_ptr<QStringList> listed(importer->selectLayoutSource());
    if (names) *names = *listed;
    return importer;
  }

  // Must stay declared before `path_`, which the constructor builds from this folder.
  ScratchDir dir_;
  QString path_;

 private slots:
  // Written once before the first test; the tests only read it.
  void initTestCase() { vortest::writeLabelledDta(path_.toStdString()); }

  // Lengths are storage widths; every variable gets the range 0 to nines, which its labels' values
  // replace; -1 is a value like any other. The file keeps a set's labels in order of value.
  void fields_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<QString>("valueLabels");
    QTest::addColumn<QString>("label");
    // An int16 takes two bytes, hence the length 2. The labelled values -1, 1 and 2 turn the
    // default range of 0 to 99 into -1 to 2.
    QTest::newRow("int16 with -1 labelled") << "sex" << 1 << 2 << "-1" << "2" << "-1 Refused\t1 Male\t2 Female\t" << "Sex";
    // One byte of storage gives one nine, so the maximum is 9 whatever ages the variable can hold.
    QTest::newRow("int8 without labels") << "age" << 1 << 1 << "0" << "9" << "" << "Age in years";
    QTest::newRow("int32, non-ASCII labels") << "city" << 1 << 4 << "10" << "20"
                                             << QString::fromUtf8("10 Asunción\t20 Encarnación\t") << "Ciudad de origen";
    // The variable names a label set that the file does not contain. That is no error: the field
    // has no labels and keeps the range of its four bytes, 0 to 9999.
    QTest::newRow("float naming a missing set") << "weight" << 2 << 4 << "0" << "9999" << "" << "Weight";
    QTest::newRow("double") << "income" << 2 << 8 << "0" << "99999999" << "" << "Income";
    QTest::newRow("str20") << "name" << 3 << 20 << "0" << QString(20, '9') << "" << "Name";
    // A length of 0 gives no nines at all, so the maximum is an empty text while the minimum is
    // still 0.
    QTest::newRow("strL, no width of its own") << "note" << 3 << 0 << "0" << "" << "" << "Note";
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
    QVERIFY(dynamic_cast<TSTATAVariable*>(field));
    QCOMPARE(field->type, type);
    QCOMPARE(field->length, length);
    QCOMPARE(field->minimum, minimum);
    QCOMPARE(field->maximum, maximum);
    QCOMPARE(field->valueLabels, valueLabels);
    QCOMPARE(field->label, label);
    QCOMPARE(field->notApplicableValue, QString());
  }

  void readingAgainGivesEachFieldOnce() {
    QStringList names;
    auto importer = opened(&names);
    const QStringList expected{"sex", "age", "city", "weight", "income", "name", "note"};
    QCOMPARE(names, expected);
    // A second reading on the same importer has to replace the first, otherwise fourteen names
    // would come back and not seven.
    std::unique_ptr<QStringList> again(importer->selectLayoutSource());
    QCOMPARE(*again, expected);
    QList<TVpSourceField*> fields;
    // Fills the test's list with field objects that the test has to delete, as it does at the end.
    importer->getDictionary(&fields);
    QCOMPARE(fields.size(), expected.size());
    // A copy shares the fields of the reading.
    TSTATADataImport copy(*importer);
    QCOMPARE(copy.fieldByName("sex"), importer->fieldByName("sex"));
    qDeleteAll(fields);
  }

  void identity() {
    // The type and the id are known from the path alone, before anything is read.
    TSTATADataImport importer(path_);
    QCOMPARE(importer.getDataProviderType(), QString("STATA"));
    QCOMPARE(importer.getDataProviderId(), "STATA_" + path_);
    QVERIFY(!importer.isMultiple());
    QCOMPARE(importer.getGroupCount(), 0);
  }

  // The reader's error code goes to the standard output.
  void missingFileListsNothing() {
    const QString path = QString::fromStdString(dir_.path("absent.dta"));
    TSTATADataImport importer(path);
    std::unique_ptr<QStringList> names;
    // Has to be alive while the importer runs, because one of the checks below looks for a debug
    // line.
    const vortest::gui::ProgramDebugLines debugOn;
    // The list is kept outside the lambda so that it can be checked once the real output is back;
    // a failed check inside the capture would send its message to the temporary file.
    const QByteArray printed = standardOutputOf([&] { names.reset(importer.selectLayoutSource()); });
    QVERIFY(names->isEmpty());
    // QtTest also sends the debug log there, the importer's debug line among it.
    QVERIFY(printed.contains("TSTATADataImport - selectLayoutSource"));
    // Debug lines may come first, so only the end of the output is fixed: the message, on a line
    // of its own, is the last thing printed.
    QVERIFY(printed.endsWith("\nError processing " + path.toUtf8() + ": 1\n"));
  }

  void notAStataFileListsNothing() {
    // This file exists and can be opened, so the reading fails on its content, unlike the missing
    // file above. The result is again an empty list that the caller frees.
    const QString text = QString::fromStdString(dir_.write("text.dta", "not a data file\n"));
    TSTATADataImport importer(text);
    std::unique_ptr<QStringList> names(importer.selectLayoutSource());
    QVERIFY(names->isEmpty());
  }

  void valueTests() {
    auto importer = opened();
    TGenericField* name = importer->fieldByName("name");
    TGenericField* age = importer->fieldByName("age");
    // Text made only of blanks counts as empty, but blanks around a letter do not matter. The
    // integer field below is neither empty, missing nor not applicable when it holds blanks.
    name->setAsString("   ");
    QVERIFY(name->isEmpty());
    name->setAsString(" x ");
    QVERIFY(!name->isEmpty());
    age->setAsString("  ");
    QVERIFY(!age->isEmpty());
    QVERIFY(!age->isMissing());
    QVERIFY(!age->isNotApplicable());
  }

  void providerTakesTheImporter() {
    auto importer = opened();
    TVpDataProvider provider;
    QVERIFY(provider.genericGetFieldsFrom(importer.get()));
    QCOMPARE(provider.getDataProviderType(), QString("STATA"));
    QCOMPARE(provider.getDataProviderId(), "STATA_" + path_);
    QCOMPARE(provider.getRecordTypeStart(), 0);
    QCOMPARE(provider.getRecordTypeSize(), 0);
    QCOMPARE(provider.fields->size(), 7);
    // The provider's field has to carry over the length, the labels and the range they set, not
    // just the name and the type.
    const TVpSourceField* sex = provider.getField("sex");
    QVERIFY(sex);
    QCOMPARE(sex->getFieldType(), QString("INTEGER"));
    QCOMPARE(sex->getDataProviderType(), QString("STATA"));
    QCOMPARE(sex->length, 2);
    QCOMPARE(sex->valueLabels, QString("-1 Refused\t1 Male\t2 Female\t"));
    QCOMPARE(sex->minimum, QString("-1"));
    QCOMPARE(provider.getField("income")->getFieldType(), QString("REAL"));
    QCOMPARE(provider.getField("note")->getFieldType(), QString("STRING"));
    // The fields are deleted through the list, so they go before it. The test also frees the
    // record and the list of CSV names, and the provider is not used afterwards.
    qDeleteAll(*provider.fields);
    delete provider.fields;
    delete provider.getRecord(QString());
    delete provider.csvFieldNames;
  }
};

VORX_GUI_TEST_MAIN(StataImportTest)
#include "stata_import_test.moc"
