#pragma once

// How the download and extend pages check a dictionary before they read it: a ".dicx" file is
// checked against the dictionary schema on a thread of its own and the answer comes back to the
// page through queued signals; a ".vxdb" container needs no check and is answered true at once;
// any other file starts nothing and reports nothing.
//
// Worker, file and thread belong to the job: the thread ends once the worker reports, and all
// three are deleted then. A page deleted before the answer arrives simply hears nothing.

#include <QObject>
#include <QString>
#include <QThread>

#include "workers/threaded_worker.h"

// The schema both programs carry; only "qrc:" addresses are ever loaded.
inline constexpr const char* kDictionarySchemaUrl = "qrc:/schemas/vor7dicwip.xsd";

// The kind that decides the check: the text after the path's last "/", then after its last ".",
// in lower case (a name without "." is taken whole).
QString dictionaryKind(const QString& path);

// Gives `worker` (new, without parent) the schema and a file on `path`, and moves it to a new
// thread wired to run the check once and to delete itself, the worker and the file afterwards.
// The thread is not started.
QThread* prepareDictionaryValidation(ThreadedWorker* worker, const QString& path);

// Checks the dictionary at `path` for `page`: `onResult` hears the answer, `onError` the text of
// an exception raised by the check. Answers the worker of a started check, else null.
template <typename Worker, typename Page>
Worker* launchDictionaryValidation(const QString& path, Page* page, void (Page::*onResult)(bool),
                                   void (Page::*onError)(QString)) {
  const QString kind = dictionaryKind(path);
  if (kind == QLatin1String("vxdb")) {
    (page->*onResult)(true);
    return nullptr;
  }
  if (kind != QLatin1String("dicx")) return nullptr;
  auto* worker = new Worker();
  QThread* thread = prepareDictionaryValidation(worker, path);
  QObject::connect(worker, &ThreadedWorker::validated, page, onResult);
  QObject::connect(worker, qOverload<QString>(&ThreadedWorker::finishedError), page, onError);
  thread->start(QThread::InheritPriority);
  return worker;
}
