// The workbench's text helpers.
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "util_strings.h"
#include "vorengine/reserved_words.h"

using namespace vortest::gui;

// Checks the text helpers of UtilStrings mostly through tables. A slot ending in _data fills named
// columns, and Qt Test then runs the slot of the same name once for each row, where QFETCH reads
// the columns back by name and type, so both slots must be changed together. The last two tests
// have no table: one holds the reserved words against the engine's list, the other shortens paths.
class UtilStringsTest : public QObject {
  Q_OBJECT

 private slots:
  void valueType_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("kind");
    // Kind 1 is a whole number, also with a zero fraction ("12.0"), and the empty text counts as
    // one too. Kind 2 has a real fraction, kind 4 is true or false in any case, and kind 3 is the
    // rest. A sign or an exponent makes the value kind 3, so "-3" and "1e5" are not numbers here.
    for (const auto& [value, kind] : QList<QPair<QString, int>>{{"12", 1},     {"12.0", 1},  {"", 1},
                                                                  {"3.0", 1},    {"12.5", 2},  {".5", 2},
                                                                  {"-3", 3},     {"1.2.3", 3}, {"1e5", 3},
                                                                  {"1 2", 3},    {"true", 4},  {"FALSE", 4},
                                                                  {"True", 4},   {"truth", 3}})
      QTest::newRow(qPrintable("[" + value + "]")) << value << kind;
  }
  void valueType() {
    QFETCH(QString, value);
    QFETCH(int, kind);
    QCOMPARE(UtilStrings::valueType(value.toStdString()), kind);
  }

  void numberLists_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QList<bool>>("flags");
    QTest::addColumn<QList<int>>("ints");
    QTest::addColumn<QList<double>>("doubles");
    // Each value has a flag at the same position. With the flag true, "7" gives 7, the empty text
    // gives 0 and "x", which is no number, gives -1.
    QTest::newRow("all flags") << QStringList{"7", "", "x"} << QList<bool>{true, true, true} << QList<int>{7, 0, -1}
                               << QList<double>{7.0, 0.0, -1.0};
    // A false flag gives -1 even for a good number, and the place is kept, so the result stays as
    // long as the input.
    QTest::newRow("first flag false") << QStringList{"7", "", "x"} << QList<bool>{false, true, true}
                                      << QList<int>{-1, 0, -1} << QList<double>{-1.0, 0.0, -1.0};
    // "2.5" is not cut to 2 in the integer list but becomes -1, while the real list keeps 2.5. The
    // blank before " 3" is ignored in both.
    QTest::newRow("reals") << QStringList{"2.5", "-4", " 3"} << QList<bool>{true, true, true}
                           << QList<int>{-1, -4, 3} << QList<double>{2.5, -4.0, 3.0};
  }
  void numberLists() {
    QFETCH(QStringList, values);
    QFETCH(QList<bool>, flags);
    QFETCH(QList<int>, ints);
    QFETCH(QList<double>, doubles);
    QCOMPARE(UtilStrings::toIntList(values, flags), ints);
    QCOMPARE(UtilStrings::toDoubleList(values, flags), doubles);
  }

  void capitalizeWords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("two blanks kept") << "new  york" << "New  York";
    // Only the letter that begins a word is raised: the D inside the word stays, and the s after
    // the apostrophe does not start a new word.
    QTest::newRow("rest unchanged") << "mcDonald's farm" << "McDonald's Farm";
    QTest::newRow("leading blank") << " a" << " A";
    QTest::newRow("empty") << "" << "";
  }
  void capitalizeWords() {
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(UtilStrings::capitalizeWords(text), result);
  }

  void unescapeNewlinesAndTabs_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    // With the C++ escapes resolved, the token is the four characters #, \, # and the letter n or
    // t.
    QTest::newRow("line break") << "a#\\#nb" << "a\nb";
    QTest::newRow("tab") << "a#\\#tb" << "a\tb";
    QTest::newRow("other letter copied") << "a#\\#xb" << "a#\\#xb";
    QTest::newRow("tokens in a row") << "#\\#n#\\#t" << "\n\t";
    // A token that ends before its letter is copied as it stands and nothing is read past the end.
    QTest::newRow("cut token") << "a#\\#" << "a#\\#";
    QTest::newRow("empty") << "" << "";
  }
  void unescapeNewlinesAndTabs() {
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(UtilStrings::unescapeNewlinesAndTabs(text), result);
  }

  void reservedWordsAreTheEnginesUpperCased() {
    const QStringList words = UtilStrings::reservedWords();
    QCOMPARE(words.size(), 126);
    const std::vector<std::string> engine = vor::reservedWords();
    // Words are compared position by position, so the order must match the engine's as well.
    for (int i = 0; i < words.size(); ++i) QCOMPARE(words[i], QString::fromStdString(engine[i]).toUpper());
  }

  void pathsAreShortenedAtBackslashesAndSlashes() {
    QCOMPARE(UtilStrings::getBetterPathString("/data/projects/census/program.spc", 10000, 9),
             QString("/data/projects/census/program.spc"));
    // With no room at all the folders give way to "...", but the file name is still shown whole.
    QCOMPARE(UtilStrings::getBetterPathString("/data/projects/census/program.spc", 0, 9),
             QString(".../program.spc"));
    QCOMPARE(UtilStrings::getBetterPathString("program.spc", 0, 9), QString("program.spc"));
  }
};

VORX_GUI_TEST_MAIN(UtilStringsTest)
#include "util_strings_test.moc"
