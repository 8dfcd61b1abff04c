#pragma once

#include <QString>

#include <functional>

class QCoreApplication;

namespace vorxgui {

// What a desktop program is given on its command line: a file to open once its window is up, and
// the start-up check that ends the program as soon as that is done.
struct StartArguments {
  // Absolute; empty when no file was named.
  QString file;
  // Quit once the window is shown and the file, if any, is open: status 0, or 1 when the file did
  // not open.
  bool quitAfterStart = false;
};

// Reads the program's arguments. --help and --version print and end the process with status 0; an
// unknown option or a second file prints the usage and ends it with status 1.
StartArguments readStartArguments(const QCoreApplication& app, const QString& fileDescription);

// Opens the named file once the event loop runs (`open` answers whether it opened), then quits when
// the arguments ask for it. A file that does not open is also told on the standard error.
void openStartFile(const StartArguments& arguments, std::function<bool(const QString&)> open);

}  // namespace vorxgui
