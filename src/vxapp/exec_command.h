#pragma once

struct TVorExecuteCallbackInfo;

// exec: compiles a whole EXECUTE script, then runs its programs with one progress line per
// report. Answers the exit status: 0, or 1 after any reported failure.
int runExec();

// The batch's progress callback: one line per report. Never stops the batch.
bool printBatchProgress(void* data, const TVorExecuteCallbackInfo& info, void* reserved);
