/*
 * Sets up and tears down the surroundings of a document test: a scratch copy of the fixture files,
 * a shown main window and an empty prompt record. startDocument() has to run once before the first
 * DocumentWindow is made. The project state and the prompter are shared by the whole process, so
 * the constructor and destructor reset them between tests.
 */
#include "document_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QtTest/QtTest>

#include <filesystem>

#include "dictionary_controller.h"
#include "dictionary_util.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "info_properties.h"
#include "install_dictionary_document.h"
#include "main_window.h"
#include "settings_resources.h"
#include "shell_resources.h"
#include "tfrm_dictionary.h"
#include "tfrm_project.h"
#include "tvp_entity.h"
#include "workbench_settings.h"

namespace vortest::gui {

void startDocument() {
  // Qt derives settings and data locations from these names, so they are set before anything is
  // installed.
  QCoreApplication::setOrganizationName("Ostrel");
  QCoreApplication::setApplicationName("VorXProcess");
  installWorkbenchSettings();
  vorxsettings::initResources();
  vorxshell::initResources();
  installInformationPanel();
  installDictionaryDocument();
  ensureEngine();
}

// `root` can be read from `scratch` because the struct declares `scratch` first, and members are
// initialised in declaration order.
DocumentWindow::DocumentWindow() : root(QString::fromStdString(scratch.path())) {
  std::filesystem::copy(guiFixtureFolder().toStdString(), scratch.path(), std::filesystem::copy_options::recursive);
  TfrmProject::clear();
  window = std::make_unique<MainWindow>();
  MainWindow::registerInstance(window.get());
  window->resize(1000, 700);
  window->show();
  // Reset last, so that prompts recorded while the window came up do not count in shownBoxes().
  prompter().reset();
}

DocumentWindow::~DocumentWindow() {
  // An open document goes with the window; the project state forgets it first.
  TfrmProject::clear();
  TfrmProject::setRootEntity(nullptr);
  window.reset();
  // Objects handed to deleteLater() are destroyed here and do not linger into the next test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString DocumentWindow::path(const QString& name) const { return root + "/" + name; }

TfrmDictionary* DocumentWindow::open(const QString& name) {
  window->openFile(path(name));
  TfrmDictionary* opened = document();
  if (opened != nullptr && opened->validationThread() != nullptr) {
    // The QPointer turns null when the thread object is deleted, so the wait covers the deletion
    // as well as the end of the run. After 10 seconds it only warns.
    QPointer<QThread> thread = opened->validationThread();
    if (!QTest::qWaitFor([&] { return thread.isNull(); }, 10000)) qWarning("the check's thread did not end");
  }
  // The wait ran the event loop, which may have closed the document, so it is looked up again
  // instead of returning `opened`.
  return document();
}

TfrmDictionary* DocumentWindow::document() const {
  // The cast gives null both when there is no current controller and when it is of another class.
  return qobject_cast<TfrmDictionary*>(DictionaryController::current());
}

QList<QDockWidget*> DocumentWindow::docks(const QString& name) const {
  QList<QDockWidget*> found;
  for (QDockWidget* dock : window->findChildren<QDockWidget*>())
    if (dock->objectName() == name) found << dock;
  return found;
}

TVpEntity* DocumentWindow::entity(const QString& name) const {
  DictionaryUtil util;
  // The search starts from the root entity of the moment. After a reload or a rebuild, records
  // fetched earlier belong to the old tree and must be asked for again.
  return util.findEntityByName(name, TfrmProject::rootEntity());
}

TVpVariable* DocumentWindow::variable(const QString& entityName, const QString& name) const {
  TVpEntity* owner = entity(entityName);
  if (owner == nullptr) return nullptr;
  for (TVpVariable* variable : *owner->getVariables())
    if (variable->getName() == name) return variable;
  return nullptr;
}

void DocumentWindow::closeDictionaryDock() {
  const QList<QDockWidget*> found = docks("Dictionary");
  if (!found.isEmpty()) found.first()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList shownBoxes() {
  QStringList boxes;
  // File name prompts are recorded too and are left out here. An entry reads like "Error: Invalid
  // Dictionary".
  for (const RecordedPrompt& prompt : prompter().prompts())
    if (prompt.kind == "message") boxes << prompt.title + ": " + prompt.text;
  return boxes;
}

void expectError(const QString& text) {
  // The text is captured by value because the check runs when the box appears, after this function
  // has returned. A failed QCOMPARE leaves just the lambda, not the calling test.
  prompter().answer(QMessageBox::Ok, [text](const RecordedPrompt& prompt) {
    QCOMPARE(prompt.kind, QStringLiteral("message"));
    QCOMPARE(prompt.title, QStringLiteral("Error"));
    QCOMPARE(prompt.text, text);
  });
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  // Ends the whole run, since a test without its input file would fail for the wrong reason.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write %s", qPrintable(path));
  file.write(bytes);
}

void writeProject(const QString& path, const QString& dictionary, const QString& workDir) {
  const QJsonObject project{{"typeFile", "project"},
                            {"namePrj", "P"},
                            {"created", "20260101"},
                            {"workDir", workDir},
                            {"resultDir", workDir},
                            {"dictionaries", QJsonArray{QJsonObject{{"location", dictionary}}}}};
  writeFile(path, QJsonDocument(project).toJson());
}

}  // namespace vortest::gui
