#pragma once

// Runs of a program over the generated census of 300 households, left in the project state as a
// program window leaves them.

#include <memory>
#include <string>

class TVorSession;

namespace vortest::gui {

// Runs the program in a fresh session over the census; the session, its dictionary and its
// location become the project's. Null, after failing the current test with the engine's messages,
// when the run fails or the census cannot be made.
std::shared_ptr<TVorSession> runProgram(const std::string& program);

}  // namespace vortest::gui
