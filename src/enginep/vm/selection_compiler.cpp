/*
 * Turns the area selection into postfix test code and, in the same walk, fills a selection object
 * with the codes it names. compileSelection starts a recursive descent over the parse tree: a leaf
 * loads an entity's code variable and compares it with a string constant, and OR joins the
 * results. The selection is made together with the compiler, so repeated calls on one compiler add
 * to the same object.
 */
#include "vm/selection_compiler.h"

#include "session/selection_internal.h"
#include "vm/spc_parse_internal.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"
#include "vorengine/selection.h"

namespace {
constexpr int kEntityNotFound = 10;  // SE_0101
constexpr int kIncompatible = 15;    // SE_0106
}  // namespace

TSpcVorExpressionSelectionCompiler::TSpcVorExpressionSelectionCompiler(TVorDictionary* dictionary,
                                                                       TVorSpcParseInternal* parser)
    : TSpcVorExpressionCompiler(dictionary, parser), selection_(vor::createSelection(dictionary)) {}

TSpcCode TSpcVorExpressionSelectionCompiler::compileSelection(VortabSpcParser::ExpressionSContext* tree) {
  const std::string text = tree->getText();
  ExpressionTabopSpcVisitorTerminal collector(parser_);
  tree->accept(&collector);
  resultType_ = compileSelectionExpression(tree);
  checkEntities(tree->getStart());
  if (auto* internal = dynamic_cast<TVorSelectionInternal*>(selection_.get())) internal->setSourceText(text);
  // The entity and variable sets stay empty, so the block has no deepest entity and
  // guardInvalidInputs would leave it as it is.
  return TSpcCode(resultType_, code_, {}, {});
}

TVorEntity* TSpcVorExpressionSelectionCompiler::selectableEntity(antlr4::tree::TerminalNode* name) {
  TVorEntity* entity = dictionary_ != nullptr ? dictionary_->findEntity(name->getText()) : nullptr;
  // An entity without a code variable has no codes to select.
  if (entity == nullptr || entity->codeVar() == nullptr) {
    parser_->reportError(kEntityNotFound, name->getText());
    return nullptr;
  }
  entity->activateBranch(true);
  return entity;
}

// IN with "01" and "02" gives load, constant, EQ_STR, load, constant, EQ_STR, OR: from the second
// code on, a test is joined at once, so a single boolean remains.
void TSpcVorExpressionSelectionCompiler::selectCode(TVorEntity* entity, antlr4::tree::TerminalNode* text, bool first) {
  std::string code = text->getText();
  std::erase(code, '"');
  emit(LOAD_VARIABLE, address(entity->codeVar()));
  emit(LDXCL, addConstant(VAR_TYPE_STRING, code));
  emit(EQ_STR);
  if (!first) emit(OR);
  selection_->add(entity, code, true);
}

int TSpcVorExpressionSelectionCompiler::compileSelectionExpression(VortabSpcParser::ExpressionSContext* node) {
  if (node == nullptr) return VAR_TYPE_BOOLEAN;
  if (node->IN() != nullptr && node->IDENTIFIER() != nullptr) {
    TVorEntity* entity = selectableEntity(node->IDENTIFIER());
    // The error is already reported; the non-boolean type makes an enclosing OR report
    // incompatible operands too.
    if (entity == nullptr) return VAR_TYPE_STRING;
    bool first = true;
    if (auto* strings = node->expression_in_string()) {
      for (auto* text : strings->STRING()) {
        selectCode(entity, text, first);
        first = false;
      }
    }
    return VAR_TYPE_BOOLEAN;
  }
  if (node->IDENTIFIER() != nullptr && node->STRING() != nullptr) {
    TVorEntity* entity = selectableEntity(node->IDENTIFIER());
    if (entity == nullptr) return VAR_TYPE_STRING;
    selectCode(entity, node->STRING(), true);
    return VAR_TYPE_BOOLEAN;
  }
  if (node->OR() != nullptr && node->expressionS().size() == 2) {
    // The right side is compiled even after an error on the left, so both sides get their errors
    // reported.
    const int left = compileSelectionExpression(node->expressionS(0));
    const int right = compileSelectionExpression(node->expressionS(1));
    if (left != VAR_TYPE_BOOLEAN || right != VAR_TYPE_BOOLEAN)
      parser_->errorAtToken(kIncompatible, node->OR()->getSymbol(), node->OR()->getText());
    emit(OR);
    return VAR_TYPE_BOOLEAN;
  }
  return VAR_TYPE_BOOLEAN;
}
