/*
 * Brings the tool up in steps that main and the tests can call one by one: identity, question
 * hook, main window, update check. The identity has to be set before startAdmin, because the log
 * folder is a Qt location built from the organisation and application names. startAdmin settles
 * the language before it makes the window, whose constructor already creates translated text.
 */
#include "admin_start.h"

#include <QApplication>
#include <QIcon>

#include "admin_revision.h"
#include "log_file.h"
#include "main_window.h"
#include "model/cspro_question.h"
#include "preferences.h"
#include "prompt/ui_prompter.h"
#include "settings/damaged_settings.h"
#include "settings/settings_formats.h"
#include "update/qupdater.h"
#include "vorengine/config.h"
#include "vorengine/engine.h"

void setAdminIdentity() {
  QApplication::setWindowIcon(QIcon(":/icons/res/icons/190px-Vor7Admin.png"));
  // Ties the windows to the installed desktop entry, whose icon is the same picture.
  QGuiApplication::setDesktopFileName("vorxadmin");
  QApplication::setApplicationName("VorXAdmin");
  QApplication::setOrganizationName("Ostrel");
  QApplication::setOrganizationDomain(kAdminOrganisationDomain);
  QApplication::setApplicationVersion(kAdminRevision);
}

void installDecimalQuestionHook() {
  CSProQuestion::setHook([](const CSProQuestion& question) {
    PromptMessage request;
    request.icon = QMessageBox::Warning;
    request.title = question.title;
    request.text = question.text;
    request.informativeText = question.informativeText;
    // Plain text unless the question asks for rich text, so that markup characters in a message
    // show as they are.
    request.textFormat = question.richText ? Qt::RichText : Qt::PlainText;
    QMessageBox::StandardButtons buttons;
    // Buttons are cast, not looked up, so the reader's values have to equal the
    // QMessageBox::StandardButton numbers; the answer goes back as such a number too.
    for (CSProQuestion::Button button : question.buttons) buttons |= QMessageBox::StandardButton(button);
    request.buttons = buttons;
    request.defaultButton = QMessageBox::StandardButton(question.defaultButton);
    return static_cast<int>(uiPrompter().message(request));
  });
}

std::unique_ptr<MainWindow> startAdmin() {
  vor::init(std::make_shared<TVorConfigImpl>());
  // The stores in their order, json then xml; the xml one is read and never written.
  jsonSettings();
  xmlSettings();
  Preferences* preferences = Preferences::instance();
  if (preferences->isFirstTimeUse()) {
    preferences->selectLanguage();
    preferences->setFirstTimeUse(false);
  } else {
    preferences->loadTranslation(preferences->readLanguage());
  }
  initLogFile(false);
  auto window = std::make_unique<MainWindow>();
  window->setWindowState(Qt::WindowMaximized);
  // Registered before it is shown: until then MainWindow::instance() would make a second window
  // instead of answering this one.
  MainWindow::registerInstance(window.get());
  window->setWindowTitle(QString("VorXAdmin ") + kAdminRevision);
  window->show();
  tellOfDamagedSettings(window.get());
  return window;
}

QUpdater* startUpdateCheck() {
  // Never destroyed: its answer may arrive at any time while the user works.
  static QUpdater* const updater = new QUpdater();
  updater->checkForUpdates();
  return updater;
}
