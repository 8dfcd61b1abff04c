#include "variable_snapshot.h"

#include "model/tvp_variable.h"

VariableSnapshot::~VariableSnapshot() {
  qDeleteAll(labels_);
  qDeleteAll(ranges_);
}

void VariableSnapshot::copyFields(const TVpVariable& from, TVpVariable& to) {
  to.setLabel(from.getLabel());
  to.setMissing(from.getMissing());
  to.setNotappl(from.getNotappl());
  to.setDecimals(from.getDecimals());
  to.setVarType(from.getVarType());
  to.setSize(from.getSize());
  to.setFieldSize(from.getFieldSize());
  to.setFieldRelativePosition(from.getFieldRelativePosition());
  to.setAlias(from.getAlias());
  to.setGroup(from.getGroup());
  to.setTag(from.getTag());
  to.setDocumentation(from.getDocumentation());
  if (QList<ValueLabelElement*>* old = to.getValueLabelElementList()) {
    labels_.append(*old);
    delete old;
  }
  auto* labels = new QList<ValueLabelElement*>();
  for (const ValueLabelElement* element : *from.getValueLabelElementList()) {
    auto* copy = new ValueLabelElement();
    copy->setValue(element->getValue());
    copy->setLabel(element->getLabel());
    labels->append(copy);
  }
  to.setValueLabelElementList(labels);
  QList<Range*>* oldRanges = to.getMetadataVariables()->getRange();
  if (oldRanges != nullptr) {
    ranges_.append(*oldRanges);
    delete oldRanges;
  }
  auto* ranges = new QList<Range*>();
  for (const Range* range : *from.getMetadataVariables()->getRange()) {
    auto* copy = new Range();
    copy->setRangeMin(range->getRangeMin());
    copy->setRangeMax(range->getRangeMax());
    ranges->append(copy);
  }
  to.getMetadataVariables()->setRange(ranges);
}

bool VariableSnapshot::isModified(const TVpVariable& v, const TVpVariable& s) {
  if (v.getLabel() != s.getLabel() || v.getNotappl() != s.getNotappl() || v.getMissing() != s.getMissing() ||
      v.getDecimals() != s.getDecimals() ||
      v.getVarType().trimmed().toUpper() != s.getVarType().trimmed().toUpper() || v.getSize() != s.getSize() ||
      v.getFieldSize() != s.getFieldSize() || v.getFieldRelativePosition() != s.getFieldRelativePosition() ||
      v.getAlias() != s.getAlias() || v.getGroup() != s.getGroup() || v.getDocumentation() != s.getDocumentation() ||
      v.getTag() != s.getTag())
    return true;
  const QList<ValueLabelElement*>& a = *v.getValueLabelElementList();
  const QList<ValueLabelElement*>& b = *s.getValueLabelElementList();
  if (a.size() != b.size()) return true;
  for (int i = 0; i < a.size(); ++i)
    if (a.at(i)->getValue() != b.at(i)->getValue() || a.at(i)->getLabel() != b.at(i)->getLabel()) return true;
  const QList<Range*>& r = *v.getMetadataVariables()->getRange();
  const QList<Range*>& q = *s.getMetadataVariables()->getRange();
  if (r.size() != q.size()) return true;
  for (int i = 0; i < r.size(); ++i)
    if (r.at(i)->getRangeMin() != q.at(i)->getRangeMin() || r.at(i)->getRangeMax() != q.at(i)->getRangeMax())
      return true;
  return false;
}
