// The importer base and the field base: names and files, the name index, source fields made from
// fields, storing and reading values, and the loader registry's errors.
#include <QDir>
#include <QException>
#include <QFileInfo>
#include <QtTest/QtTest>

#include <clocale>
#include <memory>

#include "gui_test_main.h"
#include "model/cspro_item.h"
#include "model/cspro_variable.h"
#include "model/data_import.h"
#include "model/loader_manager.h"
#include "model/tvp_source_field.h"
#include "model/vp_data_provider.h"
#include "prerequisite.h"

namespace {

// An importer whose fields the test adds.
class HandImport : public TDataImport {
 public:
  explicit HandImport(const QString& source = QString()) : TDataImport(source) {}
  // Built from the source name at the time of the call, so it changes when the source name does.
  QString getDataProviderId() override { return "HAND_" + getSourceName(); }
  QString getDataProviderType() override { return QStringLiteral("STATA"); }
  TCSProVariable* add(const QString& name, int type) {
    // The importer gets the field through addField, and the caller may still set its members
    // afterwards. All fields of one importer share the same item_.
    auto* field = new TCSProVariable(this, &item_);
    field->name = name;
    field->type = type;
    addField(field);
    return field;
  }
  using TDataImport::getField;

 private:
  TCSProItem item_;
};

// Runs the work and returns the text of the exception it throws, or an empty string when it throws
// none. The exceptions are thrown as pointers, so the handler has to catch a pointer and delete
// it.
QString errorOf(const std::function<void()>& work) {
  try {
    work();
  } catch (QException* error) {
    // The text is copied before the delete because what() points into the exception.
    const QString what = QString::fromUtf8(error->what());
    delete error;
    return what;
  }
  return QString();
}

}  // namespace

// Most slots add fields to a HandImport by hand, so nothing depends on a dictionary file. The
// registry slot stands apart: it works on state shared by the whole process, and its checks depend
// on their order.
class GenericFieldTest : public QObject {
  Q_OBJECT

 private slots:
  void nameIndex() {
    HandImport importer;
    TCSProVariable* first = importer.add("AGE", 1);
    TCSProVariable* second = importer.add("AGE", 2);
    importer.add("SEX", 1);
    // Of two fields with the same name the index gives the one added last, while the list below
    // keeps both in the order of adding.
    QCOMPARE(importer.fieldByName("AGE"), second);
    QVERIFY(importer.fieldByName("age") == nullptr);
    QCOMPARE(importer.getField(0), first);
    // Positions outside 0 to 2 give null on either side.
    QVERIFY(importer.getField(-1) == nullptr);
    QVERIFY(importer.getField(3) == nullptr);
    std::unique_ptr<QStringList> names(importer.selectLayoutSource());
    QCOMPARE(*names, (QStringList{"AGE", "AGE", "SEX"}));
  }

  void sourceAndDataSourceNames() {
    QTemporaryDir folder;
    const QString dictionary = folder.filePath("census.dcf");
    const QString data = folder.filePath("census.dat");
    // Empty files are enough, because the importer only looks at whether the paths exist.
    for (const QString& path : {dictionary, data}) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    HandImport importer(dictionary);
    QCOMPARE(importer.getSourceName(), dictionary);
    // The tool's order: the data source first, from the folder of the constructor's path.
    importer.setDataSourceName(QString());
    QCOMPARE(importer.getDataSourceName(), QFileInfo(dictionary).absolutePath());
    importer.setSourceName(dictionary);
    // No file exists at this path, so its file name is looked for in the dictionary's folder,
    // where census.dat was created above.
    importer.setDataSourceName("elsewhere/census.dat");
    QCOMPARE(importer.getDataSourceName(), data);
    // Not found in either place, a data source name stays as it was given.
    importer.setDataSourceName(folder.filePath("none.dat"));
    QCOMPARE(importer.getDataSourceName(), folder.filePath("none.dat"));
    // A missing dictionary is treated differently from a missing data file: the source name
    // becomes empty.
    importer.setSourceName(folder.filePath("missing.dcf"));
    QCOMPARE(importer.getSourceName(), QString());
  }

  void sourceFieldsOfTheFields() {
    // This path need not exist: the constructor keeps it unchecked, and it comes back in the
    // provider identifier below.
    HandImport importer("/x/survey.dta");
    std::unique_ptr<QList<TVpSourceField*>> fields(new QList<TVpSourceField*>);
    importer.getDictionary(fields.get());
    QVERIFY(fields->isEmpty());
    TCSProVariable* typeless = importer.add("NOTYPE", 0);
    // Text that is not a number must come out as 0 decimals, and type 0 as an empty type name.
    typeless->decimals = "x";
    TCSProVariable* real = importer.add("INCOME", 2);
    real->label = "Income";
    real->decimals = "2";
    real->start = 7;
    real->length = 8;
    real->minimum = "0";
    real->maximum = "99999.99";
    real->valueLabels = "0 None\t";
    real->missingValue = "-1";
    real->notApplicableValue = "-2";
    real->group = "P";
    // Fills the list that was still empty after the first call; the source fields in it belong to
    // the caller, who deletes them at the end.
    importer.getDictionary(fields.get());
    QCOMPARE(fields->size(), 2);
    const TVpSourceField* none = fields->at(0);
    QCOMPARE(none->getFieldType(), QString());
    QCOMPARE(none->decimals, 0);
    const TVpSourceField* income = fields->at(1);
    QCOMPARE(income->name, QString("INCOME"));
    QCOMPARE(income->label, QString("Income"));
    QCOMPARE(income->getFieldType(), QString("REAL"));
    QCOMPARE(income->decimals, 2);
    QCOMPARE(income->start, 7);
    QCOMPARE(income->length, 8);
    QCOMPARE(income->dataProviderId, QString("HAND_/x/survey.dta"));
    QCOMPARE(income->getDataProviderType(), QString("STATA"));
    QCOMPARE(income->recordName, QString("P"));
    QCOMPARE(income->valueLabels, QString("0 None\t"));
    QCOMPARE(income->minimum + " " + income->maximum, QString("0 99999.99"));
    QCOMPARE(income->missing + " " + income->notApplicable, QString("-1 -2"));
    qDeleteAll(*fields);
  }

  // Stored and read in the C locale whatever the process locale says (a decimal-comma locale is
  // set when one is installed).
  void storeAndRead_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("decimalPoint");
    QTest::addColumn<QString>("decimals");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("asFloat");
    QTest::addColumn<int>("asInteger");
    QTest::addColumn<QString>("asString");
    // Reading as an integer drops the fraction, but the text keeps it: 12.7 gives 12 and still
    // 12.7.
    QTest::newRow("INTEGER 12.7") << 1 << 4 << true << "0" << "12.7" << 12.7 << 12 << "12.7";
    QTest::newRow("INTEGER -3.9 truncates") << 1 << 4 << true << "0" << "-3.9" << -3.9 << -3 << "-3.9";
    // Without a decimal point in the data the last digits are the decimals: 1234 with 2 decimals
    // is 1234 / 100 = 12.34.
    QTest::newRow("REAL without its point") << 2 << 4 << false << "2" << "1234" << 12.34 << 12 << "12.34";
    // A point in the text decides by itself, and the third decimal is kept although the field
    // declares 2.
    QTest::newRow("REAL with its point") << 2 << 6 << true << "2" << "12.345" << 12.345 << 12 << "12.345";
    // Text made from a REAL has six significant digits, so 1234567 turns into 1.23457e+06 while
    // the number stays exact.
    QTest::newRow("REAL general format") << 2 << 8 << true << "0" << "1234567" << 1234567.0 << 1234567
                                         << "1.23457e+06";
    // The text is cut to the field's length before it is read, which leaves 12 of 1234.
    QTest::newRow("cut to the length") << 1 << 2 << true << "0" << "1234" << 12.0 << 12 << "12";
    QTest::newRow("blanks around") << 1 << 4 << true << "0" << " 42 " << 42.0 << 42 << "42";
    QTest::newRow("not a number") << 1 << 3 << true << "0" << "abc" << 0.0 << 0 << "0";
    QTest::newRow("STRING") << 3 << 3 << true << "" << "AB" << 0.0 << 0 << "AB";
    // A STRING can be read as a number too, and its text keeps the leading blank that an INTEGER
    // loses.
    QTest::newRow("STRING of digits") << 3 << 3 << true << "" << " 7" << 7.0 << 7 << " 7";
    QTest::newRow("missing code") << 1 << 1 << true << "0" << "9" << 9.0 << 9 << "9";
    // The not-applicable code reads as 0 in both number forms, unlike the missing code above,
    // which reads as its own value. The text shows the code in both cases.
    QTest::newRow("not-applicable code") << 1 << 1 << true << "0" << "8" << 0.0 << 0 << "8";
    // A blank field is 0 as a number but an empty string as text, which sets it apart from the
    // text that is no number and gives 0.
    QTest::newRow("blank") << 1 << 2 << true << "0" << "  " << 0.0 << 0 << "";
  }
  void storeAndRead() {
    QFETCH(int, type);
    QFETCH(int, length);
    QFETCH(bool, decimalPoint);
    QFETCH(QString, decimals);
    QFETCH(QString, text);
    QFETCH(double, asFloat);
    QFETCH(int, asInteger);
    QFETCH(QString, asString);
    // Systems spell the encoding differently, so both forms are tried and the first installed
    // locale is taken.
    const char* commaLocales[] = {"de_DE.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8", "de_DE.utf8", "es_ES.utf8"};
    // Copied into a QByteArray, because later setlocale calls may overwrite the string that the
    // pointer leads to.
    const QByteArray before = std::setlocale(LC_ALL, nullptr);
    const char* chosen = nullptr;
    for (const char* name : commaLocales) {
      if (std::setlocale(LC_ALL, name)) {
        chosen = name;
        break;
      }
    }
    // Without such a locale the table still runs, in the C locale, unless the locale is required.
    if (chosen == nullptr && vortest::prerequisitesRequired())
      QFAIL("missing prerequisite: no locale with a decimal comma (scripts/install-deps generates es_ES.UTF-8)");
    // Qt keeps its own default locale, so it is set as well; the part before the point, such as
    // de_DE, is the name it takes.
    if (chosen) QLocale::setDefault(QLocale(QString::fromLatin1(chosen).section('.', 0, 0)));
    TCSProItem item;
    item.missingValue = "9";
    item.notApplicableValue = "8";
    HandImport importer;
    TCSProVariable field(&importer, &item);
    field.type = type;
    field.length = length;
    field.decimalPoint = decimalPoint;
    field.decimals = decimals;
    // The field has its own copies of the codes, which are set here by hand because no importer
    // fills them in.
    field.missingValue = item.missingValue;
    field.notApplicableValue = item.notApplicableValue;
    field.setAsString(text);
    // All three values are read while the comma locale is still active. The checks come after it
    // is restored, since a failing check leaves the function at once and would carry the locale
    // into later rows.
    const double gotFloat = field.getAsFloat();
    const int gotInteger = field.getAsInteger();
    const QString gotString = field.getAsString();
    std::setlocale(LC_ALL, before.constData());
    QLocale::setDefault(QLocale::c());
    QVERIFY(!field.invalid);
    QVERIFY2(qFuzzyCompare(gotFloat, asFloat) || gotFloat == asFloat, qPrintable(QString::number(gotFloat)));
    QCOMPARE(gotInteger, asInteger);
    QCOMPARE(gotString, asString);
  }

  void valueOfWideText() {
    HandImport importer;
    TCSProVariable* field = importer.add("W", 3);
    field->length = 300;
    // With 280 characters the text is longer than 255 and still within the field's length of 300,
    // so all of it must come back.
    const QString longText(280, QChar('x'));
    field->setAsStringChar(longText.toStdWString().c_str());
    QCOMPARE(field->getAsString(), longText);
  }

  void loaderRegistry() {
    // Before any look-up there is no registry.
    QVERIFY(errorOf([] { TLoaderManager::isDataClassRegistered("CSPRO"); }).contains("Error : 106"));
    TVpDataProvider provider;
    provider.setDataProviderType("CSPRO");
    QVERIFY(errorOf([&] { provider.findField("A", "B"); }).contains("Error : 106"));
    // Fails too, but with error 107 for the missing class: the look-up itself has created the
    // registry by then.
    const QString unregistered = errorOf([] { TLoaderManager::GetDataClassLoader("CSPRO"); });
    QVERIFY2(unregistered.contains("Class : DataImport\r\nError : 107"), qPrintable(unregistered));
    QVERIFY(unregistered.contains("[CSPRO ]"));
    // With a registry that holds nothing the answer is no.
    QVERIFY(!TLoaderManager::isDataClassRegistered("CSPRO"));
    // The same call that failed with error 106 now gives null, because the registry exists and
    // holds no loader.
    QVERIFY(provider.findField("A", "B") == nullptr);
    delete provider.csvFieldNames;
  }
};

VORX_GUI_TEST_MAIN(GenericFieldTest)
#include "import_framework_test.moc"
