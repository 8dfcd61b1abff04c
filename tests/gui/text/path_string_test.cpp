// Display shortening of paths, measured in the programs' own sans font.
#include <QFontInfo>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "text/gui_fonts.h"
#include "text/path_string.h"

using namespace vortest::gui;

namespace {

// The width at which `text` just fits with the 10 per cent margin.
int fitting(const QString& text) {
  // Integer division cuts off the fraction, so the added 1 keeps the width from falling short: an
  // advance of 95 gives 1045 / 10 = 104, and 105 lies above the exact 104.5.
  return QFontMetrics(GuiFonts::sans(10)).horizontalAdvance(text) * 11 / 10 + 1;
}

}  // namespace

// Covers the shortening of paths and the mapping of family names with data-driven slots: each
// _data function fills the table from which Qt runs the slot of the same name, once per row.
// Widths are not written as pixels but measured from the text that should just fit, so the rows do
// not depend on the exact size of the glyphs.
class PathStringTest : public QObject {
  Q_OBJECT

 private slots:
  void shortening_data() {
    QTest::addColumn<QString>("path");
    // The text whose measured width is offered to the path; an empty one stands for a width of 0.
    QTest::addColumn<QString>("fitsAs");
    QTest::addColumn<QString>("expected");
    const QString windows = "C:\\data\\projects\\census\\program.spc";
    const QString posix = "/data/projects/census/program.spc";
    QTest::newRow("fits whole") << windows << windows << windows;
    QTest::newRow("one folder out") << windows << QString("C:\\data\\projects\\...\\program.spc") << QString("C:\\data\\projects\\...\\program.spc");
    QTest::newRow("two folders out") << windows << QString("C:\\data\\...\\program.spc") << QString("C:\\data\\...\\program.spc");
    // Even with no room at all the file name stays whole behind the dots.
    QTest::newRow("never fits") << windows << QString() << QString("...\\program.spc");
    QTest::newRow("slashes") << posix << QString("/data/.../program.spc") << QString("/data/.../program.spc");
    // The separator kept before the file name is the path's own last one, here a slash although a
    // backslash comes earlier.
    QTest::newRow("mixed keeps each separator") << QString("D:/work\\sub/x.spc") << QString() << QString(".../x.spc");
    // Without a folder to drop, the name comes back unchanged, however narrow the width.
    QTest::newRow("no separator") << QString("program_with_a_very_long_name.spc") << QString() << QString("program_with_a_very_long_name.spc");
  }
  void shortening() {
    QFETCH(QString, path);
    QFETCH(QString, fitsAs);
    QFETCH(QString, expected);
    const int width = fitsAs.isEmpty() ? 0 : fitting(fitsAs);
    QCOMPARE(vorxtext::getBetterPathString(path, width, 10), expected);
  }

  void fontsMapOntoDejaVu_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::newRow("Arial") << QString("Arial") << QString("DejaVu Sans");
    QTest::newRow("Tahoma") << QString("Tahoma") << QString("DejaVu Sans");
    QTest::newRow("Helvetica") << QString("Helvetica") << QString("DejaVu Sans");
    QTest::newRow("Courier New") << QString("Courier New") << QString("DejaVu Sans Mono");
    QTest::newRow("Times") << QString("Times") << QString("DejaVu Serif");
    // The leading blank and the lower case must not hinder the match.
    QTest::newRow("Times New Roman") << QString(" times new roman") << QString("DejaVu Serif");
    // A family outside the mapping passes through as it is.
    QTest::newRow("other") << QString("Liberation Serif") << QString("Liberation Serif");
  }
  void fontsMapOntoDejaVu() {
    QFETCH(QString, name);
    QFETCH(QString, family);
    QCOMPARE(GuiFonts::family(name), family);
  }

  // fitting() measures with this font, so a substituted face would shift the widths that
  // shortening() offers.
  void theSansFontIsInstalled() { QCOMPARE(QFontInfo(GuiFonts::sans(10)).family(), QString("DejaVu Sans")); }
};

VORX_GUI_TEST_MAIN(PathStringTest)
#include "path_string_test.moc"
