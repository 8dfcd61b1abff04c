/*
 * Declares the listener that builds, configures and registers defines while the parse tree is
 * walked, and the small state that tracks the options of one command. A command passes from
 * enterDefine_item to build and its specialised builders, then to applyDefineOptions and
 * completeDefine. Until a builder returns, the define is held by a unique_ptr; after that the
 * shared defines list holds it as a raw pointer and the destructor frees what is left. Private
 * members ending in an underscore carry details of the current command between these steps.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "language/spc_listener_base.h"

class TVorDefine;
class TVorOutputInternal;
class TVorRunDefInternal;
class TVorVariable;

// What the options of one DEFINE command have taken so far.
struct TDefineOptionState {
  TVorDictionary* dictionary = nullptr;
  TVorSpcParseInternal* parseContext = nullptr;
  // One flag per option word, set once that word has taken effect or used up its turn; a later use
  // is then discarded with a warning. The state is created anew for each command, so nothing
  // carries over.
  bool alias = false, decimals = false, defaultValue = false, documentation = false, filter = false,
       group = false, like = false, missing = false, notappl = false, range = false, save = false, size = false,
       type = false, valuelabels = false, varlabel = false, weight = false;
  // The model named by LIKE, or null. It belongs to the parser's names, not to this state.
  TVorVariable* likeVariable = nullptr;
};

using TDefineRanges = std::vector<std::pair<double, double>>;

// The DEFINE pass: every DEFINE command becomes a checked define registered under its names.
class VortabSpcListenerDefine : public VortabSpcListenerBase {
 public:
  VortabSpcListenerDefine(TVorDictionary* dictionary, TVorSpcParseInternal* parser);
  // A copy would share the same lists, and whichever listener died first would delete defines the
  // other still uses.
  VortabSpcListenerDefine(const VortabSpcListenerDefine&) = delete;
  VortabSpcListenerDefine& operator=(const VortabSpcListenerDefine&) = delete;
  // Frees the defines and tables the driver did not take (a pass that ended by an exception).
  ~VortabSpcListenerDefine() override;

  void enterDefine_item(VortabSpcParser::Define_itemContext* ctx) override;

  // Errors go to the parser and do not show in the result, so callers should not read true as a
  // sign that the options were valid.
  bool applyDefineOptions(TDefineOptionState& state, const std::vector<VortabSpcParser::Define_optionsContext*>& options,
                          TVorDefine* define, VortabSpcParser::Define_itemContext* item);
  bool completeDefine(TVorDefine* define, VortabSpcParser::Define_itemContext* item);
  bool checkDefine(TVorDefine* define, VortabSpcParser::Define_itemContext* item);

  std::shared_ptr<TVorRunDefInternal> runDef;
  // Owned here until the driver moves them out.
  std::shared_ptr<std::vector<TVorDefine*>> defines;
  // Non-owning view of the MEDIAN tables; each is freed by the define that uses it.
  std::shared_ptr<std::vector<TVorOutputInternal*>> auxiliaryTables;
  // Grows by one with each MEDIAN table and goes into its name, so resetting it in mid-pass would
  // produce duplicate names.
  std::int32_t auxiliaryCount = 0;

 private:
  using Type = VortabSpcParser::Define_typeContext;
  using Item = VortabSpcParser::Define_itemContext;

  // Null means the command yields no define and must not be registered.
  std::unique_ptr<TVorDefine> build(Type* type, TVorEntity* entity, Item* item);
  std::unique_ptr<TVorDefine> buildCount(Type* type, TVorEntity* entity);
  std::unique_ptr<TVorDefine> buildNumber(Type* type, TVorEntity* entity);
  std::unique_ptr<TVorDefine> buildAggregate(Type* type, TVorEntity* entity);
  std::unique_ptr<TVorDefine> buildSample(Type* type, TVorEntity* entity);
  std::unique_ptr<TVorDefine> buildRatio(Type* type, TVorEntity* entity);
  std::unique_ptr<TVorDefine> buildFraction(Type* type, TVorEntity* entity);
  std::unique_ptr<TVorDefine> buildIndicator(Type* type, TVorEntity* entity, Item* item);
  std::unique_ptr<TVorDefine> buildExpression(Type* type, TVorEntity* entity, Item* item);
  TVorOutputInternal* makeMedianTable(const std::string& name);

  // One operand variable (required); a SEVERAL reports SE_0100 and answers null.
  TVorVariable* operand(VortabSpcParser::VariableContext* variable);
  antlr4::Token* tokenOf(VortabSpcParser::VariableContext* variable);
  // Appends to target rather than replacing it. False means a clause had its lower end above its
  // upper; clauses read before it remain in target.
  bool readRangeList(const std::vector<VortabSpcParser::Range_clauseContext*>& clauses, TDefineRanges& target,
                     TVorDefine* define);
  void checkRangeOverlaps(const TDefineRanges& ranges, TVorDefine* define);
  void readValueLabels(VortabSpcParser::Def_valuelabels_optionContext* option, TVorDefine* define);
  void applyOption(TDefineOptionState& state, VortabSpcParser::Define_optionsContext* option, TVorDefine* define,
                   Item* item);
  // Leaves value and kind as they were when neither a number nor TRUE or FALSE is given, so
  // callers pass in the state they want for that case.
  void applyLiteral(TVorDefine* define, antlr4::tree::TerminalNode* keyword, VortabSpcParser::NumeroContext* number,
                    bool isTrue, bool isFalse, std::optional<double>& value, std::int32_t& kind);
  void applyFilter(VortabSpcParser::Filter_clauseContext* clause, TVorDefine* define, Item* item);
  void applyGroup(TDefineOptionState& state, VortabSpcParser::Def_group_optionContext* option, TVorDefine* define);
  void applyLike(TDefineOptionState& state, VortabSpcParser::Def_like_optionContext* option, TVorDefine* define);
  void applySave(TDefineOptionState& state, VortabSpcParser::Def_save_optionContext* option, TVorDefine* define);
  void applyType(VortabSpcParser::Def_type_optionContext* option, TVorDefine* define);
  void applyWeight(TDefineOptionState& state, VortabSpcParser::Def_tally_weight_optionContext* option,
                   TVorDefine* define, Item* item);
  // The kind is the type in which the literal was written, as recorded by applyLiteral.
  bool checkLiteralType(TVorDefine* define, const std::optional<double>& literal, const char* word, std::int32_t kind);
  void checkIntegerRanges(TVorDefine* define);
  void checkValueLabels(TVorDefine* define);
  // The end of the program text: where reports without a token of their own go.
  antlr4::Token* noPosition();

  // LIKE model of the current command, cleared when the next one starts.
  TVorVariable* likeVariable_ = nullptr;
  // The name of the command being built.
  std::string currentName_;
  // Written only in the RECODE branch of build, so after any other kind of define it still refers
  // to an earlier RECODE, or is null.
  antlr4::Token* recodeToken_ = nullptr;
  const std::string labelMarker_ = "xpto_deleteMe";
  bool labelsMarked_ = false;
};
