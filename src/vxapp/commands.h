#pragma once

#include <span>

// One subcommand's entry: it reads the options and answers the exit status.
struct TVxappCommand {
  int id;
  const char* name;
  int (*entry)();
};

// Every subcommand by commandId, in the numbering of the command line.
std::span<const TVxappCommand> vxappCommands();

// Runs the entry of a commandId; 0 runs nothing and answers 0.
int runCommand(int commandId);
