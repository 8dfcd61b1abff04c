// The workbench as a user started in another language than English reads it, its own windows
// installed as the program installs them: the main window with nothing open and with a dictionary
// open, and whatever each action of the ribbon (buttons and the entries of their menus) opens: its
// windows, dialogs, boxes and choosers, in Spanish, French and Portuguese. No text may be the one
// the same road shows in English, unless the glossary keeps its words as they are in that
// language. And the windows that stay open while the language changes read as if opened in the
// new one. The results of a program run read in the language too: the grids, the List tab and the
// report of each result, a chart's title, axes and legend, and the text of a PDF export; no word
// of theirs is one the English road shows, unless it is the data's, and no number is written as
// English writes it.
#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QtCharts/QChartView>
#include <QtTest/QtTest>

#include "dictionary_report_window.h"
#include "editor.h"
#include "file_tool_bar.h"
#include "graphic_options.h"
#include "graphics_button.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "i18n/interface_translation.h"
#include "info_properties.h"
#include "install_define_assistant.h"
#include "install_dictionary_document.h"
#include "install_execute_assistant.h"
#include "install_map_viewer.h"
#include "install_result_window.h"
#include "install_rundef_assistant.h"
#include "install_statistics_windows.h"
#include "install_table_assistant.h"
#include "language_manager.h"
#include "language_walk.h"
#include "main_window.h"
#include "metric_reporter.h"
#include "process_graphics.h"
#include "process_program_spc.h"
#include "output_result.h"
#include "process_table.h"
#include "result_registry.h"
#include "program_windows.h"
#include "project_windows.h"
#include "map_bounds.h"
#include "map_layer_properties.h"
#include "ribbon/tab_toolbar.h"
#include "scratch_dir.h"
#include "selection_window.h"
#include "feature_table.h"
#include "shape_file_viewer.h"
#include "shape_fixtures.h"
#include "shape_view.h"
#include "shell_fixture.h"
#include "sidebar.h"
#include "tfrm_project.h"
#include "vor_tree_view.h"
#include "vortab_map_analysis.h"
#include "vortab_map_config.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"
#include "vorengine/variable.h"
#include "workbench_resources.h"
#include "workbench_windows.h"

using namespace vortest::gui;

namespace {

// Everything one start of the window shows in the language installed, with nothing open, with
// the census dictionary open or with a JSON project over it.
QList<SeenText> walkTheWindow(LanguageManager& manager, const QString& start) {
  // What the user is asked on leaving the windows is read too.
  WalkingPrompter leaving;
  leaving.road = "leaving " + start;
  installUiPrompter(&leaving);
  QList<SeenText> seen;
  {
    const LeftWindows left;
    MainWindow window;
    window.setLanguageManager(&manager);
    closeEverything(window);
    if (start == "with a dictionary" && !window.openFile(guiFixtureFolder() + "/census.vxdb"))
      qFatal("the census did not open");
    if (start == "with a project") openFixtureProject(window);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) qFatal("the main window is not shown");
    seen += visibleTexts(&window, start);

    seen += walkActions([&] { return static_cast<QWidget*>(window.ribbon()); }, window.mdiArea(), start);
    window.mdiArea()->closeAllSubWindows();
    closeEverything(window);
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  installUiPrompter(&prompter());
  return seen + leaving.seen;
}

QList<SeenText> walkIn(const QString& language) {
  LanguageManager manager(false);
  manager.loadLanguage(language);
  manager.setLanguage(language);
  QList<SeenText> seen;
  for (const char* start : {"nothing open", "with a dictionary", "with a project"})
    seen += walkTheWindow(manager, start);
  manager.loadLanguage("Process_en");
  manager.setLanguage("Process_en");
  return seen;
}

QStringList textsIn(QWidget* window) {
  QStringList texts;
  for (const SeenText& seen : visibleTexts(window, QString())) texts << seen.text;
  // The assistants number their windows in their titles.
  if (!texts.isEmpty()) texts[0].remove(QRegularExpression("\\d+$"));
  return texts;
}

// The statistics windows, by the names their rows take.
const QMap<QString, StatisticsKind>& statisticsKinds() {
  static const QMap<QString, StatisticsKind> kinds = {{"frequencies", StatisticsKind::Frequencies},
                                                      {"cross tab", StatisticsKind::CrossTab},
                                                      {"count", StatisticsKind::Count},
                                                      {"area list", StatisticsKind::AreaList},
                                                      {"view", StatisticsKind::View},
                                                      {"statistics", StatisticsKind::Statistics},
                                                      {"average", StatisticsKind::Average},
                                                      {"median", StatisticsKind::Median},
                                                      {"maximum", StatisticsKind::Maximum},
                                                      {"minimum", StatisticsKind::Minimum}};
  return kinds;
}

// The windows that stay open while the user changes the language, made anew each time.
std::unique_ptr<QWidget> openWindow(const QString& kind, QtCharts::QChartView* chart) {
  if (kind == "chart options") return std::make_unique<GraphicOptions>(chart);
  if (kind == "editor counters") return std::make_unique<MetricReporter>();
  if (statisticsKinds().contains(kind)) {
    // As the ribbon opens them: laid out, then shown.
    std::unique_ptr<StatisticsWindowFrame> window(workbenchWindows().statistics(statisticsKinds()[kind], nullptr));
    window->completeLayout();
    window->show();
    return window;
  }
  if (kind == "map layers") return std::make_unique<Sidebar>(nullptr, nullptr);
  if (kind.startsWith("map viewer")) {
    // Shown by itself; its status bar counts the layers' records once the map is painted.
    auto viewer = std::make_unique<ShapeFileViewer>(QString());
    if (!QTest::qWaitForWindowExposed(viewer.get())) qFatal("the map viewer is not shown");
    viewer->repaint();
    QCoreApplication::processEvents();
    // Its tool bar button shows the segregation dock in place of the layers.
    if (kind.endsWith("segregation")) {
      viewer->action("actionSegregation")->trigger();
      if (!viewer->findChild<QDockWidget*>("Segregation")->isVisible()) qFatal("the segregation dock is not shown");
    }
    // Its status bar tells the zoom once the map is zoomed.
    if (kind.endsWith("zoomed")) viewer->action("actionZoom_Original")->trigger();
    return viewer;
  }
  // The viewer's dialogs for one layer, here of no layer or of a layer's path alone.
  if (kind == "join dialog") {
    auto dialog = std::make_unique<VortabMapConfig>(nullptr, nullptr);
    dialog->show();
    return dialog;
  }
  if (kind == "layer properties") {
    auto dialog = std::make_unique<MapLayerProperties>(nullptr, "/maps/prov.shp", MapBounds{});
    dialog->show();
    return dialog;
  }
  if (kind == "map analysis") {
    auto dialog = std::make_unique<VortabMapAnalysis>(nullptr, nullptr, nullptr, nullptr);
    dialog->show();
    return dialog;
  }
  if (kind == "attribute table") {
    // The table copies the layer's records: the view is emptied again once it is made.
    static const ScratchDir folder;
    static const bool written = (writeShapeFixtures(folder.path()), true);
    Q_UNUSED(written);
    auto* view = cl::DataManagement::ShapeView::instance();
    view->reset();
    if (!view->layers().addLayer(folder.path("prov.shp"))) qFatal("the layer does not open");
    auto table = std::make_unique<FeatureTable>(view, view->layers().findLayer("prov"), nullptr);
    view->reset();
    table->show();
    return table;
  }
  if (kind == "information panel") {
    auto panel = std::make_unique<InfoProperties>("VorX");
    panel->show();
    panel->setKind("TreeEntity");
    return panel;
  }
  static const QMap<QString, AssistantKind> assistants = {{"execute assistant", AssistantKind::Execute},
                                                          {"define assistant", AssistantKind::Define},
                                                          {"table assistant", AssistantKind::Table},
                                                          {"rundef assistant", AssistantKind::Rundef}};
  if (assistants.contains(kind)) {
    std::unique_ptr<QWidget> window(workbenchWindows().assistant(assistants[kind], QString(), nullptr));
    window->show();
    return window;
  }
  // "define assistant: COUNT" shows the page of a function, chosen in its "As" box;
  // "define assistant: rangeAction" the panel its tool bar button opens. The same for TABLE.
  const QString assistant = kind.section(": ", 0, 0);
  if (kind.contains(": ") && assistants.contains(assistant)) {
    const QString page = kind.section(": ", 1);
    std::unique_ptr<QWidget> window(workbenchWindows().assistant(assistants[assistant], QString(), nullptr));
    window->show();
    auto* central =
        window->findChild<QWidget*>(assistant == "define assistant" ? "DefineCentralWidget" : "TableCentralWidget");
    if (central == nullptr) qFatal("the assistant has no central form");
    auto* tabs = central->findChild<QTabWidget*>("tabWidget", Qt::FindDirectChildrenOnly);
    if (page.endsWith("Action")) {
      window->findChild<QAction*>(page)->trigger();
    } else {
      auto* functions = central->findChild<QComboBox*>("cbFunction");
      functions->setCurrentIndex(functions->findText(page));
      tabs->setCurrentIndex(1);
    }
    QCoreApplication::processEvents();
    return window;
  }
  return std::make_unique<ProcessTable>(nullptr, std::vector<TVorOutput*>());
}

// The program of the results road: a count, a cross table, medians with and without dimensions
// and an area list sorted downwards (the count it lists is its own, no result of its own), each a
// kind of result with texts of its own.
const char* const kResultsProgram = R"(TABLE sexes FREQUENCY OF PERSON.SEX
TABLE prov_sex FREQUENCY OF PROVINCE.PROV BY PERSON.SEX
TABLE med_income MEDIAN OF PERSON.INCOME BY PERSON.SEX
TABLE med_age MEDIAN OF PERSON.AGE
TABLE listed FREQUENCY OF PERSON.SEX
TABLE areas AREALIST OF PROVINCE, PROVINCE.PROVNAME, listed SORT DESC PROVNAME 5
)";

// The variables the program names, whose names and labels the results show as data.
const char* const kResultsVariables[] = {"PERSON.SEX", "PROVINCE.PROV", "PERSON.INCOME", "PERSON.AGE",
                                         "PROVINCE.PROVNAME"};

// Records what the road asks as the walking prompter does; saves an export under `path`, and
// leaves a window without saving what it holds.
class ExportingPrompter : public WalkingPrompter {
 public:
  QString path;

  QString saveFileName(const PromptFile& request) override {
    WalkingPrompter::saveFileName(request);
    return path;
  }
  QMessageBox::StandardButton message(const PromptMessage& request) override {
    const QMessageBox::StandardButton answer = WalkingPrompter::message(request);
    return request.buttons.testFlag(QMessageBox::No) ? QMessageBox::No : answer;
  }
};

// The window of its kind in the work area, as the work area holds it (framed or not).
template <typename Window>
Window* subWindowOf(QMdiArea* area) {
  for (QMdiSubWindow* sub : area->subWindowList())
    if (auto* window = sub->findChild<Window*>()) return window;
  return nullptr;
}

// The item of the results tree that shows `name`, at any depth.
QModelIndex indexNamed(QAbstractItemModel* model, const QString& name, const QModelIndex& parent = QModelIndex()) {
  for (int row = 0; row < model->rowCount(parent); ++row) {
    const QModelIndex index = model->index(row, 0, parent);
    if (index.data().toString() == name) return index;
    const QModelIndex inner = indexNamed(model, name, index);
    if (inner.isValid()) return inner;
  }
  return {};
}

void clickButtonOf(QWidget* window, QAction* action) {
  for (QToolBar* bar : window->findChildren<QToolBar*>())
    if (QWidget* button = bar->widgetForAction(action)) {
      QTest::mouseClick(button, Qt::LeftButton);
      return;
    }
  qFatal("no button for %s", qPrintable(action->text()));
}

void addWords(QSet<QString>& words, const std::string& text) {
  for (const QString& word : wordsOf(QString::fromStdString(text))) words << word;
}

// The words of the data the results show: the census's file, the tables' names, the names and
// labels of the variables, of their entities and of their value labels, and the provinces' names.
QSet<QString> resultDataWords() {
  QSet<QString> words;
  addWords(words, QFileInfo(QString::fromStdString(TfrmProject::dictionaryLocation())).fileName().toStdString());
  addWords(words, kResultsProgram);
  const std::shared_ptr<TVorDictionary> dictionary = TfrmProject::dictionary();
  for (const char* name : kResultsVariables) {
    TVorVariable* variable = dictionary->findVariable(name);
    if (variable == nullptr) qFatal("the census has no %s", name);
    addWords(words, variable->name());
    addWords(words, variable->label());
    addWords(words, variable->entity()->name());
    addWords(words, variable->entity()->label());
    for (const TVorVariableValueLabelData* value : variable->valueLabels()) addWords(words, value->label);
  }
  for (const auto& [code, label] : dictionary->root()->childRecords("", "PROVINCE")) addWords(words, label);
  // The names the engine gives an area list's code column and key.
  for (std::size_t i = 0; i < TfrmProject::outputs().size(); ++i) {
    const std::shared_ptr<OutputResult> result = TfrmProject::resultRegistry().resultAt(static_cast<int>(i));
    if (result == nullptr) continue;
    addWords(words, result->getKey());
    for (const std::string& column : result->getAreaVariables()) addWords(words, column);
  }
  return words;
}

struct ResultsRoad {
  QList<SeenText> seen;
  QSet<QString> dataWords;
};

// A user's road to results: the census opened, a new program from the File page, the program
// pasted and run, each result picked in the results window with both its tabs looked at, charts
// of three of them, and two of them exported to PDF.
ResultsRoad walkTheResults(LanguageManager& manager) {
  ExportingPrompter asked;
  asked.road = "results";
  installUiPrompter(&asked);
  ResultsRoad road;
  const ScratchDir scratch;
  {
    const LeftWindows left;
    MainWindow window;
    // The program's main window, which a run hands its results to; it leaves the place on closing.
    MainWindow::registerInstance(&window);
    window.setLanguageManager(&manager);
    closeEverything(window);
    const QString census = guiGeneratedCensus(3000);
    if (census.isEmpty() || !window.openFile(census)) qFatal("the generated census did not open");
    window.resize(1400, 900);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) qFatal("the main window is not shown");
    window.ribbon()->setCurrentTab(3);
    QToolButton* fresh = ribbonButton(window, 3, FileToolBar::tr("New"));
    if (fresh == nullptr) qFatal("the File page has no New");
    QTest::mouseClick(fresh, Qt::LeftButton);
    auto* program = subWindowOf<ProcessProgramSPC>(window.mdiArea());
    if (program == nullptr || program->editor() == nullptr) qFatal("New opened no program window");
    QApplication::clipboard()->setText(kResultsProgram);
    program->editor()->setFocus();
    QTest::keySequence(program->editor(), QKeySequence::Paste);
    clickButtonOf(program, program->findChild<QAction*>("actionRun"));
    QCoreApplication::processEvents();
    auto* results = subWindowOf<ProcessTable>(window.mdiArea());
    if (results == nullptr) qFatal("the run opened no results window");
    road.dataWords = resultDataWords();

    auto* tree = results->findChild<QTreeView*>("resultTree");
    auto* tabs = results->findChild<QTabWidget*>("tabWidget");
    auto* charts = static_cast<GraphicsButton*>(window.graphicsButton());
    const auto pick = [&](const QString& name) {
      const QModelIndex found = indexNamed(tree->model(), name);
      if (!found.isValid()) qFatal("no result %s", qPrintable(name));
      tree->scrollTo(found);
      QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(found).center());
      QCoreApplication::processEvents();
    };
    const auto chart = [&](GraphicsButton::Kind kind, const QString& where) {
      QAction* action = charts->chartAction(kind);
      if (!action->isEnabled()) qFatal("the chart %s is not offered", qPrintable(where));
      action->trigger();
      QCoreApplication::processEvents();
      ProcessGraphics* shown = charts->lastWindow();
      if (shown == nullptr) qFatal("no chart window");
      QCoreApplication::processEvents();
      road.seen += visibleTexts(shown, where);
      road.seen += drawnTexts(shown, where);
      if (QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(shown->parentWidget())) sub->close();
      QCoreApplication::processEvents();
    };
    const auto pdf = [&](const QString& name) {
      asked.path = QString::fromStdString(scratch.path()) + "/" + name + ".pdf";
      asked.road = "results / PDF of " + name;
      clickButtonOf(results, results->findChild<QAction*>("actionPDF"));
      road.seen += pdfLines(asked.path, "results / PDF of " + name);
    };
    for (const char* name : {"sexes", "prov_sex", "med_income", "med_age", "areas"}) {
      pick(name);
      for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QCoreApplication::processEvents();
      }
      const QString where = QString("results / ") + name;
      road.seen += visibleTexts(results, where);
      road.seen += itemTexts(results, where);
      if (QString(name) == "sexes") chart(GraphicsButton::Line, "chart of sexes");
      if (QString(name) == "prov_sex") chart(GraphicsButton::Bar, "chart of prov_sex");
      if (QString(name) == "areas") chart(GraphicsButton::StackedBar, "chart of areas");
      if (QString(name) == "prov_sex" || QString(name) == "areas") pdf(name);
    }
    window.mdiArea()->closeAllSubWindows();
    closeEverything(window);
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  installUiPrompter(&prompter());
  road.seen += asked.seen;
  return road;
}

ResultsRoad resultsIn(const QString& language) {
  LanguageManager manager(false);
  manager.loadLanguage(language);
  manager.setLanguage(language);
  ResultsRoad road = walkTheResults(manager);
  manager.loadLanguage("Process_en");
  manager.setLanguage("Process_en");
  return road;
}

void switchTo(LanguageManager& manager, const QString& language) {
  manager.loadLanguage(language);
  // The change is posted to the windows, which pass it to their children.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

}  // namespace

class LanguageWalkTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    startShell();
    // The program's own windows, as its main installs them.
    initWorkbenchResources();
    installWorkbenchWindows();
    const QList<SeenText> seen = walkIn("Process_en");
    english_ = textsOf(seen);
    // It reads the tool tips and the items of the lists to choose from as well.
    for (const char* kind : {" tool tip", " item"})
      QVERIFY2(std::any_of(seen.begin(), seen.end(), [&](const SeenText& one) { return one.where.endsWith(kind); }),
               kind);
    // The walk reaches the ribbon's own texts and what its actions open.
    for (const char* text : {"Frequencies", "Open Dictionary", "Initial Settings"})
      QVERIFY2(english_.contains(text), text);
  }

  void cleanup() { prompter().reset(); }

  // A window open when the language changes reads as one opened in the new language.
  void openWindowsFollowALanguageChange_data() {
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"chart options", "editor counters", "results", "execute assistant", "define assistant",
                             "table assistant", "rundef assistant", "information panel", "map layers", "map viewer",
                             "map viewer: segregation", "map viewer: zoomed", "join dialog", "layer properties",
                             "map analysis", "attribute table"})
      QTest::newRow(kind) << kind;
    for (const QString& kind : statisticsKinds().keys()) QTest::newRow(qPrintable(kind)) << kind;
    // The DEFINE assistant's function pages and its panels.
    for (const char* page :
         {"COUNT", "NUMBER", "SUM", "MINIMUM", "MAXIMUM", "AVERAGE", "MEDIAN", "RECODE", "SWITCH", "SAMPLE", "RATIO",
          "FRACTION", "INDICATOR", "rangeAction", "savePanelAction", "advancedAction", "documentationAction"}) {
      const QString kind = QString("define assistant: ") + page;
      QTest::newRow(qPrintable(kind)) << kind;
    }
    // The TABLE assistant's method pages (the common functions' page has its own row) and its panels.
    for (const char* page :
         {"AREALIST", "VIEW", "TABOP", "TABLIST", "presentationAction", "stylesAction", "saveAction"}) {
      const QString kind = QString("table assistant: ") + page;
      QTest::newRow(qPrintable(kind)) << kind;
    }
  }

  void openWindowsFollowALanguageChange() {
    QFETCH(QString, kind);
    QtCharts::QChartView chart;
    // The assistants work on the open dictionary.
    TfrmProject::setDictionary(vor::readDictionary((guiFixtureFolder() + "/census.vxdb").toStdString(), nullptr, true));
    LanguageManager manager(false);
    switchTo(manager, "Process_en");
    const std::unique_ptr<QWidget> open = openWindow(kind, &chart);
    const QStringList english = textsIn(open.get());
    for (const QString language : {"Process_es", "Process_fr"}) {
      switchTo(manager, language);
      const QStringList changed = textsIn(open.get());
      QCOMPARE(changed, textsIn(openWindow(kind, &chart).get()));
      QVERIFY2(changed != english, qPrintable(language));
    }
    switchTo(manager, "Process_en");
    QCOMPARE(textsIn(open.get()), english);
    TfrmProject::setDictionary(nullptr);
  }

  // The RUNDEF form's style fields, while empty, tell in the new language what they take; a field
  // holding a file keeps its path as its tool tip.
  void theStyleFieldsHintsFollowALanguageChange() {
    TfrmProject::setDictionary(vor::readDictionary((guiFixtureFolder() + "/census.vxdb").toStdString(), nullptr, true));
    LanguageManager manager(false);
    switchTo(manager, "Process_en");
    const auto open = [] {
      std::unique_ptr<QWidget> window(workbenchWindows().assistant(AssistantKind::Rundef, QString(), nullptr));
      window->show();
      return window;
    };
    const std::unique_ptr<QWidget> window = open();
    auto* table = window->findChild<QLineEdit*>("leTableFileName");
    auto* graph = window->findChild<QLineEdit*>("leGraphFileName");
    QVERIFY(table != nullptr && graph != nullptr);
    const QString english = table->toolTip();
    QVERIFY(!english.isEmpty());
    const QString style = guiFixtureFolder() + "/census.vxdb";
    QTest::keyClicks(graph, style);
    QCOMPARE(graph->toolTip(), style);
    for (const QString language : {"Process_es", "Process_fr"}) {
      switchTo(manager, language);
      const QString changed = table->toolTip();
      QCOMPARE(changed, open()->findChild<QLineEdit*>("leTableFileName")->toolTip());
      QVERIFY2(changed != english, qPrintable(language));
      QCOMPARE(graph->toolTip(), style);
    }
    switchTo(manager, "Process_en");
    QCOMPARE(table->toolTip(), english);
    TfrmProject::setDictionary(nullptr);
  }

  // The dictionary's "Variables" dock, opened by choosing an entity, takes the new language's title
  // (the same word in Spanish and French, another in Portuguese), and the main window still closes
  // cleanly after the document that made the dock is gone.
  void theVariablesDockFollowsALanguageChange() {
    LanguageManager manager(false);
    switchTo(manager, "Process_en");
    MainWindow window;
    window.setLanguageManager(&manager);
    closeEverything(window);
    QVERIFY(window.openFile(guiFixtureFolder() + "/census.vxdb"));
    auto* tree = window.findChild<VorTreeView*>();
    QVERIFY(tree != nullptr);
    emit tree->selectedEntity(TfrmProject::rootEntity());
    auto* dock = window.findChild<QDockWidget*>("Variables");
    QVERIFY(dock != nullptr);
    QCOMPARE(dock->windowTitle(), QString("Variables"));
    switchTo(manager, "Process_pt");
    QCOMPARE(dock->windowTitle(), QString::fromUtf8("Vari\u00e1veis"));
    switchTo(manager, "Process_en");
    QCOMPARE(dock->windowTitle(), QString("Variables"));
    closeEverything(window);
  }

  // A tool tip or an item left in English is told from one that is data: only the texts the
  // catalogues hold count, and the window's other texts count as they stand.
  void itemsAndTipsCountWhenTheCataloguesHoldThem() {
    QWidget window;
    auto* combo = new QComboBox(&window);
    combo->addItems({"Frequencies", "Maps", "PERSON.AGE"});
    combo->setToolTip("Choose one of the available selection files in the list");
    auto* field = new QLineEdit(&window);
    field->setToolTip("census");
    auto* label = new QLabel("Shown as it stands", &window);
    label->setToolTip("Age of the person");
    const QList<SeenText> seen = visibleTexts(&window, "fixture");
    const QSet<QString> catalogued =
        catalogueSources({"src/workbench/settings/i18n/Process_en.ts", "src/gui/i18n/vorxgui_en.ts"});
    QVERIFY(catalogued.contains("Frequencies") && !catalogued.contains("Age of the person"));
    QStringList leaks = englishLeaks(seen, textsOf(seen), "es", catalogued, {"Maps"});
    leaks.sort();
    QCOMPARE(leaks, (QStringList{"fixture / QComboBox item: \"Frequencies\"",
                                 "fixture / QComboBox tool tip: \"Choose one of the available selection files in the list\"",
                                 "fixture / QLabel: \"Shown as it stands\""}));
  }

  // The results of a run in the language: grids, List tab, report, a chart and a PDF.
  void theResultsReadInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("Spanish") << "Process_es";
    QTest::newRow("French") << "Process_fr";
    QTest::newRow("Portuguese") << "Process_pt";
  }
  void theResultsReadInTheLanguage() {
    QFETCH(QString, language);
    static const ResultsRoad english = resultsIn("Process_en");
    QSet<QString> englishWordSet;
    for (const SeenText& one : english.seen)
      for (const QString& word : wordsOf(one.text)) englishWordSet << word;
    // The road reads the grids' titles and the reports' headings, the chart and the PDF, and the
    // numbers they write.
    for (const char* word : {"count", "cumulative", "frequency", "median", "whole", "descending", "cases", "value"})
      QVERIFY2(englishWordSet.contains(word), word);
    for (const char* place : {" cell", " drawing", "PDF of prov_sex", "PDF of areas"})
      QVERIFY2(std::any_of(english.seen.begin(), english.seen.end(),
                           [&](const SeenText& one) { return one.where.contains(place); }),
               place);
    QVERIFY(std::any_of(english.seen.begin(), english.seen.end(),
                        [](const SeenText& one) { return one.text.contains(QRegularExpression("^\\d,\\d{3}$")); }));
    const ResultsRoad road = resultsIn(language);
    QVERIFY(road.seen.size() > english.seen.size() / 2);
    const QString code = InterfaceTranslation::languageOf(language);
    const QSet<QString> own = catalogueWords(
        {"src/workbench/settings/i18n/Process_" + code + ".ts", "src/gui/i18n/vorxgui_" + code + ".ts"});
    const QStringList leaks = englishWords(road.seen, english.seen, code, english.dataWords, own);
    for (const QString& leak : leaks) qWarning().noquote() << leak;
    QVERIFY2(leaks.isEmpty(), qPrintable(QString("%1 English words:\n").arg(leaks.size()) + leaks.join('\n')));
  }

  void noEnglishTextIsLeft_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("Spanish") << "Process_es";
    QTest::newRow("French") << "Process_fr";
    QTest::newRow("Portuguese") << "Process_pt";
  }

  void noEnglishTextIsLeft() {
    QFETCH(QString, language);
    const QList<SeenText> seen = walkIn(language);
    QVERIFY(seen.size() > english_.size() / 2);
    // The census's entities, listed by the dictionary's report, and the folder the project names
    // for its maps are data.
    const QSet<QString> data = {"CENSUS", "PROVINCE", "HOUSEHOLD", "DWELLING", "PERSON", "Maps"};
    // Items and tool tips are ours when the program's or the shared library's catalogue holds them.
    static const QSet<QString> catalogued =
        catalogueSources({"src/workbench/settings/i18n/Process_en.ts", "src/gui/i18n/vorxgui_en.ts"});
    const QStringList leaks =
        englishLeaks(seen, english_, InterfaceTranslation::languageOf(language), catalogued, data);
    for (const QString& leak : leaks) qWarning().noquote() << leak;
    QVERIFY2(leaks.isEmpty(), qPrintable(QString("%1 texts in English:\n").arg(leaks.size()) + leaks.join('\n')));
  }

 private:
  QSet<QString> english_;
};

VORX_GUI_TEST_MAIN(LanguageWalkTest)
#include "language_walk_test.moc"
