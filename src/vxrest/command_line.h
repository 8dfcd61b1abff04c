#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The command-line values of the server; a value is present when its option was given on the
// command line or through its environment variable.
struct TRestCommandLine {
  std::optional<std::string> lang;
  std::optional<int> port;
  std::optional<bool> autoscan;
  std::optional<std::string> temp;
  std::optional<std::string> directory;
  std::optional<std::string> cacheDirectory;
  std::optional<std::string> address;
  std::optional<double> runLimit;
  std::optional<std::int64_t> cellLimit;
  std::optional<std::int64_t> cellBudget;
  std::optional<std::int64_t> folderAge;
  std::optional<int> logDays;
  std::optional<int> threads;
};

// The process-wide values that parseCommandLine fills and TVorRestServer::loadConfig reads.
const TRestCommandLine& commandLine();
TRestCommandLine& mutableCommandLine();

// Parses the command line into commandLine(). Answers -1 when the server may go on, otherwise the
// exit status after the library's help (0) or error message (2) was printed.
int parseCommandLine(int argc, char** argv);

// The same without touching the process-wide values, for callers that bring their own.
int parseCommandLine(int argc, char** argv, TRestCommandLine& values);
