/*
 * Ties each command id and name to its entry function in one fixed table and runs an entry by
 * searching that table for the id.
 */
#include "commands.h"

#include <array>

#include "combine_commands.h"
#include "create_command.h"
#include "dump_command.h"
#include "exec_command.h"
#include "process_command.h"
#include "tool_commands.h"

namespace {

// Keep the size equal to the rows: a spare row would be zero-filled, and id 0 would then call a
// null entry.
constexpr std::array<TVxappCommand, 11> kCommands = {{
    {1, "process", runProcess},
    {2, "create", runCreate},
    {3, "exec", runExec},
    {4, "consistency", runConsistency},
    {5, "convert", runConvert},
    {6, "consolidate", runConsolidate},
    {7, "dump", runDump},
    {8, "merge", runMerge},
    {9, "mergex", runMergeList},
    {10, "append", runAppend},
    {11, "appendx", runAppendList},
}};

}  // namespace

std::span<const TVxappCommand> vxappCommands() { return kCommands; }

int runCommand(int commandId) {
  for (const TVxappCommand& command : kCommands) {
    if (command.id == commandId) return command.entry();
  }
  // An id the table does not hold also ends here, as success.
  return 0;
}
