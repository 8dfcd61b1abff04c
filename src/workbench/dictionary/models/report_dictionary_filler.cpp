/*
 * Flattens the entity tree into the plain lists of a ReportDictionary. addEntities walks the tree
 * recursively and has factsOf copy the fields of each variable; the nesting survives only as the
 * order of the entities.
 */
#include "report_dictionary_filler.h"

#include <algorithm>

#include "tvp_entity.h"

namespace {

ReportVariableFacts factsOf(const TVpVariable& variable) {
  ReportVariableFacts facts;
  facts.name = variable.getName();
  facts.label = variable.getLabel();
  facts.type = variable.getType();
  facts.alias = variable.getAlias();
  facts.group = variable.getGroup();
  facts.size = variable.getSize();
  facts.decimals = variable.getDecimals();
  facts.notApplicable = variable.getNotappl();
  facts.missing = variable.getMissing();
  facts.tag = variable.getTag();
  const QList<VariableRange*>& ranges = *variable.getRangeList();
  // Folds the ranges into one span: 1 to 5 and 10 to 20 give minimum 1 and maximum 20, and the gap
  // is lost. The first range sets both values, so the defaults do not take part in the comparison;
  // without ranges the defaults stay.
  for (int i = 0; i < ranges.size(); ++i) {
    facts.minimum = i == 0 ? ranges[i]->getMinimum() : std::min(facts.minimum, ranges[i]->getMinimum());
    facts.maximum = i == 0 ? ranges[i]->getMaximum() : std::max(facts.maximum, ranges[i]->getMaximum());
  }
  for (const ValueLabelElement* element : *variable.getValueLabelElementList())
    facts.valueLabels << qMakePair(element->getCode(), element->getLabel());
  return facts;
}

void addEntities(const TVpEntity& entity, ReportDictionary& dictionary) {
  ReportEntityFacts facts;
  facts.name = entity.getName();
  for (const TVpVariable* variable : *entity.getVariables()) facts.variables << factsOf(*variable);
  // Appended before the children are visited, which puts a parent ahead of its descendants: a root
  // A with children B and D, where B has a child C, gives A, B, C, D.
  dictionary.entities << facts;
  for (const TVpEntity* child : *entity.getChildren()) addEntities(*child, dictionary);
}

}  // namespace

ReportDictionary reportDictionaryOf(const TVpEntity& root, const QString& location) {
  ReportDictionary dictionary;
  dictionary.location = location;
  addEntities(root, dictionary);
  return dictionary;
}
