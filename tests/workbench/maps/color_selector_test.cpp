// The palette combo: its items and icons, the palettes, colour parsing and extension.
#include <QtTest/QtTest>

#include "color_selector.h"
#include "gui_test_main.h"
#include "maps_resources.h"

// Checks the palette combo against fixed colours, and the two static helpers that read colours
// from text and lengthen a palette. The item position ties everything together: item i, palette i
// and the image Palette_i must show the same ten colours. The images come from the maps resources,
// which therefore have to be registered before the first test.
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
      // The items carry no data of their own, so a chosen palette has to be looked up by its
      // index.
      QVERIFY(!selector.itemData(i).isValid());
    }
    QCOMPARE(selector.currentIndex(), 0);
    QCOMPARE(selector.iconSize(), QSize(150, 20));
    QCOMPARE(selector.palettes().size(), 6);
    for (const QList<QColor>& palette : selector.palettes()) {
      QCOMPARE(palette.size(), 10);
      for (const QColor& colour : palette) QCOMPARE(colour.alpha(), 255);
    }
    // The palettes as published: one row per colour index, one column per palette P0 to P5.
    const int table[10][6][3] = {
        {{0, 66, 157}, {163, 0, 38}, {255, 255, 229}, {255, 247, 251}, {255, 255, 229}, {65, 1, 81}},
        {{66, 108, 176}, {216, 54, 43}, {255, 247, 193}, {237, 232, 242}, {246, 249, 189}, {71, 35, 114}},
        {{106, 151, 194}, {244, 123, 75}, {252, 230, 156}, {213, 213, 232}, {224, 242, 169}, {64, 66, 132}},
        {{149, 196, 210}, {252, 188, 111}, {252, 204, 100}, {179, 195, 221}, {189, 226, 149}, {54, 93, 140}},
        {{216, 236, 221}, {252, 235, 161}, {252, 168, 58}, {139, 179, 211}, {144, 206, 130}, {44, 119, 142}},
        {{255, 255, 202}, {233, 244, 161}, {244, 132, 34}, {87, 158, 198}, {95, 183, 107}, {35, 142, 139}},
        {{252, 166, 159}, {183, 221, 117}, {224, 99, 15}, {39, 134, 186}, {54, 155, 81}, {56, 170, 119}},
        {{236, 106, 118}, {116, 193, 100}, {191, 69, 3}, {4, 106, 165}, {27, 124, 63}, {126, 209, 81}},
        {{200, 50, 85}, {34, 155, 80}, {145, 49, 4}, {3, 85, 132}, {0, 99, 51}, {191, 221, 42}},
        {{147, 0, 58}, {0, 102, 52}, {102, 36, 6}, {2, 55, 86}, {0, 68, 40}, {252, 227, 37}},
    };
    for (int index = 0; index < 10; ++index)
      for (int palette = 0; palette < 6; ++palette) {
        // The table runs by colour and then palette, while palettes() runs by palette and then
        // colour, so the two indexes change places.
        const int* rgb = table[index][palette];
        QCOMPARE(selector.palettes()[palette][index], QColor(rgb[0], rgb[1], rgb[2]));
      }
  }

  // Each icon shows its palette's ten colours as equal bands, the first at the left.
  void iconBands() {
    ColorSelector selector;
    for (int i = 0; i < 6; ++i) {
      const QImage image(":/icons/res/icons/Palette_" + QString::number(i) + ".png");
      // The sample positions below are computed from this width, so an image of another size has
      // to fail here first.
      QCOMPARE(image.size(), QSize(438, 39));
      for (int band = 0; band < 10; ++band) {
        // The middle of a band, in whole pixels: band 0 is read at 438 / 20 = 21 and band 9 at 19
        // * 438 / 20 = 416. Row 19 is the middle of the 39 rows.
        const int x = (2 * band + 1) * 438 / 20;
        QCOMPARE(QColor(image.pixel(x, 19)), selector.palettes()[i][band]);
        // The left edge of the band in the top row. Band 1 starts at 43.8, cut to 43, and that
        // pixel must already have the new colour.
        QCOMPARE(QColor(image.pixel(band * 438 / 10, 0)), selector.palettes()[i][band]);
      }
    }
  }

  void parseColors_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("three parts") << "12,34,56" << QColor(12, 34, 56);
    // Any count other than three parts is not repaired or cut short; the whole text gives one
    // fixed fallback colour.
    QTest::newRow("two parts") << "12,34" << QColor::fromHsv(128, 128, 128);
    QTest::newRow("four parts") << "1,2,3,4" << QColor::fromHsv(128, 128, 128);
    // With three parts present, one that cannot be read counts as 0 and the other two are kept.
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
    // The alphas are listed per copy of the palette, the first being the palette itself, so zero
    // rounds still return ten colours.
    QTest::newRow("none") << 0 << QList<int>{255};
    QTest::newRow("two") << 2 << QList<int>{255, 225, 195};
    // Each round takes 30 off: the eighth copy has 255 - 240 = 15, the ninth would have -15 and is
    // held at 0, as is the tenth.
    QTest::newRow("ten") << 10 << QList<int>{255, 225, 195, 165, 135, 105, 75, 45, 15, 0, 0};
    // A negative count returns an empty list, without even the original colours, so the loop in
    // the test does not run.
    QTest::newRow("negative") << -1 << QList<int>{};
  }

  void extendColors() {
    QFETCH(int, rounds);
    QFETCH(QList<int>, alphas);
    ColorSelector selector;
    QList<QColor> palette = selector.palettes()[1];
    // One colour starts at alpha 100 to tell two rules apart: the first ten keep their own alpha,
    // while the copies get theirs from the round alone. Colour 13 therefore has 225, not 100 - 30
    // = 70.
    palette[3].setAlpha(100);
    const QList<QColor> extended = ColorSelector::extendColors(rounds, palette);
    QCOMPARE(extended.size(), 10 * alphas.size());
    for (int i = 0; i < extended.size(); ++i) {
      // rgb() ignores the alpha, so this line checks only that the colours repeat in palette
      // order.
      QCOMPARE(extended[i].rgb(), palette[i % 10].rgb());
      const int copy = i / 10;
      QCOMPARE(extended[i].alpha(), copy == 0 ? palette[i % 10].alpha() : alphas[copy]);
    }
  }
};

VORX_GUI_TEST_MAIN(ColorSelectorTest)
#include "color_selector_test.moc"
