#pragma once

// Results of the workbench written by hand: dimension names, one row of cell texts per area, the
// row keys and the area entity, as the map dialogs read them.

#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

#include "output_result.h"
#include "tvp_entity.h"
#include "tvp_variable.h"
#include "value_label_element.h"

inline std::vector<std::string> utf8(const QStringList& texts) {
  std::vector<std::string> list;
  for (const QString& text : texts) list.push_back(text.toStdString());
  return list;
}

inline std::shared_ptr<OutputResult> handResult(const QStringList& dimensions, const QList<QStringList>& rows,
                                                const QStringList& keys = {}, const QString& entity = {},
                                                const QString& title = "Hand result") {
  auto result = std::make_shared<OutputResult>();
  result->setTitle(title.toStdString());
  result->setEntityName(entity.toStdString());
  result->setDimensionNames(utf8(dimensions));
  result->setRowKeys(utf8(keys));
  std::vector<std::vector<std::string>> cells;
  for (const QStringList& row : rows) cells.push_back(utf8(row));
  result->setCells(cells);
  return result;
}

// A record entity with variables given as {name, type, label, value labels}.
struct HandVariable {
  QString name;
  QString type;
  QString label;
  QStringList valueLabels;
};

inline TVpEntity* addEntity(TVpEntity* parent, const QString& name, const QList<HandVariable>& variables) {
  auto* entity = new TVpEntity;
  entity->setName(name);
  for (const HandVariable& hand : variables) {
    auto* variable = new TVpVariable;
    variable->setName(hand.name);
    variable->setType(hand.type);
    variable->setLabel(hand.label);
    variable->setEntityName(name);
    for (int i = 0; i < hand.valueLabels.size(); ++i)
      variable->getValueLabelElementList()->append(new ValueLabelElement(QString::number(i + 1), hand.valueLabels[i]));
    entity->getVariables()->append(variable);
  }
  parent->getChildren()->append(entity);
  return entity;
}
