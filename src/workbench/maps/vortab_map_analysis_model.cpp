#include "vortab_map_analysis_model.h"

#include <QStringList>

#include "classification.h"

VortabMapAnalysisModel::VortabMapAnalysisModel()
    : ownClassification_(std::make_unique<Classification>()), classification_(ownClassification_.get()) {}

VortabMapAnalysisModel::~VortabMapAnalysisModel() = default;

int VortabMapAnalysisModel::methodIndex() const { return classification_->methodIndex(); }

void VortabMapAnalysisModel::setMethodIndex(int index) { classification_->setMethodIndex(index); }

int VortabMapAnalysisModel::paletteIndex() const { return classification_->paletteIndex(); }

void VortabMapAnalysisModel::setPaletteIndex(int index) { classification_->setPaletteIndex(index); }

int VortabMapAnalysisModel::classCount() const { return classification_->classCount(); }

void VortabMapAnalysisModel::setClassCount(int count) { classification_->setClassCount(count); }

QColor VortabMapAnalysisModel::noDataColor() const { return classification_->noDataColor(); }

void VortabMapAnalysisModel::setNoDataColor(const QString& rgb) {
  const QStringList parts = rgb.split(',');
  classification_->setNoDataColor(
      QColor(parts.value(0).toInt(nullptr, 10), parts.value(1).toInt(nullptr, 10), parts.value(2).toInt(nullptr, 10)));
}
