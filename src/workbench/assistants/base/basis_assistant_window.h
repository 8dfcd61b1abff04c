#pragma once

// The main window every command assistant derives from: the tool bar with Save, Cancel, Help and
// By Steps, the names of the open dictionary's entities, and the valid flag the program editor
// reads before it shows the window. Derived windows override `save` to build and emit their command.

#include <QStringList>

#include "workbench_windows.h"

class QAction;
class QToolBar;

class BasisAssistantWindow : public AssistantWindowFrame {
  Q_OBJECT

 public:
  explicit BasisAssistantWindow(QWidget* parent = nullptr);

  bool isValid() const override { return valid_; }
  // The open dictionary's entity names, root first, depth-first; taken once, at construction.
  QStringList entityNames() const { return entityNames_; }
  QToolBar* toolBar() const { return toolBar_; }

  // The help page for an interface language: Spanish for "Process_es", English for every other.
  static QString helpAddress(const QString& language);

 public slots:
  virtual void save();

 protected:
  void setValid(bool valid) { valid_ = valid; }
  // Sets the window's texts in the installed language; each assistant adds its own.
  virtual void retranslate();
  void changeEvent(QEvent* event) override;

 private slots:
  void on_actionHelp_triggered();
  void on_actionSave_triggered();
  void on_actionCancel_triggered();
  void on_actionBySteps_triggered();

 private:
  QToolBar* toolBar_ = nullptr;
  QAction* saveAction_ = nullptr;
  QAction* cancelAction_ = nullptr;
  QAction* helpAction_ = nullptr;
  QAction* stepsAction_ = nullptr;
  QStringList entityNames_;
  bool valid_ = false;
};
