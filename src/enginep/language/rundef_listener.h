#pragma once

#include <memory>

#include "language/spc_listener_base.h"

class TVorRunDefInternal;

// The RUNDEF pass: turns the RUNDEF section into the run definition of the program.
class VortabSpcListenerRundef : public VortabSpcListenerBase {
 public:
  VortabSpcListenerRundef(TVorDictionary* dictionary, TVorSpcParseInternal* parser);

  void enterRundef_clause(VortabSpcParser::Rundef_clauseContext* ctx) override;

  std::shared_ptr<TVorRunDefInternal> runDef;

 private:
  void filter(VortabSpcParser::Filter_clauseContext* clause);
  void weight(VortabSpcParser::Rundef_weight_clauseContext* clause);
  void selection(VortabSpcParser::Rundef_selectionContext* clause);
};
