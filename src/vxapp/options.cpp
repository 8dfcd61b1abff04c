/*
 * Declares the command line with CLI11 and parses it into one options structure that the commands
 * read later. Each subcommand binds its options straight to fields of that structure, and several
 * subcommands share a field, which works because exactly one of them is accepted per run.
 * Declaring resets the bound fields to their defaults, and parsing then overwrites those that were
 * given. The chosen subcommand is finally turned from its name into a number.
 */
#include "options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <array>
#include <string_view>

#include "vorengine/config.h"
#include "vorengine/engine.h"

namespace {

// Subcommand names by commandId, in the order they are declared.
constexpr std::array<std::string_view, 11> kSubcommands = {
    "process", "create", "exec", "consistency", "convert", "consolidate",
    "dump",    "merge",  "mergex", "append",    "appendx"};

// A text option of one value; the field gets its default just before the declaration.
CLI::Option* text(CLI::App* app, const std::string& name, std::string& field, const std::string& value,
                  const std::string& help) {
  // Runs for each declaration, whichever subcommand is chosen later, so the last declaration of a
  // shared field sets its default. Subcommands that share a field must therefore give the same
  // value, as they do with "default" for the dictionary.
  field = value;
  return app->add_option(name, field, help);
}

CLI::Option* flag(CLI::App* app, const std::string& name, bool& field, const std::string& help) {
  // Clears the field at declaration, so a structure that is parsed into twice does not keep a flag
  // from the first parse.
  field = false;
  return app->add_flag(name, field, help);
}

void declareProgramCommands(CLI::App& app, TVxappOptions& o) {
  auto* process = app.add_subcommand("process", "Run spc programs");
  text(process, "-d,--dictionary", o.dictionary, "default", "The dictionary name")->required();
  text(process, "-p,--program", o.program, "default", "The program to compile and execute")->required();
  flag(process, "--print-assembler", o.printAssembler, "Print assembler code (default false)");
  flag(process, "--show-progress", o.showProgress, "Show execution progress (default false)");
  flag(process, "--raw", o.raw, "Show raw tables (default false)");

  auto* create = app.add_subcommand("create", "Create database");
  text(create, "-s,--schema", o.schema, "schema", "Database creation schema (old DADA)")->required();
  text(create, "-c,--config", o.config, "config", "Database configuration info (old LSDX)")->required();
  flag(create, "--print-assembler", o.printAssembler, "Print assembler code (default false)");
  flag(create, "--show-progress", o.showProgress, "Show execution progress (default false)");
  flag(create, "--show-report", o.showReport, "Show execution report (default false)");

  auto* exec = app.add_subcommand("exec", "Execute a batch process");
  text(exec, "-d,--dictionary", o.dictionary, "default", "The dictionary name")->required();
  // Not required here, unlike in process: without -p the field stays "default", and runExec then
  // looks for a program file of that name.
  text(exec, "-p,--program", o.program, "default", "The program to compile and execute");
}

void declareDatabaseCommands(CLI::App& app, TVxappOptions& o) {
  auto* convert = app.add_subcommand("convert", "Convert database from DICX format to VXDB format");
  text(convert, "-d,--dictionary", o.dictionary, "default", "The dictionary name")->required();
  // Optional for convert and required for consolidate, though both bind the same field; whether an
  // option is required belongs to the subcommand's option and not to the field.
  text(convert, "-o,--output", o.output, "", "Output directory");
  flag(convert, "--sdc", o.sdc, "Gen SDC variable (default false)");
  flag(convert, "--plain", o.plain, "Create an unencrypted database (default false)");

  auto* consolidate =
      app.add_subcommand("consolidate", "Consolidate database (merge external variables into single file)");
  text(consolidate, "-d,--dictionary", o.dictionary, "default", "The dictionary name")->required();
  text(consolidate, "-o,--output", o.output, "", "Output directory")->required();

  auto* consistency = app.add_subcommand("consistency", "Check database consistency");
  text(consistency, "-d,--dictionary", o.dictionary, "default", "The dictionary name")->required();

  auto* dump = app.add_subcommand("dump", "Dump datafiles from VXDB database");
  // The key is never required on the command line, where other users can read it.
  text(dump, "-k,--key", o.key, "", "Decryption key");
  text(dump, "--key-file", o.keyFile, "", "File holding the decryption key");
  text(dump, "-f,--file", o.file, "", "The file to dump")->required();
  flag(dump, "--dump", o.dump, "Dump schema, can't be combined with --output (default false)");
  text(dump, "-o,--output", o.output, "", "Output file");
  text(dump, "-c,--columns", o.columns, "--all--", "Comma separated column list");
}

// merge and append take two databases, mergex and appendx a list file; all four bind the same
// group of fields.
void declareCombineCommands(CLI::App& app, TVxappOptions& o) {
  // The captured references are only used while this function runs, but CLI11 keeps references to
  // the bound fields, so the options structure must stay alive until the parse is over.
  const auto pair = [&app, &o](const std::string& name, const std::string& help) {
    auto* sub = app.add_subcommand(name, help);
    text(sub, "--database1", o.database1, "", "First database")->required();
    text(sub, "--database2", o.database2, "", "Second database")->required();
    text(sub, "-e,--entity", o.entity, "", "Pivot entity")->required();
    text(sub, "-o,--output", o.outputFolder, "", "Output directory")->required();
  };
  const auto list = [&app, &o](const std::string& name, const std::string& help) {
    auto* sub = app.add_subcommand(name, help);
    // For these two subcommands database1 holds the path of the list file and not a database, and
    // database2 stays empty.
    text(sub, "--databases", o.database1, "", "File with databases list (first line is output directory)")
        ->required();
    text(sub, "-e,--entity", o.entity, "", "Pivot entity")->required();
  };
  pair("merge", "Merge two databases in VXDB format");
  list("mergex", "Merge n-databases in VXDB format");
  pair("append", "Append two databases in VXDB format");
  list("appendx", "Append n-databases in VXDB format");
}

}  // namespace

TVxappOptions& vxappOptions() {
  // Built on the first call and kept until the program ends, so references handed out earlier stay
  // valid and see the parsed values.
  static TVxappOptions options;
  return options;
}

int defineCommandLine(int argc, char** argv) { return defineCommandLine(argc, argv, vxappOptions()); }

int defineCommandLine(int argc, char** argv, TVxappOptions& options) {
  // Reset first, so that a parse that fails or only prints help leaves 0 and main runs no command.
  options.commandId = 0;
  CLI::App app(fmt::format("VXAPP - {}", vor::version()), "VXAPP");
  app.set_help_all_flag("--help-all", "Expand all help");
  text(&app, "-l,--language", options.language, "es", "Set message language (default es)");
  flag(&app, "-i,--info", options.info, "Show engine information");
  // Subcommands inherit this: the program's options may also follow theirs.
  app.fallthrough();
  options.threads = 0;
  // CLI11 takes an empty text from a validator as acceptance and any other text as the error to
  // show, so threadCountFault has to answer empty for a good count.
  app.add_option("--threads", options.threads, "Worker threads of the engine (default: every core)")
      ->check(CLI::Validator([](const std::string& value) { return vor::threadCountFault(value); }, "", "threads"));
  // The subcommands have to be created after the fallthrough call above, because CLI11 copies that
  // setting from the parent when a subcommand is added.
  declareProgramCommands(app, options);
  declareDatabaseCommands(app, options);
  declareCombineCommands(app, options);
  // Subcommands share the parent's formatter object, so the width also applies to the help of
  // those already declared.
  app.get_formatter()->column_width(40);
  // Exactly one subcommand must be given; this is what makes front() valid after a successful
  // parse.
  app.require_subcommand(1, 1);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 prints help on standard output and errors on standard error; a help request is a
    // success, anything else a usage error.
    return app.exit(e) == 0 ? 0 : 2;
  }
  // Stores the position in kSubcommands plus one: "process" gives 1, "create" 2 and "dump" 7.
  options.commandId = commandIdOf(app.get_subcommands().front()->get_name());
  return 0;
}

// A linear search whose result is shifted by one to keep 0 free for "no command". Moving a name
// within kSubcommands changes its number, so code that compares ids should ask here, as main does
// for "create". The match is exact and case-sensitive.
int commandIdOf(std::string_view name) {
  for (std::size_t i = 0; i < kSubcommands.size(); ++i) {
    if (name == kSubcommands[i]) return static_cast<int>(i) + 1;
  }
  return 0;
}
