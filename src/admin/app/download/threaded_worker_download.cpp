/*
 * The worker's processing step is empty: it returns at once.
 */
#include "threaded_worker_download.h"

void ThreadedWorkerDownload::process() {}
