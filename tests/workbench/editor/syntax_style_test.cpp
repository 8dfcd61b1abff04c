// Colour schemes: the built-in resources against the table of their looked-up styles, and the
// reading rules of the scheme format.
#include <QFile>
#include <QFont>
#include <QtTest/QtTest>

#include "diagnostics.h"
#include "editor_resources.h"
#include "gui_test_main.h"
#include "qsyntax_style.h"

namespace {

// Loads the built-in colour schemes from their resources and compares their names and looked-up
// formats with fixed expectations, then feeds small handwritten schemes to the reader to pin its
// rules. The order of this list is a key: the name list and the scheme column of the table both
// refer to its entries by index, so a scheme that is moved or inserted shifts all of them.
const QStringList kSchemeFiles = {":/default_style.xml",
                                  ":/resources/styles/drakula.xml",
                                  ":/resources/styles/visualstudio.xml",
                                  ":/resources/styles/VSCodeDarkPlus_BlueKw.xml",
                                  ":/resources/styles/VSCodeDarkPlus_PurpleKw.xml",
                                  ":/resources/styles/qdarksky.xml",
                                  ":/resources/styles/SublimeMaterialLight.xml",
                                  ":/resources/styles/SublimeMaterial.xml"};

// A resource that cannot be opened gives an empty string and no failure here, so the callers check
// the result of loadXml.
QString readResource(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// A missing brush becomes a dash, which keeps an unset colour apart from black; the table has to
// use the same sign.
QString colourText(const QBrush& brush) { return brush.style() == Qt::NoBrush ? "-" : brush.color().name(); }

}  // namespace

class SyntaxStyleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { vorxeditor::initResources(); }

  void builtinSchemesLoadUnderTheirNames() {
    const QStringList names = {"Default",
                               "Dracula",
                               "VisualStudio",
                               "VSCode Dark+ (Blue Keywords)",
                               "VSCode Dark+ (Purple Keywords)",
                               "qDarkSky",
                               "SublimeMaterialLight",
                               "SublimeMaterial"};
    for (int i = 0; i < kSchemeFiles.size(); ++i) {
      QSyntaxStyle style;
      // The file path is the failure message, since the loop would otherwise not tell which scheme
      // broke.
      QVERIFY2(style.loadXml(readResource(kSchemeFiles[i])), qPrintable(kSchemeFiles[i]));
      QCOMPARE(style.schemeName(), names[i]);
    }
    QVERIFY(QSyntaxStyle::builtinDefault()->isLoaded());
    // Two calls must return the same pointer: the default is one shared object, not a new copy for
    // each caller.
    QCOMPARE(QSyntaxStyle::builtinDefault(), QSyntaxStyle::builtinDefault());
    QCOMPARE(QSyntaxStyle::builtinDefault()->schemeName(), QString("Default"));
  }

  void lookedUpStyles_data() {
    QTest::addColumn<int>("scheme");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("foreground");
    QTest::addColumn<QString>("background");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QFile table(VOR_TEST_DATA_DIR "/workbench/editor/scheme_styles.tsv");
    QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
    int rows = 0;
    while (!table.atEnd()) {
      // Trimming drops the line end, but it would also drop empty cells at the end of a row, so
      // the last column needs some text even for styles that are not italic.
      const QString line = QString::fromUtf8(table.readLine()).trimmed();
      // Only a # at the start of a line marks a comment; colours such as #f8f8f2 stand in later
      // cells and are not affected.
      if (line.isEmpty() || line.startsWith('#')) continue;
      const QStringList cells = line.split('\t');
      QCOMPARE(cells.size(), 6);
      QTest::addRow("%s %s", qPrintable(cells[0]), qPrintable(cells[1]))
          << cells[0].toInt() << cells[1] << cells[2] << cells[3] << (cells[4] == "bold") << (cells[5] == "italic");
      ++rows;
    }
    // Eleven styles for each of the eight schemes make 88 rows, so a shortened table cannot pass
    // unnoticed.
    QCOMPARE(rows, 11 * 8);
  }
  void lookedUpStyles() {
    QFETCH(int, scheme);
    QFETCH(QString, style);
    QFETCH(QString, foreground);
    QFETCH(QString, background);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QSyntaxStyle loaded;
    QVERIFY(loaded.loadXml(readResource(kSchemeFiles[scheme])));
    const QTextCharFormat format = loaded.formatFor(style);
    QCOMPARE(colourText(format.foreground()), foreground);
    QCOMPARE(colourText(format.background()), background);
    // A style that is not bold must leave the weight unset, not set it to normal; the same holds
    // for italic below.
    QCOMPARE(format.hasProperty(QTextFormat::FontWeight), bold);
    if (bold) QCOMPARE(format.fontWeight(), int(QFont::Bold));
    QCOMPARE(format.hasProperty(QTextFormat::FontItalic), italic);
    if (italic) QVERIFY(format.fontItalic());
  }

  void readingRules() {
    QSyntaxStyle style;
    const vortest::gui::ProgramDebugLines debugOn;
    // Has to be announced before loadXml runs. Qt Test also fails the test if the message never
    // arrives, so this checks that the unknown value is reported.
    QTest::ignoreMessage(QtDebugMsg, "Unknown underline value Zigzag");
    QVERIFY(style.loadXml(R"(<style-scheme version="1.0" name="Rules">
        <style name="Twice" foreground="#111111" italic="true"/>
        <style name="Twice" foreground="#222222"/>
        <style name="NotBold" foreground="#333333" bold="false"/>
        <style name="Operator"/>
        <style name="Wave" underlineStyle="WaveUnderline" underlineColor="#ff0000"/>
        <style name="Odd" underlineStyle="Zigzag"/>
      </style-scheme>)"));
    QCOMPARE(style.schemeName(), QString("Rules"));
    // A repeated name replaces the earlier style as a whole: the second entry's colour wins, and
    // the first one's italic is not carried over.
    QCOMPARE(style.formatFor("Twice").foreground().color().name(), QString("#222222"));
    QVERIFY(!style.formatFor("Twice").hasProperty(QTextFormat::FontItalic));
    // Writing bold as false equals leaving it out, so the weight stays unset.
    QVERIFY(!style.formatFor("NotBold").hasProperty(QTextFormat::FontWeight));
    QVERIFY(style.formatFor("Operator").properties().isEmpty());
    QCOMPARE(style.formatFor("Wave").underlineStyle(), QTextCharFormat::WaveUnderline);
    // An unknown underline value does not make the scheme fail to load; the style is simply not
    // underlined.
    QCOMPARE(style.formatFor("Odd").underlineStyle(), QTextCharFormat::NoUnderline);
    // A name the scheme does not define gives an empty format, just like Operator, which is
    // defined without attributes.
    QVERIFY(style.formatFor("Keyword").properties().isEmpty());
  }

  void brokenXmlKeepsNoName() {
    QSyntaxStyle style;
    QVERIFY(!style.loadXml("this is not a scheme"));
    QCOMPARE(style.schemeName(), QString());
    QVERIFY(!style.isLoaded());

    QSyntaxStyle cut;
    // The text breaks off inside the second style tag, after a complete first one.
    QVERIFY(!cut.loadXml(R"(<style-scheme name="Cut"><style name="Text" foreground="#010101"/><style)"));
    // Styles read before the error stay in the object, so a failed load does not mean an empty
    // scheme and callers have to look at the return value.
    QCOMPARE(cut.formatFor("Text").foreground().color().name(), QString("#010101"));
  }
};

VORX_GUI_TEST_MAIN(SyntaxStyleTest)
#include "syntax_style_test.moc"
