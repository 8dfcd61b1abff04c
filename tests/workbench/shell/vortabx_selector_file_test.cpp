// The project file chooser: listing by kind, OK by the kind's suffix, preview, and the ways out of
// the project with their companion names.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest/QtTest>

#include "app_settings.h"
#include "gui_test_main.h"
#include "scratch_dir.h"
#include "opening_fixture.h"
#include "tfrm_project.h"
#include "vortabx_selector_file.h"

using namespace vortest::gui;

namespace {

// Drives the project file chooser as a user would and records what it announces. Chooser owns one
// window, finds its widgets by object name and keeps a spy on selectionFile. The test class
// prepares the folders and opens a project once, and each test then builds its own Chooser. A test
// queues the answers to the dialogs it expects, clicks, and compares the list, the fields and the
// announced path.
struct Chooser {
  VortabxSelectorFile window{"chooser"};
  // Must stay after window: members are built in the order they are declared, and the spy connects
  // to the finished window.
  QSignalSpy chosen{&window, &VortabxSelectorFile::selectionFile};

  template <typename T>
  T* child(const char* name) {
    T* widget = window.findChild<T*>(name);
    // Stops the whole run with the missing name, so callers may use the returned pointer without a
    // check.
    if (widget == nullptr) qFatal("no child %s", name);
    return widget;
  }
  QStringList listed() {
    QStringList names;
    auto* list = child<QListWidget>("lwFiles");
    for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
    return names;
  }
  void click(const char* button) { child<QPushButton>(button)->click(); }
  // The full path is read from the tooltip. The text of the field is only ever checked for not
  // being empty.
  QString fileField() { return child<QLineEdit>("tvFileName")->toolTip(); }
  // Gives the path of the latest announcement, or a null text when nothing was announced.
  QString emitted() { return chosen.isEmpty() ? QString() : chosen.last().at(0).toString(); }
};

// Takes the list by value, so the caller's list keeps its order. It lets a listing be compared
// without depending on the order of the files.
QStringList sorted(QStringList list) {
  list.sort();
  return list;
}

}  // namespace

class VortabxSelectorFileTest : public QObject {
  Q_OBJECT

  ScratchDir scratch_;
  QString root_;
  QString programs_;
  QString others_;

 private slots:
  void initTestCase() {
    startShellSettings();
    root_ = QString::fromStdString(scratch_.path());
    programs_ = root_ + "/programs";
    others_ = root_ + "/others";
    // Each file stands for one case of the listing. A typeFile names the kind; nolabel.json has
    // none but holds selections, and plain.json has neither. notes.txt and upper.SPC appear in no
    // expected list and serve the OK test.
    writeFile(programs_ + "/tables.spc", "TABLE;\n");
    writeJson(programs_ + "/areas.json", {{"typeFile", "selection"}});
    writeJson(programs_ + "/nolabel.json", {{"selections", QJsonArray{QJsonObject{{"entity", "PROV"}, {"codes", "1"}}}}});
    writeJson(programs_ + "/lakes.json", {{"typeFile", "map"}});
    writeJson(programs_ + "/plain.json", {{"name", "x"}});
    writeFile(programs_ + "/notes.txt", "notes");
    writeFile(programs_ + "/upper.SPC", "TABLE;\n");
    writeFile(others_ + "/other.spc", "FREQ;\n");
    // The last argument, root_ + "/work", is the folder in which the outside dialogs are later
    // expected to start.
    writeProject(root_ + "/p.json", root_ + "/census.vxdb", root_ + "/work");
    QVERIFY(TfrmProject::openJsonProject(root_ + "/p.json"));
  }

  void init() { prompter().reset(); }
  // An answer left over means that an expected dialog never came up, so each test also proves that
  // its prompts appeared.
  void cleanup() { QCOMPARE(prompter().answersLeft(), 0); }

  // The first directory is listed at once: its command files and the JSON files of the kind.
  void listsTheFirstDirectoryByKind_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("names");
    // For programs the list takes the JSON files without a typeFile, so areas.json and lakes.json
    // drop out.
    QTest::newRow("programs") << "" << QStringList{"nolabel.json", "plain.json", "tables.spc"};
    // nolabel.json is listed here as well as under programs, because its selections array is
    // enough to show the kind. tables.spc is listed for all three kinds.
    QTest::newRow("selections") << "selection" << QStringList{"areas.json", "nolabel.json", "tables.spc"};
    QTest::newRow("maps") << "map" << QStringList{"lakes.json", "tables.spc"};
  }
  void listsTheFirstDirectoryByKind() {
    QFETCH(QString, kind);
    QFETCH(QStringList, names);
    Chooser chooser;
    // The titles and the paths are two lists matched by position: "Others" at index 1 belongs to
    // others_.
    chooser.window.setDirectories({"Programs", "Others"}, {programs_, others_}, kind);
    QCOMPARE(sorted(chooser.listed()), names);
    QCOMPARE(chooser.child<QLineEdit>("tvDirectoryPath")->text(), programs_);
    chooser.child<QComboBox>("cbDirectories")->setCurrentIndex(1);
    QCOMPARE(chooser.listed(), QStringList{"other.spc"});
    QCOMPARE(chooser.child<QLineEdit>("tvDirectoryPath")->text(), others_);
  }

  void aMissingDirectoryKeepsTheList() {
    Chooser chooser;
    chooser.window.setDirectories({"Others", "Gone"}, {others_, root_ + "/gone"}, "");
    // Changing the index is what makes the chooser read a folder. Here the second folder does not
    // exist, so both the list and the path shown stay those of the first.
    chooser.child<QComboBox>("cbDirectories")->setCurrentIndex(1);
    QCOMPARE(chooser.listed(), QStringList{"other.spc"});
    QCOMPARE(chooser.child<QLineEdit>("tvDirectoryPath")->text(), others_);
  }

  void choosingARowFillsTheFileName() {
    Chooser chooser;
    chooser.window.setDirectories({"Others"}, {others_}, "");
    chooser.child<QListWidget>("lwFiles")->setCurrentRow(0);
    QCOMPARE(chooser.fileField(), others_ + "/other.spc");
    QVERIFY(!chooser.child<QLineEdit>("tvFileName")->text().isEmpty());
    // Choosing a row only fills the field; the announcement waits for OK.
    QVERIFY(chooser.chosen.isEmpty());
  }

  // OK takes the suffix of the chooser's kind, without case, and refuses the others.
  void okAcceptsTheSuffixOfItsKind_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("program") << "" << "tables.spc" << true;
    QTest::newRow("program in capitals") << "" << "upper.SPC" << true;
    QTest::newRow("JSON as a program") << "" << "areas.json" << false;
    QTest::newRow("selection") << "selection" << "areas.json" << true;
    // No census.JSON is written by the setup, so acceptance rests on the name alone and not on the
    // file being there.
    QTest::newRow("selection in capitals") << "selection" << "census.JSON" << true;
    QTest::newRow("program as a selection") << "selection" << "tables.spc" << false;
    QTest::newRow("map") << "map" << "lakes.json" << true;
    QTest::newRow("text as a map") << "map" << "notes.txt" << false;
  }
  void okAcceptsTheSuffixOfItsKind() {
    QFETCH(QString, kind);
    QFETCH(QString, file);
    QFETCH(bool, accepted);
    Chooser chooser;
    chooser.window.setDirectories({"Programs"}, {programs_}, kind);
    // The window is shown because the last check reads its visibility: an accepted file closes it,
    // a refused one leaves it open.
    chooser.window.show();
    const QString path = programs_ + "/" + file;
    // The dialog starts in the project's work folder, not in the listed one, and has the same
    // title for each kind.
    prompter().answer(path, [this](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.kind, QStringLiteral("openFileName"));
      QCOMPARE(prompt.title, QStringLiteral("Locate Selection files"));
      QCOMPARE(prompt.folder, root_ + "/work");
    });
    chooser.click("btnOutside");
    QCOMPARE(chooser.fileField(), path);
    // The dialog has filled the field with the outside path, but nothing is announced before OK.
    QVERIFY(chooser.chosen.isEmpty());
    // The error is announced before the click because the message comes up while the click is
    // being handled.
    if (!accepted) expectError("The File Name field must contain a file");
    chooser.click("btnOk");
    QCOMPARE(chooser.emitted(), accepted ? path : QString());
    QCOMPARE(chooser.window.isVisible(), !accepted);
  }

  void okWithoutAFileNameIsRefused() {
    Chooser chooser;
    chooser.window.setDirectories({"Programs"}, {programs_}, "");
    expectError("Filename field must not be blank in order to save a file");
    chooser.click("btnOk");
    QVERIFY(chooser.chosen.isEmpty());
  }

  void previewTogglesTheFileText() {
    // The two bytes C3 B1 are the UTF-8 form of ñ, so the later comparison shows that the preview
    // decodes the file as UTF-8.
    const QString path = writeFile(root_ + "/preview/acentos.spc", "TITLE \"A\xC3\xB1o\";\n");
    Chooser chooser;
    chooser.window.setDirectories({"Preview"}, {root_ + "/preview"}, "");
    auto* preview = chooser.child<QPlainTextEdit>("pteFileView");
    expectError("Filename field must not be blank in order to be preview");
    chooser.click("btnPreview");
    // The window is never shown in this test, so isVisible would be false in both states. isHidden
    // tells whether the preview itself was switched off.
    QVERIFY(preview->isHidden());
    chooser.child<QListWidget>("lwFiles")->setCurrentRow(0);
    chooser.click("btnPreview");
    QVERIFY(!preview->isHidden());
    QCOMPARE(preview->toPlainText(), QString::fromUtf8("TITLE \"Año\";\n"));
    chooser.click("btnPreview");
    QVERIFY(preview->isHidden());
    // A file gone since it was listed: the message, then the old preview shown again.
    QVERIFY(QFile::remove(path));
    expectError("The file is corrupt and can not be read");
    chooser.click("btnPreview");
    QVERIFY(!preview->isHidden());
    QCOMPARE(preview->toPlainText(), QString::fromUtf8("TITLE \"Año\";\n"));
  }

  // In outside mode the file is named for a new companion that carries the kind.
  void outsideModeNamesTheFileByKind_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("path");
    // The kind's mark goes before the extension: areas.json becomes areas-sel.json and lakes.json
    // becomes lakes-map.json. A name that already has the mark is not marked twice.
    QTest::newRow("selection") << "selection" << "out/areas.json" << "Locate Selection Files" << "out/areas-sel.json";
    QTest::newRow("named selection") << "selection" << "out/north-sel.json" << "Locate Selection Files"
                                     << "out/north-sel.json";
    QTest::newRow("map") << "map" << "out/lakes.json" << "Locate Map Files" << "out/lakes-map.json";
    QTest::newRow("program") << "" << "out/run.spc" << "Locate Program Files" << "out/run.spc";
    // A missing extension is supplied together with the mark, so "lakes" ends as "lakes-map.json";
    // a program only gets ".spc".
    QTest::newRow("map typed without extension") << "map" << "out/lakes" << "Locate Map Files"
                                                 << "out/lakes-map.json";
    QTest::newRow("program typed without extension") << "" << "out/run" << "Locate Program Files" << "out/run.spc";
  }
  void outsideModeNamesTheFileByKind() {
    QFETCH(QString, kind);
    QFETCH(QString, answer);
    QFETCH(QString, title);
    QFETCH(QString, path);
    Chooser chooser;
    chooser.window.setDirectories({"Others"}, {others_}, kind);
    // Outside mode turns the dialog from opening a file into naming one to save, which is why the
    // file need not exist.
    chooser.window.setOutsideMode(true);
    prompter().answer(root_ + "/" + answer, [&](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.kind, QStringLiteral("saveFileName"));
      QCOMPARE(prompt.title, title);
      QCOMPARE(prompt.folder, root_ + "/work");
    });
    chooser.click("btnOutside");
    QCOMPARE(chooser.fileField(), root_ + "/" + path);
    // The directory field now has the folder of the answer in its tooltip, although the list still
    // holds the files of others_.
    QCOMPARE(chooser.child<QLineEdit>("tvDirectoryPath")->toolTip(), root_ + "/out");
    // The new name is appended after the listed files, already in its marked form.
    QCOMPARE(chooser.listed(), QStringList({"other.spc", QFileInfo(path).fileName()}));
    auto* directories = chooser.child<QComboBox>("cbDirectories");
    QCOMPARE(directories->count(), 2);
    QCOMPARE(directories->itemText(1), QStringLiteral("out"));
    // The appended row and directory carry no location: choosing them changes nothing.
    directories->setCurrentIndex(1);
    QCOMPARE(chooser.listed().size(), 2);
    QVERIFY(chooser.chosen.isEmpty());
  }

  void locateMapFilesAddsTheMapSuffixInOutsideMode_data() {
    QTest::addColumn<bool>("outside");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("emitted");
    QTest::newRow("outside") << true << "maps/lakes.json" << "maps/lakes-map.json";
    QTest::newRow("outside, named") << true << "maps/rivers-map.json" << "maps/rivers-map.json";
    QTest::newRow("outside, typed without extension") << true << "maps/lakes" << "maps/lakes-map.json";
    // Inside the project an existing file is opened, so its name is announced unchanged, without
    // the map mark.
    QTest::newRow("inside") << false << "maps/lakes.json" << "maps/lakes.json";
  }
  void locateMapFilesAddsTheMapSuffixInOutsideMode() {
    QFETCH(bool, outside);
    QFETCH(QString, answer);
    QFETCH(QString, emitted);
    Chooser chooser;
    chooser.window.setOutsideMode(outside);
    prompter().answer(root_ + "/" + answer, [outside](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.kind, outside ? QStringLiteral("saveFileName") : QStringLiteral("openFileName"));
      QCOMPARE(prompt.title, QStringLiteral("Locate Map files"));
    });
    // The argument is the settings key under which the chosen file's folder is remembered, as the
    // last check shows.
    chooser.window.locateMapFiles("default_map_directory");
    QCOMPARE(chooser.emitted(), root_ + "/" + emitted);
    QCOMPARE(appSettings().getSetting("default_map_directory").toString(), root_ + "/maps");
  }

  // The locate dialogs announce their choice at once and remember its folder as outside files.
  void locateDialogsAnnounceAtOnce() {
    Chooser chooser;
    prompter().answer(root_ + "/sets/run.spc", [](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.title, QStringLiteral("Locate Execute files"));
    });
    chooser.window.locateExecuteFiles();
    QCOMPARE(chooser.emitted(), root_ + "/sets/run.spc");
    QCOMPARE(appSettings().getSetting("default_outside_directory").toString(), root_ + "/sets");
    // A null answer plays the part of a cancelled dialog. Its starting folder is the one
    // remembered from the first dialog.
    prompter().answer(QString(), [this](const RecordedPrompt& prompt) {
      QCOMPARE(prompt.title, QStringLiteral("Locate Selection files"));
      QCOMPARE(prompt.folder, root_ + "/sets");
    });
    chooser.window.locateSelectionFiles();
    // Still one announcement: the cancelled dialog added none.
    QCOMPARE(chooser.chosen.size(), 1);
  }

  void textsFollowTheInterfaceLanguage() {
    QTranslator spanish;
    QVERIFY(spanish.load(":/i18n/Process_es.qm"));
    QCoreApplication::installTranslator(&spanish);
    // The chooser is built after the translator is installed, so that the title it is given is
    // already the Spanish one.
    Chooser chooser;
    QCOMPARE(chooser.window.windowTitle(), QString::fromUtf8("Selección de archivos VorX"));
    expectError(QString::fromUtf8("El campo del nombre de archivo no debe estar vacío para guardar un archivo"));
    chooser.click("btnOk");
    QCoreApplication::removeTranslator(&spanish);
  }

  void cancelClosesWithoutAChoice() {
    Chooser chooser;
    // Shown first, since a window never shown would pass the visibility check without having been
    // closed.
    chooser.window.show();
    chooser.click("btnCancel");
    QVERIFY(!chooser.window.isVisible());
    QVERIFY(chooser.chosen.isEmpty());
  }
};

VORX_GUI_TEST_MAIN(VortabxSelectorFileTest)
#include "vortabx_selector_file_test.moc"
