// The project file written from the project tabs: its bytes, the "-prj" name and the question
// before replacing, a failed write, the recent lists and agreement with the project state's writer.
#include <QSignalSpy>
#include <QtTest/QtTest>

#include "command.h"
#include "files/util_file.h"
#include "gui_test_main.h"
#include "project_fixture.h"
#include "project_wizard_tabs.h"
#include "tfrm_project.h"

using namespace vortest::gui;
using namespace projecttest;

namespace {

// The reference file's path is put together at compile time, so the test does not depend on the
// directory it is started from.
const QString kGolden = QStringLiteral(VOR_TEST_DATA_DIR "/workbench/project/census-prj.json");

// A custom project typed and located as the user does.
void fillCensus(ProjectWizardTabs& tabs, const ProjectFolder& folder) {
  // The answers are queued one at a time, each just before the press that opens its dialog,
  // because the queue is used up in order.
  const ProjectPanels& p = tabs.panels();
  typeInto(p.general, "txtName", "census");
  typeInto(p.general, "txtAuthor", "Statistics Office");
  typeInto(p.general, "txtLabel", "Census 2010");
  typeInto(p.general, "txtDictLabel", "Census dictionary");
  prompter().answer(folder.path("work"));
  press(p.general, "btnWorkDir");
  prompter().answer(folder.path("results"));
  press(p.general, "btnResDir");
  prompter().answer(folder.path("census.vxdb"), [](const RecordedPrompt& prompt) {
    QCOMPARE(prompt.kind, QString("openFileName"));
    QCOMPARE(prompt.title, QString("Select Dictionary"));
    QCOMPARE(prompt.filters, QString("VorX Dictionary (*.vxdb *.VXDB);;Vor7 Dictionary (*.dicx *.DICX)"));
  });
  press(p.general, "btnDictLocation");
  // Locate asks for a working directory and a label before it opens its dialog, so the change of
  // tab and the label come first.
  tabs.onTabClicked(1);
  table(p.programs)->item(0, 0)->setText("main programs");
  prompter().answer(folder.path("work/progs"));
  press(p.programs, "btnLocate");
  // Adds a row only because row 0 now has both cells filled; the typeRow() below needs that row 1.
  press(p.programs, "btnAddRow");
  typeRow(p.programs, 1, "more", folder.path("work/sels"));
  typeRow(p.maps, 0, "maps", folder.path("work/maps"));
  p.programs->findChild<QCheckBox*>("cbLastProgram")->setChecked(true);
}

// A file that cannot be opened gives empty bytes, the same as an empty file. A test that looks for
// something absent must therefore first check that the result is not empty.
QByteArray bytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Each test fills a tabs window, answers the save dialog through the prompter and then reads the
// file from disk. The savedProject signal tells whether the save succeeded, also when it was
// cancelled or failed.
class ProjectWriterGoldenTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    TfrmProject::clear();
    prompter().reset();
  }

  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  void customProjectMatchesGolden() {
    ProjectFolder folder;
    ProjectWizardTabs tabs(0, nullptr, nullptr, true);
    fillCensus(tabs, folder);
    QCOMPARE(tabs.windowTitle(), QString("New Custom Project*"));
    QSignalSpy saved(&tabs, &ProjectWizardTabs::savedProject);
    // The name chosen is census.json, but the file written is census-prj.json. The dialog itself
    // already proposes a name with the suffix, made from the working directory and the project's
    // name.
    prompter().answer(folder.path("out/census.json"), [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.kind, QString("saveFileName"));
      QCOMPARE(prompt.title, QString("Save VorX Project file"));
      QVERIFY(prompt.folder.endsWith("/work/census-prj.json"));
    });
    tabs.onSavePressed();
    QCOMPARE(saved.takeFirst().at(0).toBool(), true);
    QCOMPARE(tabs.windowTitle(), folder.path("out/census-prj.json"));
    QVERIFY(!QFile::exists(folder.path("out/census.json")));
    const QByteArray written = folder.normalized("out/census-prj.json");
    // In update mode the reference is written first and then compared like any other run. The
    // inner block matters: it closes the file, so its bytes are on disk before they are read
    // again.
    if (vortest::updatingGoldens()) {
      QFile golden(kGolden);
      QVERIFY(golden.open(QIODevice::WriteOnly));
      golden.write(written);
    }
    QCOMPARE(written, bytesOf(kGolden));
    // A successful save also clears the modified state, so a later close would not ask.
    QVERIFY(!tabs.model()->isModified());
  }

  // The dialog confirmed the name chosen, not the one written: replacing that asks first.
  void replacingAnotherNameAsks() {
    ProjectFolder folder;
    ProjectWizardTabs tabs(0, nullptr, nullptr, true);
    fillCensus(tabs, folder);
    QFile old(folder.path("out/census-prj.json"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    // Closed before the save, so that "old" is really in the file when it is checked below.
    old.close();
    QSignalSpy saved(&tabs, &ProjectWizardTabs::savedProject);

    // Two answers are needed in this order: first the name from the file dialog, then the question
    // about the file that will really be written.
    prompter().answer(folder.path("out/census.json"));
    prompter().answer(QMessageBox::No, [&](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.text, "The file " + folder.path("out/census-prj.json") + " already exists. Do you want to "
                            "replace it?");
    });
    tabs.onSavePressed();
    // No counts as a save that did not happen: the old bytes stay and the title keeps its star, so
    // the user can try again.
    QCOMPARE(saved.takeFirst().at(0).toBool(), false);
    QCOMPARE(bytesOf(folder.path("out/census-prj.json")), QByteArray("old"));
    QCOMPARE(tabs.windowTitle(), QString("New Custom Project*"));

    prompter().answer(folder.path("out/census.json"));
    prompter().answer(QMessageBox::Yes);
    tabs.onSavePressed();
    QCOMPARE(saved.takeFirst().at(0).toBool(), true);
    QVERIFY(bytesOf(folder.path("out/census-prj.json")).contains("\"namePrj\": \"census\""));

    // A name that already ends in "-prj" is the one confirmed: no second suffix, no question.
    prompter().answer(folder.path("out/census-prj.json"));
    // The file exists from the save before, yet only one answer is queued: the dialog has already
    // confirmed exactly this name.
    tabs.onSavePressed();
    QCOMPARE(saved.takeFirst().at(0).toBool(), true);
    QVERIFY(!QFile::exists(folder.path("out/census-prj-prj.json")));
  }

  void failedWriteKeepsTheProjectModified() {
    ProjectFolder folder;
    ProjectWizardTabs tabs(0, nullptr, nullptr, true);
    fillCensus(tabs, folder);
    QSignalSpy saved(&tabs, &ProjectWizardTabs::savedProject);
    // The folder "missing" is never made, so the name is accepted and the failure comes only when
    // the file is written.
    prompter().answer(folder.path("missing/census.json"));
    prompter().answer(QMessageBox::Ok, [](const RecordedPrompt& prompt) {
      QVERIFY(prompt.text.startsWith("The file "));
    });
    tabs.onSavePressed();
    QCOMPARE(saved.takeFirst().at(0).toBool(), false);
    QCOMPARE(tabs.windowTitle(), QString("New Custom Project*"));
    QVERIFY(tabs.model()->isModified());
    // The failed path must not be remembered, or the project would pass for one that has a file.
    QVERIFY(tabs.model()->savedPath().isEmpty());
  }

  void cancelledDialogWritesNothing() {
    ProjectFolder folder;
    ProjectWizardTabs tabs(0, nullptr, nullptr, true);
    fillCensus(tabs, folder);
    QSignalSpy saved(&tabs, &ProjectWizardTabs::savedProject);
    // An empty name is what a file dialog returns when it is cancelled. No message follows, only
    // the signal with false.
    prompter().answer(QString());
    tabs.onSavePressed();
    QCOMPARE(saved.takeFirst().at(0).toBool(), false);
    QVERIFY(tabs.model()->isModified());
    QVERIFY(QDir(folder.path("out")).isEmpty());
  }

  // Recent lists belong to the open project: a new project carries none of them, the open
  // project saved from its own form keeps them, and then both writers agree byte for byte.
  void recentListsComeFromTheProjectSaved() {
    ProjectFolder folder;
    // The sections are arrays in which each kind of entry has an object of its own, and the four
    // "last..." lists are the recent files. Each list has one entry, so a lost list shows by its
    // missing key.
    const QJsonObject open{
        {"typeFile", "project"},
        {"namePrj", "open"},
        {"label", "Open project"},
        {"author", "A"},
        {"created", "20200102"},
        {"updated", "20200103"},
        {"workDir", folder.path("work")},
        {"resultDir", folder.path("results")},
        {"dictionaries", QJsonArray{QJsonObject{{"label", "d"}, {"location", folder.path("census.vxdb")}}}},
        {"program", QJsonArray{QJsonObject{{"loadLastProgram", true}},
                               QJsonObject{{"elementDir", QJsonArray{QJsonObject{
                                                              {"label", "p"}, {"location", folder.path("work/progs")}}}}},
                               QJsonObject{{"lastPrograms", QJsonArray{QJsonObject{{"location", "a/one.vxp"}}}}}}},
        {"executer", QJsonArray{QJsonObject{{"lastExecuters", QJsonArray{QJsonObject{{"location", "run.vxe"}}}}}}},
        {"selection", QJsonArray{QJsonObject{{"useSelection", false}, {"defaultSelection", ""}},
                                 QJsonObject{{"lastSelections", QJsonArray{QJsonObject{{"location", "s.json"}}}}}}},
        {"map", QJsonArray{QJsonObject{{"lastMaps", QJsonArray{QJsonObject{{"location", "m.json"}}}}}}}};
    QVERIFY(UtilFile::saveJsonFile(folder.path("open-prj.json"), &open));
    QVERIFY(TfrmProject::openJsonProject(folder.path("open-prj.json")));
    // Opening the file and marking it as loaded are two separate steps; the windows below are made
    // with both done.
    TfrmProject::setProjectLoaded(true);

    // A new project started while another one is open: the place where recent lists could slip
    // into the wrong file.
    ProjectWizardTabs fresh(0, nullptr, nullptr, true);
    fillCensus(fresh, folder);
    prompter().answer(folder.path("out/census.json"));
    fresh.onSavePressed();
    const QByteArray newProject = bytesOf(folder.path("out/census-prj.json"));
    // Without this check the loop below would also pass on a file that was never written, because
    // empty bytes contain none of the keys.
    QVERIFY(!newProject.isEmpty());
    for (const char* key : {"lastPrograms", "lastExecuters", "lastSelections", "lastMaps"})
      QVERIFY2(!newProject.contains(key), key);

    // Made without the new-project arguments, this window shows the open project, and its title is
    // that project's path.
    ProjectWizardTabs shown(nullptr);
    QCOMPARE(shown.windowTitle(), folder.path("open-prj.json"));
    QCOMPARE(TfrmProject::lastProgram(), QString("a/one.vxp"));
    typeInto(shown.panels().general, "txtLabel", "Open project, revised");
    prompter().answer(folder.path("out/copy.json"));
    shown.onSavePressed();
    const QByteArray copy = bytesOf(folder.path("out/copy-prj.json"));
    for (const char* key : {"lastPrograms", "lastExecuters", "lastSelections", "lastMaps"})
      QVERIFY2(copy.contains(key), key);

    // The copy is read back into the project state and written from there. Equal bytes mean that
    // nothing was lost in reading and that both writers use the same order and layout.
    QVERIFY(TfrmProject::openJsonProject(folder.path("out/copy-prj.json")));
    QJsonObject header = TfrmProject::projectHeader();
    QJsonArray program = TfrmProject::programSection();
    QJsonArray executer = TfrmProject::executerSection();
    QJsonArray selection = TfrmProject::selectionSection();
    QJsonArray map = TfrmProject::mapSection();
    // The sections are held in local variables because buildJsonFile() takes their addresses,
    // which a returned temporary does not offer.
    QVERIFY(UtilFile::saveJsonFile(folder.path("state.json"),
                                   UtilFile::buildJsonFile(&header, &program, &executer, &selection, &map)));
    QCOMPARE(bytesOf(folder.path("state.json")), copy);
  }

  // Nothing typed in the element tables: "program" holds only its check box, "map" is empty, and
  // the one dictionary object is written.
  void emptyTablesWriteTheBareSections() {
    ProjectFolder folder;
    ProjectWizardTabs tabs(0, nullptr, nullptr, true);
    typeInto(tabs.panels().general, "txtName", "bare");
    typeInto(tabs.panels().general, "txtDictLocation", folder.path("census.vxdb"));
    prompter().answer(folder.path("out/bare.json"));
    tabs.onSavePressed();
    const QJsonObject written = UtilFile::readJsonFile(folder.path("out/bare-prj.json"));
    // The table's blank row is not written as an element: there is no "elementDir" object, only
    // the check box with its value false.
    QCOMPARE(written.value("program").toArray(), (QJsonArray{QJsonObject{{"loadLastProgram", false}}}));
    QCOMPARE(written.value("map").toArray(), QJsonArray());
    QCOMPARE(written.value("dictionaries").toArray().size(), 1);
    // Directories left empty come from the dictionary's folder: its parent.
    QCOMPARE(written.value("workDir").toString(), QFileInfo(folder.root()).absolutePath());
    QCOMPARE(written.value("resultDir").toString(), QFileInfo(folder.root()).absolutePath());
  }
};

VORX_GUI_TEST_MAIN(ProjectWriterGoldenTest)
#include "project_writer_golden_test.moc"
