#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "VortabSpcParser.h"
#include "VortabSpcParserBaseVisitor.h"
#include "vm/spc_code.h"
#include "vm/symbol_data.h"

class TVorDictionary;
class TVorEntity;
class TVorVariable;
class TVorSpcParseInternal;

// Collects the variables an expression names, with their entities, and marks both active.
// An unknown name ends the compile with "symbol not found".
class ExpressionSpcVisitorTerminal : public VortabSpcParserBaseVisitor {
 public:
  explicit ExpressionSpcVisitorTerminal(TVorSpcParseInternal* parser) : parser_(parser) {}
  antlrcpp::Any visitTerminal(antlr4::tree::TerminalNode* node) override;

  std::set<TVorEntity*> entities;
  std::set<TVorVariable*> variables;

 protected:
  TVorSpcParseInternal* parser_;
};

// The visitor of the selection and table-operation languages, which name no variables.
class ExpressionTabopSpcVisitorTerminal : public ExpressionSpcVisitorTerminal {
 public:
  using ExpressionSpcVisitorTerminal::ExpressionSpcVisitorTerminal;
  antlrcpp::Any visitTerminal(antlr4::tree::TerminalNode*) override { return defaultResult(); }
};

// Compiles one expression into postfix code, checking operand types and reporting through the
// parse context. One object per expression; compile never clears the code buffer.
class TSpcVorExpressionCompiler {
 public:
  TSpcVorExpressionCompiler(TVorDictionary* dictionary, TVorSpcParseInternal* parser);
  TSpcVorExpressionCompiler(const TSpcVorExpressionCompiler&) = delete;
  TSpcVorExpressionCompiler& operator=(const TSpcVorExpressionCompiler&) = delete;
  virtual ~TSpcVorExpressionCompiler() = default;

  virtual TSpcCode compile(VortabSpcParser::ExpressionContext* expression);

  int compileExpression(VortabSpcParser::ExpressionContext* node);
  int compileNumber(VortabSpcParser::NumeroContext* number);

  void emit(std::int64_t word) { code_.push_back(word); }
  void emit(std::int64_t opcode, std::int64_t operand) {
    code_.push_back(opcode);
    code_.push_back(operand);
  }
  void emit(std::int64_t opcode, std::int64_t first, std::int64_t second) {
    code_.push_back(opcode);
    code_.push_back(first);
    code_.push_back(second);
  }
  static std::int64_t address(const void* object) {
    return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(object));
  }

  int resultType() const { return resultType_; }
  TVorEntity* deepestEntity() const { return entity_; }
  const std::set<TVorEntity*>& entities() const { return entities_; }
  const std::set<TVorVariable*>& variables() const { return variables_; }
  const std::set<std::string>& notappTested() const { return notappTested_; }
  const std::set<std::string>& missingTested() const { return missingTested_; }
  const std::vector<std::int64_t>& code() const { return code_; }

 protected:
  // Appends a constant to the program's table and answers its index.
  std::int64_t addConstant(eVarType type, vor::vor_variant value);
  // The entity checks of a compiled block: deepest entity and unrelated branches.
  void checkEntities(antlr4::Token* first);

  TVorDictionary* dictionary_;
  TVorSpcParseInternal* parser_;
  std::vector<std::int64_t> code_;
  int resultType_ = 0;
  std::vector<TSymbolData>* symbols_;
  TVorEntity* entity_ = nullptr;
  std::set<TVorEntity*> entities_;
  std::set<TVorVariable*> variables_;
  std::set<std::string> notappTested_;
  std::set<std::string> missingTested_;

 private:
  int compileBinary(VortabSpcParser::ExpressionContext* node);
  int compileFunction(VortabSpcParser::ExpressionContext* node);
  int compileIn(VortabSpcParser::ExpressionContext* node);
  int compileStateTest(VortabSpcParser::ExpressionContext* node, emcOperation opcode, std::set<std::string>& names);
  int compileCmpcode(VortabSpcParser::ExpressionContext* node);
  // The variable a `variable` operand names; null (with the report) for the all-variables form.
  TVorVariable* operandVariable(VortabSpcParser::VariableContext* variable, bool required);
  void incompatible(antlr4::Token* token);
};

namespace vor {

// Value literals: integers of 64 bits, reals as doubles, each negated by a leading minus. The
// compile reports a literal out of range before any pass reads it; out of range here is a
// vor::exception "stoi argument out of range" or "stod argument out of range".
std::int64_t literalInteger(const std::string& digits, bool negative);
double literalReal(const std::string& digits, bool negative);

}  // namespace vor
