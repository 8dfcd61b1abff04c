/*
 * Fills the ribbon's help page with two actions, one opening the user guide and one showing the
 * versions of engine and tool.
 */
#include "help_tool_bar.h"

#include <QAction>

#include "admin_revision.h"
#include "forms/util_forms.h"
#include "help/documentation_window.h"
#include "ribbon/tab_toolbar.h"
#include "vorengine/engine.h"

HelpToolBar::HelpToolBar(tt::Page* page, QObject* parent) : QObject(parent) {
  QAction* help = UtilForms::defineQAction(tr("Help"), ":/icons/res/icons/48px-Help.png");
  // The actions belong to this object, not to the page, so they live as long as the slots they
  // call.
  help->setParent(this);
  connect(help, &QAction::triggered, this, &HelpToolBar::on_help);
  QAction* about = UtilForms::defineQAction(tr("About"), ":/icons/res/icons/48px-About.png");
  about->setParent(this);
  connect(about, &QAction::triggered, this, &HelpToolBar::on_about);
  tt::Group* group = page->addGroup(QString());
  group->addAction(QToolButton::InstantPopup, help);
  group->addAction(QToolButton::InstantPopup, about);
}

QString HelpToolBar::aboutText() {
  // The revision fills a placeholder, so a translation can put it anywhere in the sentence.
  return QString::fromStdString(vor::version()) + "\n\n" + tr("VorAdmin version: %1").arg(kAdminRevision);
}

void HelpToolBar::on_help() { vorxgui::openDocumentation("vorxadmin-guide.md"); }

void HelpToolBar::on_about() { UtilForms::showInfoMessage(aboutText()); }
