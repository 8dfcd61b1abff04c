// The check before a .dicx dictionary opens: schema first, then every data file it names, found
// beside it or answered by the user.
#include <QtTest/QtTest>
#include <memory>

#include "gui_engine.h"
#include "gui_test_main.h"
#include "scratch_dir.h"
#include "xml_dicx_dictionary.h"

using namespace vortest::gui;

namespace {

// Checks XmlDicxDictionary against small dictionaries written to a scratch folder. Each row of the
// main test names the files that exist, the document, the user's answers and the prompts expected,
// in order. The helpers build the document and the exact question text, and the test turns the
// recorded prompts into the same "title|text" form to compare them. The other tests cover a legacy
// dictionary, an unreadable path, the source of the schema and the resolving of file names.
const char* const kSchemaUrl = "qrc:/schemas/vor7dicwip.xsd";

// A census dictionary whose entity PERSON names `entityFile` and, unless `variableFile` is null,
// holds the variable AGE naming it.
QString dictionaryText(const QString& entityFile, const QString& variableFile, const QString& prolog = QString()) {
  // Null and empty differ here: QString() leaves the variable out, while "" keeps AGE with an
  // empty file name.
  const QString variable = variableFile.isNull()
                               ? QString()
                               : "<variable><name>AGE</name><filename>" + variableFile +
                                     "</filename><varDicChoice><datasetType>chr</datasetType><datasetSize>2</"
                                     "datasetSize></varDicChoice></variable>";
  // The prolog goes between the XML declaration and the root element, the place where a document
  // type declaration is allowed.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + prolog +
         "<vorDictionary_XML><general><typeType>DICX</typeType><name>D</name><created>1</created>"
         "<updated>2</updated><version><major>7</major><minor>0</minor><revision>0</revision>"
         "<construction>0</construction></version></general>\n"
         "<root><name>CENSUS</name><entity><name>PERSON</name><filename>" +
         entityFile + "</filename>" + variable + "</entity></root></vorDictionary_XML>\n";
}

void writeFile(const QString& path, const QByteArray& bytes) {
  // Makes the folders first, since files go into census and data below the scratch folder. The
  // file is flushed and closed when it goes out of scope.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QString question(const QString& kind, const QString& name, const QString& path) {
  // Compared character by character with the real prompt, so its wording and line breaks must
  // follow the program's text exactly.
  return "Confirm|" + kind + " [" + name + "]\nFile [" + path + "] not found\nDo you want to located?\n";
}

}  // namespace

class XmlDicxDictionaryTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { prompter().reset(); }

  void checksTheDataFiles_data() {
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QStringList>("prompts");
    // <dir> stands for the scratch folder, which is not known until the test itself runs and is
    // put in there.
    const QString error = "Error|Error opening dictionary [<dir>/census/census.dicx]";
    const QString personMissing = question("Entity", "PERSON", "<dir>/census/person.ptr");
    const QString ageMissing = question("Variable", "AGE", "<dir>/census/age.chr");
    QTest::newRow("every file found") << QStringList{"census/person.ptr", "census/age.chr"}
                                      << dictionaryText("person.ptr", "age.chr") << QList<int>{} << true
                                      << QStringList{};
    // Backslash names are resolved from the dictionary's folder: ..\data\age.dat in census leads
    // to <dir>/data/age.dat.
    QTest::newRow("names with .\\ and ..\\") << QStringList{"census/person.dat", "data/age.dat"}
                                             << dictionaryText(".\\person.dat", "..\\data\\age.dat") << QList<int>{}
                                             << true << QStringList{};
    // The empty name of PERSON raises no question and does not keep the dictionary from opening.
    QTest::newRow("an empty name counts as found")
        << QStringList{"census/age.chr"} << dictionaryText("", "age.chr") << QList<int>{} << true << QStringList{};
    QTest::newRow("missing, answered No: opened without it")
        << QStringList{"census/person.ptr"} << dictionaryText("person.ptr", "age.chr")
        << QList<int>{QMessageBox::No} << true << QStringList{ageMissing};
    // A No for the entity does not settle the result: the check goes on to the variable, whose
    // file is there, and the dictionary opens.
    QTest::newRow("an early No, then found")
        << QStringList{"census/age.chr"} << dictionaryText("person.ptr", "age.chr") << QList<int>{QMessageBox::No}
        << true << QStringList{personMissing};
    // Yes leads to three prompts: the question, the notice that relocation is not supported, and
    // the error. Only the first answer is in the table; the test adds an OK for each of the other
    // two.
    QTest::newRow("missing, answered Yes: locating is not offered")
        << QStringList{"census/age.chr"} << dictionaryText("person.ptr", "age.chr")
        << QList<int>{QMessageBox::Yes} << false
        << QStringList{personMissing,
                       "Information|The files relocation for *.dicx files is not yet supported in VorX", error};
    // Neither file exists, yet only one question is expected: Cancel ends the check at the first
    // missing file.
    QTest::newRow("missing, answered Cancel")
        << QStringList{} << dictionaryText("person.ptr", "age.chr") << QList<int>{QMessageBox::Cancel} << false
        << QStringList{personMissing, error};
    // A dictionary without a single variable is refused although its entity's file exists and the
    // schema raised no objection.
    QTest::newRow("no variables") << QStringList{"census/person.ptr"} << dictionaryText("person.ptr", QString())
                                  << QList<int>{} << false << QStringList{error};
    // Removing the name of AGE breaks the schema. Both data files are missing too, so the absence
    // of any question shows that the schema is checked first.
    QTest::newRow("not conforming to the schema: no box")
        << QStringList{} << dictionaryText("person.ptr", "age.chr").replace("<name>AGE</name>", "")
        << QList<int>{} << false << QStringList{};
    // Both data files exist here, so the refusal comes from the declaration alone.
    QTest::newRow("a document type declaration: no box")
        << QStringList{"census/person.ptr", "census/age.chr"}
        << dictionaryText("person.ptr", "age.chr", "<!DOCTYPE vorDictionary_XML [<!ENTITY e \"x\">]>\n")
        << QList<int>{} << false << QStringList{};
  }
  void checksTheDataFiles() {
    QFETCH(QStringList, present);
    QFETCH(QString, document);
    QFETCH(QList<int>, answers);
    QFETCH(bool, opens);
    QFETCH(QStringList, prompts);
    const ScratchDir scratch;
    const QString dir = QString::fromStdString(scratch.path());
    for (const QString& file : present) writeFile(dir + "/" + file, "x");
    const QString path = dir + "/census/census.dicx";
    writeFile(path, document.toUtf8());
    for (int answer : answers) prompter().answer(answer);
    // Fills up with OK for the message boxes that follow the questions: with one answer and three
    // prompts, two are added.
    for (int i = answers.size(); i < prompts.size(); ++i) prompter().answer(QMessageBox::Ok);
    XmlDicxDictionary dictionary(nullptr, kSchemaUrl, path);
    QCOMPARE(dictionary.checkFiles(), opens);
    QStringList seen;
    for (const RecordedPrompt& prompt : prompter().prompts()) seen << prompt.title + "|" + prompt.text;
    // Puts the real folder in place of <dir>, in the same form as the paths in the recorded
    // prompts.
    QCOMPARE(seen, prompts.replaceInStrings("<dir>", dir));
    QCOMPARE(prompter().answersLeft(), 0);
  }

  void theLegacyCensusOpens() {
    XmlDicxDictionary dictionary(nullptr, kSchemaUrl, guiFixtureFolder() + "/legacy/census.dicx");
    QVERIFY(dictionary.checkFiles());
    QVERIFY(prompter().prompts().isEmpty());
    QStringList entries;
    // Shortens each item to the first letter of its kind and its name, so an entity PERSON reads
    // E:PERSON.
    for (const XmlDicxFileItem& item : dictionary.items()) entries << item.kind().left(1) + ":" + item.name();
    // The order matters: each entity is followed by its own variables before the next entity
    // begins.
    QCOMPARE(entries.join(" "), QString("E:PROVINCE V:PROV V:PNAME V:AREA E:HOUSEHOLD V:HHNO V:ROOMS V:INCOME "
                                        "V:WEIGHT E:DWELLING V:WALLS V:FLOORS E:PERSON V:PNUM V:AGE V:SEX V:ID "
                                        "V:CODE E:BLOCK V:BNAME E:FLAT V:FNO"));
  }

  void aDictionaryThatCannotBeReadIsReported() {
    prompter().answer(QMessageBox::Ok, [](const RecordedPrompt& p) {
      QCOMPARE(p.title + "|" + p.text, QString("Error|Error by opening the dictionary file"));
    });
    XmlDicxDictionary dictionary(nullptr, kSchemaUrl, "/nonexistent/census.dicx");
    QVERIFY(!dictionary.checkFiles());
    QCOMPARE(prompter().answersLeft(), 0);
  }

  void onlyResourceSchemasAreLoaded() {
    const ScratchDir scratch;
    QFile resource(":/schemas/vor7dicwip.xsd");
    QVERIFY(resource.open(QIODevice::ReadOnly));
    // The copy has the same bytes as the resource, so when it is refused below the reason can only
    // be where it was loaded from.
    const QString copy = QString::fromStdString(scratch.write("copy.xsd", resource.readAll().toStdString()));
    QVERIFY(QrcSchema(kSchemaUrl).isValid());
    QVERIFY(!QrcSchema(QUrl::fromLocalFile(copy).toString()).isValid());
    // A plain path is refused just like the file URL above, and a resource address that leads to
    // nothing is not valid either.
    QVERIFY(!QrcSchema(copy).isValid());
    QVERIFY(!QrcSchema("qrc:/schemas/none.xsd").isValid());

    const QString path = QString::fromStdString(scratch.write("census.dicx", dictionaryText("", "").toStdString()));
    XmlDicxDictionary dictionary(nullptr, QUrl::fromLocalFile(copy).toString(), path);
    // With a schema that is not valid the check fails without any prompt, just as it does for a
    // document that breaks the schema.
    QVERIFY(!dictionary.checkFiles());
    QVERIFY(prompter().prompts().isEmpty());
    // The dictionary is a temporary that is gone after this statement, while the file is owned by
    // the pointer and can still be asked for its name.
    std::unique_ptr<QFile> file(XmlDicxDictionary(nullptr, kSchemaUrl, path).file());
    QCOMPARE(file->fileName(), path);
  }

  void dataFileNamesResolve_data() {
    QTest::addColumn<QString>("dictionary");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("resolved");
    QTest::newRow(".\\ beside the dictionary") << "/c/census/census.dicx" << ".\\person.dat" << "/c/census/person.dat";
    QTest::newRow("..\\ from the parent") << "/c/census/census.dicx" << "..\\data\\person.dat" << "/c/data/person.dat";
    // In the root folder the result must have one slash, not two.
    QTest::newRow("./ in the root folder") << "/census.dicx" << "./person.dat" << "/person.dat";
    QTest::newRow("a bare name beside the dictionary") << "/c/census/census.dicx" << "person.dat"
                                                       << "/c/census/person.dat";
    // The dictionary's folder plays no part for an absolute name, but the name is still tidied:
    // "/./" and "//" are reduced to single slashes.
    QTest::newRow("an absolute name stays") << "/c/census/census.dicx" << "/d/./x//person.dat" << "/d/x/person.dat";
  }
  void dataFileNamesResolve() {
    QFETCH(QString, dictionary);
    QFETCH(QString, name);
    QFETCH(QString, resolved);
    QCOMPARE(XmlDicxFileItem::adjustRelativePath(dictionary, name), resolved);
  }
};

VORX_GUI_TEST_MAIN(XmlDicxDictionaryTest)
#include "xml_dicx_dictionary_test.moc"
