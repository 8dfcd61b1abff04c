// The file chooser with a fake folder memory: where it starts, what it remembers, how it splits
// the chosen path.
#include <QMap>
#include <QtTest/QtTest>

#include "filedialog/folder_memory.h"
#include "filedialog/vortab_file_dialog.h"
#include "gui_test_main.h"

using namespace vortest::gui;

namespace {

// Drives the file chooser with scripted answers in place of a real dialog and with an in-memory
// folder store in place of the saved one. A test queues an answer, opens the dialog, then looks at
// the recorded prompt for the start folder and at the store for what was remembered. A null answer
// stands for cancelling. The answer has to be queued before the select call, because the call
// consumes it.
class FakeMemory : public FolderMemory {
 public:
  QString folder(const QString& kind) override { return folders.value(kind); }
  void remember(const QString& kind, const QString& folder) override { remembered << kind + "=" + folder; }

  QMap<QString, QString> folders;
  QStringList remembered;
};

}  // namespace

class FileDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Every test starts with only the default folder known; a kind without an entry yields an empty
  // string, which triggers the fallback to that default.
  void init() {
    prompter().reset();
    memory_.folders = {{"default_directory", "/start/here"}};
    memory_.remembered.clear();
    installFolderMemory(&memory_);
  }
  void cleanup() {
    // The installed pointer refers to a member of this object, so it is withdrawn after each test.
    // The check that follows catches a dialog that was expected but never opened.
    installFolderMemory(nullptr);
    QCOMPARE(prompter().answersLeft(), 0);
  }

  void startsInTheKindsFolderElseTheDefault_data() {
    QTest::addColumn<QString>("kindFolder");
    QTest::addColumn<bool>("inStartFolder");
    QTest::addColumn<QString>("shown");
    QTest::newRow("kind empty") << QString() << true << QString("/start/here");
    // With false, the chooser starts one level up: /start/here becomes /start.
    QTest::newRow("kind empty, parent") << QString() << false << QString("/start");
    QTest::newRow("kind set") << QString("/programs") << true << QString("/programs");
  }
  void startsInTheKindsFolderElseTheDefault() {
    QFETCH(QString, kindFolder);
    QFETCH(bool, inStartFolder);
    QFETCH(QString, shown);
    if (!kindFolder.isEmpty()) memory_.folders["default_program_directory"] = kindFolder;
    VortabFileDialog dialog("Open program", "default_program_directory");
    dialog.setFilter("Programs (*.spc)");
    prompter().answer(QString());
    dialog.selectOpenFile(inStartFolder);
    const RecordedPrompt& p = prompter().prompts().at(0);
    QCOMPARE(p.kind, QString("openFileName"));
    QCOMPARE(p.title, QString("Open program"));
    QCOMPARE(p.folder, shown);
    // No upper-case pattern was given; the dialog adds it to the filter it was set.
    QCOMPARE(p.filters, QString("Programs (*.spc *.SPC)"));
  }

  void aChoiceIsRememberedAndSplit() {
    VortabFileDialog dialog("Open dictionary", "default_dictionary_directory");
    prompter().answer(QString("/data/census.dicx"));
    dialog.selectOpenFile(true);
    QCOMPARE(memory_.remembered, QStringList{"default_dictionary_directory=/data"});
    QCOMPARE(dialog.getFilePath(), QString("/data/census.dicx"));
    QCOMPARE(dialog.getFileName(), QString("census.dicx"));
    QCOMPARE(dialog.getFolderPath(), QString("/data"));
    QCOMPARE(dialog.getFolderName(), QString("data"));
    QCOMPARE(dialog.getSuffix(), QString("dicx"));
    QCOMPARE(dialog.fileNameWithSuffix("-sel"), QString("/data/census-sel.dicx"));
  }

  void cancelAndNoHistoryRememberNothing() {
    VortabFileDialog dialog("Save", "default_output_table_directory");
    prompter().answer(QString());
    dialog.selectOpenFile(true);
    QVERIFY(dialog.getFilePath().isNull());
    prompter().answer(QString());
    dialog.selectSaveFile("table.csv");
    QVERIFY(dialog.getFilePath().isNull());
    prompter().answer(QString("/out/archive.tar.gz"));
    dialog.selectSaveFileNoHistory("table.csv");
    QCOMPARE(dialog.getFilePath(), QString("/out/archive.tar.gz"));
    QCOMPARE(dialog.getSuffix(), QString("tar.gz"));
    // getSuffix takes everything after the first dot, but the insertion goes before the last one:
    // archive.tar.gz gives archive.tar-1.gz.
    QCOMPARE(dialog.fileNameWithSuffix("-1"), QString("/out/archive.tar-1.gz"));
    // Two cancelled dialogs and one accepted choice without history must all leave the store
    // untouched.
    QCOMPARE(memory_.remembered, QStringList());
    QCOMPARE(prompter().prompts().at(1).kind, QString("saveFileName"));
    QCOMPARE(prompter().prompts().at(1).folder, QString("/start/here/table.csv"));
  }

  void saveRemembersTheFolder() {
    VortabFileDialog dialog("Save", "default_output_table_directory");
    prompter().answer(QString("/out/README"));
    dialog.selectSaveFile("");
    // With an empty proposed name the prompt gets the bare folder, with no slash at its end.
    QCOMPARE(prompter().prompts().at(0).folder, QString("/start/here"));
    QCOMPARE(memory_.remembered, QStringList{"default_output_table_directory=/out"});
    // README has no dot to insert before, so the addition goes at the end.
    QCOMPARE(dialog.fileNameWithSuffix("-sel"), QString("/out/README-sel"));
  }

  void withoutAKindOrMemoryItStartsNowhere() {
    // Both sources of a start folder are missing here, the kind and the store, and the chosen path
    // must still be split as usual.
    installFolderMemory(nullptr);
    VortabFileDialog dialog("Open");
    prompter().answer(QString("/x/y.json"));
    dialog.selectOpenFile(true);
    QCOMPARE(prompter().prompts().at(0).folder, QString());
    QCOMPARE(dialog.getFileName(), QString("y.json"));
  }

 private:
  FakeMemory memory_;
};

VORX_GUI_TEST_MAIN(FileDialogTest)
#include "file_dialog_test.moc"
