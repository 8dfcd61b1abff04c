// spcdump --tokens|--tree [--execute] FILE
// spcdump --messages|--rundef|--defines|--outputs|--listing [--dictionary DICT] FILE
// Prints the tokens or the parse tree of a command-language program (or, with --execute, of a
// batch script) exactly as the grammar goldens hold them, or the messages of compiling a program
// and the run definition, the defines or the outputs that it makes.
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "foundation/messages.h"
#include "language/spc_dump.h"
#include "vm/spc_messages.h"
#include "vm/spc_define_dump.h"
#include "vm/spc_listing_dump.h"
#include "vm/spc_output_dump.h"
#include "vm/spc_rundef_dump.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"

namespace {

constexpr std::string_view kUsage =
    "usage: spcdump --tokens|--tree [--execute] FILE\n"
    "       spcdump --messages|--rundef|--defines|--outputs|--listing [--dictionary DICT] FILE\n"
    "  --tokens   one line per token: LINE:COLUMN NAME 'TEXT' [hidden]\n"
    "  --tree     the parse tree in LISP form, then one line per syntax error\n"
    "  --execute  read FILE as a batch script instead of a program\n"
    "  --messages compile FILE (over the dictionary DICT, if given) and print each message:\n"
    "             CODE-NAME NUMBER LINE:COLUMN TEXT\n"
    "  --rundef   compile FILE up to its RUNDEF section, print the messages as --messages does,\n"
    "             then the run definition (also after errors of that section)\n"
    "  --defines  compile FILE up to its DEFINE commands, print the messages as --messages does,\n"
    "             then every define (also after errors of those commands)\n"
    "  --outputs  compile FILE up to its table commands, print the messages as --messages does,\n"
    "             then every output (also after errors of those commands)\n"
    "  --listing  compile FILE, print the messages as --messages does and, without errors, the\n"
    "             assembled program listing\n"
    "Characters that no token matches are reported on standard error.\n"
    "Exit status: 0, or 1 when FILE cannot be read, is not UTF-8, (with --tree) does not parse or\n"
    "(with --messages, --rundef, --defines, --outputs or --listing) draws an error or DICT cannot be read.\n";

// Returns the exit status, so that main can report and leave in one statement; 2 tells a wrong
// command line from the 1 of a file that fails.
int usageError(const std::string& message) {
  std::cerr << "spcdump: " << message << "\n" << kUsage;
  return 2;
}

}  // namespace

// Works in three stages: reads all the arguments, checks that they fit together, then loads FILE
// whole and passes its text to the one dump function that the mode selects. The dump goes to
// standard output and main's own complaints to standard error. Whatever the mode, the outcome ends
// up in syntaxErrors, from which the last line derives the exit status.
int main(int argc, char** argv) {
  enum class Mode { none, tokens, tree, messages, rundef, defines, outputs, listing } mode = Mode::none;
  vor::GrammarKind kind = vor::GrammarKind::program;
  std::string path;
  std::string dictionaryPath;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (arg == "--tokens" || arg == "--tree" || arg == "--messages" || arg == "--rundef" || arg == "--defines" ||
        arg == "--outputs" || arg == "--listing") {
      // The chain ends in listing without testing for it, relying on the condition above. An
      // option added to that condition but not here would run as --listing.
      const Mode chosen = arg == "--tokens"     ? Mode::tokens
                          : arg == "--tree"     ? Mode::tree
                          : arg == "--messages" ? Mode::messages
                          : arg == "--rundef"   ? Mode::rundef
                          : arg == "--defines"  ? Mode::defines
                          : arg == "--outputs"  ? Mode::outputs
                                                : Mode::listing;
      // Repeating the same mode is harmless; only two different ones are refused.
      if (mode != Mode::none && mode != chosen)
        return usageError("choose one of --tokens, --tree, --messages, --rundef, --defines, --outputs and --listing");
      mode = chosen;
    } else if (arg == "--dictionary") {
      if (i + 1 >= argc) return usageError("--dictionary needs a file");
      // Takes the next argument whatever it looks like, even one that starts with a dash, and
      // steps i past it so that it is not read again as FILE. If the option is repeated, the last
      // file counts.
      dictionaryPath = argv[++i];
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
  if (mode == Mode::none)
    return usageError("missing --tokens, --tree, --messages, --rundef, --defines, --outputs or --listing");
  // Decides whether --dictionary is allowed and --execute refused, so a new mode that compiles has
  // to be listed here too. Both checks wait until the loop is over, which lets the options come in
  // any order.
  const bool compiling =
      mode == Mode::messages || mode == Mode::rundef || mode == Mode::defines || mode == Mode::outputs ||
      mode == Mode::listing;
  if (path.empty()) return usageError("missing FILE");
  if (!dictionaryPath.empty() && !compiling)
    return usageError("--dictionary goes with --messages, --rundef, --defines, --outputs or --listing");
  if (kind == vor::GrammarKind::script && compiling)
    return usageError("--messages, --rundef, --defines, --outputs and --listing read programs only");

  std::error_code ec;
  // Some platforms let a stream open a directory and fail only when it is read, hence the separate
  // test. With ec the call does not throw: a missing path gives false and is reported by the open
  // below.
  if (std::filesystem::is_directory(path, ec)) {
    std::cerr << "spcdump: cannot read " << path << ": is a directory\n";
    return 1;
  }
  // Binary mode keeps the bytes as they are, with no translation of line ends on platforms that
  // would do it.
  std::ifstream file(path, std::ios::binary);
  if (!file.is_open()) {
    std::cerr << "spcdump: cannot read " << path << ": " << std::strerror(errno) << "\n";
    return 1;
  }
  // The braces matter: with parentheses this line would declare a function instead of a string.
  const std::string content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) {
    std::cerr << "spcdump: cannot read " << path << "\n";
    return 1;
  }
  // A count only with --tree; the compiling modes set it to 0 or 1, and --tokens leaves it at 0.
  std::size_t syntaxErrors = 0;
  try {
    if (mode == Mode::listing) {
      vor::init_error_table();
      vor::init_msgs_table();
      std::shared_ptr<TVorDictionary> dictionary;
      // Without --dictionary the pointer stays null, and null is what the dump receives. The
      // shared_ptr lives to the end of the branch, so the raw pointer lent to the dump is valid
      // throughout the call.
      if (!dictionaryPath.empty()) dictionary = vor::readDictionary(dictionaryPath, nullptr, true);
      bool errors = false;
      // The text is inserted only once the call has returned, so a dump that throws prints none of
      // it. One that merely sets errors is still printed in full, and the status becomes 1.
      std::cout << vor::dumpListing(content, dictionary.get(), &errors);
      syntaxErrors = errors ? 1 : 0;
    } else if (mode == Mode::outputs) {
      vor::init_error_table();
      vor::init_msgs_table();
      std::shared_ptr<TVorDictionary> dictionary;
      if (!dictionaryPath.empty()) dictionary = vor::readDictionary(dictionaryPath, nullptr, true);
      bool errors = false;
      // As with the listing, the flag is set during the call and read in the next statement, after
      // the text has been printed.
      std::cout << vor::dumpOutputs(content, dictionary.get(), &errors);
      syntaxErrors = errors ? 1 : 0;
    } else if (mode == Mode::defines) {
      vor::init_error_table();
      vor::init_msgs_table();
      std::shared_ptr<TVorDictionary> dictionary;
      if (!dictionaryPath.empty()) dictionary = vor::readDictionary(dictionaryPath, nullptr, true);
      bool errors = false;
      std::cout << vor::dumpDefines(content, dictionary.get(), &errors);
      syntaxErrors = errors ? 1 : 0;
    } else if (mode == Mode::rundef) {
      vor::init_error_table();
      vor::init_msgs_table();
      std::shared_ptr<TVorDictionary> dictionary;
      if (!dictionaryPath.empty()) dictionary = vor::readDictionary(dictionaryPath, nullptr, true);
      bool errors = false;
      std::cout << vor::dumpRunDef(content, dictionary.get(), &errors);
      syntaxErrors = errors ? 1 : 0;
    } else if (mode == Mode::messages) {
      vor::init_error_table();
      vor::init_msgs_table();
      std::shared_ptr<TVorDictionary> dictionary;
      if (!dictionaryPath.empty()) dictionary = vor::readDictionary(dictionaryPath, nullptr, true);
      // This dump has no error flag to set, so its text is searched instead. "SE_" counts only at
      // the very start or right after a newline; the same letters in the middle of a line leave
      // the status at 0.
      const std::string messages = vor::dumpMessages(content, dictionary.get());
      std::cout << messages;
      // An error line starts with an error code name.
      syntaxErrors = messages.rfind("SE_", 0) == 0 || messages.find("\nSE_") != std::string::npos ? 1 : 0;
    } else {
      // The only branch that uses kind, since scripts were refused for the compiling modes above.
      // Only the tree dump is given the counter.
      std::cout << (mode == Mode::tokens ? vor::dumpTokens(content, kind)
                                         : vor::dumpTree(content, kind, &syntaxErrors));
    }
  } catch (const std::exception& e) {
    // Catches what the dictionary reader throws as well as what the dump throws.
    std::cerr << "spcdump: " << path << ": " << e.what() << "\n";
    return 1;
  }
  // Forces buffered text out first, so that a failed write, such as on a full disk, shows in
  // good() and turns the status to 1.
  std::cout.flush();
  return std::cout.good() && syntaxErrors == 0 ? 0 : 1;
}
