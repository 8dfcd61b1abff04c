#pragma once

#include <antlr4-runtime.h>

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

// What the two parse contexts (program and batch script) share: the error listeners added to
// them, in order, and the delivery of coded messages to those that are compiler error listeners.
// The parsers count errors themselves, in the runtime's own counter.
class TVorCodedReports {
 public:
  virtual ~TVorCodedReports() = default;
  // A coded error at a token (0 and 0 without one): counts it and tells the compiler error
  // listeners.
  virtual void notifyErrorListeners(int code, antlr4::Token* token, const std::string& text,
                                    std::exception_ptr e) = 0;
  virtual void notifyWarningListeners(int code, antlr4::Token* token, const std::string& text,
                                      std::exception_ptr e) = 0;
  void rememberListener(antlr4::ANTLRErrorListener* listener) { ownListeners_.push_back(listener); }
  const std::vector<antlr4::ANTLRErrorListener*>& ownListeners() const { return ownListeners_; }
  std::int32_t warningCount() const { return warnings_; }

 protected:
  void deliverError(antlr4::Parser* parser, int code, antlr4::Token* token, const std::string& text,
                    std::exception_ptr e);
  void deliverWarning(antlr4::Parser* parser, int code, antlr4::Token* token, const std::string& text,
                      std::exception_ptr e);

 private:
  std::vector<antlr4::ANTLRErrorListener*> ownListeners_;
  std::int32_t warnings_ = 0;
};
