#pragma once

// The selection builder as the workbench opens it: over the project's dictionary, its files
// marked "typeFile" "selection" and proposed with "-sel" in their names, its quick view shown in
// the main window's information panel.

#include <QString>

#include "workbench_windows.h"

class SelectionBuilder;

class SelectionWindow : public SelectionWindowFrame {
  Q_OBJECT

 public:
  // An empty `path` makes a new selection.
  explicit SelectionWindow(const QString& path, QWidget* parent = nullptr);

  bool hasDictionaryError() const override;
  SelectionBuilder* builder() const { return builder_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  SelectionBuilder* builder_;
};

// The name the save dialog proposes for a selection file: "-sel" before the last dot of `name`
// (appended when it has none), unless the name holds "-sel" already.
QString proposedSelectionName(const QString& name);

// Fills the shell's selection builder factory.
void installSelectionBuilder();
