#pragma once

// Reads a map composition into four lists, bottom layer first: names, shape files, joins (field,
// entity) and analysis models (null for a layer without a thematic map).

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <memory>

class VortabMapAnalysisModel;

class ShapeFileViewerModel : public QObject {
  Q_OBJECT

 public:
  ShapeFileViewerModel(const QString& path, const QJsonObject& document, QObject* parent = nullptr);

  const QList<QString>& names() const { return names_; }
  const QList<QString>& sourceFiles() const { return sourceFiles_; }
  const QList<QPair<QString, QString>>& joins() const { return joins_; }
  const QList<std::shared_ptr<VortabMapAnalysisModel>>& analysisModels() const { return analysisModels_; }

 private:
  QList<QString> names_;
  QList<QString> sourceFiles_;
  QList<QPair<QString, QString>> joins_;
  QList<std::shared_ptr<VortabMapAnalysisModel>> analysisModels_;
};
