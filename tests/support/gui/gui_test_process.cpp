/*
 * Gives a GUI test program its own folder tree and points the environment at it, then installs and
 * removes the scripted prompter around the tests. The process object has to be built before
 * QApplication, so that Qt starts with the changed variables. The prompter is one shared object,
 * which the helpers at the end feed with expected answers and read back.
 */
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "forms/screen_fit.h"
#include "gui_test_main.h"
#include "startup.h"
#include "vorengine/config.h"
#include "vorengine/engine.h"

namespace vortest::gui {

namespace {

// Empty until the GuiTestProcess constructor fills it, and so is privateFolder().
std::string& folder() {
  static std::string path;
  return path;
}

}  // namespace

GuiTestProcess::GuiTestProcess() {
  const char* tmp = std::getenv("TMPDIR");
  // The old TMPDIR is copied here before the loop below replaces it; unset or empty means /tmp.
  std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/vorx-gui-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed for " + pattern);
  folder() = pattern;
  const std::pair<const char*, const char*> places[] = {
      {"HOME", "home"}, {"XDG_CONFIG_HOME", "config"}, {"XDG_RUNTIME_DIR", "runtime"}, {"TMPDIR", "tmp"}};
  for (const auto& [variable, name] : places) {
    const std::string path = pattern + "/" + name;
    if (::mkdir(path.c_str(), 0700) != 0) throw std::runtime_error("cannot create " + path);
    ::setenv(variable, path.c_str(), 1);
  }
}

GuiTestProcess::~GuiTestProcess() {
  std::error_code ignored;
  std::filesystem::remove_all(folder(), ignored);
}

void GuiTestProcess::startUp() {
  vorxgui::useCNumbers();
  vorxgui::scrollOverflowingTabRows();
  vorxgui::initResources();
  installUiPrompter(&prompter());
}

int GuiTestProcess::finish(int status) {
  // The prompter is taken out before the engine stops, and the engine is destroyed only if some
  // test started it.
  installUiPrompter(nullptr);
  if (vor::config()) vor::destroy();
  return status;
}

ScriptedPrompter& prompter() {
  static ScriptedPrompter scripted;
  return scripted;
}

QString privateFolder() { return QString::fromStdString(folder()); }

void expectMessageHolding(const QString& fragment) {
  prompter().answer(QMessageBox::Ok, [fragment](const RecordedPrompt& prompt) {
    QVERIFY2(prompt.text.contains(fragment), qPrintable(prompt.text));
  });
}

QStringList shownMessages() {
  QStringList texts;
  for (const auto& prompt : prompter().prompts())
    if (prompt.kind == "message") texts.append(prompt.text);
  // The texts are copied first, because the reset is meant to leave the next call with new prompts
  // only.
  prompter().reset();
  return texts;
}

}  // namespace vortest::gui
