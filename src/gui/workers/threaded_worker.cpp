/*
 * Runs a job on the calling thread and reports it through signals: a schema check of a file, or a
 * program executed on a shared session. The setters come before the job, since the slots read
 * those fields without a lock. Both slots claim the same flag, which stays set after the job ends,
 * so a further call does nothing until quit() clears it.
 */
#include "threaded_worker.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QUrl>

#include <cstdio>

#include "gui_logging.h"
#include "res/schemas/qrc_schema.h"
#include "vorengine/errors_listener.h"
#include "vorengine/session.h"
#include "vorengine/utils.h"

// The session reports its compiler's messages here; a failed compilation ends the job with the
// engine's exception, so the messages are only kept.
struct ThreadedWorker::Listener : TVorSpcErrorsListener {
  void error(vor::eSpcErrors, const std::string&, int, int) override { ++errors; }
  void warning(vor::eSpcWarnings, const std::string&, int, int) override { ++warnings; }
  bool hasErrors() override { return errors > 0; }
  bool hasWarnings() override { return warnings > 0; }
  void reset() override { errors = warnings = 0; }
  int errors = 0;
  int warnings = 0;
};

namespace {

QString now() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss,zzz")); }

}  // namespace

ThreadedWorker::ThreadedWorker(QObject* parent) : QObject(parent), listener(std::make_unique<Listener>()) {
  // It captures this, so a session must not keep it beyond the worker's life.
  progressCallback = [this](void*, int expected, int elapsed, int percent, void*) {
    return reportProgress(expected, elapsed, percent);
  };
}

ThreadedWorker::~ThreadedWorker() = default;

void ThreadedWorker::setSchema(const QString& url) { schemaUrl = url; }
void ThreadedWorker::setDevice(QFile* file) { device = file; }
void ThreadedWorker::setSession(std::shared_ptr<TVorSession> s) { session = std::move(s); }
void ThreadedWorker::setProgramText(const std::string& text) { programText = text; }

void ThreadedWorker::validateDictionary() {
  // exchange tests and sets in one step: of two calls at once, one goes on and the other returns
  // without a signal.
  if (running.exchange(true)) return;
  try {
    if (device == nullptr || !device->open(QIODevice::ReadOnly)) {
      qCWarning(lcGuiWorkers) << "Error while loading file";
      // A file that cannot be opened counts as not valid rather than as an error: finishedError is
      // not emitted.
      emit validated(false);
      emit finished();
      return;
    }
    const QByteArray content = device->readAll();
    device->close();
    const QrcSchema schema(schemaUrl);
    QString reason;
    const bool valid = schema.validate(content, QUrl::fromLocalFile(device->fileName()).toString(), &reason);
    if (!valid) qCDebug(lcGuiWorkers).noquote() << "Dictionary not valid:" << reason;
    emit validated(valid);
    emit finished();
  } catch (const std::exception& e) {
    emit finishedError(QString::fromLatin1(e.what()));
    emit finished();
  }
}

void ThreadedWorker::process() {
  if (running.exchange(true)) return;
  try {
    if (!session) throw std::runtime_error("no session to run");
    session->setErrorsListener(listener.get());
    session->setCallback(progressCallback);
    qCDebug(lcGuiWorkers).noquote() << "Inicio: " + now();
    vor::measureTime([this] { session->executeText(programText, nullptr); });
    qCDebug(lcGuiWorkers).noquote() << "Fin: " + now();
    session->setCallback(nullptr);
    session->setErrorsListener(nullptr);
    emit status(100);
    emit finished(this);
    emit finished();
  } catch (const std::exception& e) {
    if (session) {
      // The session is shared and may outlive the worker, so its references to the worker are
      // taken back before any final signal is sent.
      session->setCallback(nullptr);
      session->setErrorsListener(nullptr);
    }
    qCDebug(lcGuiWorkers).noquote() << e.what();
    emit status(100);
    emit finishedError(this);
    emit finishedError(QString::fromLatin1(e.what()));
  }
}

// Lets the worker take another job; a program already running is not interrupted.
void ThreadedWorker::quit() { running = false; }

bool ThreadedWorker::reportProgress(int expectedMs, int elapsedMs, int percent) {
  emit status(percent);
  emit labelProgress(expectedMs, elapsedMs);
  std::fflush(stdout);
  return false;
}
