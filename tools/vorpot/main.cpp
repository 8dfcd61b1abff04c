// Writes the template of the engine's message catalogues (domain "vorengine") to the file named by
// its argument, or to standard output: one entry per key of the error, warning and message tables,
// the English text and the codes that use it as comments for the translator. msgmerge carries new
// keys from it into each catalogue.
#include <fstream>
#include <iostream>
#include <string>

#include "foundation/messages.h"

namespace {

void writeTemplate(std::ostream& out) {
  out << "# Template of the engine's messages (domain \"vorengine\"), written by vorpot from the engine's\n"
         "# tables: never edit it, merge it into the catalogues (target vorengine_po_update).\n"
         "msgid \"\"\n"
         "msgstr \"\"\n"
         "\"Project-Id-Version: vortab\\n\"\n"
         "\"MIME-Version: 1.0\\n\"\n"
         "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
         "\"Content-Transfer-Encoding: 8bit\\n\"\n";
  for (const auto& entry : vor::catalogueKeys()) {
    out << '\n';
    for (const auto& use : entry.uses) {
      out << "#. " << (use.code.empty() ? std::string() : use.code + ": ") << use.english << '\n';
    }
    // Keys are dotted names: nothing in them needs escaping.
    out << "msgid \"" << entry.key << "\"\nmsgstr \"\"\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: vorpot [FILE.pot]\n";
    return 2;
  }
  if (argc == 1) {
    writeTemplate(std::cout);
    return std::cout ? 0 : 1;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  writeTemplate(out);
  out.close();
  if (!out) {
    std::cerr << "vorpot: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
