/*
 * Copies an entity tree into flat facts for a report. A recursive walk appends one record for each
 * entity, filled with the facts of its variables, so the nesting survives only as the order of the
 * records. The tree is only read, and its null lists are treated as empty.
 */
#include "admin_report_dictionary.h"

#include <QDir>

#include <algorithm>

#include "model/metadata_variables.h"
#include "model/range.h"
#include "model/tvp_entity.h"
#include "model/tvp_variable.h"
#include "model/value_label_element.h"

namespace {

ReportVariableFacts factsOf(const TVpVariable& variable) {
  ReportVariableFacts facts;
  facts.name = variable.getName();
  facts.label = variable.getLabel();
  // Upper-cased: a dictionary read from a project file holds the file's "real" and "integer".
  facts.type = variable.getVarType().trimmed().toUpper();
  facts.alias = variable.getAlias();
  facts.group = variable.getGroup();
  facts.size = variable.getSize();
  facts.decimals = variable.getDecimals();
  facts.notApplicable = static_cast<int>(variable.getNotappl());
  facts.missing = static_cast<int>(variable.getMissing());
  facts.tag = variable.getTag();
  const MetadataVariables* metadata = variable.getMetadataVariables();
  // Without metadata or a range list, minimum and maximum keep the initial values of
  // ReportVariableFacts.
  if (metadata != nullptr && metadata->getRange() != nullptr) {
    const QList<Range*>& ranges = *metadata->getRange();
    for (int i = 0; i < ranges.size(); ++i) {
      // The first range seeds both limits, so their initial values play no part. Ranges 1 to 5 and
      // 8 to 9 give minimum 1 and maximum 9; the gap between them is not kept.
      facts.minimum = i == 0 ? ranges[i]->getRangeMin() : std::min(facts.minimum, ranges[i]->getRangeMin());
      facts.maximum = i == 0 ? ranges[i]->getRangeMax() : std::max(facts.maximum, ranges[i]->getRangeMax());
    }
  }
  if (variable.getValueLabelElementList() != nullptr)
    for (const ValueLabelElement* element : *variable.getValueLabelElementList())
      facts.valueLabels << qMakePair(element->getValue(), element->getLabel());
  return facts;
}

void addEntities(const TVpEntity& entity, ReportDictionary& dictionary) {
  ReportEntityFacts facts;
  facts.name = entity.getName();
  if (entity.getVariables() != nullptr)
    for (const TVpVariable* variable : *entity.getVariables()) facts.variables << factsOf(*variable);
  // Appended before the children are visited: a root A with children B and C, where B has a child
  // D, comes out as A, B, D, C.
  dictionary.entities << facts;
  if (entity.getChildren() != nullptr)
    for (const TVpEntity* child : *entity.getChildren()) addEntities(*child, dictionary);
}

}  // namespace

ReportDictionary adminReportDictionary(const TVpEntity* root, const QString& projectFile) {
  ReportDictionary dictionary;
  dictionary.location = QDir::toNativeSeparators(projectFile);
  if (root != nullptr) addEntities(*root, dictionary);
  return dictionary;
}
