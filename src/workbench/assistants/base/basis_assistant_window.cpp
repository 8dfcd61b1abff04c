/*
 * Builds the common frame of the assistant windows: an empty central widget with a layout, a menu
 * bar and a tool bar with four actions. The constructor also reads the entity names from the open
 * dictionary. The valid flag stays false here even when that succeeds, so a derived class has to
 * set it. Save goes through a virtual method, and a language change runs the virtual retranslate.
 */
#include "basis_assistant_window.h"

#include <QAction>
#include <QEvent>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "app_settings.h"
#include "dictionary_util.h"
#include "forms/util_forms.h"
#include "help/documentation_window.h"
#include "language_manager.h"
#include "tfrm_project.h"
#include "vorengine/dictionary.h"

namespace {

// The action belongs to `owner` and has no text until retranslate gives it one.
QAction* makeAction(QObject* owner, const QString& name, const QString& icon) {
  auto* action = new QAction(QIcon(":/icons/res/icons/" + icon), QString(), owner);
  action->setObjectName(name);
  return action;
}

}  // namespace

BasisAssistantWindow::BasisAssistantWindow(QWidget* parent) : AssistantWindowFrame(parent) {
  setObjectName("BasisAssistantWindow");
  resize(540, 390);
  auto* central = new QWidget(this);
  central->setObjectName("centralwidget");
  auto* layout = new QVBoxLayout(central);
  layout->setObjectName("verticalLayout");
  setCentralWidget(central);
  auto* menu = new QMenuBar(this);
  menu->setObjectName("menubar");
  menu->setGeometry(0, 0, 540, 21);
  setMenuBar(menu);
  toolBar_ = new QToolBar(this);
  toolBar_->setObjectName("toolBar");
  addToolBar(Qt::TopToolBarArea, toolBar_);

  saveAction_ = makeAction(this, "actionSave", "48px-Project-save.png");
  cancelAction_ = makeAction(this, "actionCancel", "48px-Delete.png");
  helpAction_ = makeAction(this, "actionHelp", "48px-Help.png");
  stepsAction_ = makeAction(this, "actionBySteps", "48px-StepByStep.png");
  // Must follow the creation of the tool bar and the actions, which it dereferences. In a
  // constructor the call cannot reach a derived override, so a derived class has to set its own
  // texts when it is built.
  BasisAssistantWindow::retranslate();
  for (QAction* action : {saveAction_, cancelAction_, helpAction_, stepsAction_}) toolBar_->addAction(action);
  // Connected by hand. The slot and object names also fit Qt's automatic pattern, so a later
  // QMetaObject::connectSlotsByName(this) would run each slot twice per trigger.
  connect(saveAction_, &QAction::triggered, this, &BasisAssistantWindow::on_actionSave_triggered);
  connect(cancelAction_, &QAction::triggered, this, &BasisAssistantWindow::on_actionCancel_triggered);
  connect(helpAction_, &QAction::triggered, this, &BasisAssistantWindow::on_actionHelp_triggered);
  connect(stepsAction_, &QAction::triggered, this, &BasisAssistantWindow::on_actionBySteps_triggered);

  // Without an open dictionary there is nothing to assist; the window stays invalid and is not shown.
  auto dictionary = TfrmProject::dictionary();
  if (dictionary == nullptr || dictionary->root() == nullptr) {
    UtilForms::showErrorMessage(tr("There is no open dictionary"));
    return;
  }
  DictionaryUtil util;
  entityNames_ = util.getNamesEngineEntities(dictionary->root().get(), {});
}

// Runs at construction and at each language change; an override that does not call this version
// leaves the common texts in the old language.
void BasisAssistantWindow::retranslate() {
  setWindowTitle(tr("Main Window"));
  toolBar_->setWindowTitle(tr("Tool Bar"));
  auto name = [](QAction* action, const QString& text, const QString& toolTip) {
    action->setText(text);
    action->setToolTip(toolTip);
  };
  name(saveAction_, tr("Save"), tr("Accept the changes end return to the Command Editor"));
  name(cancelAction_, tr("Cancel"), tr("Cancel the changes and return to the Command Editor"));
  name(helpAction_, tr("Help"), tr("Help"));
  name(stepsAction_, tr("By Steps"), tr("Activate step by step"));
}

void BasisAssistantWindow::changeEvent(QEvent* event) {
  AssistantWindowFrame::changeEvent(event);
  // Here the virtual call does reach a derived override, unlike the one in the constructor.
  if (event->type() == QEvent::LanguageChange) retranslate();
}

// No address is set by default: the help is then the installed guide.
QString BasisAssistantWindow::helpAddress(const QString& language) {
  if (language == "Process_es") return appSettings().getSetting("assistantHelpAddressSpanish", QString()).toString();
  return appSettings().getSetting("assistantHelpAddressEnglish", QString()).toString();
}

void BasisAssistantWindow::save() { UtilForms::showInfoMessage(tr("Saving is under construction")); }

void BasisAssistantWindow::on_actionHelp_triggered() {
  // The language is asked for at each click, so the help follows a change made while the window is
  // open.
  vorxgui::openHelp(helpAddress(LanguageManager(false).currentLanguage()), "vorxprocess-guide.md");
}

// Goes through the virtual save, so an override takes effect without a new connection.
void BasisAssistantWindow::on_actionSave_triggered() { save(); }

void BasisAssistantWindow::on_actionCancel_triggered() {
  // The close goes to the parent widget, not to this window; without a parent the click does
  // nothing.
  if (parentWidget() != nullptr) parentWidget()->close();
}

void BasisAssistantWindow::on_actionBySteps_triggered() { UtilForms::showNotInThisVersion(stepsAction_->text()); }
