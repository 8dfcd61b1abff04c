// The members the administration tool adds to the shared file, form and name classes: listings
// by suffix, the extension check, the JSON document check, the project skeleton, the titled error
// box, and the name checks with the engine's reserved words.
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest/QtTest>

#include "files/util_file.h"
#include "forms/util_forms.h"
#include "gui_test_main.h"
#include "names/validate.h"
#include "scratch_dir.h"

using namespace vortest::gui;

namespace {

// The scratch folder gives its paths as std::string, while the functions under test take QString.
QString q(const std::string& text) { return QString::fromStdString(text); }

// The last 113 lines of the word list: the command language's words, in this order.
const QStringList kCommandWords = QString(
    "abs alias and append areabreak arealist as assign autoweight average bar bmp bool by case count cmpcode "
    "crosstabs csv dbf decimals default define denom desc doc else emf execute false filter filterlabel fraction "
    "frequency freq gini graphstyle group highest html in indicator integer length line like ln log lower lowest "
    "mapstyle max median min missing not notapp noweight number num of or outfile outgraph overwrite pie pos "
    "pyramid quantile random range ratio real recode rundef sample save sdc sdcvar selection sidra size sort spss "
    "sqrt stata stats str string substr switch systematic sum table tablestyle tablist tabop tally text title "
    "total trim true type upper val valuelabels varlabel view weight wmf xls xml").split(' ');

}  // namespace

class SharedMembersTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { prompter().reset(); }
  // Each test queues exactly as many answers as it expects boxes; one left over fails here.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  void filePathListTakesExactSuffixes() {
    ScratchDir scratch;
    // Only a.csv and b.json may be listed: the suffix comparison keeps case, so c.CSV and d.JSON
    // drop out, and f has no suffix at all.
    for (const char* name : {"a.csv", "b.json", "c.CSV", "d.JSON", "e.dat", "f"}) scratch.write(name, "{}");
    // A folder with a matching suffix checks that only files are listed.
    QDir(q(scratch.path())).mkpath("g.json");
    QStringList paths = UtilFile::filePathList(q(scratch.path()), {"csv", "json"});
    // Sorting frees the comparison from the order in which the file system lists the folder.
    paths.sort();
    QCOMPARE(paths, (QStringList{q(scratch.path("a.csv")), q(scratch.path("b.json"))}));
    // A folder that does not exist gives an empty list.
    QVERIFY(UtilFile::filePathList(q(scratch.path("none")), {"csv"}).isEmpty());
  }

  void allowedExtensionFile_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("allowed");
    // Unlike the listing, this check ignores case, and the extension may come with or without its
    // dot.
    QTest::newRow("other case, dotted") << QString("/data/people.CSV") << QString(".csv") << true;
    QTest::newRow("other case, bare") << QString("/data/people.CSV") << QString("csv") << true;
    QTest::newRow("dots inside the extension") << QString("/data/x.sav") << QString("..SAV") << true;
    QTest::newRow("other suffix") << QString("/data/notes.txt") << QString("csv") << false;
    // The suffix is what follows the last dot, here Txt, so the earlier .csv does not help.
    QTest::newRow("only the last suffix counts") << QString("/data/a.csv.Txt") << QString("csv") << false;
    QTest::newRow("no suffix") << QString("/data/people") << QString("csv") << false;
  }
  void allowedExtensionFile() {
    QFETCH(QString, path);
    QFETCH(QString, extension);
    QFETCH(bool, allowed);
    // Only a refusal raises a box. An answer queued for an allowed row would stay unused and fail
    // cleanup().
    if (!allowed) prompter().answer(QMessageBox::Ok);
    QCOMPARE(UtilFile::allowedExtensionFile(path, extension), allowed);
    if (allowed) {
      QCOMPARE(prompter().prompts().size(), 0);
      return;
    }
    const RecordedPrompt& p = prompter().prompts().at(0);
    QCOMPARE(p.title, QString("Error"));
    QCOMPARE(p.icon, QMessageBox::Critical);
    // The message repeats the suffix as the path spells it, so /data/a.csv.Txt ends in "Txt" and
    // not "txt".
    QCOMPARE(p.text, "This procedure does not support the extension file: " + QFileInfo(path).suffix());
  }

  void checkJsonFileTellsWhatTheDocumentHolds() {
    const struct {
      QByteArray json;
      QString message;
    } cases[] = {
        {"not json", "Failed to create JSON doc."},
        {"[1, 2]", "JSON is not an object."},
        {"[]", "JSON is not an object."},
        {"{}", "JSON object is empty."},
    };
    // The tests run from "no document" through "not an object" to "empty". The row [] shows the
    // order: an empty array is reported as no object, not as empty.
    for (const auto& c : cases) {
      // The reset on each pass makes prompt 0 belong to the current case.
      prompter().reset();
      prompter().answer(QMessageBox::Ok);
      QVERIFY(!UtilFile::checkJsonFile(QJsonDocument::fromJson(c.json)));
      QCOMPARE(prompter().prompts().size(), 1);
      QCOMPARE(prompter().prompts()[0].text, c.message);
      QCOMPARE(prompter().prompts()[0].title, QString("Error"));
    }
    QVERIFY(UtilFile::checkJsonFile(QJsonDocument::fromJson(R"({"a": []})")));
    // The one prompt is left from the last failing case, so the accepted document raised none.
    QCOMPARE(prompter().prompts().size(), 1);
  }

  void buildJsonFileWithEightArraysKeepsOtherMembers() {
    // The project starts with an old program list and a tableStyle of the wrong type to show that
    // both are replaced, while name, which the call does not set, stays.
    QJsonObject project{{"name", "p"}, {"program", QJsonArray{"old"}}, {"tableStyle", 3}};
    QJsonArray program{QJsonObject{{"path", "a.spc"}}};
    QJsonArray executer{1};
    QJsonArray selection{2};
    QJsonArray map{3};
    // This array is passed for the last four parameters. None of its content appears in the
    // expected object, where universe, tableStyle and graphStyle hold fixed defaults instead.
    QJsonArray ignored{QJsonObject{{"never", "read"}}};
    // The project is changed in place and the same pointer comes back, so there is no second
    // object to delete.
    QJsonObject* built = UtilFile::buildJsonFile(&project, &program, &executer, &selection, &map, &ignored, &ignored,
                                                 &ignored, &ignored);
    QCOMPARE(built, &project);
    const QJsonObject expected{
        {"name", "p"},
        {"program", program},
        {"executer", executer},
        {"selection", selection},
        {"map", map},
        {"universe", QJsonArray{QJsonObject{{"useUniverse", false}, {"defaultUniverse", -1}}}},
        {"tableStyle", QJsonArray{QJsonObject{{"useStyle", false}, {"defaultStylePointer", -1}}}},
        {"graphStyle", QJsonArray{QJsonObject{{"useStyle", false}, {"defaultStylePointer", -1}}}},
    };
    QCOMPARE(project, expected);
  }

  void customErrorBoxKeepsTheCallersTitle_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("styleSheet");
    QTest::newRow("one line") << QString("Cannot read") << QString("QLabel{min-height: 50px;}");
    // The row names count line feeds, not lines: two feeds are three lines and keep the height of
    // 50px, while six lines get 140px.
    QTest::newRow("two feeds") << QString("a\nb\nc") << QString("QLabel{min-height: 50px;}");
    QTest::newRow("five feeds") << QString("a\nb\nc\nd\ne\nf") << QString("QLabel{min-height: 140px;}");
  }
  void customErrorBoxKeepsTheCallersTitle() {
    QFETCH(QString, text);
    QFETCH(QString, styleSheet);
    prompter().answer(QMessageBox::Ok);
    UtilForms::showCustomErrorMessage("Lookup file", text);
    const RecordedPrompt& p = prompter().prompts().at(0);
    QCOMPARE(p.kind, QString("message"));
    QCOMPARE(p.title, QString("Lookup file"));
    QCOMPARE(p.icon, QMessageBox::Critical);
    QCOMPARE(p.text, text);
    QCOMPARE(p.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(p.defaultButton, QMessageBox::Ok);
    QCOMPARE(p.styleSheet, styleSheet);
  }

  void validateNameWithSpace_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("inner blanks") << QString("Head of household") << QString();
    QTest::newRow("blanks around") << QString("  AGE  ") << QString();
    QTest::newRow("empty") << QString("") << QString("Empty string");
    QTest::newRow("only blanks") << QString(" \t ") << QString("Empty string");
    // The text is trimmed and compared without case, so "  Table " meets the reserved word table.
    QTest::newRow("reserved, any case, blanks around") << QString("  Table ") << QString("Reserved word");
    // The whole text is compared and not each word, so two reserved words side by side are
    // accepted.
    QTest::newRow("reserved two words are a name") << QString("table freq") << QString();
  }
  void validateNameWithSpace() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    Validate validate;
    // An empty message marks a valid name, and it decides both whether an answer is queued and
    // which result is expected.
    if (!message.isEmpty()) prompter().answer(QMessageBox::Ok);
    QCOMPARE(validate.validateNameWithSpace(text), message.isEmpty());
    if (message.isEmpty()) {
      QCOMPARE(prompter().prompts().size(), 0);
      return;
    }
    QCOMPARE(prompter().prompts().size(), 1);
    QCOMPARE(prompter().prompts()[0].text, message);
    QCOMPARE(prompter().prompts()[0].title, QString("Error"));
    QCOMPARE(prompter().prompts()[0].icon, QMessageBox::Critical);
  }

  void validateStringCLooksAtTheFirstCharacter() {
    // Later characters are not looked at, so "a-b" and "a b" pass. The first has to be a plain
    // letter: a digit, an underscore, a blank, a hyphen and the accented ñ all fail, as does empty
    // text.
    const struct {
      QString text;
      bool ok;
    } cases[] = {
        {"a", true},     {"Zeta_1", true}, {"a-b", true}, {"a b", true},  {"1a", false},
        {"_a", false},   {"", false},      {" a", false}, {"ñu", false},  {"-a", false},
    };
    Validate validate;
    for (const auto& c : cases) QVERIFY2(validate.validateStringC(c.text) == c.ok, qPrintable(c.text));
    QCOMPARE(prompter().prompts().size(), 0);
  }

  void compareTrimsAndIgnoresCase() {
    Validate validate;
    QVERIFY(validate.compare({"Other", "Weight"}, "  WEIGHT "));
    // List entries are trimmed as well as the argument. The reserved words need this, since each
    // is stored with its line ending.
    QVERIFY(validate.compare({" WEIGHT\r\n"}, "weight"));
    QVERIFY(!validate.compare({"Weights"}, "weight"));
    // Whole entries are compared, so "Weights" above does not match, and neither does an empty
    // list or a blank inside the word.
    QVERIFY(!validate.compare({}, "weight"));
    QVERIFY(!validate.compare({"we ight"}, "weight"));
    QCOMPARE(prompter().prompts().size(), 0);
  }

  void reservedWordListHasItsShape() {
    Validate validate;
    const QStringList lines = validate.getReservetWords();
    // The 325 lines are 212 general words followed by the 113 of kCommandWords. Adding or removing
    // a word shifts the positions used below.
    QCOMPARE(lines.size(), 325);
    for (const QString& line : lines) {
      QVERIFY2(line.endsWith("\r\n") && line.count('\n') == 1, qPrintable(line));
      QCOMPARE(line, line.toLower());
    }
    QStringList bare;
    // Cutting two characters removes exactly the "\r\n" whose presence the loop above has
    // verified.
    for (const QString& line : lines) bare << line.chopped(2);
    QCOMPARE(bare.mid(0, 4), (QStringList{"alignas", "alignof", "and", "and_eq"}));
    // Positions 209 to 211 are the end of the first part. Repeats such as wchar_t here and the
    // four entries of try belong to the expected list, and dropping them would move the start of
    // the second part.
    QCOMPARE(bare.mid(209, 3), (QStringList{"wchar_t", "wchar_t", "while"}));
    QCOMPARE(bare.count("try"), 4);
    QVERIFY(bare.mid(0, 212).contains("declaracion") && bare.mid(0, 212).contains("directiva"));
    QCOMPARE(bare.mid(212), kCommandWords);
    // Each stored line, ending included, has to match its own word in upper case, for example
    // "abs\r\n" against "ABS".
    for (const QString& line : lines.mid(212)) QVERIFY(validate.compare({line}, line.trimmed().toUpper()));
    QCOMPARE(prompter().prompts().size(), 0);
  }
};

VORX_GUI_TEST_MAIN(SharedMembersTest)
#include "shared_members_test.moc"
