// The classification panel: range texts and swatches of its classes, the palette extension from
// ten classes on, the no-data colour and the refusal of ranges that give no class.
#include <QPushButton>
#include <QTableWidget>
#include <QtTest/QtTest>

#include "classification.h"
#include "classification_model.h"
#include "color_selector.h"
#include "gui_test_main.h"

using namespace vortest::gui;

namespace {

// Reads the range texts from column 1. A cell without an item gives "?", so a gap in the table
// shows up as a failed comparison rather than a null dereference.
QStringList textsOf(const QTableWidget* table) {
  QStringList texts;
  for (int row = 0; row < table->rowCount(); ++row) texts << (table->item(row, 1) ? table->item(row, 1)->text() : "?");
  return texts;
}

// Needs an item in column 0 of the row. The colour comes with its alpha, which the fading test
// relies on.
QColor swatch(const QTableWidget* table, int row) { return table->item(row, 0)->background().color(); }

// Compared character for character with the text of the message box, so it has to follow the
// panel's wording exactly.
const QString kNotImplemented = "The classification algorithm is not yet implement";

}  // namespace

// Most tests set the class count, palette or method first, call classifyValues and then read the
// table and the model. Dialogs are answered by the shared prompter, which also records what was
// asked.
class ClassificationPanelTest : public QObject {
  Q_OBJECT

 private slots:
  // The prompter outlives a single test, so its recorded prompts and queued answers are cleared
  // before each one.
  void init() { prompter().reset(); }
  // An answer left over means that a dialog the test expected did not open.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  void rangeTexts_data() {
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("classes");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("0 to 10") << 0.0 << 10.0 << 5 << 2
                             << QStringList{"  0.00 - 2.00", "  2.00 - 4.00", "  4.00 - 6.00", "  6.00 - 8.00",
                                            "  8.00 - 10.00"};
    // -1: the form without decimals, for integer codes.
    QTest::newRow("codes 1 to 7") << 1.0 << 7.0 << 5 << -1
                                  << QStringList{"  1.00 - 2.20", "  2.20 - 3.40", "  3.40 - 4.60", "  4.60 - 5.80",
                                                 "  5.80 - 7.00"};
    // The step is 1.5, so the bounds -3, -1.5, 0, 1.5 and 3 round to -3, -2, 0, 2 and 3. The
    // classes therefore differ in width once rounded.
    QTest::newRow("halves away from zero") << -3.0 << 3.0 << 4 << 0
                                           << QStringList{"  -3 - -2", "  -2 - 0", "  0 - 2", "  2 - 3"};
    // The step is 0.25: 0.75 rounds to 0.8 and 1.25 to 1.3, while 1.0 stays.
    QTest::newRow("one decimal") << 0.5 << 1.25 << 3 << 1 << QStringList{"  0.5 - 0.8", "  0.8 - 1.0", "  1.0 - 1.3"};
    QTest::newRow("thirds") << 0.0 << 1.0 << 3 << 2 << QStringList{"  0.00 - 0.33", "  0.33 - 0.67", "  0.67 - 1.00"};
  }
  void rangeTexts() {
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(int, classes);
    QFETCH(int, decimals);
    QFETCH(QStringList, texts);
    Classification panel;
    panel.setClassCount(classes);
    // A negative count selects the overload with two arguments, whose texts still show two
    // decimals.
    if (decimals < 0)
      panel.classifyValues(minimum, maximum);
    else
      panel.classifyValues(minimum, maximum, decimals);
    QCOMPARE(textsOf(panel.rangesTable()), texts);
    QVERIFY(panel.model() != nullptr);
    QCOMPARE(panel.model()->ranges()->ranges().size(), classes);
    // No palette index was set, so the panel is expected to use the first palette.
    const QList<QColor> palette = ColorSelector().palettes()[0];
    for (int row = 0; row < classes; ++row) {
      QCOMPARE(swatch(panel.rangesTable(), row), palette[row]);
      QVERIFY(panel.rangesTable()->item(row, 0)->text().isEmpty());
      QVERIFY(panel.rangesTable()->item(row, 1)->flags() & Qt::ItemIsEditable);
    }
    QVERIFY(prompter().prompts().isEmpty());
  }

  // Row n takes palette colour n % 10 with alpha 255 - 30 * (n / 10), held at 0. Row 25 is colour
  // 5 at 255 - 60 = 195, row 89 has 255 - 240 = 15, and row 90 would fall to -15 and so gets 0.
  void swatchesFadeFromTheTenthClass() {
    Classification panel;
    panel.setPaletteIndex(3);
    panel.setClassCount(95);
    panel.classifyValues(0, 95, 0);
    const QTableWidget* table = panel.rangesTable();
    QCOMPARE(table->rowCount(), 95);
    const QList<QColor> palette = ColorSelector().palettes()[3];
    const struct {
      int row;
      int alpha;
    } rows[] = {{0, 255}, {9, 255}, {10, 225}, {11, 225}, {25, 195}, {80, 15}, {89, 15}, {90, 0}, {94, 0}};
    for (const auto& expected : rows) {
      const QColor colour = swatch(table, expected.row);
      // rgb() leaves the alpha out, so a faded copy still equals its palette colour here and the
      // alpha is checked on its own.
      QCOMPARE(colour.rgb(), palette[expected.row % 10].rgb());
      QCOMPARE(colour.alpha(), expected.alpha);
    }
  }

  void aPaletteOutsideTheSixClassifiesWithTheFirst() {
    Classification panel;
    // Valid indexes run from 0 to 5. The check reads row 1, whose colour must be the second one of
    // palette 0.
    panel.setPaletteIndex(9);
    panel.setClassCount(2);
    panel.classifyValues(0, 4);
    QCOMPARE(swatch(panel.rangesTable(), 1), ColorSelector().palettes()[0][1]);
  }

  void rangesWithoutClassAreRefused_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("classes");
    QTest::addColumn<double>("maximum");
    QTest::newRow("quantiles") << 1 << 5 << 10.0;
    QTest::newRow("unique values") << 2 << 5 << 10.0;
    QTest::newRow("no class") << 0 << 0 << 10.0;
    // The test passes 1 as the minimum, so this row asks for classes between 1 and 1.
    QTest::newRow("maximum equals minimum") << 0 << 5 << 1.0;
  }
  void rangesWithoutClassAreRefused() {
    QFETCH(int, method);
    QFETCH(int, classes);
    QFETCH(double, maximum);
    Classification panel;
    panel.setClassCount(3);
    // A first successful call fills three rows, which gives the refused call something it could
    // wrongly overwrite.
    panel.classifyValues(1, 4);
    const QStringList before = textsOf(panel.rangesTable());
    panel.setMethodIndex(method);
    panel.setClassCount(classes);
    // The answer has to be queued before the call, because the message box asks for it while
    // classifyValues is still running.
    prompter().answer(QMessageBox::Ok);
    panel.classifyValues(1, maximum);
    QCOMPARE(prompter().prompts().size(), 1);
    QCOMPARE(prompter().prompts()[0].title, QString("Error"));
    QCOMPARE(prompter().prompts()[0].text, kNotImplemented);
    // The table keeps the earlier classes while the panel's model holds none.
    QCOMPARE(textsOf(panel.rangesTable()), before);
    QVERIFY(panel.model()->ranges()->ranges().isEmpty());
  }

  void noDataColour_data() {
    QTest::addColumn<QColor>("chosen");
    QTest::addColumn<QString>("styleSheet");
    QTest::newRow("white") << QColor(255, 255, 255) << QString();
    QTest::newRow("red") << QColor(200, 30, 40)
                         << "QPushButton{background-color : rgb(200,30,40);}QPushButton::pressed{background-color : "
                            "lightblue;}";
    // The alpha of 40 is dropped: the panel keeps the colour as opaque 1, 2, 3, and the style
    // sheet names only those three parts.
    QTest::newRow("transparent") << QColor(1, 2, 3, 40)
                                 << "QPushButton{background-color : rgb(1,2,3);}QPushButton::pressed{background-color "
                                    ": lightblue;}";
  }
  void noDataColour() {
    QFETCH(QColor, chosen);
    QFETCH(QString, styleSheet);
    Classification panel;
    QCOMPARE(panel.noDataColor(), QColor(255, 255, 255));
    // Found by its object name, so renaming the button in the form breaks this test.
    auto* button = panel.findChild<QPushButton*>("btnNoData");
    QVERIFY(button != nullptr);
    prompter().answer(chosen);
    // The button acts on being pressed.
    emit button->pressed();
    QCOMPARE(prompter().prompts().value(0).kind, QString("color"));
    QCOMPARE(panel.noDataColor(), QColor(chosen.red(), chosen.green(), chosen.blue(), 255));
    QCOMPARE(button->styleSheet(), styleSheet);
    // A cancelled dialog keeps the colour.
    prompter().answer(QVariant());
    emit button->pressed();
    QCOMPARE(panel.noDataColor(), QColor(chosen.red(), chosen.green(), chosen.blue(), 255));
  }

  // Pressing the button only emits the signal. The model stays null because computing needs a
  // minimum and maximum, which the receiver has to supply through classifyValues.
  void classifyButtonOnlyAsks() {
    Classification panel;
    QSignalSpy asked(&panel, &Classification::classify);
    emit panel.findChild<QPushButton*>("btnClassify")->pressed();
    QCOMPARE(asked.count(), 1);
    QVERIFY(panel.model() == nullptr);
  }

  void aModelKeepsItsExtendedColours() {
    ClassificationModel model(12, 0);
    model.setColors(ColorSelector().palettes()[0]);
    QVERIFY(model.computeClasses(0, 12));
    // Twelve classes need more than the ten palette colours, so one faded copy is added, giving
    // 20.
    QCOMPARE(model.colors().size(), 20);
    QCOMPARE(model.table()->rowCount(), 12);
    QVERIFY(model.computeClasses(0, 24));
    // The second call extends the 20 colours kept from the first, not the original ten, so they
    // double to 40 although 12 classes would fit in 20.
    QCOMPARE(model.colors().size(), 40);
    // The second extension starts from the first: its copy of the palette's own colours is faded too.
    QCOMPARE(model.colors()[0].alpha(), 255);
    QCOMPARE(model.colors()[10].alpha(), 225);
    QCOMPARE(model.colors()[20].alpha(), 225);
  }
};

VORX_GUI_TEST_MAIN(ClassificationPanelTest)
#include "classification_panel_test.moc"
