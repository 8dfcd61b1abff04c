/*
 * Reads a gettext catalogue line by line into a list of entries. Each line is trimmed, then taken
 * as a comment, a keyword with its string, or a quoted continuation. One entry is built up from
 * its flags and msgid, and a copy joins the result when its msgstr is reached. Continuations are
 * appended through a pointer to the string that the last keyword opened.
 */
#include "po_reader.h"

#include <stdexcept>

namespace vortest {

namespace {

// The text of a quoted PO string with its C escapes resolved.
std::string unquote(const std::string& s, int line) {
  // Does not return, and the indexing further down relies on that.
  const auto fail = [line]() { throw std::runtime_error("line " + std::to_string(line) + ": bad string"); };
  // The size test refuses a lone quote mark, which would otherwise pass as both the opening and
  // the closing one.
  if (s.size() < 2 || s.front() != '"' || s.back() != '"') fail();
  std::string out;
  for (std::size_t i = 1; i + 1 < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    // Steps to the escaped character, which must stand before the closing quote. For the four
    // characters "a\" the index moves from 2 to 3, and 3 + 1 >= 4 fails.
    if (++i + 1 >= s.size()) fail();
    switch (s[i]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case 'a': out += '\a'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'v': out += '\v'; break;
      case '"': case '\\': out += s[i]; break;
      // Octal and hexadecimal escapes end here too.
      default: fail();
    }
  }
  return out;
}

std::string trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::vector<PoEntry> readPo(std::istream& in) {
  std::vector<PoEntry> entries;
  PoEntry next;                   // the entry being read, until its msgstr
  std::string* target = nullptr;  // the string that continuation lines extend
  std::string unused;             // what the checks do not read: contexts, plurals
  bool inText = false;            // its msgstr was read: what starts an entry starts the next one
  std::string raw;
  for (int line = 1; std::getline(in, raw); ++line) {
    std::string text = trim(raw);
    bool obsolete = false;
    if (text.rfind("#~", 0) == 0) {
      obsolete = true;
      text = trim(text.substr(2));
      if (text.rfind("|", 0) == 0) continue;  // the previous msgid of an obsolete entry
    }
    if (text.empty()) {
      target = nullptr;
      continue;
    }
    // The blank after msgid keeps out msgid_plural, which belongs to the entry already begun.
    const bool startsEntry = text.front() == '#' || text.rfind("msgctxt", 0) == 0 || text.rfind("msgid ", 0) == 0;
    // The reset waits for the first line of the next entry, so a fuzzy flag read before a msgid
    // stays with that msgid.
    if (inText && startsEntry) {
      next = PoEntry{};
      inText = false;
    }
    if (text.front() == '#') {
      if (text.rfind("#,", 0) == 0 && text.find("fuzzy") != std::string::npos) next.fuzzy = true;
      continue;
    }
    const auto space = text.find_first_of(" \t");
    const std::string word = text.front() == '"' ? std::string() : text.substr(0, space);
    const std::string rest = space == std::string::npos ? std::string() : trim(text.substr(space));
    if (word.empty()) {
      if (target == nullptr) throw std::runtime_error("line " + std::to_string(line) + ": string outside an entry");
      *target += unquote(text, line);
    } else if (word == "msgctxt" || word == "msgid_plural" || (inText && word.rfind("msgstr[", 0) == 0)) {
      // Further plural forms are accepted only after msgstr or msgstr[0]; an earlier msgstr[1]
      // ends as an unknown keyword.
      target = &unused;
    } else if (word == "msgid") {
      next.line = line;
      next.obsolete = obsolete;
      next.id = unquote(rest, line);
      target = &next.id;
    } else if (word == "msgstr" || word == "msgstr[0]") {
      // An entry whose msgstr never comes is not returned.
      if (!inText) {
        entries.push_back(next);
        inText = true;
      }
      entries.back().text = unquote(rest, line);
      // Set again after push_back, which may have moved the stored entries.
      target = &entries.back().text;
    } else {
      throw std::runtime_error("line " + std::to_string(line) + ": unknown keyword " + word);
    }
  }
  return entries;
}

}  // namespace vortest
