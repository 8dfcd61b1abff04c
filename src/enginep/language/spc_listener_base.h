#pragma once

#include <string>

#include "VortabSpcParserBaseListener.h"
#include "language/compile_stop.h"

class TVorDictionary;
class TVorEntity;
class TVorSpcParseInternal;

// What every pass over a program tree shares: the parse context, where it reports, and the
// dictionary. A pass overrides the enter and exit operations of the rules it handles.
class VortabSpcListenerBase : public VortabSpcParserBaseListener {
 public:
  VortabSpcListenerBase(TVorDictionary* dictionary, TVorSpcParseInternal* parser)
      : parser_(parser), dictionary_(dictionary) {}

  // The entity of that name or alias; otherwise reports "entity not found" at the terminal and
  // sets failed.
  TVorEntity* findEntityOrReport(const std::string& name, antlr4::tree::TerminalNode* node, bool& failed);

  // A pass over a long program takes seconds: it stops within moments of the host asking.
  void enterEveryRule(antlr4::ParserRuleContext*) override { stop_.poll(); }

 protected:
  TVorSpcParseInternal* parser_;
  TVorDictionary* dictionary_;

 private:
  vor::TCompileStopPoll stop_{4096};
};
