#pragma once

// The builders of the RECODE and SWITCH defines: the recode clause read into items, their sets
// tested for overlaps, and each SWITCH case compiled.

#include <memory>

#include "VortabSpcParser.h"

class TVorDefineRecodeImpl;
class TVorDefineSwitch;
class TVorDictionary;
class TVorEntity;
class TVorSpcParseInternal;
class TVorVariableInternal;

class TVorRecodeBuilder {
 public:
  TVorRecodeBuilder(TVorDictionary* dictionary, TVorSpcParseInternal* parser)
      : dictionary_(dictionary), parser_(parser) {}

  // RECODE OF variable recode_clause, for a define of entity; nothing after an error.
  std::unique_ptr<TVorDefineRecodeImpl> buildRecode(VortabSpcParser::Define_typeContext* type, TVorEntity* entity);
  // False when the clause failed; an overlap is only reported.
  bool readRecodeClause(VortabSpcParser::Recode_clauseContext* clause, TVorDefineRecodeImpl* define);
  // False after reporting the first overlapping pair of value sets.
  bool checkRecodeOverlaps(TVorDefineRecodeImpl* define);
  // Fills the cases of define; false when a CASE condition is not boolean.
  bool buildSwitch(VortabSpcParser::Switch_clauseContext* clause, TVorDefineSwitch* define,
                   VortabSpcParser::Define_itemContext* item);

  // The RECODE keyword: where the recode messages go.
  antlr4::Token* recodeToken = nullptr;

 private:
  bool readElement(VortabSpcParser::Recode_elementContext* element, TVorVariableInternal* source,
                   TVorDefineRecodeImpl* define, std::int64_t output, int outputKind);
  // Warns when the code's entity is neither the define's entity nor one of its ancestors.
  void checkEntity(TVorEntity* level, TVorEntity* entity, VortabSpcParser::Define_itemContext* item);

  TVorDictionary* dictionary_;
  TVorSpcParseInternal* parser_;
};
