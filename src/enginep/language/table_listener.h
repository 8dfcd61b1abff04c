#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "language/spc_listener_base.h"

class TVorDefine;
class TVorOutputInternal;
class TVorRunDefInternal;
class TVorVariableInternal;
struct TVorOutputConfig;

// The TABLE pass: every table command becomes named, registered outputs with their options and
// the run definition applied. The outputs belong to the pass until the driver takes them.
class VortabSpcListenerTable : public VortabSpcListenerBase {
 public:
  VortabSpcListenerTable(TVorDictionary* dictionary, std::vector<TVorDefine*>* defines, TVorSpcParseInternal* parser);
  VortabSpcListenerTable(const VortabSpcListenerTable&) = delete;
  VortabSpcListenerTable& operator=(const VortabSpcListenerTable&) = delete;
  // Frees the outputs the driver did not take (a pass that ended by an exception).
  ~VortabSpcListenerTable() override;

  void enterTable_item(VortabSpcParser::Table_itemContext* ctx) override;

  // The options of one command, in source order, on one output.
  void applyTableOptions(const std::vector<VortabSpcParser::Table_optionsContext*>& options,
                         TVorOutputInternal* output);
  // Disclosure control, automatic weighting and the run filter of the RUNDEF section.
  void applyRunDefinition(TVorOutputInternal* output);

  std::shared_ptr<TVorRunDefInternal> runDef;
  std::int32_t tableCounter = 1;
  std::int32_t groupCounter = 1;
  // In order of creation; owned here until the driver moves them out (and clears the list).
  std::vector<TVorOutputInternal*> outputs;

 private:
  using Owned = std::unique_ptr<TVorOutputInternal>;
  using Outputs = std::vector<Owned>;
  using Operands = std::vector<VortabSpcParser::VariableContext*>;

  std::string outputName(VortabSpcParser::Table_nameContext* name);
  Outputs buildOutputs(VortabSpcParser::Table_clauseContext* clause);
  Outputs buildFrequency(VortabSpcParser::Table_clauseContext* clause);
  Outputs buildAverageLike(VortabSpcParser::Table_clauseContext* clause, int method);
  Outputs buildGiniQuantile(VortabSpcParser::Table_clauseContext* clause);
  Outputs buildStats(VortabSpcParser::Table_clauseContext* clause);
  Outputs buildArealist(VortabSpcParser::Table_clauseContext* clause);
  Outputs buildView(VortabSpcParser::Table_clauseContext* clause);
  Outputs buildTablist(VortabSpcParser::Table_clauseContext* clause);
  Outputs buildTabop(VortabSpcParser::Table_clauseContext* clause);
  // X.* outputs replaced by one output per variable they hold.
  Outputs expandEntityWide(Outputs built);

  Owned makeFrequencyOutput(const Operands& operands);
  Owned makeAverageOutput(const std::vector<TVorVariableInternal*>& operands, int method);
  Owned makeVariableOutput(TVorVariableInternal* variable, int method);
  TVorVariableInternal* requiredVariable(VortabSpcParser::VariableContext* operand);

  // Each answers false when the option step must end at once.
  bool applyTallyWeight(VortabSpcParser::Tally_weight_optionContext* option, TVorOutputInternal* output,
                        TVorOutputConfig& gathered);
  bool applySdc(VortabSpcParser::Sdc_optionContext* option, TVorOutputInternal* output, TVorOutputConfig& gathered);
  void applyFilter(VortabSpcParser::Filter_clauseContext* option, TVorOutputInternal* output,
                   TVorOutputConfig& gathered);
  void applyOutputFile(VortabSpcParser::Outputfile_optionContext* option, TVorOutputConfig& gathered);
  void applyOutputGraph(VortabSpcParser::Outputgraph_optionContext* option, TVorOutputConfig& gathered);
  void applySave(VortabSpcParser::Tab_save_optionContext* option, TVorOutputInternal* output,
                 TVorOutputConfig& gathered);
  bool applySort(VortabSpcParser::Sort_optionContext* option, TVorOutputInternal* output, TVorOutputConfig& gathered);
  // A file path that the program writes: checked against the output root; empty after SE_1022.
  std::string writablePath(antlr4::tree::TerminalNode* text);
  std::string sourceText(antlr4::ParserRuleContext* context);

  std::vector<TVorDefine*>* defines_;
};

// The text of an operand as written: its VARNAME, IDENTIFIER or X.* token.
std::string tableOperandName(VortabSpcParser::VariableContext* operand);
