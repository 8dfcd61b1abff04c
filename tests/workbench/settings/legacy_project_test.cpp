// The legacy XML project: read into the project state only when it conforms to the project
// schema, its paths taken from the project file's folder.
#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "scratch_dir.h"
#include "tfrm_project.h"

using namespace vortest::gui;

namespace {

// Builds legacy project texts, writes each into a scratch folder, opens it and compares the
// resulting project state line by line. project() wraps a body in the XML declaration and the root
// element, dumpState() turns the static state of TfrmProject into text, and kEmptyState is that
// text when nothing was read. Rows that break a rule expect kEmptyState, so a refused file must
// leave no field behind. The state is shared by the whole process, so init() clears it before each
// row.
QString project(const QString& body, const QString& prolog = QString()) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + prolog + "<vorProject id=\"P7\">\n" + body +
         "</vorProject>\n";
}

// A name, a label and a dictionary are enough for a conforming project. Rows append further
// sections after these.
const char* const kHeader =
    "<namePrj>Legacy</namePrj><label>Old project</label>\n"
    "<dictionary><label>Census</label><location>data/census.dicx</location></dictionary>\n";

QString lastPrograms(int count) {
  QString entries;
  for (int i = 1; i <= count; ++i) entries += QString("<lastPrograms>p%1.spc</lastPrograms>").arg(i);
  return "<program>" + entries + "</program>\n";
}

// The fields a project file fills, one per line.
QStringList dumpState() {
  // The tests replace lines by index, 0 for the file, 1 for the names, 3 for the dictionary and 7
  // for the recent programs, so a line added or moved here shifts those numbers and kEmptyState
  // too.
  return {"file=" + TfrmProject::projectFile(),
          "name=" + TfrmProject::projectName() + " label=" + TfrmProject::label() + " author=" +
              TfrmProject::author() + " created=" + TfrmProject::created() + " updated=" + TfrmProject::updated(),
          "workDir=" + TfrmProject::workDir() + " resultDir=" + TfrmProject::resultDir(),
          "dictionary=" + TfrmProject::dictionaryLabel() + "|" + TfrmProject::dictionaryPath(),
          "programDirs=" + TfrmProject::programDirLabels().join(",") + "|" +
              TfrmProject::programDirLocations().join(","),
          "selectionDirs=" + TfrmProject::selectionDirLabels().join(",") + "|" +
              TfrmProject::selectionDirLocations().join(","),
          "mapDirs=" + TfrmProject::mapDirLabels().join(",") + "|" + TfrmProject::mapDirLocations().join(","),
          "lastPrograms=" + TfrmProject::lastPrograms().join(","),
          "lastSelections=" + TfrmProject::lastSelections().join(","),
          "lastMaps=" + TfrmProject::lastMaps().join(","),
          QString("defaultSelection=%1 use=%2 loadLast=%3 only=%4")
              .arg(TfrmProject::defaultSelection())
              .arg(TfrmProject::useSelection())
              .arg(TfrmProject::loadLastProgram())
              .arg(TfrmProject::isDictionaryOnly())};
}

// Must match dumpState() line for line. Even file= is blank, so a refused project does not leave
// its path.
const QStringList kEmptyState{"file=",
                              "name= label= author= created= updated=",
                              "workDir= resultDir=",
                              "dictionary=|",
                              "programDirs=|",
                              "selectionDirs=|",
                              "mapDirs=|",
                              "lastPrograms=",
                              "lastSelections=",
                              "lastMaps=",
                              "defaultSelection= use=0 loadLast=0 only=0"};

}  // namespace

class LegacyProjectTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    TfrmProject::clear();
    prompter().reset();
  }

  void readsAConformingProject_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    // Relative paths start at p, the folder of x.prjx, and come out cleaned: ../work becomes work
    // beside p, /abs//results/ becomes /abs/results, progs\b.spc gets a forward slash and ./sel/
    // loses its dot and last slash. Absolute paths such as /w/maps keep their root. The universe,
    // documentation and style sections are accepted but have no line in the dump.
    QTest::newRow("every section") << project(
        "<namePrj>Legacy</namePrj><label>Old project</label><author>Ana</author>\n"
        "<created>20190101</created><updated>20190202</updated>\n"
        "<workDir>../work</workDir><resultDir>/abs//results/</resultDir>\n"
        "<dictionary><label>Census</label><location>data/census.dicx</location></dictionary>\n"
        "<program><loadLastProgram>true</loadLastProgram><lastPrograms>progs/a.spc</lastPrograms>"
        "<lastPrograms>progs\\b.spc</lastPrograms>"
        "<elementDir><label>Programs</label><location>progs</location></elementDir></program>\n"
        "<selection><useSelection>1</useSelection><defaultSelection>sel/area.json</defaultSelection>"
        "<lastSelections>sel/b.json</lastSelections>"
        "<elementDir><label>Sel</label><location>./sel/</location></elementDir></selection>\n"
        "<map><lastMaps>maps/m.json</lastMaps>"
        "<elementDir><label>Maps</label><location>maps</location></elementDir>"
        "<elementDir><label>World</label><location>/w/maps</location></elementDir></map>\n"
        "<universe><useUniverse>false</useUniverse><defaultUniverse>-1</defaultUniverse>"
        "<universeExpression><label>u</label><expression>x</expression></universeExpression></universe>\n"
        "<fileDocumentation><label>Doc</label><location>doc.pdf</location></fileDocumentation>\n"
        "<tableStyle><useStyle>false</useStyle><lastStyles>s</lastStyles><defaultStylePointer>-1"
        "</defaultStylePointer></tableStyle>\n")
                                   << QStringList{"file=<dir>/p/x.prjx",
                                                  "name=Legacy label=Old project author=Ana created=20190101 "
                                                  "updated=20190202",
                                                  "workDir=<dir>/work resultDir=/abs/results",
                                                  "dictionary=Census|<dir>/p/data/census.dicx",
                                                  "programDirs=Programs|<dir>/p/progs",
                                                  "selectionDirs=Sel|<dir>/p/sel",
                                                  "mapDirs=Maps,World|<dir>/p/maps,/w/maps",
                                                  "lastPrograms=<dir>/p/progs/a.spc,<dir>/p/progs/b.spc",
                                                  "lastSelections=<dir>/p/sel/b.json",
                                                  "lastMaps=<dir>/p/maps/m.json",
                                                  "defaultSelection=<dir>/p/sel/area.json use=1 loadLast=1 only=0"};
    // Starts from the empty state, so the lines not replaced below must stay empty after the read.
    QStringList minimal = kEmptyState;
    minimal[0] = "file=<dir>/p/x.prjx";
    minimal[1] = "name=Legacy label=Old project author= created= updated=";
    minimal[3] = "dictionary=Census|<dir>/p/data/census.dicx";
    QTest::newRow("only what is required") << project(kHeader) << minimal;
    QStringList sixteen = minimal;
    QStringList programs;
    for (int i = 1; i <= 16; ++i) programs << QString("<dir>/p/p%1.spc").arg(i);
    // Index 7 is the lastPrograms line; the names come back in file order, p1.spc to p16.spc, each
    // under the project folder.
    sixteen[7] = "lastPrograms=" + programs.join(",");
    QTest::newRow("sixteen recent programs") << project(kHeader + lastPrograms(16)) << sixteen;
    // The same lines as the minimal project: 0 and false both read as off, and an empty
    // defaultSelection stays empty and is not turned into the project folder.
    QStringList flagsOff = minimal;
    QTest::newRow("flags 0 and false")
        << project(kHeader + QString("<program><loadLastProgram>0</loadLastProgram></program>"
                                     "<selection><useSelection>false</useSelection><defaultSelection></defaultSelection>"
                                     "</selection>\n"))
        << flagsOff;
    // Sixteen entries still pass. One more refuses the whole file, so the name and the dictionary
    // are absent too and the list is not cut short.
    QTest::newRow("seventeen recent programs: nothing read") << project(kHeader + lastPrograms(17)) << kEmptyState;
    // The label inside the dictionary does not stand in for the project's own.
    QTest::newRow("no label: nothing read")
        << project("<namePrj>Legacy</namePrj><dictionary><label>C</label><location>d</location></dictionary>")
        << kEmptyState;
    QTest::newRow("no id: nothing read") << project(kHeader).replace(" id=\"P7\"", "") << kEmptyState;
    // The body alone would conform; the declaration in the prolog is what gets the file refused,
    // even though its entity is not used.
    QTest::newRow("a document type declaration: nothing read")
        << project(kHeader, "<!DOCTYPE vorProject [<!ENTITY e \"x\">]>\n") << kEmptyState;
    QTest::newRow("not XML: nothing read") << QString("<vorProject") << kEmptyState;
  }
  void readsAConformingProject() {
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    const ScratchDir scratch;
    const QString dir = QString::fromStdString(scratch.path());
    // The project sits one level down so that ../work still lies inside the scratch folder.
    QVERIFY(QDir().mkpath(dir + "/p"));
    const QString path = QString::fromStdString(scratch.write("p/x.prjx", text.toStdString()));
    // The kind is prjx for the refused rows as well, so this check does not depend on the file
    // conforming.
    QCOMPARE(TfrmProject::checkProjectFile(path), QString("prjx"));
    TfrmProject::openLegacyProject(path);
    const QStringList state = dumpState();
    // replaceInStrings changes expected in place, and the comparison below relies on that. The
    // full state is printed because QCOMPARE on lists reports just the first difference.
    if (state != expected.replaceInStrings("<dir>", dir)) qWarning().noquote() << "\n" + state.join("\n");
    QCOMPARE(state, expected);
    QVERIFY(prompter().prompts().isEmpty());
  }

  // The file line stays empty as well, so the path that was tried is not kept.
  void aMissingFileLeavesTheStateEmpty() {
    TfrmProject::openLegacyProject("/nonexistent/x.prjx");
    QCOMPARE(dumpState(), kEmptyState);
    QVERIFY(prompter().prompts().isEmpty());
  }
};

VORX_GUI_TEST_MAIN(LegacyProjectTest)
#include "legacy_project_test.moc"
