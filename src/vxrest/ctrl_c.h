#pragma once

#include <cstdint>
#include <functional>

// The console events that reach the callbacks: SIGINT and SIGTERM both count as Ctrl+C.
enum class TCtrlEvent { ctrlC, other };

// A callback answers true when it has dealt with the event.
using TCtrlCHandler = std::function<bool(TCtrlEvent)>;

// Registers a callback; the first one blocks SIGINT and SIGTERM in the calling thread and starts
// the thread that waits for them, so call it before any other thread exists. Answers 0 when that
// cannot be set up.
std::uint32_t addCtrlCHandler(TCtrlCHandler handler);

// Removes a callback; removing the last one ends the waiting thread and unblocks the signals, so
// a later Ctrl+C takes the system's default action.
void removeCtrlCHandler(std::uint32_t id);
