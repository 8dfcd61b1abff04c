#pragma once

// The main of every GUI test program: one QtTest class per program, run in a private 0700 folder
// that serves as HOME, XDG_CONFIG_HOME, XDG_RUNTIME_DIR and TMPDIR (the settings library caches
// its paths per process, so each program gets its own), after the programs' start-up, with the
// scripted prompter installed. The engine, when a test started it, is stopped once at exit.

#include <QApplication>
#include <QString>
#include <QtTest/QtTest>

#include "scripted_prompter.h"

namespace vortest::gui {

class GuiTestProcess {
 public:
  GuiTestProcess();
  GuiTestProcess(const GuiTestProcess&) = delete;
  GuiTestProcess& operator=(const GuiTestProcess&) = delete;
  ~GuiTestProcess();

  // Right after the application object exists.
  void startUp();
  // Answers `status` after the engine was stopped.
  int finish(int status);
};

// The prompter every GUI test program installs.
ScriptedPrompter& prompter();
// The program's private folder.
QString privateFolder();

// The next prompt is expected to be a box whose text holds `fragment`; it is answered Ok.
void expectMessageHolding(const QString& fragment);
// The texts of the message boxes shown since the prompter's last reset, and the reset.
QStringList shownMessages();

}  // namespace vortest::gui

#define VORX_GUI_TEST_MAIN(TestClass)                          \
  int main(int argc, char** argv) {                            \
    vortest::gui::GuiTestProcess process;                      \
    QApplication app(argc, argv);                              \
    process.startUp();                                         \
    TestClass test;                                            \
    QTEST_SET_MAIN_SOURCE_PATH                                 \
    return process.finish(QTest::qExec(&test, argc, argv));    \
  }
