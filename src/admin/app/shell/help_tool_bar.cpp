#include "help_tool_bar.h"

#include <QAction>

#include "admin_revision.h"
#include "forms/util_forms.h"
#include "ribbon/tab_toolbar.h"
#include "vorengine/engine.h"

HelpToolBar::HelpToolBar(tt::Page* page, QObject* parent) : QObject(parent) {
  QAction* about = UtilForms::defineQAction(tr("About"), ":/icons/res/icons/48px-About.png");
  about->setParent(this);
  connect(about, &QAction::triggered, this, &HelpToolBar::on_about);
  page->addGroup(QString())->addAction(QToolButton::InstantPopup, about);
}

QString HelpToolBar::aboutText() {
  return QString::fromStdString(vor::version()) + "\n\n" + tr("VorAdmin version: %1").arg(kAdminRevision);
}

void HelpToolBar::on_about() { UtilForms::showInfoMessage(aboutText()); }
