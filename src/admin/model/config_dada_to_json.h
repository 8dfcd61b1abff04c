#pragma once

// The settings of the conversion of an old ".dada" dictionary to JSON.

#include <QString>

#include "model/model_export.h"

class MODEL_VORADMIN_API ConfigDadaToJson {
 public:
  const QString& getInputFile() const { return inputFile_; }
  void setInputFile(const QString& inputFile) { inputFile_ = inputFile; }
  const QString& getOutputFile() const { return outputFile_; }
  void setOutputFile(const QString& outputFile) { outputFile_ = outputFile; }

 private:
  QString inputFile_;
  QString outputFile_;
};
