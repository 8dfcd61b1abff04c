// The result table window over runs of the generated census: names, tree, List and Table tabs,
// notices, the copy of List cells and the window the main window opens.
#include <QAction>
#include <QClipboard>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QTextDocumentFragment>
#include <QTreeView>
#include <QtTest/QtTest>

#include <memory>
#include <string>

#include "collecting_listener.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "i18n/interface_translation.h"
#include "install_result_window.h"
#include "main_window.h"
#include "output_result.h"
#include "process_table.h"
#include "result_runs.h"
#include "report/report_window.h"
#include "scratch_dir.h"
#include "settings_resources.h"
#include "tfrm_project.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/output.h"
#include "vorengine/session.h"
#include "workbench_windows.h"

using namespace vortest::gui;

namespace {

// A program may not name two tables alike: repeated names come from the runs of an execute set,
// here two runs whose outputs are shown together.
const char* const kFirstRun = "TABLE A FREQUENCY OF PERSON.SEX\n";
const char* const kSecondRun = R"(
TABLE A FREQUENCY OF PERSON.LITERATE
TABLE B FREQUENCY OF PROVINCE.PROV BY PERSON.SEX
)";


const char* const kCountAndMedian = R"(
TABLE sexes FREQUENCY OF PERSON.SEX
TABLE income MEDIAN OF PERSON.INCOME BY PERSON.SEX
)";

// What the List tab shows of one result: its column titles, the kind of result its header rows
// name, and its cells row by row.
struct ListTab {
  QStringList titles;
  QString kind;
  QList<QStringList> cells;
};

ListTab listTabOf(ProcessTable& window, const QString& name) {
  auto* tree = window.findChild<QTreeView*>("resultTree");
  const QModelIndexList found =
      tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly | Qt::MatchRecursive);
  if (found.isEmpty()) return {};
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(found.first()).center());
  ListTab tab;
  auto* list = window.findChild<QWidget*>("tabAnalysis")->findChild<QTableWidget*>("tableWidget");
  for (int column = 0; column < list->columnCount(); ++column) tab.titles << list->horizontalHeaderItem(column)->text();
  auto* form = window.findChild<QFormLayout*>("formLayout");
  if (form->rowCount() > 2)
    if (auto* label = qobject_cast<QLabel*>(form->itemAt(2, QFormLayout::LabelRole)->widget()))
      tab.kind = QTextDocumentFragment::fromHtml(label->text()).toPlainText();
  for (int row = 0; row < list->rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < list->columnCount(); ++column)
      cells << (list->item(row, column) ? list->item(row, column)->text() : QString());
    tab.cells << cells;
  }
  return tab;
}

// An English number as `locale` writes it: its group commas and decimal point exchanged for the
// locale's.
QString numberIn(const QLocale& locale, const QString& english) {
  QString out;
  for (const QChar c : english) {
    if (c == ',')
      out += locale.groupSeparator();
    else if (c == '.')
      out += locale.decimalPoint();
    else
      out += c;
  }
  return out;
}

QStringList treeTexts(QTreeView* tree, const QModelIndex& parent = QModelIndex(), const QString& indent = "") {
  QStringList texts;
  QAbstractItemModel* model = tree->model();
  for (int row = 0; row < model->rowCount(parent); ++row) {
    const QModelIndex index = model->index(row, 0, parent);
    texts << indent + index.data().toString();
    texts << treeTexts(tree, index, indent + " ");
  }
  return texts;
}

QStringList headerFormTexts(QFormLayout* form) {
  QStringList texts;
  for (int row = 2; row < form->rowCount(); ++row) {
    QString line;
    if (auto* label = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget()))
      line += label->text();
    QLayout* field = form->itemAt(row, QFormLayout::FieldRole)->layout();
    if (field != nullptr)
      if (auto* value = qobject_cast<QLabel*>(field->itemAt(0)->widget())) line += "|" + value->text();
    texts << line;
  }
  return texts;
}

QString bold(const QString& text) {
  return "<span style=\" font-size:10pt; font-weight:600;\">" + text + "</span>";
}

struct RepeatedRuns {
  std::shared_ptr<TVorSession> first;
  std::shared_ptr<TVorSession> second;
  std::vector<TVorOutput*> outputs;
};

RepeatedRuns runRepeated() {
  RepeatedRuns runs;
  runs.first = runProgram(kFirstRun);
  runs.second = runProgram(kSecondRun);
  if (!runs.first || !runs.second) return runs;
  runs.outputs = runs.first->outputs();
  for (TVorOutput* output : runs.second->outputs()) runs.outputs.push_back(output);
  return runs;
}

}  // namespace

class ProcessTableTest : public QObject {
  Q_OBJECT

 private slots:
  void repeatedNamesGetDisplayNamesAndTree() {
    const RepeatedRuns runs = runRepeated();
    QVERIFY(runs.second);
    ProcessTable window(nullptr, runs.outputs);
    QCOMPARE(ProcessTable::runOutputs(), runs.outputs);
    auto* tree = window.findChild<QTreeView*>("resultTree");
    QCOMPARE(treeTexts(tree), (QStringList{"A", " A_1", " A_2", "B"}));
    QCOMPARE(tree->model()->headerData(0, Qt::Horizontal).toString(), QString("Results"));
    QCOMPARE(window.tableNames(), (std::vector<std::string>{"A_1", "A_2", "B"}));
    // The deepest last item is current and shown.
    QCOMPARE(tree->currentIndex().data().toString(), QString("B"));
    QCOMPARE(window.currentName(), QString("B"));
    // The registry's records carry the display names and titles.
    ResultRegistry& registry = TfrmProject::resultRegistry();
    QCOMPARE(registry.resultAt(0)->getName(), std::string("A_1"));
    QCOMPARE(registry.resultAt(1)->getName(), std::string("A_2"));
    QVERIFY(QString::fromStdString(registry.resultAt(0)->getTitle()).endsWith("_1"));
    QVERIFY(QString::fromStdString(registry.resultAt(1)->getTitle()).endsWith("_2"));
    // Each repeated output shows its own table: sex and literacy differ.
    QVERIFY(window.tables()["A_1"].cells != window.tables()["A_2"].cells);
    QCOMPARE(window.tables()["A_1"].database, QString("census_cspro.vxdb"));

    // The prefix line names no table: the List tab goes off and nothing is current.
    auto* tabs = window.findChild<QTabWidget*>("tabWidget");
    window.on_resultTree_clicked(tree->model()->index(0, 0));
    QVERIFY(!tabs->isTabEnabled(0));
    QCOMPARE(window.currentName(), QString());
    const QModelIndex second = tree->model()->index(1, 0, tree->model()->index(0, 0));
    window.on_resultTree_clicked(second);
    QVERIFY(tabs->isTabEnabled(0));
    QCOMPARE(window.currentName(), QString("A_2"));
    QVERIFY(window.report() != nullptr);
  }

  void listTabShowsCellsHeaderRowsAndAlignment() {
    const RepeatedRuns runs = runRepeated();
    QVERIFY(runs.second);
    ProcessTable window(nullptr, runs.outputs);
    const ResultTable table = window.tables().value("B");
    auto* list = window.findChild<QWidget*>("tabAnalysis")->findChild<QTableWidget*>("tableWidget");
    QCOMPARE(list->rowCount(), static_cast<int>(table.cellTexts.size()));
    QCOMPARE(list->columnCount(), table.columnNames.size());
    for (int column = 0; column < list->columnCount(); ++column)
      QCOMPARE(list->horizontalHeaderItem(column)->text(), table.columnNames[column]);
    for (std::size_t row = 0; row < table.cellTexts.size(); ++row) {
      for (std::size_t column = 0; column < table.cellTexts[row].size(); ++column) {
        QTableWidgetItem* item = list->item(static_cast<int>(row), static_cast<int>(column));
        QCOMPARE(item->text(), table.cellTexts[row][column]);
        const Qt::Alignment side = table.stringCells[row][column] ? Qt::AlignLeft : Qt::AlignRight;
        QCOMPARE(Qt::Alignment(item->textAlignment()), side | Qt::AlignVCenter);
      }
    }
    QVERIFY(table.stringCells[0][0]);
    QVERIFY(!table.stringCells[0][1]);
    QCOMPARE(window.findChild<QLabel*>("lblTitleText")->text(), table.title);
    QCOMPARE(window.findChild<QLabel*>("lblDatabaseText")->text(), QString("census_cspro.vxdb"));
    QCOMPARE(headerFormTexts(window.findChild<QFormLayout*>("formLayout")),
             (QStringList{bold("Frequency") + "|   of " + table.ofVariable,
                          bold(QString()) + "|   by " + table.byVariables.value(0)}));
    QCOMPARE(table.byVariables.size(), 1);
    // The Table tab holds the report of the shown result.
    auto* visual = window.findChild<QWidget*>("tabVisual");
    QVERIFY(visual->layout() != nullptr);
    QCOMPARE(visual->layout()->itemAt(0)->widget(), static_cast<QWidget*>(window.report()));

    // Cells of rows 1-2 and columns 1-2 copy as their raw texts, tab-separated, no final feed.
    list->setRangeSelected(QTableWidgetSelectionRange(1, 1, 2, 2), true);
    const auto& cells = table.cells;
    const QString expected = QString::fromStdString(cells[1][1] + "\t" + cells[1][2] + "\n" + cells[2][1] + "\t" +
                                                    cells[2][2]);
    QCOMPARE(window.copiedText(), expected);
    QTest::keySequence(&window, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), expected);
    list->clearSelection();
    QCOMPARE(window.copiedText(), QString());
  }

  // The area list the Arealist window writes, of a category and an average: every group of
  // columns is headed by its variable, and an empty cell reads "-", as the console prints it.
  void areaListHeadsEveryGroupAndShowsEmptyCellsAsTheConsole() {
    std::shared_ptr<TVorSession> session = runProgram(
        "TABLE T_Area_SEX FREQ PERSON.SEX\nTABLE T_Area_INCOME AVERAGE PERSON.INCOME\n"
        "AREALIST PROVINCE, T_Area_SEX, T_Area_INCOME\nTITLE \"Arealist of PERSON.SEX, PERSON.INCOME\"\n");
    QVERIFY(session);
    ProcessTable window(nullptr, session->outputs());
    const QString name = window.tables().firstKey();
    const ResultTable table = window.tables().value(name);
    QStringList heads;
    for (const auto& row : table.headerTexts) {
      QStringList texts;
      for (const QString& text : row) texts << text;
      heads << texts.join('|');
    }
    QCOMPARE(heads, (QStringList{"VOROCODE|PERSON.SEX|PERSON.INCOME", "Male|Female|MV|NA|Total|MV|NA|Average"}));
    QVERIFY(!table.cellTexts.empty());
    for (const auto& row : table.cellTexts) {
      QCOMPARE(row.size(), std::size_t(9));
      for (std::size_t column : {3, 4, 6, 7}) QCOMPARE(row[column], QString("-"));
      QVERIFY(!row[8].isEmpty() && row[8] != "-");
    }
    // The window's List tab shows the same cells.
    auto* list = window.findChild<QWidget*>("tabAnalysis")->findChild<QTableWidget*>("tableWidget");
    window.on_resultTree_clicked(window.findChild<QTreeView*>("resultTree")->model()->index(0, 0));
    QCOMPARE(list->item(0, 3)->text(), QString("-"));

    // The Count window's counts carry no label: each is headed by its name.
    std::shared_ptr<TVorSession> counts = runProgram(
        "DEFINE PROVINCE.Count_PERSON as count PERSON\nAREALIST  PROVINCE, PROVINCE.Count_PERSON\n");
    QVERIFY(counts);
    ProcessTable countWindow(nullptr, counts->outputs());
    const ResultTable counted = countWindow.tables().value(countWindow.tables().firstKey());
    QCOMPARE(counted.headerTexts.at(0).at(1), QString("PROVINCE.Count_PERSON"));
    auto* countList = countWindow.findChild<QWidget*>("tabAnalysis")->findChild<QTableWidget*>("tableWidget");
    countWindow.on_resultTree_clicked(countWindow.findChild<QTreeView*>("resultTree")->model()->index(0, 0));
    QVERIFY(!countList->horizontalHeaderItem(1)->text().isEmpty());
  }

  void savedResultShowsOnlyTheNotice() {
    ScratchDir scratch;
    const std::string saved = scratch.path() + "/s.csv";
    std::shared_ptr<TVorSession> session =
        runProgram("TABLE s FREQUENCY OF PERSON.SEX SAVE \"" + saved + "\"\n");
    QVERIFY(session);
    ProcessTable window(nullptr, session->outputs());
    QCOMPARE(window.tableNames(), std::vector<std::string>{"s"});
    QCOMPARE(window.currentName(), QString("s"));
    QVERIFY(!window.findChild<QTabWidget*>("tabWidget")->isTabEnabled(0));
    auto* notice = window.findChild<QLabel*>("notice");
    QVERIFY(notice != nullptr);
    QCOMPARE(notice->text(), "Table result was exported directly on: " + QString::fromStdString(saved));
    QVERIFY(window.report() == nullptr);
  }

  void emptyRunShowsNothing() {
    QVERIFY(runProgram(kFirstRun));
    ProcessTable window(nullptr, {});
    QVERIFY(window.tableNames().empty());
    QCOMPARE(window.currentName(), QString());
    QCOMPARE(window.findChild<QTreeView*>("resultTree")->model()->rowCount(), 0);
  }

  void mapOfTheResultTreeOpensAMapViewerInTheWorkArea() {
    std::shared_ptr<TVorSession> session = runProgram(kSecondRun);
    QVERIFY(session);
    MainWindow* main = MainWindow::instance();
    QStringList opened;
    workbenchWindows().mapViewer = [&opened](const QString& path) -> MapViewerFrame* {
      opened << path;
      auto* viewer = new MapViewerFrame;
      viewer->setObjectName("ShapeFileViewer");
      return viewer;
    };
    ProcessTable window(main, session->outputs());
    window.show();
    auto* tree = window.findChild<QTreeView*>("resultTree");
    tree->selectionModel()->select(tree->currentIndex(), QItemSelectionModel::Select);
    const int before = main->mdiArea()->subWindowList().size();
    emit tree->customContextMenuRequested(QPoint(10, 10));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* map = nullptr;
    for (QAction* action : menu->actions())
      if (action->text() == "Map") map = action;
    QVERIFY(map);
    map->trigger();
    menu->close();
    QCOMPARE(opened, QStringList{QString()});
    const QList<QMdiSubWindow*> windows = main->mdiArea()->subWindowList();
    QCOMPARE(windows.size(), before + 1);
    QCOMPARE(windows.last()->widget()->objectName(), QString("ShapeFileViewer"));
    QVERIFY(!windows.last()->isHidden());
    delete windows.last();
    workbenchWindows().mapViewer = nullptr;
  }

  // The result tree's menu reads in the interface language, English included.
  void theResultTreeMenuReadsInTheInterfaceLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("English") << "Process_en"
                             << QStringList{"Select All", "Deselect All", "Map", "Copy", "Export Selection"};
    QTest::newRow("Spanish") << "Process_es"
                             << QStringList{"Seleccionar Todo", "Deseleccionar Todo", "Mapa", "Copiar",
                                            QString::fromUtf8("Exportar Selección")};
  }
  void theResultTreeMenuReadsInTheInterfaceLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    QTranslator translator;
    QVERIFY(translator.load(":/i18n/" + language));
    QCoreApplication::installTranslator(&translator);
    std::shared_ptr<TVorSession> session = runProgram(kSecondRun);
    QVERIFY(session);
    ProcessTable window(MainWindow::instance(), session->outputs());
    window.show();
    auto* tree = window.findChild<QTreeView*>("resultTree");
    tree->selectionModel()->select(tree->currentIndex(), QItemSelectionModel::Select);
    emit tree->customContextMenuRequested(QPoint(10, 10));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList shown;
    for (QAction* action : menu->actions())
      if (!action->isSeparator()) shown << action->text();
    menu->close();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown, texts);
  }

  // The List tab names its columns and the kind of result in the interface language and writes its
  // numbers as the language does (the medians of incomes run past a thousand, with decimals).
  void theListTabReadsInTheInterfaceLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("countTitles");
    QTest::addColumn<QString>("countKind");
    QTest::addColumn<QStringList>("medianTitles");
    QTest::newRow("English") << "Process_en" << QStringList{"PERSON.SEX", "Count", "%", "Cumulative %"}
                             << "Frequency" << QStringList{"PERSON.SEX", "Median"};
    QTest::newRow("Spanish") << "Process_es" << QStringList{"PERSON.SEX", "Recuento", "%", "% acumulado"}
                             << "Frecuencia" << QStringList{"PERSON.SEX", "Mediana"};
    QTest::newRow("French") << "Process_fr" << QStringList{"PERSON.SEX", "Comptage", "%", QString::fromUtf8("% cumulé")}
                            << QString::fromUtf8("Fréquence") << QStringList{"PERSON.SEX", QString::fromUtf8("Médiane")};
    QTest::newRow("Portuguese") << "Process_pt" << QStringList{"PERSON.SEX", "Contagem", "%", "% acumulado"}
                                << QString::fromUtf8("Frequência") << QStringList{"PERSON.SEX", "Mediana"};
  }
  void theListTabReadsInTheInterfaceLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, countTitles);
    QFETCH(QString, countKind);
    QFETCH(QStringList, medianTitles);
    vorxsettings::initResources();
    std::shared_ptr<TVorSession> session = runProgram(kCountAndMedian);
    QVERIFY(session);
    ProcessTable english(nullptr, session->outputs());
    english.show();
    QVERIFY(QTest::qWaitForWindowExposed(&english));
    const ListTab englishMedian = listTabOf(english, "income");
    InterfaceTranslation translation;
    QVERIFY(translation.install(language));
    ProcessTable window(nullptr, session->outputs());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const ListTab count = listTabOf(window, "sexes");
    const ListTab median = listTabOf(window, "income");
    QVERIFY(translation.install("Process_en"));
    QCOMPARE(count.titles, countTitles);
    QCOMPARE(count.kind, countKind);
    QCOMPARE(median.titles, medianTitles);
    // The median of every row is over a thousand and has decimals.
    QCOMPARE(median.cells.size(), englishMedian.cells.size());
    const QLocale locale = language == "Process_en" ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                    : QLocale(InterfaceTranslation::languageOf(language));
    for (int row = 0; row < median.cells.size(); ++row) {
      const QString value = englishMedian.cells[row].value(1);
      QVERIFY2(value.contains(',') && value.contains('.'), qPrintable(value));
      QCOMPARE(median.cells[row].value(1), numberIn(locale, value));
    }
  }

  // A window on show when the language changes names its columns and writes its numbers anew,
  // and keeps the result on show.
  void theShownTableFollowsALanguageChange() {
    vorxsettings::initResources();
    std::shared_ptr<TVorSession> session = runProgram(kCountAndMedian);
    QVERIFY(session);
    ProcessTable window(nullptr, session->outputs());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    listTabOf(window, "sexes");
    const ListTab english = listTabOf(window, "income");
    InterfaceTranslation translation;
    QVERIFY(translation.install("Process_fr"));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(window.currentName(), QString("income"));
    auto* list = window.findChild<QWidget*>("tabAnalysis")->findChild<QTableWidget*>("tableWidget");
    QCOMPARE(list->horizontalHeaderItem(1)->text(), QString::fromUtf8("Médiane"));
    QCOMPARE(list->item(0, 1)->text(), numberIn(QLocale("fr"), english.cells[0].value(1)));
    QVERIFY(translation.install("Process_en"));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(list->horizontalHeaderItem(1)->text(), QString("Median"));
    QCOMPARE(list->item(0, 1)->text(), english.cells[0].value(1));
  }

  void installedFactoryMakesTheWindowAndClosingSignals() {
    std::shared_ptr<TVorSession> session = runProgram(kSecondRun);
    QVERIFY(session);
    installResultWindow();
    std::unique_ptr<ResultWindowFrame> frame(workbenchWindows().resultTable(nullptr, session->outputs(), "program"));
    auto* window = qobject_cast<ProcessTable*>(frame.get());
    QVERIFY(window != nullptr);
    QCOMPARE(window->objectName(), QString("ProcessTable"));
    QCOMPARE(window->windowTitle(), QString("Results"));
    // The registry keeps the program text for the statistics summary and the map analysis.
    QCOMPARE(TfrmProject::resultRegistry().selectedResultName(), std::string("program"));
    for (const char* name : {"actionCSV", "actionCSVName", "actionJSON", "actionExcel", "actionXML", "actionPDF"})
      QVERIFY2(!window->findChild<QAction*>(name)->icon().isNull(), name);
    QSignalSpy closed(window, &ResultWindowFrame::closeWindow);
    window->show();
    window->close();
    QCOMPARE(closed.count(), 1);
    QCOMPARE(window->findChild<QWidget*>("tabAnalysis")->findChild<QTableWidget*>("tableWidget")->rowCount(), 0);
    QVERIFY(window->findChild<QWidget*>("tabVisual")->layout() == nullptr);
  }
};

VORX_GUI_TEST_MAIN(ProcessTableTest)
#include "process_table_test.moc"
