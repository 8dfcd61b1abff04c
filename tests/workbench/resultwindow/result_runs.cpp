/*
 * Executes a program's text in a new session over a dictionary that is read once and reused by
 * later calls. A listener gathers the engine's messages during the run, and TfrmProject receives
 * dictionary, session and location only after it succeeds.
 */
#include "result_runs.h"

#include <QtTest/QtTest>

#include "collecting_listener.h"
#include "gui_engine.h"
#include "tfrm_project.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/session.h"

namespace vortest::gui {

std::shared_ptr<TVorSession> runProgram(const std::string& program) {
  const QString path = guiGeneratedCensus(300);
  if (path.isEmpty()) return nullptr;
  ensureEngine();
  // Sessions do not keep their dictionary alive: the project does.
  static const std::shared_ptr<TVorDictionary> dictionary = vor::readDictionary(path.toStdString(), nullptr, true);
  vortest::CollectingListener listener;
  std::shared_ptr<TVorSession> session = vor::makeDefaultSession(dictionary);
  session->setErrorsListener(&listener);
  try {
    session->executeText(program, nullptr);
  } catch (const std::exception& e) {
    std::string messages = e.what();
    for (const std::string& brief : listener.briefs()) messages += "\n" + brief;
    QTest::qFail(messages.c_str(), __FILE__, __LINE__);
    return nullptr;
  }
  // The listener is local and the session outlives this call, so its pointer is taken back before
  // returning.
  session->setErrorsListener(nullptr);
  TfrmProject::setDictionary(dictionary);
  TfrmProject::setSession(session);
  TfrmProject::setDictionaryLocation(path.toStdString());
  return session;
}

}  // namespace vortest::gui
