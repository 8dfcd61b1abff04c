#pragma once

// A job meant to run in its own QThread: checking a dictionary file against the dictionary schema,
// or running a program on a session its creator hands it. Each worker runs one job until quit().

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

class QFile;
class TVorSession;

class ThreadedWorker : public QObject {
  Q_OBJECT

 public:
  explicit ThreadedWorker(QObject* parent = nullptr);
  ~ThreadedWorker() override;

  // The address of the schema ("qrc:" only); it is loaded in the worker's thread.
  void setSchema(const QString& url);
  // The file to check; not owned, and not touched by the creator while the job runs.
  void setDevice(QFile* file);
  // The session and program that process() runs; the worker listens to its compiler itself.
  void setSession(std::shared_ptr<TVorSession> session);
  void setProgramText(const std::string& text);

 signals:
  void status(int i);
  void labelProgress(int timeExpected, int timeElapsed);
  void finished();
  void finished(ThreadedWorker* worker);
  void finishedError(QString msg);
  void finishedError(ThreadedWorker* worker);
  void validated(bool valid);

 public slots:
  void process();
  void quit();
  void validateDictionary();

 private:
  bool reportProgress(int expectedMs, int elapsedMs, int percent);

  std::function<bool(void*, int, int, int, void*)> progressCallback;
  std::string programText;
  QString schemaUrl;
  QFile* device = nullptr;
  std::shared_ptr<TVorSession> session;
  struct Listener;
  std::unique_ptr<Listener> listener;
  std::atomic<bool> running{false};
};
