#pragma once

#include <string>
#include <string_view>

// The value of every option of the command line. Each field holds its default until the option
// is given; the database-tool subcommands (merge, mergex, append, appendx) share one group of
// fields, since only one subcommand runs per invocation.
struct TVxappOptions {
  // 0 before and after a failed parse, else the number of the chosen subcommand.
  int commandId = 0;

  std::string language = "es";
  bool info = false;
  // 0 until --threads is given: the engine's default (every core).
  int threads = 0;

  // process, exec, convert, consolidate, consistency
  std::string dictionary = "default";
  std::string program = "default";
  bool printAssembler = false;
  bool showProgress = false;
  bool raw = false;

  // create
  std::string schema = "schema";
  std::string config = "config";
  bool showReport = false;

  // convert, consolidate, dump
  std::string output;
  bool sdc = false;
  bool plain = false;

  // dump
  std::string key;
  std::string keyFile;
  std::string file;
  bool dump = false;
  std::string columns = "--all--";

  // merge, mergex, append, appendx
  std::string database1;
  std::string database2;
  std::string entity;
  std::string outputFolder;
};

// The process-wide options that the command entries read.
TVxappOptions& vxappOptions();

// Declares and parses the command line into vxappOptions(). Answers the exit status that a
// failed parse or a help request asks for (0 for help, 2 for a usage error) after CLI11 printed
// its text, and 0 after a successful parse; commandId tells whether a command is to run.
int defineCommandLine(int argc, char** argv);
int defineCommandLine(int argc, char** argv, TVxappOptions& options);

// The commandId of the subcommand of that name, 0 for a name that is none.
int commandIdOf(std::string_view name);
