#pragma once

// The Basic Statistics page: opens one window of each statistics kind over the open dictionary,
// reopens the last results as an output summary and docks a variable's information on request.

#include <QSize>
#include <QWidget>

#include <map>

#include "workbench_windows.h"

class FunctionsButtonMenu;
class MainWindow;
class TVpVariable;
namespace tt {
class Page;
}

class StatisticalToolBar : public QWidget {
  Q_OBJECT

 public:
  StatisticalToolBar(tt::Page* page, bool enabled, MainWindow* mainWindow);

  // The window size of a kind, width by height.
  static QSize windowSize(StatisticsKind kind);

 private slots:
  void onOpenOutputSummaryWindow();
  void onCloseStsSummaryWindow();
  // The close signal of a statistics window: its kind may open again.
  void onStatisticsWindowClosed();
  void onQuickViewVariable(TVpVariable* variable);

 private:
  void openStatisticsWindow(StatisticsKind kind);

  MainWindow* mainWindow_;
  FunctionsButtonMenu* functions_;
  std::map<StatisticsKind, bool> open_;
  std::map<QObject*, StatisticsKind> openWindows_;
  bool summaryOpen_ = false;
};
