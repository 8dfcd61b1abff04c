#pragma once

// The administration tool started as a user starts it the first time, the language question
// answered "English", its window out of the maximised state, and no prompt left pending.

#include <QString>

#include <memory>

#include "admin_resources.h"
#include "admin_settings.h"
#include "admin_start.h"
#include "gui_test_main.h"
#include "main_window.h"

inline std::unique_ptr<MainWindow> startAdminInEnglish() {
  vorxadmin::initResources();
  setAdminIdentity();
  installAdminSettings();
  vortest::gui::prompter().answer(QString("English"));
  std::unique_ptr<MainWindow> window = startAdmin();
  window->setWindowState(Qt::WindowNoState);
  vortest::gui::prompter().reset();
  return window;
}
