// The indented-text tree model and the closable dock.

#include <QAbstractItemModelTester>
#include <QCloseEvent>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include "closable_qdocked_widget.h"
#include "gui_test_main.h"
#include "tree_model.h"

namespace {

// The texts of the tree, one line per row, two spaces of indentation per level.
void dump(const QAbstractItemModel& model, const QModelIndex& parent, int depth, QStringList& lines) {
  // Each row is written before its children, so the list reads from top to bottom like an expanded
  // tree. Only column 0 is followed, and further columns do not appear in the dump.
  for (int row = 0; row < model.rowCount(parent); ++row) {
    const QModelIndex index = model.index(row, 0, parent);
    lines << QString(2 * depth, ' ') + index.data().toString();
    dump(model, index, depth + 1, lines);
  }
}

QStringList tree(const QAbstractItemModel& model) {
  QStringList lines;
  dump(model, QModelIndex(), 0, lines);
  return lines;
}

}  // namespace

// The model tests build a TreeModel from lines of text and compare its shape through dump(), which
// writes two spaces per level whatever the input used. The dock tests show a real widget, because
// its title and its closing depend on events that a window receives.
class ProgramTreeModelTest : public QObject {
  Q_OBJECT

 private slots:
  void passesTheModelTester() {
    TreeModel model({"A", "  B", "    C\tc2", "  D", "E"}, "Results");
    // The tester walks the model when it is constructed and reports broken indexes or parents as
    // failures of this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("Results"));
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(model.mimeTypes(), QStringList{"application/vnd.text.list"});
    QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsDragEnabled);
    QVERIFY(model.flags(model.index(0, 0, model.index(0, 0))) & Qt::ItemIsDragEnabled);
    // No value is offered for editing; the texts are for display.
    QVERIFY(!model.data(model.index(0, 0), Qt::EditRole).isValid());
  }

  void indentationBuildsTheTree_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("expected");
    // Input levels here are one space apart, so the expected lines describe depth and not the
    // original indentation.
    QTest::newRow("depths 0, 1, 2, 1") << QStringList{"A", " B", "  C", " D"} << QStringList{"A", "  B", "    C", "  D"};
    QTest::newRow("first line indented") << QStringList{"  A", "B"} << QStringList{"A", "B"};
    // Indentation 2 falls between B at 1 and C at 3. D closes C and B and becomes a sibling of B
    // under A.
    QTest::newRow("back between two levels") << QStringList{"A", " B", "   C", "  D"}
                                             << QStringList{"A", "  B", "    C", "  D"};
    QTest::newRow("blank lines skipped") << QStringList{"A", "", "   ", " B"} << QStringList{"A", "  B"};
    QTest::newRow("back to the root") << QStringList{"A", "  B", "    C", "D"} << QStringList{"A", "  B", "    C", "D"};
    // Tabs separate columns and do not indent, so a line that starts with a tab stays at the root
    // with B as its first text.
    QTest::newRow("tab-separated columns") << QStringList{"A\tfirst\t\tsecond", "\tB"} << QStringList{"A", "B"};
  }
  void indentationBuildsTheTree() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    TreeModel model(lines, "Results");
    QCOMPARE(tree(model), expected);
  }

  void columnsBeyondTheHeaderStayOnTheirRow() {
    TreeModel model({"A\tfirst\t\tsecond", " B"}, "Results");
    const QModelIndex a = model.index(0, 0);
    QCOMPARE(model.rowCount(), 1);
    // Empty columns are dropped: "A", "first" and "second" remain, which makes 3, while the header
    // keeps the root at one column. That is why index(0, 1) at the root is invalid.
    QCOMPARE(model.columnCount(a), 3);
    QCOMPARE(model.index(0, 0, a).data().toString(), QString("B"));
    QVERIFY(!model.index(0, 1).isValid());
  }

  void dockShortensItsTitleToItsWidth() {
    ClosableQDockedWidget dock;
    const QString path = "/home/user/projects/census/dictionaries/population_and_housing_2026.dicx";
    dock.setFullTitle(path);
    QSignalSpy resized(&dock, &ClosableQDockedWidget::resizeEventCall);
    // Resizing a hidden widget delays its resize event until it is shown, so the spy is attached
    // first and the test waits for the window.
    dock.resize(120, 80);
    dock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dock));
    QVERIFY(!resized.isEmpty());
    QCOMPARE(resized.last().at(0).toInt(), 120);
    QVERIFY(dock.windowTitle() != path);
    QVERIFY(dock.windowTitle().contains("..."));
    QVERIFY(dock.windowTitle().endsWith("population_and_housing_2026.dicx"));
    // The tool tip carries the full path only while the title is shortened; at 3000 pixels the
    // path fits and the tip is empty.
    QCOMPARE(dock.toolTip(), path);

    dock.resize(3000, 80);
    QTRY_COMPARE(dock.windowTitle(), path);
    QCOMPARE(dock.toolTip(), QString());
  }

  void dockReportsItsCloseAndClosesUnlessIgnored() {
    ClosableQDockedWidget dock;
    dock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dock));
    QSignalSpy closing(&dock, &ClosableQDockedWidget::closeEventCall);
    bool ignore = true;
    // The slot runs inside the close event, so ignoring the event here takes effect before close()
    // returns its result.
    connect(&dock, &ClosableQDockedWidget::closeEventCall, this, [&ignore](QCloseEvent* event) {
      if (ignore) event->ignore();
    });
    QVERIFY(!dock.close());
    QVERIFY(dock.isVisible());
    ignore = false;
    QVERIFY(dock.close());
    QVERIFY(!dock.isVisible());
    // Both attempts are reported, the refused one as well as the successful one.
    QCOMPARE(closing.count(), 2);
  }
};

VORX_GUI_TEST_MAIN(ProgramTreeModelTest)
#include "program_tree_model_test.moc"
