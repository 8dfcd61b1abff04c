#pragma once

// The area selection builder as the administration tool opens it: the shared builder over the
// engine dictionary kept in AdminGlobals, with the tool's Open command, its own tool tips, the
// right-hand pane of placeholder buttons and its file rule (only "label" and "selections", under
// the name chosen, dialogs starting in the Documents folder).
//
// Open and Save are whole-window commands here: Open asks the close question when the marks are
// unsaved and then makes a new builder over a fresh tree that reads the chosen file; Save writes
// the file, reports its path through `selection` and closes the window.

#include <QMainWindow>
#include <QString>

class QAction;
class SelectionBuilder;

class AdminSelectionBuilder : public QMainWindow {
  Q_OBJECT

 public:
  // A new window over the stored engine dictionary (an empty `path`: a new selection); null,
  // after the "Invalid Dictionary" box, when no dictionary is stored or it gives no top level.
  static AdminSelectionBuilder* open(const QString& path);

  SelectionBuilder* builder() const { return builder_; }

  static const QString kFilter;

 signals:
  // After Save, with the written file's path, just before the window closes.
  void selection(QString expression);
  // After Yes to the close question and the save that followed it.
  void closeSelectionBuilder();

 public slots:
  void on_actionOpen_triggered();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  explicit AdminSelectionBuilder(SelectionBuilder* builder);
  // A shared builder in the tool's form; null, after the box, when it cannot be built.
  static SelectionBuilder* makeBuilder(const QString& path);
  void adopt(SelectionBuilder* builder);
  void afterSaveAction();
  void hookMenus();
  // Asks the close question when Save is enabled and the marks are unsaved; false when the
  // user cancelled or the save did not happen.
  bool settleUnsavedMarks(bool* saved);

  SelectionBuilder* builder_ = nullptr;
  QAction* actionOpen_ = nullptr;
};
