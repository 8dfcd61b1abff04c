// spcdump --tokens|--tree [--execute] FILE
// Prints the tokens or the parse tree of a command-language program (or, with --execute, of a
// batch script) exactly as the grammar goldens hold them.
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "language/spc_dump.h"

namespace {

constexpr std::string_view kUsage =
    "usage: spcdump --tokens|--tree [--execute] FILE\n"
    "  --tokens   one line per token: LINE:COLUMN NAME 'TEXT' [hidden]\n"
    "  --tree     the parse tree in LISP form, then one line per syntax error\n"
    "  --execute  read FILE as a batch script instead of a program\n"
    "Characters that no token matches are reported on standard error.\n"
    "Exit status: 0, or 1 when FILE cannot be read, is not UTF-8 or (with --tree) does not parse.\n";

int usageError(const std::string& message) {
  std::cerr << "spcdump: " << message << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  enum class Mode { none, tokens, tree } mode = Mode::none;
  vor::GrammarKind kind = vor::GrammarKind::program;
  std::string path;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (arg == "--tokens" || arg == "--tree") {
      const Mode chosen = arg == "--tokens" ? Mode::tokens : Mode::tree;
      if (mode != Mode::none && mode != chosen) return usageError("choose one of --tokens and --tree");
      mode = chosen;
    } else if (arg == "--execute") {
      kind = vor::GrammarKind::script;
    } else if (arg.size() > 1 && arg.front() == '-') {
      return usageError("unknown option " + std::string(arg));
    } else if (path.empty()) {
      path = arg;
    } else {
      return usageError("more than one FILE given");
    }
  }
  if (mode == Mode::none) return usageError("missing --tokens or --tree");
  if (path.empty()) return usageError("missing FILE");

  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    std::cerr << "spcdump: cannot read " << path << ": is a directory\n";
    return 1;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file.is_open()) {
    std::cerr << "spcdump: cannot read " << path << ": " << std::strerror(errno) << "\n";
    return 1;
  }
  const std::string content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) {
    std::cerr << "spcdump: cannot read " << path << "\n";
    return 1;
  }
  std::size_t syntaxErrors = 0;
  try {
    std::cout << (mode == Mode::tokens ? vor::dumpTokens(content, kind)
                                       : vor::dumpTree(content, kind, &syntaxErrors));
  } catch (const std::exception& e) {
    std::cerr << "spcdump: " << path << ": " << e.what() << "\n";
    return 1;
  }
  std::cout.flush();
  return std::cout.good() && syntaxErrors == 0 ? 0 : 1;
}
