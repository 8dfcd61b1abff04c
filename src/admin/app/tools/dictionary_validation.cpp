#include "dictionary_validation.h"

#include <QFile>

QString dictionaryKind(const QString& path) {
  const QString name = path.mid(path.lastIndexOf('/') + 1);
  return name.mid(name.lastIndexOf('.') + 1).toLower();
}

QThread* prepareDictionaryValidation(ThreadedWorker* worker, const QString& path) {
  // The file is the worker's child, so it moves to the worker's thread and goes with the worker.
  auto* file = new QFile(path, worker);
  worker->setSchema(QString::fromLatin1(kDictionarySchemaUrl));
  worker->setDevice(file);
  auto* thread = new QThread();
  worker->moveToThread(thread);
  QObject::connect(thread, &QThread::started, worker, &ThreadedWorker::validateDictionary);
  QObject::connect(worker, qOverload<>(&ThreadedWorker::finished), thread, &QThread::quit);
  QObject::connect(thread, &QThread::finished, worker, &QObject::deleteLater);
  QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  return thread;
}
