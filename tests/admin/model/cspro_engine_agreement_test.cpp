// The administration library's CSPro reader and the engine's CSPro source read the same
// dictionaries alike: the same records and record-type values, and for every data line the
// engine's value of each item of the line's record is the slice at the start and length that the
// administration reader found (short lines included).
#include <QFile>
#include <QFileInfo>
#include <QtTest/QtTest>

#include <memory>
#include <string>

#include "gui_engine.h"
#include "gui_test_main.h"
#include "model/cspro.h"
#include "model/cspro_item.h"
#include "vorengine/datasource.h"
#include "vorengine/datasource_interface.h"

namespace {

QString fixture(const QString& name) { return QStringLiteral(VOR_TEST_DATA_DIR "/admin/cspro/") + name; }

// The non-empty lines of a data file, as the engine passes over empty ones.
QStringList dataLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList lines;
  for (QString line : QString::fromUtf8(file.readAll()).split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    if (!line.isEmpty()) lines << line;
  }
  return lines;
}

// A slice of a line, counted from 1; empty when the start lies past the line's end.
QString slice(const QString& line, int start, int length) {
  if (start < 1 || start > line.size()) return QString();
  return line.mid(start - 1, length);
}

}  // namespace

class CSProEngineAgreementTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { vortest::gui::ensureEngine(); }

  void sameRecordsAndValues_data() {
    QTest::addColumn<QString>("dictionary");
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("lines");
    QTest::newRow("one record") << fixture("single.dcf") << fixture("single.dat") << 3;
    QTest::newRow("two records") << fixture("households.dcf") << fixture("households.dat") << 7;
    const QString database = vortest::gui::guiGeneratedCensus(200);
    const QString folder = QFileInfo(database).absolutePath();
    QTest::newRow("generated census") << folder + "/census.dcf" << folder + "/census.dat" << -1;
  }
  void sameRecordsAndValues() {
    QFETCH(QString, dictionary);
    QFETCH(QString, data);
    QFETCH(int, lines);
    TCSPro reader;
    reader.readFile(dictionary);
    QVERIFY(reader.getItemsCount() > 0);
    std::shared_ptr<TVorDatasource> source = vor::createDatasource("CSPRO");
    QVERIFY(source->open(dictionary.toStdString()));

    QCOMPARE(source->groupCount(), reader.getRecordsCount());
    for (int i = 0; i < reader.getRecordsCount(); ++i) {
      const auto [name, value] = source->group(i);
      QCOMPARE(QString::fromStdString(name), reader.getRecord(i)->name);
      QCOMPARE(QString::fromStdString(value), reader.getRecord(i)->recordTypeValue);
    }

    const QStringList rows = dataLines(data);
    if (lines >= 0) QCOMPARE(rows.size(), lines);
    QVERIFY(!rows.isEmpty());
    QVERIFY(source->openData(data.toStdString()));
    source->first();
    int compared = 0;
    for (const QString& line : rows) {
      source->next(nullptr);
      QVERIFY(!source->eof());
      const QString recordType = slice(line, reader.recordTypeStart, reader.recordTypeLength);
      if (reader.recordTypeLength > 0) QCOMPARE(source->currentRecordType(), recordType.toInt());
      for (int i = 0; i < reader.getItemsCount(); ++i) {
        const TCSProItem* item = reader.getItem(i);
        const bool common = item->record == reader.commonRecord();
        if (!common && item->record->recordTypeValue != recordType) continue;
        TVorDatasourceField* field = source->fieldByName(item->name.toStdString());
        QVERIFY2(field, qPrintable(item->name));
        QCOMPARE(QString::fromStdString(field->asString()), slice(line, item->start, item->length));
        ++compared;
      }
    }
    source->next(nullptr);
    QVERIFY(source->eof());
    QVERIFY(compared > rows.size());
    source->close();
  }
};

VORX_GUI_TEST_MAIN(CSProEngineAgreementTest)
#include "cspro_engine_agreement_test.moc"
