#pragma once

// The settings of the extend wizard: the primary and the secondary database.

#include <QString>

#include "model/model_export.h"

class MODEL_VORADMIN_API ConfigToolsExtend {
 public:
  const QString& getUrlPrimaryBd() const { return urlPrimaryBd_; }
  void setUrlPrimaryBd(const QString& url) { urlPrimaryBd_ = url; }
  const QString& getUrlSecondaryBd() const { return urlSecondaryBd_; }
  void setUrlSecondaryBd(const QString& url) { urlSecondaryBd_ = url; }

 private:
  QString urlPrimaryBd_;
  QString urlSecondaryBd_;
};
