// The record metadata of a data source: one entry per record type of its source fields.
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "model/metadata_variables.h"
#include "model/tvp_source_field.h"
#include "model/vp_data_provider.h"
#include "properties_util.h"

namespace {

using Field = QPair<QString, QString>;

}  // namespace

class PropertiesUtilTest : public QObject {
  Q_OBJECT

 private slots:
  // Fields as name and record; the start of each is its position in the list.
  void recordsOfTheFields_data() {
    QTest::addColumn<QList<Field>>("fields");
    QTest::addColumn<QStringList>("expected");
    // A trimmed " A " is the record A again and adds nothing. The Common field gets no entry but
    // still takes position 3, so B1 starts at 4.
    QTest::newRow("blanks trimmed, Common left out")
        << QList<Field>{{"A1", "A"}, {"A2", " A "}, {"C1", "Common"}, {"B1", "B"}}
        << QStringList{"A1 A 1", "B1 B 4"};
    QTest::newRow("order of first appearance") << QList<Field>{{"P1", "P"}, {"H1", "H"}, {"P2", "P"}}
                                               << QStringList{"P1 P 1", "H1 H 2"};
    // Only the exact spelling "Common" is left out, after trimming; "COMMON" and "common" are two
    // ordinary records.
    QTest::newRow("names compare exactly") << QList<Field>{{"X", "COMMON"}, {"Y", "common"}, {"Z", " Common "}}
                                           << QStringList{"X COMMON 1", "Y common 2"};
    // An empty record name counts as a record, once. Its middle part is empty, hence the two
    // blanks in "A  1".
    QTest::newRow("no records") << QList<Field>{{"A", ""}, {"B", ""}} << QStringList{"A  1"};
    QTest::newRow("no fields") << QList<Field>{} << QStringList{};
  }
  void recordsOfTheFields() {
    QFETCH(QList<Field>, fields);
    QFETCH(QStringList, expected);
    TVpDataProvider provider;
    provider.fields = new QList<TVpSourceField*>;
    for (const Field& f : fields) {
      auto* field = new TVpSourceField;
      field->name = f.first;
      field->recordName = f.second;
      // The size is read before the append, so the first field starts at 1.
      field->start = provider.fields->size() + 1;
      provider.fields->append(field);
    }
    QList<MetadataVariables*>* records = PropertiesUtil().loadDataExportaCommon(&provider);
    QStringList actual;
    for (const MetadataVariables* record : *records)
      actual << QString("%1 %2 %3").arg(record->getField(), record->getRecord()).arg(record->getStart());
    QCOMPARE(actual, expected);
    // The caller owns the list, its entries and each entry's range. The range has to go first, as
    // it is reached only through the record.
    for (MetadataVariables* record : *records) {
      delete record->getRange();
      delete record;
    }
    delete records;
    // The provider does not free what it points to, so the test deletes the fields, their list and
    // csvFieldNames.
    qDeleteAll(*provider.fields);
    delete provider.fields;
    delete provider.csvFieldNames;
  }

  void aProviderWithoutAFieldList() {
    TVpDataProvider provider;
    QList<MetadataVariables*>* records = PropertiesUtil().loadDataExportaCommon(&provider);
    // Without a field list the result is an empty list, not null, and still has to be deleted.
    QVERIFY(records->isEmpty());
    delete records;
    delete provider.csvFieldNames;
  }
};

VORX_GUI_TEST_MAIN(PropertiesUtilTest)
#include "properties_util_test.moc"
