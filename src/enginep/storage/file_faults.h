#pragma once

// Fault points of the engine's file layer, for tests of crashes and failures: one operation of one
// kind, counted from when the fault is armed, fails with an error number or ends the process as a
// crash would. Nothing is counted or changed while no fault is armed. Not part of the engine's
// interface: only tests that link the engine's internals reach it.

namespace vor::faults {

enum class FileStep { open, write, sync, rename };
enum class FaultAction { fail, exit };

// The status of a process ended at a fault point.
constexpr int kFaultExitStatus = 86;

// Arms one fault: the `at`-th operation (from 1) of `step` fails with `error`, or ends the process
// at once (no destructors, no flushing) before the operation. With `at` 0 operations are only
// counted.
void arm(FileStep step, int at, FaultAction action, int error);
void disarm();
// Operations of the kind seen since the fault was armed.
int count(FileStep step);

// Called by the file layer before each operation: true when it must fail (errno is then set).
bool hit(FileStep step);

}  // namespace vor::faults
