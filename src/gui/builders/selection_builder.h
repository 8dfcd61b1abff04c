#pragma once

// The window in which the user marks areas of the dictionary's entity tree, labels the set and
// keeps it in a selection file. Both programs open it; what differs between them comes in
// SelectionBuilderSetup. The tree is built one level at a time from the engine's dictionary; the
// window owns every unit and shows them through a SelectionBuilderTreeModel made anew after each
// change of the tree's shape.

#include <QItemSelection>
#include <QMainWindow>
#include <QModelIndex>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QLineEdit;
class QSplitter;
class QToolBar;
class QTreeView;
class SelectionBuilderTreeModel;
class SelectionTreeUnit;
class TVorEntity;

struct SelectionBuilderSetup {
  // The name the save dialog proposes, from the selection's file name or, for a new selection,
  // `newName`.
  std::function<QString(const QString& name)> proposedName = [](const QString& name) { return name; };
  QString newName;
  // Where the file dialogs start and what they remember.
  QString directoryKind = QStringLiteral("default_outside_directory");
  // When set, the folder the save dialogs start in instead of the one the kind remembers.
  std::function<QString()> saveFolder;
  // Whether the written file carries "typeFile" "selection".
  bool writeTypeFile = false;
  // The program's information panel: whether it is on screen, the counts of a unit (its info
  // properties, filled in place; may throw) and showing a unit there (adding the panel when
  // it is not on screen). Left empty, the window shows no information.
  std::function<bool()> informationShown;
  std::function<void(SelectionTreeUnit* unit)> computeInformation;
  std::function<void(SelectionTreeUnit* unit)> showInformation;
};

class SelectionBuilder : public QMainWindow {
  Q_OBJECT

 public:
  // Over the dictionary whose root is `root` (null: no dictionary); an empty `filePath` makes a
  // new selection, any other reads that file.
  SelectionBuilder(TVorEntity* root, const QString& filePath, SelectionBuilderSetup setup, QWidget* parent = nullptr);
  ~SelectionBuilder() override;

  // True when the dictionary could not give the top level: the window is not to be shown.
  bool hasDictionaryError() const { return dictionaryError_; }

  QJsonObject selectionToJson() const;
  // Asks for a file and writes the selection there; false when cancelled or not written.
  bool saveToChosenFile(const QString& caption, const QString& directoryKind, const QString& filter);
  void readSelectionObject(const QVariantMap& object);

  SelectionTreeUnit* topUnit() const { return top_.get(); }
  SelectionTreeUnit* currentUnit() const { return current_; }
  SelectionBuilderTreeModel* treeModel() const { return model_; }
  QTreeView* treeView() const { return treeView_; }
  QToolBar* toolBar() const { return toolBar_; }
  QLineEdit* labelEdit() const { return labelEdit_; }
  QString path() const { return path_; }
  bool isModified() const { return modified_; }
  bool isNew() const { return new_; }
  // The row of `unit` in the current model, invalid when it is not built.
  QModelIndex indexOf(const SelectionTreeUnit* unit) const;

  static const QString kFilter;
  static const QString kFileCaption;

 signals:
  void savedWinToClose(QString path);

 public slots:
  void on_actionMarkLocal_toggled(bool checked);
  void on_actionExpandLocal_toggled(bool checked);
  void on_selectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
  void on_TreeViewItemClick(const QModelIndex& index);
  void on_TreeViewDoubleClick(const QModelIndex& index);
  void on_ContextMenuRequested(const QPoint& position);
  void on_TreeViewCollapsed(const QModelIndex& index);
  void on_quickViewTreeNode(const QModelIndex& index);
  void on_expandTreeNodeItem(bool expanded, const QModelIndex& index);
  void on_completeCodeInTreeView(bool checked);
  void on_entityNameInTreeView(bool checked);
  void on_statusBarState(bool visible);
  void on_actionSave_triggered();
  void on_actionSaveInFile_triggered();
  void on_actionClearSelection_triggered();
  void on_actionCompleteCode_toggled(bool checked);
  void on_actionEntityName_toggled(bool checked);
  void on_actionShowNode_triggered();
  void on_actionHideToolBar_triggered();
  void on_actionStatusBar_triggered();
  void on_actionHelp_triggered();
  void on_actionGroupPanel_triggered();
  void on_actionGroupValue_triggered();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildForm();
  QAction* addToolAction(const QString& name, const QString& text, const QString& toolTip, const QString& icon,
                         bool checkable, bool enabled);
  void buildTopUnit(TVorEntity* root);
  // Builds the unit's children from the dictionary; false, after a message, when it refused.
  bool expandUnit(SelectionTreeUnit* unit);
  void collapseUnit(SelectionTreeUnit* unit, bool fromAction);
  void rebuildModel(bool reExpand);
  void makeTopCurrent();
  void mark(const QModelIndex& index);
  void recomputeAncestors(SelectionTreeUnit* unit);
  void refresh(bool fromSelection);
  void showMarkLook(Qt::CheckState state);
  void showExpandLook(bool expanded);
  void setExpandChecked(bool checked);
  void applySaveRule();
  void showInformation(bool openPanel);
  // Writes to a chosen file when new, else to the path; false when cancelled or not written.
  bool save();
  bool writeTo(const QString& path);
  void revealCode(const QString& code);

  SelectionBuilderSetup setup_;
  std::unique_ptr<SelectionTreeUnit> top_;
  SelectionTreeUnit* current_ = nullptr;
  SelectionBuilderTreeModel* model_ = nullptr;
  bool modified_ = false;
  bool new_ = true;
  bool dictionaryError_ = false;
  // Set while the window only shows a state on Mark or Expand: their handlers then do nothing.
  bool showingState_ = false;
  QString path_;

  QTreeView* treeView_ = nullptr;
  QLineEdit* labelEdit_ = nullptr;
  QSplitter* splitter_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QAction* actionSave_ = nullptr;
  QAction* actionSaveInFile_ = nullptr;
  QAction* actionMark_ = nullptr;
  QAction* actionExpand_ = nullptr;
  QAction* actionClearSelection_ = nullptr;
  QAction* actionCompleteCode_ = nullptr;
  QAction* actionEntityName_ = nullptr;
  QAction* actionShowNode_ = nullptr;
  QAction* actionHideToolBar_ = nullptr;
  QAction* actionStatusBar_ = nullptr;
  QAction* actionHelp_ = nullptr;
  QAction* actionGroupPanel_ = nullptr;
  QAction* actionGroupValue_ = nullptr;
};
