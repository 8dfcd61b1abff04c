#pragma once

// exec: compiles a whole EXECUTE script, then runs its programs with one progress line per
// report. Answers the exit status: 0, or 1 after any reported failure.
int runExec();
