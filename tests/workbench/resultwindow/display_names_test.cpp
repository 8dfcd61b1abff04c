// The names under which a run's results are listed, the tree they form and the key-order text.
#include <QtTest/QtTest>

#include <string>
#include <vector>

#include "display_names.h"
#include "gui_test_main.h"
#include "process_table.h"

using Names = std::vector<std::string>;
using Order = std::vector<std::int32_t>;
// Lets QVariant carry these vectors, which addColumn and QFETCH need; it must stand before their
// first use.
Q_DECLARE_METATYPE(Names)
Q_DECLARE_METATYPE(Order)

class DisplayNamesTest : public QObject {
  Q_OBJECT

 private slots:
  // A name that occurs more than once is numbered in order of occurrence; a single one stays as it
  // is. Tree lines follow the order of the results, with a space before a child and the stem's
  // line written when it is first met.
  void namesAndTreeLines_data() {
    QTest::addColumn<Names>("names");
    QTest::addColumn<Names>("display");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("repeated first") << Names{"A", "A", "B"} << Names{"A_1", "A_2", "B"}
                                    << QStringList{"A", " A_1", " A_2", "B"};
    // A_2 stays in its place after B, and the stem A is not listed again.
    QTest::newRow("child after a later stem")
        << Names{"A", "B", "A"} << Names{"A_1", "B", "A_2"} << QStringList{"A", " A_1", "B", " A_2"};
    QTest::newRow("three of a name") << Names{"A", "B", "A", "A"} << Names{"A_1", "B", "A_2", "A_3"}
                                     << QStringList{"A", " A_1", "B", " A_2", " A_3"};
    // The text before the underscore is taken as a stem even when nothing was numbered.
    QTest::newRow("own underscore") << Names{"T_1"} << Names{"T_1"} << QStringList{"T", " T_1"};
    // The result T already has a line, which then serves as the stem of T_x.
    QTest::newRow("stem met as a result")
        << Names{"T", "T_x"} << Names{"T", "T_x"} << QStringList{"T", " T_x"};
    QTest::newRow("bytes, not letters") << Names{"a", "A"} << Names{"a", "A"} << QStringList{"a", "A"};
    QTest::newRow("empty run") << Names{} << Names{} << QStringList{};
  }
  void namesAndTreeLines() {
    QFETCH(Names, names);
    QFETCH(Names, display);
    QFETCH(QStringList, lines);
    QCOMPARE(displayNames(names), display);
    // The tree is made from the display names, not from the raw ones.
    QCOMPARE(resultTreeLines(displayNames(names)), lines);
  }

  void keyOrderText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Order>("order");
    QTest::newRow("swapped") << "2103" << Order{2, 1, 0, 3};
    // Positions without a digit become 0.
    QTest::newRow("short") << "21" << Order{2, 1, 0, 0};
    // A character that is no digit counts as 0 and still takes its position.
    QTest::newRow("non-digit") << "2x13" << Order{2, 0, 1, 3};
    // Digits after the fourth are ignored.
    QTest::newRow("longer") << "321045" << Order{3, 2, 1, 0};
    // Comes last to leave the process-wide order at its start value.
    QTest::newRow("back to start") << "0123" << Order{0, 1, 2, 3};
  }
  void keyOrderText() {
    QFETCH(QString, text);
    QFETCH(Order, order);
    ProcessTable::setKeyOrder(text.toStdString());
    QCOMPARE(ProcessTable::keyOrder(), order);
  }
};

VORX_GUI_TEST_MAIN(DisplayNamesTest)
#include "display_names_test.moc"
