#pragma once

// The File page's chart button: an action "Graphics" whose menu lists the six chart kinds. Only
// the kinds that fit the result on screen are enabled; each opens a chart window of its own in
// the work area.

#include <QAction>
#include <QMap>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>

#include "process_graphics.h"

class GraphicBuilder;
class OutputResult;
class QMdiArea;
class QMenu;

class GraphicsButton : public QAction {
 public:
  enum Kind { Line, Bar, HorizontalBar, Pie, Pyramid, StackedBar };

  explicit GraphicsButton(QMdiArea* area, QObject* parent = nullptr);
  ~GraphicsButton() override;

  // The result on screen; the button keeps its own copy for the windows it opens.
  void setResult(const OutputResult* result);
  void updateActions();
  QAction* chartAction(Kind kind) const { return actions_[kind]; }
  // The chart window opened last, or null.
  ProcessGraphics* lastWindow() const { return lastWindow_; }

 private:
  void createActions();
  void openGraphic(GraphicBuilder* builder);
  QMap<int, QString> variableLabels() const;

  std::array<QAction*, 6> actions_{};
  std::unique_ptr<QMenu> menu_;
  QMdiArea* area_;
  std::shared_ptr<const OutputResult> result_;
  QPointer<ProcessGraphics> lastWindow_;
};

// Fills the workbench's chart-button factory.
void installGraphicsButton();
