#include "shell_fixture.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStackedWidget>
#include <QtTest/QtTest>

#include "dictionary_controller.h"
#include "gui_engine.h"
#include "main_window.h"
#include "ribbon/tab_toolbar.h"
#include "settings_resources.h"
#include "shell_resources.h"
#include "tfrm_project.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"
#include "vorengine/output.h"
#include "workbench_settings.h"
#include "named_output.h"

namespace vortest::gui {

void startShell() {
  // The names come before the settings, because a QSettings made without arguments takes its
  // storage place from them.
  QCoreApplication::setOrganizationName("Ostrel");
  QCoreApplication::setApplicationName("VorXProcess");
  installWorkbenchSettings();
  vorxsettings::initResources();
  vorxshell::initResources();
  ensureEngine();
}

QStringList& windowLog() {
  // One list for the whole program, returned by reference so that callers can also empty it.
  static QStringList log;
  return log;
}

namespace {

const char* kindName(StatisticsKind kind) {
  // Indexed by the enum's value, so the names must keep the order of StatisticsKind.
  const char* const names[] = {"Frequencies", "CrossTab", "Count",   "AreaList", "View",
                               "Statistics",  "Average",  "Median",  "Maximum",  "Minimum"};
  return names[static_cast<int>(kind)];
}

}  // namespace

StubStatisticsWindow::StubStatisticsWindow(StatisticsKind kind, QWidget* parent)
    : StatisticsWindowFrame(parent), kind_(kind) {
  windowLog() << QString("statistics ") + kindName(kind);
}

void StubStatisticsWindow::setRootEntity(std::shared_ptr<TVorEntity> root) {
  // A null root is logged as "root none".
  windowLog() << "root " + QString::fromStdString(root ? root->name() : "none");
}

void StubStatisticsWindow::completeLayout() { windowLog() << "complete"; }

void StubStatisticsWindow::closeEvent(QCloseEvent* event) {
  // The base class handles the event first; then the one signal belonging to this kind is sent, as
  // each kind of window reports its closing under its own name.
  StatisticsWindowFrame::closeEvent(event);
  switch (kind_) {
    case StatisticsKind::Frequencies: emit closeStsFrequenciesWindow(); break;
    case StatisticsKind::CrossTab: emit closeStsCrossTabWindow(); break;
    case StatisticsKind::Count: emit closeStsCountTabWindow(); break;
    case StatisticsKind::AreaList: emit closeAreaListWindow(); break;
    case StatisticsKind::View: emit closeStsViewWindow(); break;
    case StatisticsKind::Statistics: emit closeStsStatisticsTabWindow(); break;
    case StatisticsKind::Average: emit closeStsAverageTabWindow(); break;
    case StatisticsKind::Median: emit closeStsMedianTabWindow(); break;
    case StatisticsKind::Maximum: emit closeStsMaximumTabWindow(); break;
    case StatisticsKind::Minimum: emit closeStsMinimumTabWindow(); break;
  }
}

StubResultWindow::StubResultWindow(int outputs) { windowLog() << QString("result table of %1 outputs").arg(outputs); }

void StubResultWindow::closeEvent(QCloseEvent* event) {
  ResultWindowFrame::closeEvent(event);
  emit closeWindow();
}

void RefusingWindow::closeEvent(QCloseEvent* event) {
  windowLog() << "asked to close";
  // An ignored close event keeps the window open, and close() returns false.
  event->ignore();
}

void makeCurrentResult(const std::string& outputName) {
  // TfrmProject is given bare pointers, so the outputs are kept here until the program ends. Each
  // has its own allocation, so growing the vector does not move it.
  static std::vector<std::unique_ptr<NamedOutput>> outputs;
  outputs.push_back(std::make_unique<NamedOutput>(outputName));
  // The first function supplies an empty result for an output; the second supplies no grid.
  ResultRegistry registry([](TVorOutput*, const std::shared_ptr<TVorSession>&, const std::vector<std::int32_t>&,
                             std::int32_t) { return std::make_shared<OutputResult>(); },
                          [](const OutputResult&) { return std::shared_ptr<ResultGrid>(); });
  TfrmProject::resultRegistry() = registry;
  TfrmProject::setOutputs({outputs.back().get()});
  TfrmProject::resultRegistry().registerOutputs(TfrmProject::outputs(), nullptr, {});
  // A failed check returns only from this helper; the calling test runs on, marked as failed.
  QVERIFY(TfrmProject::resultRegistry().resultAt(0) != nullptr);
}

void forgetResults() {
  TfrmProject::resultRegistry() = ResultRegistry();
  TfrmProject::setOutputs({});
}

void StubProjectTabs::setDictionaryLocation(const QString& path) { windowLog() << "dictionary location " + path; }

void StubProjectTabs::onSavePressed() { windowLog() << "save pressed"; }

void installStubWindows() {
  windowLog().clear();
  WorkbenchWindows& windows = workbenchWindows();
  windows.statistics = [](StatisticsKind kind, QWidget* parent) { return new StubStatisticsWindow(kind, parent); };
  windows.resultTable = [](MainWindow*, const std::vector<TVorOutput*>& outputs, const QString&) {
    return new StubResultWindow(static_cast<int>(outputs.size()));
  };
  windows.projectTabs = [](int mode, MainWindow*, VorProjectModel*, bool isNew) {
    // The flag is written as a number: mode 2 with a new project gives "tabs mode 2 new 1".
    windowLog() << QString("tabs mode %1 new %2").arg(mode).arg(isNew);
    return new StubProjectTabs();
  };
  windows.dictionaryReport = [](QWidget*) {
    windowLog() << "dictionary report";
    return new QWidget();
  };
}

void openFixtureProject(MainWindow& window) {
  // If the project does not open, the helper returns here and the loaded flags below stay as they
  // were.
  QVERIFY(TfrmProject::openJsonProject(QStringLiteral(VOR_TEST_DATA_DIR "/workbench/projects/full.json")));
  const QString census = guiFixtureFolder() + "/census.vxdb";
  TfrmProject::setDictionaryLocation(census.toStdString());
  TfrmProject::setDictionary(vor::readDictionary(census.toStdString(), nullptr, true));
  TfrmProject::setOpenedFileKind(3);
  TfrmProject::setProjectLoaded(true);
  TfrmProject::setDictionaryLoaded(true);
  // Comes last, so that the ribbon is built from the state set above.
  window.rebuildRibbon();
}

void closeEverything(MainWindow& window) {
  // The windows close while the project they show is still there; the state is cleared afterwards.
  window.mdiArea()->closeAllSubWindows();
  TfrmProject::clear();
  TfrmProject::setOpenedFileKind(0);
  TfrmProject::setProjectLoaded(false);
  TfrmProject::setDictionaryLoaded(false);
  window.rebuildRibbon();
}

namespace {

QList<QToolButton*> buttonsOf(MainWindow& window, int page) {
  QWidget* shown = window.ribbon()->findChild<QStackedWidget*>()->widget(page);
  // A page index outside the stack gives no widget, and so an empty list. findChildren also
  // reaches buttons nested deeper in the page.
  return shown == nullptr ? QList<QToolButton*>() : shown->findChildren<QToolButton*>();
}

}  // namespace

QStringList pageButtons(MainWindow& window, int page) {
  QStringList lines;
  for (QToolButton* button : buttonsOf(window, page)) {
    QAction* action = button->defaultAction();
    const char* mode = button->popupMode() == QToolButton::DelayedPopup       ? "plain"
                       : button->popupMode() == QToolButton::MenuButtonPopup ? "split"
                                                                             : "menu";
    // The three texts are filled in together, so a percent sign in a button's text is not taken
    // for a placeholder.
    QString line = QString("%1 %2 %3").arg(action->text(), action->isEnabled() ? "on" : "off", mode);
    // Brackets depend on the menu, not on its entries: an empty menu gives "Open on split []".
    if (button->menu() != nullptr) {
      QStringList entries;
      for (QAction* entry : button->menu()->actions()) entries << (entry->isSeparator() ? "-" : entry->text());
      line += " [" + entries.join(",") + "]";
    }
    lines << line;
  }
  return lines;
}

QToolButton* ribbonButton(MainWindow& window, int page, const QString& text) {
  for (QToolButton* button : buttonsOf(window, page))
    if (button->defaultAction()->text() == text) return button;
  // The text must match exactly and in the current language; otherwise the caller gets nullptr.
  return nullptr;
}

}  // namespace vortest::gui
