/*
 * Errors and warnings go into one list in the order they are reported, until reset empties it. The
 * warning flag on a message is what hasErrors and hasWarnings search for, and it also selects the
 * table that turns the code back into a name. Tests can compare the whole list at once through
 * briefs or wheres, with or without the texts.
 */
#pragma once

// An errors listener for tests: keeps every message with its kind, code, position and text.

#include <string>
#include <vector>

#include "vorengine/errors_listener.h"
#include "vorengine/messages.h"

namespace vortest {

struct Message {
  bool warning = false;
  int code = 0;
  std::string text;
  int line = 0;
  int column = 0;

  // "SE_0100 1:5 variable [X] not found"
  std::string brief() const {
    // code is a plain int that may come from either enum, so the flag has to be consulted before
    // casting it back.
    return (warning ? vor::warningCodeName(vor::eSpcWarnings(code)) : vor::errorCodeName(vor::eSpcErrors(code))) +
           " " + std::to_string(line) + ":" + std::to_string(column) + " " + text;
  }
  // "SE_0100 1:5"
  std::string where() const {
    return (warning ? vor::warningCodeName(vor::eSpcWarnings(code)) : vor::errorCodeName(vor::eSpcErrors(code))) +
           " " + std::to_string(line) + ":" + std::to_string(column);
  }
};

class CollectingListener : public TVorSpcErrorsListener {
 public:
  void error(vor::eSpcErrors code, const std::string& message, int line, int column) override {
    // The braces fill Message by position, so this order must follow its fields.
    messages.push_back({false, static_cast<int>(code), message, line, column});
  }
  void warning(vor::eSpcWarnings code, const std::string& message, int line, int column) override {
    messages.push_back({true, static_cast<int>(code), message, line, column});
  }
  bool hasErrors() override {
    for (const auto& m : messages)
      if (!m.warning) return true;
    return false;
  }
  bool hasWarnings() override {
    for (const auto& m : messages)
      if (m.warning) return true;
    return false;
  }
  void reset() override { messages.clear(); }

  std::vector<std::string> briefs() const {
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(m.brief());
    return out;
  }
  std::vector<std::string> wheres() const {
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(m.where());
    return out;
  }

  std::vector<Message> messages;
};

}  // namespace vortest
