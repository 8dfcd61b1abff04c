#include "help_tool_bar.h"

#include <QUrl>

#include "app_settings.h"
#include "forms/util_forms.h"
#include "preferences.h"
#include "prompt/ui_prompter.h"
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

QString HelpToolBar::helpAddress(const QString& language) {
  if (language == "Process_es")
    return appSettings().getSetting("helpAddressSpanish", "https://help.ostrel.example/vorx/es/").toString();
  return appSettings().getSetting("helpAddressEnglish", "https://help.ostrel.example/vorx/en/").toString();
}

void HelpToolBar::on_help() { uiPrompter().openUrl(QUrl(helpAddress(Preferences::instance()->readLanguage()))); }

void HelpToolBar::on_about() {
  UtilForms::showInfoMessage(QString::fromStdString(vor::version()) + "\n\n" +
                             tr("VorXProcess version: %1").arg(kWorkbenchRevision));
}
