#pragma once

#include <memory>

class TVorExporter;
class TVorSession;

// process: compiles one program over a database, runs it and prints every output as a text
// table. Answers the exit status: 0, or 1 after any reported failure.
int runProcess();

// The session's progress callback: one spinner step per report on a line of its own that each
// report overwrites. Never stops the run.
bool printRunProgress(void* data, int expected, int elapsed, int percent, void* reserved);

// Prints every output of the session's last run. Throws what the outputs or the exporter throw.
void printOutputs(const std::shared_ptr<TVorSession>& session, bool raw);

// The "TXT" exporter, or the "CSV" exporter where no "TXT" is registered.
std::shared_ptr<TVorExporter> makeOutputExporter();
