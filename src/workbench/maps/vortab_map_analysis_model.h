#pragma once

#include <QColor>
#include <QPointer>
#include <QString>

#include <memory>
#include <string>

class Classification;

// The choices of one thematic analysis of a layer: group, field, classification settings and, for
// a result, its program text. The classification settings are those of the panel it points at: a
// hidden panel of its own until the analysis dialog points it at the dialog's panel. The model keeps
// a copy of that panel's settings, so it still reports them once the dialog is gone.
class VortabMapAnalysisModel {
 public:
  VortabMapAnalysisModel();
  ~VortabMapAnalysisModel();
  VortabMapAnalysisModel(const VortabMapAnalysisModel&) = delete;
  VortabMapAnalysisModel& operator=(const VortabMapAnalysisModel&) = delete;

  int group() const { return group_; }
  void setGroup(int group) { group_ = group; }
  int fieldIndex() const { return fieldIndex_; }
  void setFieldIndex(int index) { fieldIndex_ = index; }
  // The panel pointed at while it lives, else the model's own.
  Classification* classification() const;
  void setClassification(Classification* classification);
  QString field() const { return field_; }
  void setField(const QString& field) { field_ = field; }
  const std::string& program() const { return program_; }
  void setProgram(const std::string& program) { program_ = program; }
  bool decimal() const { return decimal_; }
  void setDecimal(bool decimal) { decimal_ = decimal; }
  double maximum() const { return maximum_; }
  void setMaximum(double maximum) { maximum_ = maximum; }
  double minimum() const { return minimum_; }
  void setMinimum(double minimum) { minimum_ = minimum; }

  int methodIndex() const;
  void setMethodIndex(int index);
  int paletteIndex() const;
  void setPaletteIndex(int index);
  int classCount() const;
  void setClassCount(int count);
  QColor noDataColor() const;
  // "R,G,B" as stored in a map composition; the colour is given opaque.
  void setNoDataColor(const QString& rgb);

 private:
  int group_ = 0;
  int fieldIndex_ = 0;
  std::unique_ptr<Classification> ownClassification_;
  QPointer<Classification> classification_;
  QString field_;
  std::string program_;
  bool decimal_ = false;
  double maximum_ = 0;
  double minimum_ = 0;
};
