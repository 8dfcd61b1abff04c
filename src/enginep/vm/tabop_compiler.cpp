/*
 * Turns the parsed expression of a TABOP command into stack code that leaves one table. The entry
 * point sends a visitor over the tree, then compiles it by recursion: operands emit their code
 * before the operator that consumes them, and each call returns the type of its result. Names go
 * through one lookup that reports errors to the parser, and tables loaded whole are also collected
 * for the caller.
 */
#include "vm/tabop_compiler.h"

#include "output/output_internal.h"
#include "vm/spc_parse_internal.h"
#include "vorengine/config.h"
#include "vorengine/output.h"

namespace {
constexpr int kOutputNotFound = 23;  // SE_0114
constexpr int kNotTable = 44;        // SE_0246

using ExprT = VortabSpcParser::ExpressionTContext;

bool showIntermediate() {
  const auto cfg = vor::config();
  return cfg ? cfg->tab_show_intermediate() : TVorConfigImpl().tab_show_intermediate();
}
}  // namespace

TSpcVorExpressionTabopCompiler::TSpcVorExpressionTabopCompiler(TVorDictionary* dictionary,
                                                               TVorSpcParseInternal* parser)
    : TSpcVorExpressionCompiler(dictionary, parser) {}

TSpcCode TSpcVorExpressionTabopCompiler::compileTabop(VortabSpcParser::ExpressionTContext* tree) {
  ExpressionTabopSpcVisitorTerminal collector(parser_);
  tree->accept(&collector);
  resultType_ = compileTabopExpression(tree);
  // A number becomes a table without dimensions, so that TABOP always finds a table.
  if (resultType_ != kTableType) emit(OUTPUT_0D);
  return TSpcCode(kTableType, code_, {}, {});
}

// An unknown name is reported but stays usable, so callers go on with a null output. An AREALIST
// or VIEW output, or a table that readTable refuses, is not usable, and callers then emit nothing
// for it.
TVorOutput* TSpcVorExpressionTabopCompiler::lookUp(antlr4::tree::TerminalNode* name, bool& usable) {
  TVorOutput* output = parser_->findOutput(name->getText(), false);
  usable = true;
  if (output == nullptr) {
    parser_->errorAtToken(kOutputNotFound, name->getSymbol(), name->getText());
  } else if (output->method() == TABLE_METHOD_AREALIST || output->method() == TABLE_METHOD_VIEW) {
    parser_->errorAtToken(kNotTable, name->getSymbol(), output->name());
    usable = false;
  } else if (!parser_->readTable(output, name->getSymbol())) {
    usable = false;
  }
  return output;
}

int TSpcVorExpressionTabopCompiler::compileTabopExpression(ExprT* node) {
  if (node == nullptr) return VAR_TYPE_NONE;
  // Tested before the plain name below, since both forms carry an identifier: TOTAL(t) would
  // otherwise load the whole table t. The result is a number, and t is neither collected nor
  // marked intermediate.
  if ((node->TOTAL() != nullptr || node->SUM() != nullptr) && node->IDENTIFIER() != nullptr) {
    bool usable = true;
    TVorOutput* output = lookUp(node->IDENTIFIER(), usable);
    if (!usable) return VAR_TYPE_NONE;
    emit(node->TOTAL() != nullptr ? OUTPUT_TOTAL : OUTPUT_SUM, address(output));
    return VAR_TYPE_REAL;
  }
  if (node->ABS() != nullptr) {
    // ABS keeps its operand's type, so ABS(TOTAL(t)) stays a real and still gets OUTPUT_0D in
    // compileTabop.
    const int type = compileTabopExpression(node->expressionT(0));
    emit(OUTPUT_ABS);
    return type;
  }
  if (node->IDENTIFIER() != nullptr) {
    bool usable = true;
    TVorOutput* output = lookUp(node->IDENTIFIER(), usable);
    if (!usable) return VAR_TYPE_NONE;
    // A table used only as an operand is dropped after the run unless the host shows them.
    if (auto* internal = dynamic_cast<TVorOutputInternal*>(output); internal != nullptr && !showIntermediate())
      internal->intermediate = true;
    loadedOutputs_.push_back(output);
    emit(OUTPUT_LOAD, address(output));
    return kTableType;
  }
  if (node->numero() != nullptr) return compileNumber(node->numero());
  const auto operands = node->expressionT();
  if (operands.size() == 2) {
    compileTabopExpression(operands[0]);
    compileTabopExpression(operands[1]);
    // The left operand's code comes first, so a - b gives load a, load b, OUTPUT_SUBS. Division is
    // the fall-through: another binary operator in the grammar would need its own case here.
    emit(node->OP_ADD() != nullptr    ? OUTPUT_ADD
         : node->OP_SUB() != nullptr  ? OUTPUT_SUBS
         : node->OP_MULT() != nullptr ? OUTPUT_MULT
                                      : OUTPUT_DIV);
    return kTableType;
  }
  if (operands.size() == 1 && node->OP_SUB() != nullptr) {
    compileTabopExpression(operands[0]);
    emit(OUTPUT_SUNB1);
    return kTableType;
  }
  if (operands.size() == 1 && node->LEFT_PAR() != nullptr) return compileTabopExpression(operands[0]);
  return VAR_TYPE_NONE;
}
