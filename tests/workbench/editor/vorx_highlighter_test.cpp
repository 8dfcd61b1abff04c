// The command-language highlighter on a plain document, read back from each block's layout
// formats as one letter per character: K keyword, N number, S string, C comment, "." none.
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest/QtTest>

#include "editor_resources.h"
#include "gui_test_main.h"
#include "qsyntax_style.h"
#include "qutils.h"
#include "qvorx_highlighter.h"

namespace {

// Turns the formats of one block back into letters by comparing foreground colours. The colour
// name is the map's key, so the style must give the four formats different colours; two equal ones
// would share a single letter.
QString maskOf(const QTextBlock& block, const QSyntaxStyle& style) {
  const QMap<QString, QChar> letters = {{style.formatFor("Keyword").foreground().color().name(), 'K'},
                                        {style.formatFor("Number").foreground().color().name(), 'N'},
                                        {style.formatFor("String").foreground().color().name(), 'S'},
                                        {style.formatFor("Comment").foreground().color().name(), 'C'}};
  // The length of a block counts its paragraph separator, which has no place in the mask.
  QString mask(block.length() - 1, '.');
  for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
    // A colour outside the four shows as "?", so an unexpected format fails the comparison instead
    // of passing for plain text.
    const QChar letter = letters.value(range.format.foreground().color().name(), '?');
    for (int i = range.start; i < range.start + range.length; ++i) mask[i] = letter;
  }
  return mask;
}

QStringList masksOf(const QTextDocument& document, const QSyntaxStyle& style) {
  QStringList masks;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) masks << maskOf(block, style);
  return masks;
}

// Holds a document together with its highlighter, already highlighted once when the constructor
// returns, so a test can read the masks at once. The masks are read with the same built-in style
// that the highlighter was given.
struct Highlighted {
  explicit Highlighted(const QString& text, const QStringList& words = QUtils::reservedWordList())
      : document(text), highlighter(words, nullptr) {
    // A document tells of its changes only once it has a layout, as every shown one has.
    document.documentLayout();
    highlighter.setStyleScheme(QSyntaxStyle::builtinDefault());
    highlighter.setDocument(&document);
    // Binding a document highlights on the next turn of the event loop.
    QCoreApplication::processEvents();
  }
  QStringList masks() const { return masksOf(document, *QSyntaxStyle::builtinDefault()); }
  // Declared before the highlighter, so it is built first and destroyed last; the highlighter is
  // bound to it for its whole life.
  QTextDocument document;
  QVorxHighlighter highlighter;
};

}  // namespace

// Each test compares whole masks, so characters that must stay plain are checked as strictly as
// the coloured ones.
class VorxHighlighterTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { vorxeditor::initResources(); }

  void reservedWordsComeFromTheEngine() {
    const QStringList words = QUtils::reservedWordList();
    QCOMPARE(words.size(), 126);
    // Neighbouring positions show that the list keeps an order of its own: "sum" directly follows
    // "systematic", which no alphabetical sort would give.
    QCOMPARE(words.indexOf("vorcode"), words.indexOf("recode") + 1);
    QCOMPARE(words.indexOf("sum"), words.indexOf("systematic") + 1);
    for (const char* word : {"cros", "graph", "value", "execute"}) QVERIFY2(words.contains(word), word);
  }

  void everyReservedWordInAnyCase() {
    for (const QString& word : QUtils::reservedWordList()) {
      QString capital = word;
      capital[0] = capital[0].toUpper();
      // One text holds the word as listed, in capitals and with a first capital; the dots in the
      // expected mask are the blanks between them.
      const QString text = word + " " + word.toUpper() + " " + capital;
      const QString keyword(word.length(), 'K');
      QCOMPARE(Highlighted(text).masks(), QStringList(keyword + "." + keyword + "." + keyword));
    }
  }

  void oneLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mask");
    // "tables" starts with a reserved word but stays plain, since only whole words match.
    QTest::newRow("word boundaries") << "table TABLE Table tables" << "KKKKK.KKKKK.KKKKK.......";
    // The quote in 1'000 belongs to the number, as do the sign and exponent of 1.5e-3; the digit
    // in x2 does not make a number.
    QTest::newRow("numbers") << "12 1.5e-3 0x1F 1'000 x2" << "NN.NNNNNN.NNNN.NNNNN...";
    QTest::newRow("number suffixes") << "0b101 017 3.f 10ul" << "NNNNN.NNN.NNN.NNNN";
    QTest::newRow("keyword inside a string") << "\"table\" of" << "SSSSSSS.KK";
    QTest::newRow("slashes inside a string") << "\"a//b\" c" << "SSCCCCCC";
    QTest::newRow("line comment") << "table // of 12" << "KKKKK.CCCCCCCC";
    QTest::newRow("block comment in a line") << "x /* of */ 1" << "..CCCCCCCC.N";
    QTest::newRow("slash star slash") << "/*/ table" << "CCC.KKKKK";
    // The first comment ends at its own closing mark, so "of" is a keyword again before the second
    // one opens.
    QTest::newRow("two block comments") << "/**/ of /* 1 */" << "CCCC.KK.CCCCCCC";
  }
  void oneLine() {
    QFETCH(QString, text);
    QFETCH(QString, mask);
    QCOMPARE(Highlighted(text).masks(), QStringList(mask));
  }

  void blockCommentOverFourLines() {
    Highlighted sample("table /* open\ntable\n12\nend */ table\ntable");
    QCOMPARE(sample.masks(), QStringList({"KKKKK.CCCCCCC", "CCCCC", "CC", "CCCCCC.KKKKK", "KKKKK"}));
    // State 1 means the comment is still open at the end of the block, 0 that it is closed; the
    // next block starts from this state.
    QCOMPARE(sample.document.findBlockByNumber(2).userState(), 1);
    QCOMPARE(sample.document.findBlockByNumber(3).userState(), 0);

    // The found cursor has the match selected, so removing the selection deletes exactly the
    // closing mark and leaves the blanks on both sides of it.
    QTextCursor closing = sample.document.find("*/");
    QVERIFY(!closing.isNull());
    closing.removeSelectedText();
    QCOMPARE(sample.document.findBlockByNumber(3).text(), QString("end  table"));
    // Only the fourth block was edited, yet the fifth changes too: the edited block's state goes
    // from 0 to 1, and a changed state makes the highlighter carry on into the next block. The
    // edit is highlighted at once, without another turn of the event loop.
    QCOMPARE(sample.masks(), QStringList({"KKKKK.CCCCCCC", "CCCCC", "CC", "CCCCCCCCCC", "CCCCC"}));
    QCOMPARE(sample.document.lastBlock().userState(), 1);
  }

  void withoutReservedWords() {
    // With no words given, only the keyword rule falls away; numbers, strings and comments are
    // still coloured.
    Highlighted plain("table 12 \"of\" // by", {});
    QCOMPARE(plain.masks(), QStringList("......NN.SSSS.CCCCC"));
  }
};

VORX_GUI_TEST_MAIN(VorxHighlighterTest)
#include "vorx_highlighter_test.moc"
