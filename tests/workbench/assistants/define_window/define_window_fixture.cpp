/*
 * Backs the DEFINE window tests with a loaded project dictionary, a filled form and two ways to
 * run a command. The dictionary, its path and its record trees are process-wide state, so what one
 * test opens stays open for the next. Asking for the census reloads it only if another path was
 * opened last, whereas opening a dictionary by path reloads it every time.
 */
#include "define_window_fixture.h"

#include <QComboBox>
#include <QtTest/QtTest>
#include <QTemporaryDir>
#include <list>

#include "command.h"

#include "define_central_widget.h"
#include "dictionary_util.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "tfrm_project.h"
#include "tvp_entity.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"

namespace definefixture {

namespace {

// Record trees live as long as the program: the project keeps a raw pointer to the last one.
std::list<TVpEntity>& recordTrees() {
  // A list never moves its elements as it grows, so pointers to earlier trees stay valid.
  static std::list<TVpEntity> trees;
  return trees;
}

QString& openedPath() {
  static QString path;
  return path;
}

void setProjectDictionary(const QString& path) {
  vortest::gui::ensureEngine();
  openedPath() = path;
  auto dictionary = vor::readDictionary(path.toStdString(), nullptr, true);
  TfrmProject::setDictionary(dictionary);
  // The new tree must exist before the loader fills it through its address.
  recordTrees().emplace_back();
  TfrmProject::setRootEntity(
      DictionaryUtil().loadTreeViewNewStructure(dictionary->root().get(), &recordTrees().back(), path, 1));
}

}  // namespace

QString censusPath() { return VOR_TEST_DATA_DIR "/language/census.json"; }

TVorEntity* openCensus() {
  if (openedPath() != censusPath()) setProjectDictionary(censusPath());
  return TfrmProject::dictionary()->root().get();
}

void openDictionary(const QString& path) { setProjectDictionary(path); }

std::unique_ptr<DefineCentralWidget> centralForm(const QString& entity) {
  openCensus();
  auto form = std::make_unique<DefineCentralWidget>();
  form->entityCombo()->addItems({"COUNTRY", "PROV", "HOUSEHOLD", "HHINCOME", "PERSON", "DEATH"});
  form->typeCombo()->addItems({"INTEGER", "REAL", "STRING", "BOOL"});
  form->functionCombo()->addItems({"EXPRESSION", "COUNT", "SUM", "RECODE", "SWITCH", "NUMBER", "MINIMUM", "MAXIMUM",
                                   "AVERAGE", "MEDIAN", "SAMPLE", "RATIO", "FRACTION", "INDICATOR"});
  // Filling an empty combo box can select its first item, so both selections are cleared once the
  // items are in.
  form->functionCombo()->setCurrentIndex(-1);
  form->entityCombo()->setCurrentIndex(-1);
  if (!entity.isEmpty()) form->setEntity(entity);
  return form;
}


QStringList compileErrors(const QString& program, const QString& path) {
  QStringList errors;
  // Only messages starting with "SW_" are dropped; an empty result means nothing else was
  // reported.
  for (const QString& message : vortest::gui::compileWithEngine(program, path))
    if (!message.startsWith("SW_")) errors.append(message);
  return errors;
}

QString consoleRun(const QString& program, const QString& path) {
  QTemporaryDir folder;
  QFile file(folder.filePath("program.spc"));
  if (!file.open(QIODevice::WriteOnly) || file.write(program.toUtf8()) < 0) return QString();
  // Closing flushes the program to disk before the child process reads it.
  file.close();
  const auto run = vortest::runCommand("'" VOR_BUILD_DIR "/bin/vxapp' -l en process -d '" + path.toStdString() +
                                       "' -p '" + file.fileName().toStdString() + "' 2>&1");
  const QString out = QString::fromStdString(run.out);
  if (run.status != 0) qWarning("vxapp failed: %s", qPrintable(out));
  // Without "TABLE, " in the output, indexOf gives -1 and mid(-1) returns the whole text.
  return run.status == 0 ? out.mid(out.indexOf("TABLE, ")) : QString();
}

}  // namespace definefixture
