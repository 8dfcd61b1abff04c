// Cutting CSV lines into words and shortening paths for display.
#include <QFontMetrics>
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "model/util_strings.h"
#include "text/gui_fonts.h"

namespace {

// The narrowest width at which `text` fits in "Arial" 10 with the 10 per cent margin.
int fitting(const QString& text) {
  // The integer division drops the fraction, so the 1 added puts the result just above the text's
  // width with its margin: an advance of 95 gives 1045 / 10 = 104, then 105. The font has to be
  // the one the shortening measures with, or the widths handed to it mean nothing.
  return QFontMetrics(GuiFonts::font("Arial", 10)).horizontalAdvance(text) * 11 / 10 + 1;
}

}  // namespace

class UtilStringsTest : public QObject {
  Q_OBJECT

 private slots:
  // Words and positions of successive calls from position 0 until the position is -1.
  void wordSeparator_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("quote");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QList<int>>("positions");
    QTest::newRow("three words") << QString("a,b,c") << QString(",") << QString() << QStringList{"a", "b", "c"}
                                 << QList<int>{2, 4, -1};
    // Position 4 is the length of the line, not yet the end mark: one more call from there has to
    // give the empty word and only then -1.
    QTest::newRow("trailing separator gives an empty last word")
        << QString("a,b,") << QString(",") << QString() << QStringList{"a", "b", ""} << QList<int>{2, 4, -1};
    QTest::newRow("empty fields") << QString(",,x") << QString(",") << QString() << QStringList{"", "", "x"}
                                  << QList<int>{1, 2, -1};
    QTest::newRow("two-character separator never matches")
        << QString("a;;b;;c") << QString(";;") << QString() << QStringList{"a;;b;;c"} << QList<int>{-1};
    // The separators stand at indexes 5 and 7, so the next words start at 6 and 8. The last word
    // is a pair of quotes around nothing and comes back empty.
    QTest::newRow("quoted words lose their quotes")
        << QString("\"a b\";c;\"\"") << QString(";") << QString("\"") << QStringList{"a b", "c", ""}
        << QList<int>{6, 8, -1};
    // Quotes count only at the start of a word, so those inside the first word are kept. The
    // second word opens a quote that is never closed, and the expected result is an empty word.
    QTest::newRow("a word not starting with the quote stays")
        << QString("x\"y\";\"z") << QString(";") << QString("\"") << QStringList{"x\"y\"", ""} << QList<int>{5, -1};
    QTest::newRow("empty line") << QString() << QString(",") << QString() << QStringList{""} << QList<int>{-1};
  }
  void wordSeparator() {
    QFETCH(QString, line);
    QFETCH(QString, separator);
    QFETCH(QString, quote);
    QFETCH(QStringList, words);
    QFETCH(QList<int>, positions);
    QStringList gotWords;
    QList<int> gotPositions;
    int position = 0;
    // The size test lets through one word more than expected, so a position that never reaches -1
    // ends in a failed comparison and not in an endless loop. With three expected words the loop
    // runs at most four times.
    while (position != -1 && gotWords.size() <= words.size()) {
      gotWords << UtilStrings::GetWordSeparator(line, position, separator, quote);
      // The call moves `position` to the start of the next word, so it is recorded after the call.
      gotPositions << position;
    }
    QCOMPARE(gotWords, words);
    QCOMPARE(gotPositions, positions);
  }

  void betterPathString_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fitsAs");
    QTest::addColumn<QString>("expected");
    const QString path = "/data/projects/census/2026/program.spc";
    QTest::newRow("fits whole") << path << path << path;
    QTest::newRow("one folder out") << path << QString("/data/projects/census/.../program.spc")
                                    << QString("/data/projects/census/.../program.spc");
    QTest::newRow("leading folders kept") << path << QString("/data/.../program.spc")
                                          << QString("/data/.../program.spc");
    // An empty `fitsAs` becomes a width of 1 in the test body. Even then the file name is kept
    // whole behind the dots, so the result can be wider than the space asked for.
    QTest::newRow("too narrow for anything") << path << QString() << QString(".../program.spc");
    // The width is measured on the text with forward slashes, the form in which the path is
    // returned.
    QTest::newRow("windows path comes back native")
        << QString("C:\\data\\census\\program.spc") << QString("C:/data/.../program.spc")
        << QString("C:/data/.../program.spc");
    QTest::newRow("no separator stays whole") << QString("program.spc") << QString() << QString("program.spc");
  }
  void betterPathString() {
    QFETCH(QString, path);
    QFETCH(QString, fitsAs);
    QFETCH(QString, expected);
    const int width = fitsAs.isEmpty() ? 1 : fitting(fitsAs);
    QCOMPARE(UtilStrings::getBetterPathString(path, width, 10), expected);
  }

  // A candidate whose width with the margin equals the available width does not fit.
  void widthIsAStrictBound() {
    // One less than `fitting` is exactly the width with its margin, so the whole path is refused
    // and "projects" gives way to dots.
    const QString path = "/data/projects/program.spc";
    QCOMPARE(UtilStrings::getBetterPathString(path, fitting(path) - 1, 10), QString("/data/.../program.spc"));
  }
};

// The moc output is included after the class because a Q_OBJECT class defined in a .cpp file needs
// its meta-object code in the same translation unit.
VORX_GUI_TEST_MAIN(UtilStringsTest)
#include "model_util_strings_test.moc"
