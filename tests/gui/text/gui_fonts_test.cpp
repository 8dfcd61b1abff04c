// The faces the programs carry: registered at start-up under the families the mapping names, and
// the only faces a PDF meets, whatever other fonts the machine has (metric-compatible stand-ins
// for Arial or Times, other DejaVu faces).
#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>
#include <QTextDocument>
#include <QtTest/QtTest>

#include "command.h"
#include "gui_test_main.h"
#include "pdf_text.h"
#include "report/report_file_exporter.h"
#include "scratch_dir.h"
#include "text/gui_fonts.h"

// Checks the font families at three depths: the font database, the character formats of a mapped
// document, and the faces embedded in a printed PDF. The slots share no state; the two that need
// documents build their own. The last one runs the longest path, from HTML through the report
// exporter to the output of pdffonts, so it needs that tool on the machine.
class GuiFontsTest : public QObject {
  Q_OBJECT

 private slots:
  void theBundledFacesAreRegistered() {
    const QStringList families = QFontDatabase().families();
    for (const QString& family : {GuiFonts::sansFamily(), GuiFonts::fixedFamily(), GuiFonts::serifFamily()}) {
      QVERIFY2(families.contains(family), qPrintable(family));
      // QFontInfo reports the face Qt resolved, not the one asked for, so a family replaced by a
      // fallback fails here although QFont accepts its name.
      QCOMPARE(QFontInfo(QFont(family, 10)).family(), family);
      QVERIFY2(QFontDatabase().styles(family).contains("Bold"), qPrintable(family));
    }
  }

  void documentFamiliesMapWithoutChangingTheText() {
    QTextDocument document;
    document.setDefaultFont(QFont("Tahoma", 9));
    document.setHtml(
        "<p style=\"font-family:Times\">Serif <b>bold</b></p><p></p>"
        "<table><tr><td style=\"font-family:Courier New\">fixed</td><td>plain</td></tr></table>");
    const QString before = document.toPlainText();
    GuiFonts::mapFamilies(document);
    QCOMPARE(document.toPlainText(), before);
    QCOMPARE(document.defaultFont().family(), GuiFonts::sansFamily());
    QStringList seen;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
      for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
        seen << it.fragment().text() + "=" + it.fragment().charFormat().fontFamily();
    // Fragments come in document order, and the bold word starts one of its own. The empty
    // paragraph gives none. "plain" names no family, so its entry is empty and it follows the
    // default font.
    QCOMPARE(seen, (QStringList{"Serif =DejaVu Serif", "bold=DejaVu Serif", "fixed=DejaVu Sans Mono", "plain="}));

    QTextDocument unset;
    unset.setHtml("<p>plain</p>");
    GuiFonts::mapFamilies(unset);
    QCOMPARE(unset.defaultFont().family(), GuiFonts::sansFamily());
    // With no default font set beforehand, the mapping replaces the family and leaves the
    // application's point size.
    QCOMPARE(unset.defaultFont().pointSize(), QFont().pointSize());
  }

  // pdffonts names every face a PDF embeds; the designed families must all land on ours.
  void aPdfEmbedsOnlyTheBundledFaces() {
    ScratchDir scratch;
    const QString path = QString::fromStdString(scratch.path("fonts.pdf"));
    QTextDocument document;
    document.setHtml(
        "<h1 style=\"font-family:Times\">Times heading</h1>"
        "<p style=\"font-family:Times New Roman\">Times New Roman <b>bold</b></p>"
        "<p style=\"font-family:Arial\">Arial <b>bold</b></p><p style=\"font-family:Helvetica\">Helvetica</p>"
        "<p style=\"font-family:Tahoma\">Tahoma</p><p style=\"font-family:Courier New\">Courier <b>New</b></p>");
    const ReportExportStatus status = ReportFileExporter::printToPdf(path, &document, QPageLayout::Portrait);
    QVERIFY2(status.success, qPrintable(status.error));
    const vortest::CommandRun fonts = vortest::runCommand("pdffonts '" + path.toStdString() + "' 2>&1");
    QCOMPARE(fonts.status, 0);
    QStringList faces;
    // Below the two heading lines, the first column; a subset's name carries a "ABCDEF+" prefix.
    static const QRegularExpression face("^(?:[A-Z]{6}\\+)?(\\S+)");
    const QStringList lines = QString::fromStdString(fonts.out).split('\n', Qt::SkipEmptyParts);
    for (int i = 2; i < lines.size(); ++i) faces << face.match(lines[i]).captured(1);
    // One face may be listed several times, and sorting makes the comparison independent of the
    // order in which pdffonts lists them.
    faces.removeDuplicates();
    faces.sort();
    // Equality works both ways: a foreign face adds an entry, and a bold text drawn without its
    // bold face leaves one out.
    QCOMPARE(faces, (QStringList{"DejaVuSans", "DejaVuSans-Bold", "DejaVuSansMono", "DejaVuSansMono-Bold", "DejaVuSerif",
                                 "DejaVuSerif-Bold"}));
    // The words can still be extracted, and they still name the family the HTML asked for.
    QVERIFY(vortest::gui::pdfText(path).contains("Times New Roman bold"));
  }
};

VORX_GUI_TEST_MAIN(GuiFontsTest)
#include "gui_fonts_test.moc"
