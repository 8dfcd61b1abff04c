#include "exec_command.h"

#include "commands.h"

// The batch executor is not in this build yet.
int runExec() { return commandNotAvailable(); }
