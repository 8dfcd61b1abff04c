/*
 * Puts two actions on the Help page and answers them: one opens the guide in the documentation
 * window, the other shows the versions of the engine and the workbench.
 */
#include "help_tool_bar.h"

#include "forms/util_forms.h"
#include "help/documentation_window.h"
#include "ribbon_page.h"
#include "vorengine/engine.h"
#include "workbench_revision.h"

HelpToolBar::HelpToolBar(tt::Page* page) : QObject(page) {
  QAction* help = ribbonpage::action(this, tr("Help"), "48px-Help.png");
  QAction* about = ribbonpage::action(this, tr("About"), "48px-About.png");
  tt::Group* group = page->addGroup("");
  group->addAction(QToolButton::DelayedPopup, help);
  group->addAction(QToolButton::DelayedPopup, about);
  connect(help, &QAction::triggered, this, &HelpToolBar::on_help);
  connect(about, &QAction::triggered, this, &HelpToolBar::on_about);
}

void HelpToolBar::openHelp() { vorxgui::openDocumentation("vorxprocess-guide.md"); }

void HelpToolBar::on_help() { openHelp(); }

void HelpToolBar::on_about() {
  // The revision is filled in after the translation lookup, so the catalogues need only the text
  // with its %1.
  UtilForms::showInfoMessage(QString::fromStdString(vor::version()) + "\n\n" +
                             tr("VorXProcess version: %1").arg(kWorkbenchRevision));
}
