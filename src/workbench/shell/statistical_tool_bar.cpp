/*
 * Builds a ribbon page of statistics actions and tracks which windows they have opened. The window
 * actions and the functions menu end in openStatisticsWindow, which asks the installed creator for
 * a window, hosts it in the main window's MDI area and marks its kind open. The window's close
 * signal leads back through openWindows_ to the kind and clears that mark. The output summary and
 * the variable information panel take their own paths and have their own guards against opening
 * twice.
 */
#include "statistical_tool_bar.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "button_menus.h"
#include "main_window.h"
#include "ribbon_page.h"
#include "tfrm_project.h"
#include "tvp_variable.h"
#include "vorengine/dictionary.h"
#include "work_area.h"

namespace {

// The close signal each kind emits, as the kind's window class declares it.
const char* closeSignal(StatisticsKind kind) {
  // The names differ by kind, so the signal is picked as a run-time string for Qt's string-based
  // connect.
  switch (kind) {
    case StatisticsKind::Frequencies: return SIGNAL(closeStsFrequenciesWindow());
    case StatisticsKind::CrossTab: return SIGNAL(closeStsCrossTabWindow());
    case StatisticsKind::Count: return SIGNAL(closeStsCountTabWindow());
    case StatisticsKind::AreaList: return SIGNAL(closeAreaListWindow());
    case StatisticsKind::View: return SIGNAL(closeStsViewWindow());
    case StatisticsKind::Statistics: return SIGNAL(closeStsStatisticsTabWindow());
    case StatisticsKind::Average: return SIGNAL(closeStsAverageTabWindow());
    case StatisticsKind::Median: return SIGNAL(closeStsMedianTabWindow());
    case StatisticsKind::Maximum: return SIGNAL(closeStsMaximumTabWindow());
    case StatisticsKind::Minimum: return SIGNAL(closeStsMinimumTabWindow());
  }
  // Reached only by a value outside the cases above.
  return nullptr;
}

}  // namespace

// The page is the Qt parent, so it owns this widget. With enabled false the actions are still
// created, but greyed out.
StatisticalToolBar::StatisticalToolBar(tt::Page* page, bool enabled, MainWindow* mainWindow)
    : QWidget(page), mainWindow_(mainWindow) {
  ribbonpage::hideOn(this);
  functions_ = new FunctionsButtonMenu(this);

  // Creates an action and adds it to a group, returning it so that the caller can connect it. The
  // callers wrap their labels in QT_TR_NOOP because tr() here receives a variable, which Qt's text
  // extraction cannot read.
  auto plain = [this, enabled](tt::Group* group, const char* text, const char* icon) {
    QAction* action = ribbonpage::action(this, tr(text), icon);
    action->setEnabled(enabled);
    group->addAction(QToolButton::DelayedPopup, action);
    return action;
  };
  auto opens = [this](QAction* action, StatisticsKind kind) {
    connect(action, &QAction::triggered, this, [this, kind] { openStatisticsWindow(kind); });
  };

  tt::Group* filters = page->addGroup("");
  plain(filters, QT_TR_NOOP("Filter"), "48px-Sts-Filter.png");
  plain(filters, QT_TR_NOOP("Selection"), "48px-Sts-Selection.png");
  opens(plain(page->addGroup(""), QT_TR_NOOP("Statistics"), "48px-Sts.png"), StatisticsKind::Statistics);
  tt::Group* tables = page->addGroup("");
  opens(plain(tables, QT_TR_NOOP("Frequencies"), "48px-Sts-Frequencies.png"), StatisticsKind::Frequencies);
  opens(plain(tables, QT_TR_NOOP("Crosstab"), "48px-Sts-Crosstab.png"), StatisticsKind::CrossTab);
  ribbonpage::addMenuButton(tables, ribbonpage::action(this, tr("Functions"), "48px-Plot.png"), functions_, enabled);
  // The function entries are signals of the menu, not actions disabled by `plain`, so they are
  // connected only on an enabled page.
  if (enabled) {
    connect(functions_, &FunctionsButtonMenu::average, this, [this] { openStatisticsWindow(StatisticsKind::Average); });
    connect(functions_, &FunctionsButtonMenu::median, this, [this] { openStatisticsWindow(StatisticsKind::Median); });
    connect(functions_, &FunctionsButtonMenu::maximum, this, [this] { openStatisticsWindow(StatisticsKind::Maximum); });
    connect(functions_, &FunctionsButtonMenu::minimum, this, [this] { openStatisticsWindow(StatisticsKind::Minimum); });
  }
  tt::Group* lists = page->addGroup("");
  opens(plain(lists, QT_TR_NOOP("Count"), "48px-Sts-Count.png"), StatisticsKind::Count);
  opens(plain(lists, QT_TR_NOOP("Arealist"), "48px-Sts-Arealist.png"), StatisticsKind::AreaList);
  opens(plain(lists, QT_TR_NOOP("View"), "48px-Sts-View.png"), StatisticsKind::View);
  connect(plain(page->addGroup(""), QT_TR_NOOP("View Output Summary"), "48px-Sts-Summary.png"), &QAction::triggered,
          this, &StatisticalToolBar::onOpenOutputSummaryWindow);
}

QSize StatisticalToolBar::windowSize(StatisticsKind kind) {
  // Median, for example, gives 665 by 515, while Frequencies has no case of its own and gets the
  // default 665 by 375.
  switch (kind) {
    case StatisticsKind::CrossTab: return {665, 415};
    case StatisticsKind::Average:
    case StatisticsKind::Median:
    case StatisticsKind::Maximum:
    case StatisticsKind::Minimum: return {665, 515};
    default: return {665, 375};
  }
}

void StatisticalToolBar::openStatisticsWindow(StatisticsKind kind) {
  // Every kind lists the open dictionary's entities: without one there is nothing to open.
  const auto dictionary = TfrmProject::dictionary();
  // Looking up a kind for the first time inserts false, so a kind never opened before passes this
  // check.
  if (open_[kind] || dictionary == nullptr || !workbenchWindows().statistics) return;
  StatisticsWindowFrame* window = workbenchWindows().statistics(kind, mainWindow_);
  if (window == nullptr) return;
  QMdiArea* area = mainWindow_->mdiArea();
  QMdiSubWindow* sub = area->addSubWindow(window);
  // Closing the subwindow deletes it together with the window it holds, so a later opening starts
  // from a new window.
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->resize(windowSize(kind));
  window->setRootEntity(dictionary->root());
  window->completeLayout();
  connect(window, &StatisticsWindowFrame::stsQuickViewVariable, this, &StatisticalToolBar::onQuickViewVariable);
  // Recorded before the window is connected and shown, so the close slot can find the kind from
  // its sender.
  openWindows_[window] = kind;
  // A signal name that the window class lacks fails only at run time, with a Qt warning, and the
  // kind would then stay marked as open.
  connect(window, closeSignal(kind), this, SLOT(onStatisticsWindowClosed()));
  window->show();
  workarea::keepInside(sub);
  open_[kind] = true;
}

void StatisticalToolBar::onStatisticsWindowClosed() {
  // sender() is the window that emitted the signal. A repeated close signal finds no entry and
  // changes nothing.
  const auto found = openWindows_.find(sender());
  if (found == openWindows_.end()) return;
  open_[found->second] = false;
  openWindows_.erase(found);
}

void StatisticalToolBar::onOpenOutputSummaryWindow() {
  // Without a current result there is nothing to summarise.
  if (summaryOpen_ || TfrmProject::resultRegistry().currentResult() == nullptr) return;
  // The registry keeps the last run's program text under this name, which the map analysis reads.
  mainWindow_->showResultTable(TfrmProject::outputs(),
                               QString::fromStdString(TfrmProject::resultRegistry().selectedResultName()));
  // Fetched after showResultTable, so that the title and the close connection go to the window now
  // showing the results.
  ResultWindowFrame* summary = mainWindow_->resultWindow();
  if (summary == nullptr) return;
  summary->setWindowTitle(tr("Output Summary"));
  connect(summary, &ResultWindowFrame::closeWindow, this, &StatisticalToolBar::onCloseStsSummaryWindow);
  summaryOpen_ = true;
}

void StatisticalToolBar::onCloseStsSummaryWindow() { summaryOpen_ = false; }

void StatisticalToolBar::onQuickViewVariable(TVpVariable* variable) {
  // While the panel is docked, further requests are ignored and it keeps the variable it already
  // shows.
  if (variable == nullptr || mainWindow_->hasDockWidget(mainWindow_->infoPanel()->objectName())) return;
  InformationPanel* panel = mainWindow_->infoPanel();
  panel->setTitleText(variable->getEntityName() + "." + variable->getName());
  panel->setVariable(variable);
  panel->setKind("Variable");
  mainWindow_->addRightDockWidget(panel);
}
