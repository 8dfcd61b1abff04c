/*
 * Gives the worker's slot an empty body, so it returns at once.
 */
#include "threaded_worker_extend.h"

void ThreadedWorkerExtend::process() {}
