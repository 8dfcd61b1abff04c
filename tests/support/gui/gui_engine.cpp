/*
 * Starts the engine on demand, compiles texts with it and makes test databases by running the
 * built command line programs. Compiler messages are gathered by a listener and returned as lines.
 * Databases go into the private folder of the test program and their paths are remembered, so the
 * GuiTestProcess object must exist before one is asked for.
 */
#include "gui_engine.h"

#include <QDir>
#include <QMap>
#include <QtTest/QtTest>

#include <exception>
#include <memory>

#include "collecting_listener.h"
#include "command.h"
#include "gui_test_main.h"
#include "vorengine/config.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/engine.h"
#include "vorengine/exception.h"
#include "vorengine/session.h"

namespace vortest::gui {

namespace {

class QuietConfig : public TVorConfigImpl {
 public:
  bool logs_enable() override { return false; }
  bool plugins_load() override { return false; }
};

QString quoted(const QString& path) { return "'" + path + "'"; }

// Runs a shell command; false, with the test failed and its output shown, when it does not succeed.
bool runOrFail(const QString& command) {
  const CommandRun run = runCommand(command.toStdString());
  if (run.status == 0) return true;
  // qFail records the failure but does not leave the test function, so callers have to check the
  // result.
  QTest::qFail(qPrintable(command + "\n" + QString::fromStdString(run.out)), __FILE__, __LINE__);
  return false;
}

}  // namespace

void ensureEngine() {
  if (!vor::config()) vor::init(std::make_shared<QuietConfig>());
}

QStringList compileWithEngine(const QString& text, const QString& dictionaryPath) {
  ensureEngine();
  // Declared outside the try block, so it outlives the session that points to it and can be read
  // after an exception.
  CollectingListener listener;
  QString failure;
  try {
    std::shared_ptr<TVorDictionary> dictionary = vor::readDictionary(dictionaryPath.toStdString(), nullptr, true);
    std::shared_ptr<TVorSession> session = vor::makeDefaultSession(dictionary);
    session->setErrorsListener(&listener);
    // Only the compile step has its own handler: a compile failure is already told by the
    // listener, while a failure to read the dictionary or make the session falls to the outer
    // handler and adds a line.
    try {
      session->compileText(text.toStdString());
    } catch (const vor::compiler_exception&) {
      // The listener holds the details.
    }
  } catch (const std::exception& e) {
    failure = "exception: " + QString::fromStdString(e.what());
  }
  QStringList lines;
  for (const std::string& brief : listener.briefs()) lines << QString::fromStdString(brief);
  if (!failure.isEmpty()) lines << failure;
  return lines;
}

QString guiFixtureFolder() {
  static QString folder;
  if (!folder.isEmpty()) return folder;
  const QString target = privateFolder() + "/fixtures";
  if (!runOrFail(quoted(VOR_BUILD_DIR "/bin/gui_fixture_db") + " " + quoted(target) + " 2>&1")) return QString();
  // Remembered only after success, so a later call after a failure runs the program again.
  folder = target;
  return folder;
}

QString guiGeneratedCensus(int persons) {
  // One database per size: asking for 500 twice generates it once, asking for 1000 makes a second
  // folder.
  static QMap<int, QString> made;
  if (made.contains(persons)) return made.value(persons);
  const QString dir = privateFolder() + "/census-" + QString::number(persons);
  const QString bin = VOR_BUILD_DIR "/bin/";
  if (!runOrFail(quoted(bin + "censusgen") + " --persons " + QString::number(persons) + " --seed 11 --out " +
                 quoted(dir) + " 2>&1"))
    return QString();
  // This step reads the two JSON files from the folder the generator has just been told to write,
  // so the order is fixed.
  if (!runOrFail(quoted(bin + "vxapp") + " -l en create -s " + quoted(dir + "/dictionary-cspro.json") + " -c " +
                 quoted(dir + "/create-cspro.json") + " 2>&1"))
    return QString();
  made.insert(persons, dir + "/census_cspro.vxdb");
  return made.value(persons);
}

}  // namespace vortest::gui
