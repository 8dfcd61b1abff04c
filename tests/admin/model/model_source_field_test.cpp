// Source fields: the provider-type and field-type vocabularies and values cut from fixed-width lines.
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "model/tvp_source_field.h"

// Feeds names and line positions to a source field and checks what it stores or cuts out. The two
// vocabularies react differently to an unknown name: the provider type ignores it and keeps its
// earlier value, while the field type keeps the new name and drops its number to 0. The copy test
// then shows that the values travel with a copy or an assignment, while the list of provider names
// is shared by pointer.
class SourceFieldTest : public QObject {
  Q_OBJECT

 private slots:
  void providerType_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("index");
    // The expected type is empty, not "NONE": the name is in the list, yet setting it leaves a new
    // field as it was.
    QTest::newRow("NONE changes nothing") << QString("NONE") << QString() << 0;
    QTest::newRow("letter case counts") << QString("Stata") << QString() << 0;
    QTest::newRow("unknown") << QString("EXCEL") << QString() << 0;
    QTest::newRow("empty") << QString() << QString() << 0;
    QTest::newRow("CSPRO") << QString("CSPRO") << QString("CSPRO") << 1;
    QTest::newRow("CSV") << QString("CSV") << QString("CSV") << 2;
    QTest::newRow("SPSS") << QString("SPSS") << QString("SPSS") << 3;
    QTest::newRow("STATA") << QString("STATA") << QString("STATA") << 4;
  }
  void providerType() {
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(int, index);
    TVpSourceField field;
    field.setDataProviderType(name);
    QCOMPARE(field.getDataProviderType(), type);
    QCOMPARE(int(field.getDataProviderTypeIndex()), index);
  }

  void anUnknownProviderKeepsThePreviousOne() {
    TVpSourceField field;
    field.setDataProviderType("SPSS");
    field.setDataProviderType("NONE");
    // Neither the listed name NONE nor the lower-case spelling clears or replaces SPSS, so a
    // provider once set cannot be reset by these names.
    field.setDataProviderType("spss");
    QCOMPARE(field.getDataProviderType(), QString("SPSS"));
    QCOMPARE(field.getDataProviderTypeIndex(), DP_SPSS);
  }

  void fieldType_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::newRow("INTEGER") << QString("INTEGER") << 1;
    QTest::newRow("REAL") << QString("REAL") << 2;
    QTest::newRow("STRING") << QString("STRING") << 3;
    QTest::newRow("TEXT") << QString("TEXT") << 0;
    QTest::newRow("lower case") << QString("string") << 0;
  }
  void fieldType() {
    QFETCH(QString, name);
    QFETCH(int, number);
    TVpSourceField field;
    // Starts from STRING so that a result of 0 proves a reset: "TEXT" takes the number from 3 to
    // 0, and isString() turns false with it.
    field.setFieldType("STRING");
    field.setFieldType(name);
    QCOMPARE(field.getFieldType(), name);
    QCOMPARE(int(field.getFieldTypeIndex()), number);
    QCOMPARE(field.isString(), number == 3);
  }

  void newAndCopiedFields() {
    TVpSourceField field;
    QVERIFY(field.getFieldType().isEmpty());
    QCOMPARE(field.getFieldTypeIndex(), VT_NONE);
    QCOMPARE(field.getDataProviderTypeIndex(), DP_NONE);
    // The position in this list matches the index: CSPRO is entry 1 and STATA entry 4. A new name
    // in the middle would shift the numbers expected above.
    QCOMPARE(*field.dataProviderTypeNames, (QStringList{"NONE", "CSPRO", "CSV", "SPSS", "STATA"}));
    QCOMPARE(field.start + field.length + field.decimals + field.tag, 0);
    field.name = "AGE";
    field.valueLabels = "1 Yes\t2 Very good\t";
    field.setFieldType("INTEGER");
    field.setDataProviderType("CSPRO");
    const TVpSourceField copy(field);
    TVpSourceField assigned;
    assigned = field;
    // The cast gives both pointers the same const type, without which the braced list has no
    // single element type.
    for (const TVpSourceField* other : {&copy, static_cast<const TVpSourceField*>(&assigned)}) {
      QCOMPARE(other->dataProviderTypeNames, field.dataProviderTypeNames);
      QCOMPARE(other->name, QString("AGE"));
      QCOMPARE(other->valueLabels, QString("1 Yes\t2 Very good\t"));
      QCOMPARE(other->getFieldTypeIndex(), VT_INTEGER);
      QCOMPARE(other->getDataProviderType(), QString("CSPRO"));
    }
  }

  // Starts count from 1, as the sources' dictionaries give them.
  void stringValue_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("value");
    // Start 2 is offset 1, so three characters from there give "012".
    QTest::newRow("inside") << QString("H0123") << 2 << 3 << QString("012");
    QTest::newRow("from the first character") << QString("H0123") << 1 << 1 << QString("H");
    // Start 4 is offset 3, where only two of the five characters asked for are left: "23".
    QTest::newRow("cut by the line's end") << QString("H0123") << 4 << 5 << QString("23");
    QTest::newRow("last character") << QString("H0123") << 5 << 1 << QString("3");
    // Start 6 is offset 5, equal to the line's length, and gives an empty value instead of an
    // error.
    QTest::newRow("start just past the end") << QString("H0123") << 6 << 1 << QString();
    QTest::newRow("line shorter than the start") << QString("H0") << 4 << 2 << QString();
    QTest::newRow("empty line") << QString() << 1 << 2 << QString();
    // A start of 0 means no position; it is not treated as the first character.
    QTest::newRow("no start") << QString("H0123") << 0 << 2 << QString();
    QTest::newRow("no length") << QString("H0123") << 2 << 0 << QString();
  }
  void stringValue() {
    QFETCH(QString, line);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, value);
    TVpSourceField field;
    field.start = start;
    field.length = length;
    QCOMPARE(field.getStringValue(line), value);
  }
};

VORX_GUI_TEST_MAIN(SourceFieldTest)
#include "model_source_field_test.moc"
