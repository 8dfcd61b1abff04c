/*
 * Fills a ribbon page with grouped buttons and opens a tool window for each. Five of the slots
 * just create and show a window; Extend and Download first need a dictionary file, so they go
 * through chooseDictionary and stop quietly when it returns null. An accepted dialog then passes
 * to the wizard, which becomes its parent.
 */
#include "tools_tool_bar.h"

#include <QAction>

#include <exception>

#include "business/admin_globals.h"
#include "forms/util_forms.h"
#include "ribbon/tab_toolbar.h"

ToolsToolBar::ToolsToolBar(tt::Page* page, QObject* parent) : QObject(parent) {
  const QString icon = ":/icons/res/icons/48px-Database-convert.png";
  struct Button {
    QString text;
    void (ToolsToolBar::*slot)();
  };
  // Each inner list becomes one group on the page, so the order here is the order of the buttons.
  const QList<QList<Button>> groups{
      {{tr("Convert"), &ToolsToolBar::on_showConvert}, {tr("Consolidate"), &ToolsToolBar::on_showConsolidate}},
      {{tr("Extend"), &ToolsToolBar::on_showExtend}, {tr("Merge"), &ToolsToolBar::on_showMerge}},
      {{tr("Download"), &ToolsToolBar::on_showDownload},
       {tr("Split"), &ToolsToolBar::on_showSplit},
       {tr("Append"), &ToolsToolBar::on_showAppend}}};
  for (const QList<Button>& buttons : groups) {
    tt::Group* group = page->addGroup(QString());
    for (const Button& button : buttons) {
      QAction* action = UtilForms::defineQAction(button.text, icon);
      action->setParent(this);
      connect(action, &QAction::triggered, this, button.slot);
      group->addAction(QToolButton::InstantPopup, action);
    }
  }
}

// The whole text must match: "DICX" passes, "old.dicx" does not.
bool ToolsToolBar::isDictionaryFile(const QString& completeSuffix) {
  const QString suffix = completeSuffix.toLower();
  return suffix == "dicx" || suffix == "vxdb";
}

std::unique_ptr<VortabFileDialog> ToolsToolBar::chooseDictionary() {
  auto dialog = std::make_unique<VortabFileDialog>(tr("Open Dictionary"), QStringLiteral("DEFAULT"));
  dialog->setFilter(tr("Vor7 Dictionary (*.dicx *.dicX *.DICX);;New Dictionary (*.vxdb)"));
  dialog->selectOpenFile(true);
  if (dialog->getFilePath().isEmpty() || !isDictionaryFile(dialog->getSuffix())) return nullptr;
  return dialog;
}

namespace {

// Each call makes another window; the pointer moves to the newest and does not close the earlier
// ones.
template <typename Window>
Window* showNew(QPointer<Window>& newest) {
  newest = new Window(nullptr);
  newest->show();
  return newest;
}

// The wizard takes the dialog that holds its dictionary file, so the file outlives neither.
template <typename Wizard>
Wizard* showWizard(std::unique_ptr<VortabFileDialog> dialog, QPointer<VortabFileDialog>& last) {
  // The unique_ptr still owns the dialog here, so an exception from the wizard's constructor frees
  // it. Only afterwards does release() hand it to its Qt parent; the Qt::Dialog flag keeps it a
  // separate window instead of an embedded child.
  auto* wizard = new Wizard(nullptr, *dialog);
  last = dialog.get();
  dialog.release()->setParent(wizard, Qt::Dialog);
  wizard->show();
  return wizard;
}

}  // namespace

void ToolsToolBar::on_showConvert() { showNew(convert_); }
void ToolsToolBar::on_showConsolidate() { showNew(consolidate_); }
void ToolsToolBar::on_showMerge() { showNew(merge_); }
void ToolsToolBar::on_showSplit() { showNew(split_); }
void ToolsToolBar::on_showAppend() { showNew(append_); }

void ToolsToolBar::on_showExtend() {
  std::unique_ptr<VortabFileDialog> dialog = chooseDictionary();
  if (!dialog) return;
  // The wizard reads the primary database while it is built; one that cannot be read opens none.
  try {
    extend_ = showWizard<ExtendWizard>(std::move(dialog), dialog_);
  } catch (const std::exception& error) {
    UtilForms::displayExceptionError(tr("Error %1 sending event"), error.what());
  }
}

void ToolsToolBar::on_showDownload() {
  std::unique_ptr<VortabFileDialog> dialog = chooseDictionary();
  if (!dialog) return;
  // Read before the dialog is moved away. The 2 can only mean "vxdb", as chooseDictionary lets no
  // third suffix through.
  AdminGlobals::setDownloadSourceKind(dialog->getSuffix().toLower() == "dicx" ? 1 : 2);
  download_ = showWizard<DownLoadWizard>(std::move(dialog), dialog_);
}
