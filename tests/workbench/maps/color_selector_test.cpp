// The palette combo: its items and icons, the palettes, colour parsing and extension.
#include <QtTest/QtTest>

#include "color_selector.h"
#include "gui_test_main.h"
#include "maps_resources.h"

class ColorSelectorTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { workbench_maps::initResources(); }

  void itemsAndPalettes() {
    ColorSelector selector;
    QCOMPARE(selector.count(), 6);
    for (int i = 0; i < 6; ++i) {
      QCOMPARE(selector.itemText(i), "P" + QString::number(i));
      QVERIFY(!selector.itemIcon(i).isNull());
      QVERIFY(!selector.itemData(i).isValid());
    }
    QCOMPARE(selector.currentIndex(), 0);
    QCOMPARE(selector.iconSize(), QSize(150, 20));
    QCOMPARE(selector.palettes().size(), 6);
    for (const QList<QColor>& palette : selector.palettes()) {
      QCOMPARE(palette.size(), 10);
      for (const QColor& colour : palette) QCOMPARE(colour.alpha(), 255);
    }
    const struct {
      int palette;
      int index;
      QColor colour;
    } spots[] = {{0, 0, QColor(0, 66, 157)},   {0, 9, QColor(147, 0, 58)}, {1, 4, QColor(252, 235, 161)},
                 {2, 9, QColor(102, 36, 6)},   {3, 0, QColor(255, 247, 251)}, {4, 8, QColor(0, 99, 51)},
                 {5, 9, QColor(252, 227, 37)}, {5, 0, QColor(65, 1, 81)}};
    for (const auto& spot : spots) QCOMPARE(selector.palettes()[spot.palette][spot.index], spot.colour);
  }

  // Each icon shows its palette's ten colours as equal bands, the first at the left.
  void iconBands() {
    ColorSelector selector;
    for (int i = 0; i < 6; ++i) {
      const QImage image(":/icons/res/icons/Palette_" + QString::number(i) + ".png");
      QCOMPARE(image.size(), QSize(438, 39));
      for (int band = 0; band < 10; ++band) {
        const int x = (2 * band + 1) * 438 / 20;
        QCOMPARE(QColor(image.pixel(x, 19)), selector.palettes()[i][band]);
        QCOMPARE(QColor(image.pixel(band * 438 / 10, 0)), selector.palettes()[i][band]);
      }
    }
  }

  void parseColors_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("three parts") << "12,34,56" << QColor(12, 34, 56);
    QTest::newRow("two parts") << "12,34" << QColor::fromHsv(128, 128, 128);
    QTest::newRow("four parts") << "1,2,3,4" << QColor::fromHsv(128, 128, 128);
    QTest::newRow("not a number") << "12,x,34" << QColor(12, 0, 34);
    QTest::newRow("empty part") << "12,,34" << QColor(12, 0, 34);
  }

  void parseColors() {
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    const QList<QColor> colours = ColorSelector::parseColors({text});
    QCOMPARE(colours.size(), 1);
    QCOMPARE(colours[0], colour);
    QCOMPARE(colours[0].alpha(), 255);
  }

  void extendColors_data() {
    QTest::addColumn<int>("rounds");
    QTest::addColumn<QList<int>>("alphas");
    QTest::newRow("none") << 0 << QList<int>{255};
    QTest::newRow("two") << 2 << QList<int>{255, 225, 195};
    QTest::newRow("ten") << 10 << QList<int>{255, 225, 195, 165, 135, 105, 75, 45, 15, 0, 0};
    QTest::newRow("negative") << -1 << QList<int>{};
  }

  void extendColors() {
    QFETCH(int, rounds);
    QFETCH(QList<int>, alphas);
    ColorSelector selector;
    QList<QColor> palette = selector.palettes()[1];
    palette[3].setAlpha(100);
    const QList<QColor> extended = ColorSelector::extendColors(rounds, palette);
    QCOMPARE(extended.size(), 10 * alphas.size());
    for (int i = 0; i < extended.size(); ++i) {
      QCOMPARE(extended[i].rgb(), palette[i % 10].rgb());
      const int copy = i / 10;
      QCOMPARE(extended[i].alpha(), copy == 0 ? palette[i % 10].alpha() : alphas[copy]);
    }
  }
};

VORX_GUI_TEST_MAIN(ColorSelectorTest)
#include "color_selector_test.moc"
