#pragma once

// The RUNDEF command composed from the assistant's values, one clause a line. Names go in as
// plain names and texts as string literals; a value that cannot be written that way refuses the
// whole command with a message, so the assistant never hands the editor a text that cannot compile
// for its form alone.

#include <QString>

#include "rundef_form.h"

struct RundefText {
  QString text;
  // Empty when the command was composed; else why not, and `text` is empty.
  QString error;
};

// The command without the line feed the window's Save adds: "rundef name", then the title, the
// selection, the filter, the decimals, the graph, map and table styles and the filter label,
// each when given.
RundefText buildRundefText(const RundefForm& form);
