/*
 * Holds the classification settings of an analysis in one of two panels. Each settings getter and
 * setter goes through classification(), which picks the dialog's panel while it exists and the
 * model's own otherwise. The copy into the own panel is made once, in setClassification; settings
 * changed later in the dialog's panel are not carried over.
 */
#include "vortab_map_analysis_model.h"

#include <QStringList>

#include "classification.h"

VortabMapAnalysisModel::VortabMapAnalysisModel()
    : ownClassification_(std::make_unique<Classification>()), classification_(ownClassification_.get()) {}

VortabMapAnalysisModel::~VortabMapAnalysisModel() = default;

Classification* VortabMapAnalysisModel::classification() const {
  // The QPointer turns null when the dialog's panel is destroyed, which switches to the own panel
  // without any call.
  return classification_ ? classification_.data() : ownClassification_.get();
}

void VortabMapAnalysisModel::setClassification(Classification* classification) {
  classification_ = classification;
  // Null already falls back to the own panel, and the own panel needs no copy of itself.
  if (classification == nullptr || classification == ownClassification_.get()) return;
  ownClassification_->setMethodIndex(classification->methodIndex());
  ownClassification_->setPaletteIndex(classification->paletteIndex());
  ownClassification_->setClassCount(classification->classCount());
  ownClassification_->setNoDataColor(classification->noDataColor());
}

int VortabMapAnalysisModel::methodIndex() const { return classification()->methodIndex(); }

void VortabMapAnalysisModel::setMethodIndex(int index) { classification()->setMethodIndex(index); }

int VortabMapAnalysisModel::paletteIndex() const { return classification()->paletteIndex(); }

void VortabMapAnalysisModel::setPaletteIndex(int index) { classification()->setPaletteIndex(index); }

int VortabMapAnalysisModel::classCount() const { return classification()->classCount(); }

void VortabMapAnalysisModel::setClassCount(int count) { classification()->setClassCount(count); }

QColor VortabMapAnalysisModel::noDataColor() const { return classification()->noDataColor(); }

void VortabMapAnalysisModel::setNoDataColor(const QString& rgb) {
  // A missing or unreadable part counts as 0: "255,128,0" gives that colour, and "255" alone gives
  // 255, 0, 0.
  const QStringList parts = rgb.split(',');
  classification()->setNoDataColor(
      QColor(parts.value(0).toInt(nullptr, 10), parts.value(1).toInt(nullptr, 10), parts.value(2).toInt(nullptr, 10)));
}
