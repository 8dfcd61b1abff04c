#pragma once

// The dictionary check of the extend wizard's pages: the shared validation worker under the
// wizard's own name. The wizard gives its workers no program, so process() has nothing to run.

#include "workers/threaded_worker.h"

class ThreadedWorkerExtend : public ThreadedWorker {
  Q_OBJECT

 public:
  ThreadedWorkerExtend() = default;

 public slots:
  void process();
};
