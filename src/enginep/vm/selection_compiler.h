#pragma once

#include <memory>

#include "vm/expression_compiler.h"

class TVorSelection;

// Compiles the area selection of RUNDEF: entity codes compared with texts, joined by OR. Fills a
// selection with the named codes while it emits the code that tests them.
class TSpcVorExpressionSelectionCompiler : public TSpcVorExpressionCompiler {
 public:
  TSpcVorExpressionSelectionCompiler(TVorDictionary* dictionary, TVorSpcParseInternal* parser);

  virtual TSpcCode compileSelection(VortabSpcParser::ExpressionSContext* tree);
  int compileSelectionExpression(VortabSpcParser::ExpressionSContext* node);

  std::shared_ptr<TVorSelection> selection() const { return selection_; }

 private:
  // Emits the test of one code of the entity and adds the code to the selection.
  void selectCode(TVorEntity* entity, antlr4::tree::TerminalNode* text, bool first);
  // The entity with a code variable; otherwise reports "entity not found".
  TVorEntity* selectableEntity(antlr4::tree::TerminalNode* name);

  std::shared_ptr<TVorSelection> selection_;
};
