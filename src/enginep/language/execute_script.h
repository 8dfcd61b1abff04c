#pragma once

#include <string>
#include <utility>
#include <vector>

class TVorSpcErrorsListener;

namespace antlr4 {
class ANTLRInputStream;
}

// One item of a batch script: the program file as written and its parameters in script order,
// the values without their braces.
struct TVorExecuteItem {
  std::string program;
  std::vector<std::pair<std::string, std::string>> params;
};

// Reads a batch script into its items, reporting every problem to the host's listener. A script
// with a syntax error yields no items.
class TVorExecuteScript {
 public:
  explicit TVorExecuteScript(TVorSpcErrorsListener* listener) : listener_(listener) {}

  // A file that cannot be opened raises the "file not found" text and leaves the items as they
  // were; a text that is not UTF-8 raises "UTF-8 string contains an illegal byte sequence".
  void parseFile(const std::string& path);
  void parseText(const std::string& text);
  std::vector<TVorExecuteItem> items() const { return items_; }

 private:
  void parseExecuteScript(antlr4::ANTLRInputStream& input);

  TVorSpcErrorsListener* listener_;
  std::vector<TVorExecuteItem> items_;
};

namespace vor {
// The program text without its comments, for the parameter checks: quotes are not recognised, a
// line comment ends at a line feed, an open block comment runs to the end.
std::string stripComments(const std::string& text);
}  // namespace vor
