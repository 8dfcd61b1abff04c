/*
 * Wraps the shared SelectionBuilder widget in a main window of its own. open() has makeBuilder
 * create the builder over the stored dictionary, and the constructor passes it to adopt(), which
 * adjusts its tool bar, makes it the central widget and connects its title, Save action and tree
 * menu. The Open command settles unsaved marks first, then adopts a second builder in place of the
 * first. Saving from the action or from the menu ends in afterSaveAction, which reports the path
 * and closes the window.
 */
#include "admin_selection_builder.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QTreeView>

#include "business/admin_globals.h"
#include "builders/selection_builder.h"
#include "builders/selection_tree_view_context_menu.h"
#include "filedialog/vortab_file_dialog.h"
#include "forms/screen_fit.h"
#include "forms/util_forms.h"
#include "preferences.h"
#include "vorengine/dictionary.h"

const QString AdminSelectionBuilder::kFilter =
    QStringLiteral("VorX Selection Files (*.json);;All Files (*)");

namespace {

const QString kIcons = QStringLiteral(":/icons/res/icons/");
const QString kKind = QStringLiteral("SELECTION");

// The window's texts share the shared builder's translation context.
QString text(const char* source) { return QCoreApplication::translate("SelectionBuilder", source); }

SelectionBuilderSetup adminSetup() {
  SelectionBuilderSetup setup;
  // The name the user chose stays as it is, and a new selection proposes none.
  setup.directoryKind = kKind;
  setup.writeTypeFile = false;
  setup.saveFolder = [] { return Preferences::instance()->getDocumentsLocation(); };
  return setup;
}

// Finds a tool bar action by its object name, compared with case. Gives null when the bar has no
// such action, so a renamed action in the shared builder shows up here as a missing one.
QAction* namedAction(SelectionBuilder* builder, const char* name) {
  for (QAction* action : builder->toolBar()->actions())
    if (action->objectName() == QLatin1String(name)) return action;
  return nullptr;
}

// The tool's form of the shared window: Open after SaveInFile, the tool's tool tips, a narrow
// line edit closing the tool bar and the right-hand pane's placeholder buttons.
void applyAdminForm(SelectionBuilder* builder, QAction* open) {
  QToolBar* bar = builder->toolBar();
  const QList<QAction*> actions = bar->actions();
  // indexOf gives -1 for a missing action, so Open then goes to the front of the bar. With
  // SaveInFile at index 2 of 5, Open is inserted before the action at index 3; with SaveInFile
  // last, the null position appends it.
  const int saveAs = static_cast<int>(actions.indexOf(namedAction(builder, "actionSaveInFile")));
  bar->insertAction(saveAs + 1 < actions.size() ? actions.at(saveAs + 1) : nullptr, open);
  const std::pair<const char*, QString> toolTips[] = {
      {"actionSaveInFile", text("Save Selection to another file ")},
      {"actionShowNode", text("Show node information and counts")},
      {"actionHelp", text("Show Help information for the selection editor")},
      {"actionGroupValue", text("Define a group value for the selection")},
  };
  for (const auto& [name, toolTip] : toolTips)
    if (QAction* action = namedAction(builder, name)) action->setToolTip(toolTip);
  auto* edit = new QLineEdit(bar);
  edit->setMaximumWidth(50);
  bar->addWidget(edit);
  // findChildren searches at every depth by default, so push buttons nested in inner panes get the
  // text too.
  for (QPushButton* button : builder->findChildren<QPushButton*>()) button->setText(QStringLiteral("PushButton"));
}

}  // namespace

SelectionBuilder* AdminSelectionBuilder::makeBuilder(const QString& path) {
  const std::shared_ptr<TVorDictionary> dictionary = AdminGlobals::getEngineDictionary();
  if (dictionary == nullptr || dictionary->root() == nullptr) {
    UtilForms::showErrorMessage(text("Invalid Dictionary"));
    return nullptr;
  }
  auto* builder = new SelectionBuilder(dictionary->root().get(), path, adminSetup());
  // The builder has no window around it yet, so it is deleted here. The caller gets null, as it
  // does for a missing dictionary.
  if (builder->hasDictionaryError()) {
    delete builder;
    return nullptr;
  }
  return builder;
}

// The window is created after its builder is known to exist, so the constructor may use the
// pointer without a check.
AdminSelectionBuilder* AdminSelectionBuilder::open(const QString& path) {
  SelectionBuilder* builder = makeBuilder(path);
  return builder != nullptr ? new AdminSelectionBuilder(builder) : nullptr;
}

AdminSelectionBuilder::AdminSelectionBuilder(SelectionBuilder* builder) : QMainWindow(nullptr) {
  setObjectName("AdminSelectionBuilder");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  actionOpen_ = UtilForms::defineQAction(text("Open"), text("Open"), kIcons + "48px-Document-open.png", false);
  // The window owns the action, not the tool bar it sits on. It therefore survives the deletion of
  // a replaced builder and can go onto the next builder's bar.
  actionOpen_->setParent(this);
  actionOpen_->setObjectName("actionOpen");
  connect(actionOpen_, &QAction::triggered, this, &AdminSelectionBuilder::on_actionOpen_triggered);
  // Needs actionOpen_, which adopt() inserts into the builder's tool bar.
  adopt(builder);
  setMinimumSize(650, 294);
  resize(650, 294);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = geometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
  vorxgui::keepOnScreen(this);
}

void AdminSelectionBuilder::adopt(SelectionBuilder* builder) {
  // Turns the builder from a window of its own into a plain child widget, as the central widget
  // has to be.
  builder->setWindowFlags(Qt::Widget);
  applyAdminForm(builder, actionOpen_);
  // The old builder, if any, goes once the command that replaced it has returned: Open runs from
  // its tool bar.
  if (QWidget* old = takeCentralWidget()) {
    // Cuts the title connection, so the old builder cannot rename this window while it waits for
    // its deletion.
    disconnect(old, nullptr, this, nullptr);
    old->hide();
    old->deleteLater();
  }
  setCentralWidget(builder);
  builder_ = builder;
  // The title is copied once by hand, because windowTitleChanged reports later changes, not the
  // title the builder already has.
  setWindowTitle(builder->windowTitle());
  connect(builder, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
  // Runs after the builder's own Save, which is connected first.
  connect(namedAction(builder, "actionSave"), &QAction::triggered, this, &AdminSelectionBuilder::afterSaveAction);
  // The builder makes the tree's menu on the same signal, connected first.
  connect(builder->treeView(), &QWidget::customContextMenuRequested, this, &AdminSelectionBuilder::hookMenus);
}

void AdminSelectionBuilder::hookMenus() {
  // The menu's Save runs the builder's save directly: the window then closes as after the action.
  for (auto* menu : builder_->findChildren<SelectionTreeViewContextMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
    // This slot runs at each menu request and may meet a menu it has seen before. The property
    // keeps such a menu from being connected twice, which would run afterSaveAction twice for one
    // save.
    if (menu->property("adminHooked").toBool()) continue;
    menu->setProperty("adminHooked", true);
    connect(menu, &SelectionTreeViewContextMenu::saveSelection, this, &AdminSelectionBuilder::afterSaveAction);
  }
}

void AdminSelectionBuilder::afterSaveAction() {
  // Marks that are still unsaved, or a selection that is still new, mean that no file was written,
  // so the window stays open.
  if (builder_->isModified() || builder_->isNew()) return;
  // Emitted before close(), since the window deletes itself on closing. The marks are saved by
  // now, so closeEvent does not emit closeSelectionBuilder as well.
  emit selection(builder_->path());
  close();
}

bool AdminSelectionBuilder::settleUnsavedMarks(bool* saved) {
  *saved = false;
  QAction* save = namedAction(builder_, "actionSave");
  if (!builder_->isModified() || save == nullptr || !save->isEnabled()) return true;
  // Answer 0 saves, 1 goes on without saving, and other values stop the command.
  const int answer = UtilForms::displayYesNoCancelMessageBox(this, text("Confirm"),
                                                             text("Area selection has been modified. Save changes?"));
  if (answer == 1) return true;
  if (answer != 0) return false;
  // Calls the slot instead of triggering the action: afterSaveAction hangs on the action's signal
  // and would close the window before Open could go on.
  builder_->on_actionSave_triggered();
  *saved = !builder_->isModified();
  return *saved;
}

void AdminSelectionBuilder::on_actionOpen_triggered() {
  bool saved = false;
  // Settled before the file dialog appears, so a cancelled question leaves both the marks and the
  // builder as they were.
  if (!settleUnsavedMarks(&saved)) return;
  VortabFileDialog dialog(text("Locate Selection files"), kKind);
  dialog.setFilter(kFilter);
  dialog.setStartFolder(Preferences::instance()->getDocumentsLocation());
  dialog.selectOpenFile(true);
  if (dialog.getFilePath().isNull()) return;
  SelectionBuilder* fresh = makeBuilder(dialog.getFilePath());
  // The current builder is replaced once the new one exists; if makeBuilder fails, the window
  // keeps showing the old one.
  if (fresh != nullptr) adopt(fresh);
}

void AdminSelectionBuilder::closeEvent(QCloseEvent* event) {
  QAction* save = namedAction(builder_, "actionSave");
  // Read before the builder closes, since a save made during the closing clears the modified state
  // and the case could no longer be told apart.
  const bool asks = builder_->isModified() && save != nullptr && save->isEnabled();
  // The builder decides first: when it refuses to close, the window stays open too.
  if (!builder_->close()) {
    event->ignore();
    return;
  }
  // Yes saved the marks; No leaves them unsaved.
  if (asks && !builder_->isModified()) emit closeSelectionBuilder();
  event->accept();
}
