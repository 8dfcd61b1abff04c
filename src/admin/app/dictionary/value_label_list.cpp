#include "value_label_list.h"

#include <QStringList>

#include "model/value_label_element.h"

QString ValueLabelList::clipboardText(const QList<ValueLabelElement*>& list) {
  QString text;
  for (const ValueLabelElement* element : list)
    text += QString("%1\t%2\r\n").arg(element->getValue().trimmed(), element->getLabel().trimmed());
  return text;
}

int ValueLabelList::find(const QList<ValueLabelElement*>& list, const ValueLabelElement& element) {
  for (int i = 0; i < list.size(); ++i)
    if (list.at(i)->getValue().trimmed() == element.getValue().trimmed() &&
        list.at(i)->getLabel().trimmed() == element.getLabel().trimmed())
      return i;
  return -1;
}

bool ValueLabelList::paste(QList<ValueLabelElement*>& list, const QString& text) {
  if (text.trimmed().startsWith("file:")) return false;
  for (const QString& piece : text.split('\n')) {
    const QString line = piece.trimmed();
    if (line.isEmpty()) continue;
    QStringList fields = line.split('\t');
    if (fields.size() < 2) fields = line.split(' ');
    if (fields.size() < 2) continue;
    ValueLabelElement element;
    element.setValue(fields.takeFirst().trimmed());
    for (QString& field : fields) field = field.trimmed();
    element.setLabel(fields.join(' '));
    if (find(list, element) >= 0) continue;
    list.append(new ValueLabelElement(element));
  }
  return true;
}

ValueLabelElement* ValueLabelList::remove(QList<ValueLabelElement*>& list, const ValueLabelElement* element) {
  if (element == nullptr) return nullptr;
  const int at = find(list, *element);
  return at < 0 ? nullptr : list.takeAt(at);
}
