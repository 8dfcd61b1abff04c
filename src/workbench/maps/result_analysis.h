#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

#include "analysis_variables.h"

class OutputResult;
class TVpEntity;

// Which variables of a result's entities (or of one entity) hold numbers, their value labels, and
// the areas of the open database's first level. A variable is numeric when its type is exactly
// "INTEGER" or "REAL". Without an open dictionary every list is empty.
class ResultAnalysis : public QObject {
  Q_OBJECT

 public:
  // Names "ENTITY.VARIABLE" of a result, in UTF-8.
  explicit ResultAnalysis(const std::vector<std::string>& variableNames);
  explicit ResultAnalysis(const QString& entityName);

  void setResult(std::shared_ptr<const OutputResult> result) { result_ = std::move(result); }
  const QStringList& entityNames() const { return entityNames_; }
  // (code, label) of every area of the first entity below the root, in the database's order.
  const QList<QPair<QString, QString>>& areas() const { return areas_; }
  // "NAME - label" for every numeric variable of every entity.
  QStringList numericVariableItems() const;
  // (entity, variable) of the first entity's numeric variable `index`; empty texts outside them.
  QPair<QString, QString> numericVariableAt(int index) const;
  // The bound result's keys whose variable part names a numeric variable, with that variable's label.
  QPair<QStringList, QStringList> resultNumericVariables() const;
  // The value labels of the variable given by its label or key.
  QStringList valueLabels(const QString& text) const;
  static QStringList toStringList(const std::vector<std::string>& names);

 private:
  void linkDictionary();
  void buildVariableLists();

  QStringList entityNames_;
  std::shared_ptr<const OutputResult> result_;
  QList<AnalysisVariables> allVariables_;
  QList<AnalysisVariables> numericVariables_;
  QList<QPair<QString, QString>> areas_;
  TVpEntity* treeRoot_ = nullptr;
};
