// The CSV field names a CSV dock edits: the separator entries, the header line read as database
// creation reads it (checked against the CSV plug-in opened on the same file), adding, removing
// and moving names, and the button rules.

#include <QtTest/QtTest>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "csv_field_list.h"
#include "gui_test_main.h"
#include "vorengine/config.h"
#include "vorengine/datasource.h"
#include "vorengine/engine.h"

namespace {

// The engine, started once, loads the CSV plug-in.
class QuietConfig : public TVorConfigImpl {
 public:
  // Switches off the engine's logging and leaves the rest of the configuration as TVorConfigImpl
  // has it.
  bool logs_enable() override { return false; }
};

}  // namespace

// Exercises CsvFieldList without a dock or any widget. The usual pattern is to set known names,
// make one call and compare the whole list, so a change to a neighbouring name shows up too. Rows
// are counted from zero. The engine is needed just for the header test, which compares the names
// with the columns the plug-in finds.
class AdminDatasourcesCsvFieldsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // A configuration that is already present is left alone, so the engine is not initialised
    // twice.
    if (!vor::config()) vor::init(std::make_shared<QuietConfig>());
  }

  void separatorEntries() {
    QCOMPARE(CsvFieldList::separatorText(0), QString(" "));
    QCOMPARE(CsvFieldList::separatorText(1), QString("\t"));
    QCOMPARE(CsvFieldList::separatorText(2), QString(","));
    QCOMPARE(CsvFieldList::separatorText(3), QString(";"));
    QCOMPARE(CsvFieldList::separatorText(4), QString(":"));
    // An index outside 0 to 4 falls back to a space, the text of entry 0.
    QCOMPARE(CsvFieldList::separatorText(5), QString(" "));
    QCOMPARE(CsvFieldList::separatorText(-1), QString(" "));
    for (int i = 0; i < 5; ++i) QCOMPARE(CsvFieldList::separatorIndex(CsvFieldList::separatorText(i)), i);
    // Unknown or null text falls back to 3, the semicolon. The two fallbacks differ, so the round
    // trip above holds for 0 to 4 but not beyond: -1 gives a space, and a space gives 0.
    QCOMPARE(CsvFieldList::separatorIndex("|"), 3);
    QCOMPARE(CsvFieldList::separatorIndex(QString()), 3);
  }

  void headerNamesAreTheColumnsCreationFinds_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("separator");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("space") << QByteArray("a b c\n1 2 3\n") << 0 << QStringList({"a", "b", "c"});
    QTest::newRow("tab") << QByteArray("a\tb c\n1\t2\n") << 1 << QStringList({"a", "b c"});
    QTest::newRow("comma") << QByteArray("a,b\n1,2\n") << 2 << QStringList({"a", "b"});
    // Two separators in a row and one at the end of the line each yield an empty name, so four
    // separators make five names and later columns keep their positions.
    QTest::newRow("semi colon, empty names") << QByteArray("a;b;;c;\n1;2;3;4;5\n") << 3
                                             << QStringList({"a", "b", "", "c", ""});
    QTest::newRow("colon") << QByteArray("a:b\n1:2\n") << 4 << QStringList({"a", "b"});
    // Quotes protect the semicolon in x;y, and a doubled quote inside a quoted name stands for one
    // quote character.
    QTest::newRow("quoted, doubled quote") << QByteArray("\"x;y\";\"say \"\"hi\"\"\";z\n1;2;3\n") << 3
                                           << QStringList({"x;y", "say \"hi\"", "z"});
    QTest::newRow("empty first line skipped") << QByteArray("\nAGE;SEX\n1;2\n") << 3 << QStringList({"AGE", "SEX"});
    // The three mark bytes and the carriage return are dropped, while the spaces around AGE remain
    // part of the name.
    QTest::newRow("byte-order mark, nothing trimmed") << QByteArray("\xEF\xBB\xBF" " AGE ;SEX\r\n1;2\r\n") << 3
                                                      << QStringList({" AGE ", "SEX"});
  }
  void headerNamesAreTheColumnsCreationFinds() {
    QFETCH(QByteArray, content);
    QFETCH(int, separator);
    QFETCH(QStringList, names);
    QTemporaryDir folder;
    const QString path = folder.filePath("data.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    CsvFieldList list;
    // The old name makes sure that a successful load replaces the list and does not append to it.
    list.setNames({"old"});
    QVERIFY(list.loadHeader(path, separator));
    QCOMPARE(list.names(), names);

    // The CSV plug-in, given the dock's settings, knows every non-empty name.
    std::shared_ptr<TVorDatasource> source = vor::createDatasource("CSV");
    QVERIFY(source != nullptr);
    // A raw tab is not allowed inside a JSON string, so for entry 1 the backslash and the letter t
    // are written out and the JSON parser turns them into a tab.
    const QString settings =
        QString("{\"header\":true,\"separator\":\"%1\"}").arg(separator == 1 ? QString("\\t") : CsvFieldList::separatorText(separator));
    // The settings go in before open(), so that the header is read with this separator.
    source->parseMetadata(settings.toStdString());
    QVERIFY(source->open(QFile::encodeName(path).toStdString()));
    for (const QString& name : names) {
      // Empty names are skipped because they can't be looked up; in the row a;b;;c; that leaves a,
      // b and c.
      if (!name.isEmpty()) QVERIFY2(source->fieldByName(name.toStdString()) != nullptr, qPrintable(name));
    }
    source->release();
  }

  void anUnreadableHeaderLeavesTheNames() {
    CsvFieldList list;
    list.setNames({"a"});
    QString error;
    // The error text is optional, as the call without it in the header test shows; when given, it
    // has to name the file.
    QVERIFY(!list.loadHeader("/nonexistent/data.csv", 3, &error));
    QVERIFY(error.contains("/nonexistent/data.csv"));
    QCOMPARE(list.names(), QStringList({"a"}));
  }

  void addTakesTheLowestFreeNumber_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("added");
    QTest::newRow("empty") << QStringList() << "field0";
    // field0 is taken, and Field1 does not block field1 because case counts, so the search ends at
    // 1 and never gets to field2.
    QTest::newRow("gap, other case not taken") << QStringList({"field0", "Field1", "field2"}) << "field1";
    QTest::newRow("full run") << QStringList({"field1", "field0"}) << "field2";
  }
  void addTakesTheLowestFreeNumber() {
    QFETCH(QStringList, before);
    QFETCH(QString, added);
    CsvFieldList list;
    list.setNames(before);
    const int row = list.add();
    // The name is appended, so the returned row equals the number of names there were before.
    QCOMPARE(row, before.size());
    QCOMPARE(list.names().last(), added);
  }

  // Deleting needs at least one name and moving at least two, so the list is taken through 0, 1, 2
  // and back to 0 names.
  void buttonRulesFollowTheList() {
    CsvFieldList list;
    QVERIFY(!list.canDelete());
    list.add();
    QVERIFY(list.canDelete());
    QVERIFY(!list.canMove());
    list.add();
    QVERIFY(list.canMove());
    list.remove({0, 1});
    QVERIFY(!list.canDelete());
    QVERIFY(!list.canMove());
  }

  void removeAlsoDropsEmptyNames() {
    CsvFieldList list;
    list.setNames({"a", "", "b", "c", ""});
    // Rows refer to the list before the empty names are dropped: row 2 is b here, but would be c
    // if the blanks went first.
    list.remove({2});
    QCOMPARE(list.names(), QStringList({"a", "c"}));
    // Rows outside the list are ignored.
    list.remove({7, -1});
    QCOMPARE(list.names(), QStringList({"a", "c"}));
  }

  void movesStopAtTheEnds() {
    CsvFieldList list;
    list.setNames({"a", "b", "c"});
    // Both moves return the row where the name ends up, so a caller can keep it selected. At
    // either end that is the row passed in, and the list stays unchanged.
    QCOMPARE(list.moveDown(0), 1);
    QCOMPARE(list.names(), QStringList({"b", "a", "c"}));
    QCOMPARE(list.moveDown(2), 2);
    QCOMPARE(list.moveUp(0), 0);
    QCOMPARE(list.names(), QStringList({"b", "a", "c"}));
    QCOMPARE(list.moveUp(2), 1);
    QCOMPARE(list.names(), QStringList({"b", "c", "a"}));
  }
};

VORX_GUI_TEST_MAIN(AdminDatasourcesCsvFieldsTest)
#include "admin_datasources_csv_fields_test.moc"
