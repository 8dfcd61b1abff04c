// The result window's exports through the prompter into a scratch folder: one file or a folder
// of files per writer, JSON as the engine writes it, the whole-result copy and writer failures.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QHeaderView>
#include <QTableWidget>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTranslator>
#include <QTreeView>
#include <QToolButton>
#include <QToolBar>
#include <QtTest/QtTest>

#include <functional>
#include <memory>
#include <string>

#include "collecting_listener.h"
#include "command.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "output_result.h"
#include "pdf_text.h"
#include "process_table.h"
#include "result_runs.h"
#include "result_writers.h"
#include "scratch_dir.h"
#include "settings_resources.h"
#include "tfrm_project.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/output.h"
#include "vorengine/session.h"
#include "report/report_window.h"
#include "zip_member.h"

using namespace vortest::gui;

namespace {


// Two runs shown together, so that the name A is repeated.
struct Runs {
  std::shared_ptr<TVorSession> first;
  std::shared_ptr<TVorSession> second;
  std::vector<TVorOutput*> outputs;
};

Runs runRepeated() {
  Runs runs;
  runs.first = runProgram("TABLE A FREQUENCY OF PERSON.SEX\n");
  runs.second = runProgram("TABLE A FREQUENCY OF PERSON.LITERATE\nTABLE B FREQUENCY OF PROVINCE.PROV BY PERSON.SEX\n");
  if (!runs.first || !runs.second) return runs;
  runs.outputs = runs.first->outputs();
  for (TVorOutput* output : runs.second->outputs()) runs.outputs.push_back(output);
  return runs;
}

QModelIndex treeIndex(ProcessTable& window, const QString& name) {
  QAbstractItemModel* model = window.findChild<QTreeView*>("resultTree")->model();
  const QModelIndexList found =
      model->match(model->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly | Qt::MatchRecursive);
  return found.value(0);
}

void selectRows(ProcessTable& window, const QStringList& names) {
  QTreeView* tree = window.findChild<QTreeView*>("resultTree");
  tree->clearSelection();
  for (const QString& name : names)
    tree->selectionModel()->select(treeIndex(window, name), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Runs `action` with the given answers and tells each prompt as "kind: text" (the file prompts
// by their caption).
QStringList promptsOf(const std::function<void()>& action, const QVariantList& answers) {
  prompter().reset();
  for (const QVariant& answer : answers) prompter().answer(answer);
  action();
  QStringList seen;
  for (const RecordedPrompt& prompt : prompter().prompts())
    seen << prompt.kind + ": " + (prompt.kind == "message" ? prompt.text : prompt.title);
  return seen;
}

QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray writerBytes(const std::function<ExportOutcome(const QString&)>& writer, const ScratchDir& scratch) {
  const QString path = QString::fromStdString(scratch.path()) + "/oracle.out";
  if (!writer(path).success) return {};
  return fileBytes(path);
}

// An output's text carries the local time of its conversion as "date", so two conversions a
// second apart differ there alone: the comparisons blank that member.
QByteArray withoutConversionTime(const QByteArray& text) {
  static const QRegularExpression date(R"(^  "date": "\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}",$)",
                                       QRegularExpression::MultilineOption);
  return QString::fromUtf8(text).replace(date, R"(  "date": "",)").toUtf8();
}

QByteArray engineText(TVorOutput* output) {
  return withoutConversionTime(QByteArray::fromStdString(output->toJson()));
}

const QVariant kOk = int(QMessageBox::Ok);

const QStringList kEngineNames{"__tot__", "__na__", "__mv__"};

// Every text of the List tab's table, its column titles and the report of the shown result.
QStringList shownTexts(ProcessTable& window) {
  QStringList texts;
  auto* list = window.findChild<QWidget*>("tabAnalysis")->findChild<QTableWidget*>("tableWidget");
  for (int column = 0; column < list->columnCount(); ++column) texts << list->horizontalHeaderItem(column)->text();
  for (QTableWidget* grid : {list, window.report()->table()})
    for (int row = 0; row < grid->rowCount(); ++row)
      for (int column = 0; column < grid->columnCount(); ++column)
        if (QTableWidgetItem* item = grid->item(row, column)) texts << item->text();
  return texts;
}

QString firstEngineName(const QString& text) {
  for (const QString& name : kEngineNames)
    if (text.contains(name)) return name;
  return QString();
}

}  // namespace

class ProcessTableExportsTest : public QObject {
  Q_OBJECT

 private slots:
  void oneFileForTheShownResult_data() {
    QTest::addColumn<QString>("slotName");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("csv") << "on_actionCSV_triggered" << ".csv";
    QTest::newRow("csv with names") << "on_actionCSVName_triggered" << ".csv";
    QTest::newRow("xml") << "on_actionXML_triggered" << ".xml";
    QTest::newRow("pdf") << "on_actionPDF_triggered" << ".pdf";
  }
  void oneFileForTheShownResult() {
    QFETCH(QString, slotName);
    QFETCH(QString, suffix);
    const Runs runs = runRepeated();
    QVERIFY(runs.second);
    ProcessTable window(nullptr, runs.outputs);
    ScratchDir scratch;
    const QString target = QString::fromStdString(scratch.path()) + "/B" + suffix;
    const QStringList prompts = promptsOf(
        [&] { QMetaObject::invokeMethod(&window, slotName.toLatin1().constData()); }, {target, kOk});
    QCOMPARE(prompts, (QStringList{"saveFileName: Save File", "message: Export completed"}));
    const ResultTable table = window.tables().value("B");
    QVERIFY(QFile::exists(target));
    if (suffix == ".pdf") return;  // a PDF carries its time of making
    const QByteArray expected = writerBytes(
        [&](const QString& path) {
          if (slotName == "on_actionXML_triggered") return exportResultXml(table, path);
          return exportResultCsv(table, path, slotName == "on_actionCSVName_triggered");
        },
        scratch);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(fileBytes(target), expected);
  }

  void folderModeWritesOneFilePerSelectedTable() {
    const Runs runs = runRepeated();
    QVERIFY(runs.second);
    ProcessTable window(nullptr, runs.outputs);
    ScratchDir scratch;
    const QString folder = QString::fromStdString(scratch.path());
    selectRows(window, {"A_2", "A", "B"});
    QCOMPARE(promptsOf([&] { window.on_actionCSV_triggered(); }, {folder, kOk}),
             (QStringList{"existingDirectory: Select Folder", "message: Exportación finalizada"}));
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), (QStringList{"A_2.csv", "B.csv"}));
    const ResultTable table = window.tables().value("A_2");
    QCOMPARE(fileBytes(folder + "/A_2.csv"),
             writerBytes([&](const QString& path) { return exportResultCsv(table, path, false); }, scratch));
    // A cancelled folder dialog writes nothing and says nothing.
    QCOMPARE(promptsOf([&] { window.on_actionXML_triggered(); }, {QString()}),
             QStringList{"existingDirectory: Select Folder"});
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 3);  // the oracle's file beside them
  }

  void failuresShowTheErrorAndNoCompletion() {
    const Runs runs = runRepeated();
    QVERIFY(runs.second);
    ProcessTable window(nullptr, runs.outputs);
    ScratchDir scratch;
    const QString missing = QString::fromStdString(scratch.path()) + "/missing/t.csv";
    const QStringList prompts = promptsOf([&] { window.on_actionCSV_triggered(); }, {missing, kOk});
    QCOMPARE(prompts.size(), 2);
    QVERIFY2(prompts[1].startsWith("message: " + missing + " could not be written: "), qPrintable(prompts[1]));
    QCOMPARE(prompter().prompts()[1].icon, QMessageBox::Critical);
    QVERIFY(!QFile::exists(missing));
    const QString missingJson = QString::fromStdString(scratch.path()) + "/missing/t.json";
    selectRows(window, {"B"});
    const QStringList jsonPrompts = promptsOf([&] { window.on_actionJSON_triggered(); }, {missingJson, kOk});
    QCOMPARE(jsonPrompts.size(), 2);
    QVERIFY(jsonPrompts[1].startsWith("message: " + missingJson + " could not be written: "));
    // Without a shown result the per-table exports ask for nothing.
    window.on_resultTree_clicked(treeIndex(window, "A"));
    QCOMPARE(window.currentName(), QString());
    window.findChild<QTreeView*>("resultTree")->clearSelection();
    for (const char* slot : {"on_actionCSV_triggered", "on_actionPDF_triggered", "on_actionXML_triggered",
                             "on_actionExcel_triggered"})
      QCOMPARE(promptsOf([&] { QMetaObject::invokeMethod(&window, slot); }, {kOk}),
               QStringList{"message: Select a table"});
    QCOMPARE(promptsOf([&] { window.on_actionJSON_triggered(); }, {kOk}),
             QStringList{"message: Seleccione al menos una tabla para exportar"});
  }

  void excelFollowsTheTabAndTheSelection() {
    const Runs runs = runRepeated();
    QVERIFY(runs.second);
    ProcessTable window(nullptr, runs.outputs);
    ScratchDir scratch;
    const QString plain = QString::fromStdString(scratch.path()) + "/plain.xlsx";
    const QString formatted = QString::fromStdString(scratch.path()) + "/formatted.xlsx";
    selectRows(window, {"B", "A_1"});
    QCOMPARE(promptsOf([&] { window.on_actionExcel_triggered(); }, {plain, kOk}),
             (QStringList{"saveFileName: Save File", "message: Export completed"}));
    window.findChild<QTabWidget*>("tabWidget")->setCurrentIndex(1);
    QCOMPARE(promptsOf([&] { window.on_actionExcel_triggered(); }, {formatted, kOk}),
             (QStringList{"saveFileName: Save File", "message: Export completed"}));
    QVERIFY(QFile::exists(plain));
    QVERIFY(QFile::exists(formatted));
    QVERIFY(fileBytes(plain) != fileBytes(formatted));
    // Only prefix rows selected: no table to write.
    selectRows(window, {"A"});
    QCOMPARE(promptsOf([&] { window.on_actionExcel_triggered(); }, {plain, kOk}),
             (QStringList{"saveFileName: Save File", "message: Select a table"}));
  }

  void jsonIsTheEngineTextOfEachSelectedOutput() {
    const Runs runs = runRepeated();
    QVERIFY(runs.second);
    ProcessTable window(nullptr, runs.outputs);
    ScratchDir scratch;
    const QString folder = QString::fromStdString(scratch.path());
    selectRows(window, {"A_1", "A_2", "B"});
    QCOMPARE(promptsOf([&] { window.on_actionJSON_triggered(); },
                       {folder + "/a1.json", QString(), folder + "/b.json", kOk}),
             (QStringList{"saveFileName: Save File", "saveFileName: Save File", "saveFileName: Save File",
                          "message: Exportación finalizada"}));
    QCOMPARE(withoutConversionTime(fileBytes(folder + "/a1.json")), engineText(runs.outputs[0]));
    QCOMPARE(withoutConversionTime(fileBytes(folder + "/b.json")), engineText(runs.outputs[2]));
    for (const char* raw : {"__tot__", "__na__", "__mv__"}) QVERIFY2(!fileBytes(folder + "/b.json").contains(raw), raw);
    QVERIFY(!QFile::exists(folder + "/a2.json"));
    // A repeated name keeps its own output.
    selectRows(window, {"A_2"});
    promptsOf([&] { window.on_actionJSON_triggered(); }, {folder + "/a2.json", kOk});
    QCOMPARE(withoutConversionTime(fileBytes(folder + "/a2.json")), engineText(runs.outputs[1]));
  }

  // A user meets the display texts everywhere, whichever result is clicked and whichever writer
  // writes it: no engine name, codes as texts in a workbook, the not-applicable and missing rows
  // after the total with their shares of all cases, as the console prints them.
  void engineNamesReachNoViewAndNoFile() {
    std::shared_ptr<TVorSession> session = runProgram(R"(
TABLE educ FREQUENCY OF PERSON.EDUCATION
TABLE prov_educ FREQUENCY OF PROVINCE.PROV BY PERSON.EDUCATION
TABLE prov_rooms FREQUENCY OF PROVINCE.PROV BY HOUSEHOLD.ROOMS
TABLE listed FREQUENCY OF PERSON.EDUCATION
TABLE areas AREALIST OF PROVINCE, PROVINCE.PROVNAME, listed
)");
    QVERIFY(session);
    ProcessTable window(nullptr, session->outputs());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeView* tree = window.findChild<QTreeView*>("resultTree");
    for (const char* shown : {"educ", "prov_educ", "prov_rooms", "areas"}) {
      const QString name = shown;
      const QModelIndex index = treeIndex(window, name);
      QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(index).center());
      QCOMPARE(window.currentName(), name);
      for (const QString& text : shownTexts(window))
        QVERIFY2(firstEngineName(text).isEmpty(), qPrintable(name + ": " + text));
    }

    const ResultTable educ = window.tables().value("educ");
    QStringList firstCells;
    for (const auto& row : educ.cells) firstCells << QString::fromStdString(row.front());
    QCOMPARE(firstCells.mid(firstCells.size() - 3), (QStringList{"Total", "NA", "MV"}));
    double all = 0;
    for (std::size_t row = educ.cells.size() - 3; row < educ.cells.size(); ++row) all += std::stod(educ.cells[row][1]);
    const std::vector<std::string>& notApplicable = educ.cells[educ.cells.size() - 2];
    QCOMPARE(std::stod(notApplicable.at(2)), std::stod(notApplicable[1]) * 100 / all);
    const ResultTable rooms = window.tables().value("prov_rooms");
    QCOMPARE(rooms.columnNames.mid(0, 3), (QStringList{"PROVINCE.PROV", "Total", "1"}));

    ScratchDir scratch;
    const QString folder = QString::fromStdString(scratch.path());
    window.on_selecTodo();
    for (const char* slot : {"on_actionCSV_triggered", "on_actionXML_triggered", "on_actionPDF_triggered"}) {
      QDir(folder).mkdir(slot);
      QCOMPARE(promptsOf([&] { QMetaObject::invokeMethod(&window, slot); }, {folder + "/" + slot, kOk}).size(), 2);
    }
    QCOMPARE(promptsOf([&] { window.on_actionExcel_triggered(); }, {folder + "/plain.xlsx", kOk}).size(), 2);
    window.findChild<QTabWidget*>("tabWidget")->setCurrentIndex(1);
    QCOMPARE(promptsOf([&] { window.on_actionExcel_triggered(); }, {folder + "/formatted.xlsx", kOk}).size(), 2);
    for (const char* slot : {"on_actionCSV_triggered", "on_actionXML_triggered"}) {
      const QStringList files = QDir(folder + "/" + slot).entryList(QDir::Files);
      QCOMPARE(files.size(), 4);
      for (const QString& file : files) {
        const QString text = QString::fromUtf8(fileBytes(folder + "/" + slot + "/" + file));
        QVERIFY2(firstEngineName(text).isEmpty(), qPrintable(file));
      }
    }
    const vortest::CommandRun pdf =
        vortest::runCommand("pdftotext -layout '" + folder.toStdString() + "/on_actionPDF_triggered/prov_educ.pdf' - 2>&1");
    QCOMPARE(pdf.status, 0);
    QVERIFY2(pdf.out.find("Secondary") != std::string::npos, pdf.out.c_str());
    QVERIFY2(firstEngineName(QString::fromStdString(pdf.out)).isEmpty(), pdf.out.c_str());
    for (const char* book : {"/plain.xlsx", "/formatted.xlsx"}) {
      const std::string strings = vortest::gui::zipMember(folder.toStdString() + book, "xl/sharedStrings.xml");
      QVERIFY2(firstEngineName(QString::fromStdString(strings)).isEmpty(), book);
      // Province codes are written as the texts 01, 02, ..., never as the numbers 1, 2, ...
      QVERIFY2(strings.find("<t>01</t>") != std::string::npos, book);
    }
  }

  // The two CSV buttons of the tool bar write different files wherever both are offered: names
  // and titles differ only in an area list, so the names button waits for one.
  void eachCsvButtonWritesWhatItsToolTipNames() {
    std::shared_ptr<TVorSession> session = runProgram(R"(
TABLE sexes FREQUENCY OF PERSON.SEX
TABLE listed FREQUENCY OF PERSON.SEX
TABLE areas AREALIST OF PROVINCE, PROVINCE.PROVNAME, listed
)");
    QVERIFY(session);
    ProcessTable window(nullptr, session->outputs());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QToolBar* bar = window.findChild<QToolBar*>("toolBar");
    QToolButton* labels = nullptr;
    QToolButton* names = nullptr;
    for (QAction* action : bar->actions()) {
      auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
      if (action->toolTip() == "CSV (Label as header)") labels = button;
      if (action->toolTip() == "CSV (Name as header)") names = button;
    }
    QVERIFY(labels != nullptr && names != nullptr);
    QTreeView* tree = window.findChild<QTreeView*>("resultTree");
    ScratchDir scratch;
    const QString folder = QString::fromStdString(scratch.path());
    QStringList written;
    for (const char* shown : {"sexes", "areas"}) {
      const QModelIndex index = treeIndex(window, shown);
      QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(index).center());
      QCOMPARE(window.currentName(), QString(shown));
      QVERIFY(labels->isEnabled());
      QCOMPARE(names->isEnabled(), QString(shown) == "areas");
      for (QToolButton* button : {labels, names}) {
        if (!button->isEnabled()) continue;
        const QString path = folder + "/" + shown + (button == names ? "-names" : "") + ".csv";
        const QStringList prompts = promptsOf([&] { QTest::mouseClick(button, Qt::LeftButton); }, {path, kOk});
        QCOMPARE(prompts, (QStringList{"saveFileName: Save File", "message: Export completed"}));
        written << QString::fromUtf8(fileBytes(path)).section('\n', 0, 0).trimmed();
      }
    }
    QCOMPARE(written.size(), 3);
    // The area list's titles, then its names.
    QVERIFY2(written[1] != written[2], qPrintable(written.join(" | ")));
    QVERIFY2(written[2].startsWith("vorcode,provname"), qPrintable(written[2]));
  }

  // A PDF of a cross table, with room to spare on its page: every column title keeps its words
  // whole, and the headings read in the interface language.
  void pdfKeepsTitlesWholeInTheInterfaceLanguage() {
    vorxsettings::initResources();
    std::shared_ptr<TVorSession> session = runProgram("TABLE prov_educ FREQUENCY OF PROVINCE.PROV BY PERSON.EDUCATION\n");
    QVERIFY(session);
    QTranslator spanish;
    QVERIFY(spanish.load(":/i18n/Process_es.qm"));
    QCoreApplication::installTranslator(&spanish);
    ProcessTable window(nullptr, session->outputs());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeView* tree = window.findChild<QTreeView*>("resultTree");
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(treeIndex(window, "prov_educ")).center());
    QCOMPARE(window.currentName(), QString("prov_educ"));
    ScratchDir scratch;
    const QString target = QString::fromStdString(scratch.path()) + "/prov_educ.pdf";
    promptsOf([&] { window.on_actionPDF_triggered(); }, {target, kOk});
    QCoreApplication::removeTranslator(&spanish);
    const PdfWords words = pdfWords(target);
    QVERIFY2(words.error.isEmpty(), qPrintable(words.error));
    QStringList all;
    for (const PdfWord& word : words.words) all << word.text;
    for (const char* whole : {"PROVINCE.PROV", "Secondary", "Primary", "Título", "Base", "Tabla"})
      QVERIFY2(words.find(QString::fromUtf8(whole)) >= 0, qPrintable(QString::fromUtf8(whole) + " in: " + all.join(' ')));
    for (const char* english : {"Title", "Geographic", "Crosstab"})
      QVERIFY2(words.find(english) < 0, english);
  }

  // The copy holds what the window shows: the total row by its name, not the engine's.
  void copyPutsTheShownResultWithTrailingTabs() {
    const Runs runs = runRepeated();
    QVERIFY(runs.second);
    ProcessTable window(nullptr, runs.outputs);
    window.on_resultTree_clicked(treeIndex(window, "A_1"));
    window.on_copy();
    QCOMPARE(QApplication::clipboard()->mimeData()->data("text/plain"),
             QByteArray("PERSON.SEX\tCount\t%\tCumulative %\t\n"
                        "1. Male\t158\t52.666667\t52.666667\t\n"
                        "2. Female\t142\t47.333333\t100.000000\t\n"
                        "Total\t300\t100.000000\t100.000000\t\n\n"));
  }
};

VORX_GUI_TEST_MAIN(ProcessTableExportsTest)
#include "process_table_exports_test.moc"
