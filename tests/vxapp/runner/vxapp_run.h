#pragma once

// Runs the real vxapp over small databases written by the fixture writer, and compares what it
// printed with golden files in tests/data/vxapp/.

#include <string>

#include "scratch_dir.h"

namespace vxtest {

// The vxapp of this build.
std::string vxappBinary();

// What one vxapp invocation printed, masked, and how it ended.
struct VxappRun {
  std::string out;
  std::string err;
  int status = -1;
};

// A scratch folder holding the small census as "census.vxdb" and the program files the tests
// write; vxapp runs inside it, so that paths print relative to it.
class VxappFolder {
 public:
  VxappFolder();

  // Writes a file of the folder and answers its name.
  std::string write(const std::string& name, const std::string& text) const;
  std::string path(const std::string& name) const { return scratch_.path(name); }
  std::string path() const { return scratch_.path(); }

  // Runs "vxapp <arguments>" (a shell fragment) in the folder with TZ=UTC and LC_ALL=C, its
  // standard error captured apart; both streams masked. A prefix (a command such as setpriv)
  // goes before the program.
  VxappRun run(const std::string& arguments, const std::string& prefix = "") const;

 private:
  ScratchDir scratch_;
};

// Colours, banner, version, log line, registered types, times and dates of vxapp's output replaced by markers,
// and the scratch folder by "<dir>".
std::string maskOutput(std::string text, const std::string& folder);

// The run with the durations and the creation bar's times, which change from run to run,
// replaced by markers.
VxappRun maskTimes(VxappRun run);

// Compares the run with tests/data/vxapp/<name>.out and <name>.err, or rewrites them when
// goldens are being updated.
void expectGolden(const std::string& name, const VxappRun& run);

}  // namespace vxtest
