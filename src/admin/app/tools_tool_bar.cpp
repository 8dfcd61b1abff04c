#include "tools_tool_bar.h"

#include <QAction>

#include "business/admin_globals.h"
#include "forms/util_forms.h"
#include "ribbon/tab_toolbar.h"

ToolsToolBar::ToolsToolBar(tt::Page* page, QObject* parent) : QObject(parent) {
  const QString icon = ":/icons/res/icons/48px-Database-convert.png";
  struct Button {
    QString text;
    void (ToolsToolBar::*slot)();
  };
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

// The tool windows and wizards are built by their own issues; the buttons wait for them.
void ToolsToolBar::on_showConvert() {}
void ToolsToolBar::on_showConsolidate() {}
void ToolsToolBar::on_showMerge() {}
void ToolsToolBar::on_showSplit() {}
void ToolsToolBar::on_showAppend() {}

void ToolsToolBar::on_showExtend() { dialog_ = chooseDictionary(); }

void ToolsToolBar::on_showDownload() {
  dialog_ = chooseDictionary();
  if (dialog_) AdminGlobals::setDownloadSourceKind(dialog_->getSuffix().toLower() == "dicx" ? 1 : 2);
}
