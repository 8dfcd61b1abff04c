#pragma once

#include <vector>

#include "vm/expression_compiler.h"

class TVorOutput;

// Compiles the expression of a TABOP command: arithmetic over earlier tables and numbers whose
// code always leaves one table on the stack.
class TSpcVorExpressionTabopCompiler : public TSpcVorExpressionCompiler {
 public:
  // The result type of an expression that yields a table.
  static constexpr int kTableType = 5;

  TSpcVorExpressionTabopCompiler(TVorDictionary* dictionary, TVorSpcParseInternal* parser);

  virtual TSpcCode compileTabop(VortabSpcParser::ExpressionTContext* tree);
  int compileTabopExpression(VortabSpcParser::ExpressionTContext* node);

  // The outputs the expression loads as tables, in order; null for a name not found.
  const std::vector<TVorOutput*>& loadedOutputs() const { return loadedOutputs_; }

 private:
  // The output of that name, reported when unknown or not a table; `usable` tells whether code
  // may refer to it.
  TVorOutput* lookUp(antlr4::tree::TerminalNode* name, bool& usable);

  std::vector<TVorOutput*> loadedOutputs_;
};
