#pragma once

// The output database of a creation or download configuration. The folder and the source file come
// back with the platform's native separators; every other text as stored.

#include <QString>

#include "model/model_export.h"

class MODEL_VORADMIN_API ConfigDb {
 public:
  QString getName() const { return name_; }
  void setName(const QString& name) { name_ = name; }
  QString getFolder() const;
  void setFolder(const QString& folder) { folder_ = folder; }
  QString getProject() const { return project_; }
  void setProject(const QString& project) { project_ = project; }
  QString getSourceFile() const;
  void setSourceFile(const QString& sourceFile) { sourceFile_ = sourceFile; }
  QString getGenerationType() const { return generationType_; }
  void setGenerationType(const QString& generationType) { generationType_ = generationType; }
  const QString& getFileFilter() const { return fileFilter_; }
  void setFileFilter(const QString& fileFilter) { fileFilter_ = fileFilter; }
  const QString& getSelectFilter() const { return selectFilter_; }
  void setSelectFilter(const QString& selectFilter) { selectFilter_ = selectFilter; }
  const QString& getFilter() const { return filter_; }
  void setFilter(const QString& filter) { filter_ = filter; }

 private:
  QString name_;
  QString folder_;
  QString project_;
  QString sourceFile_;
  QString generationType_;
  QString fileFilter_;
  QString selectFilter_;
  QString filter_;
};
