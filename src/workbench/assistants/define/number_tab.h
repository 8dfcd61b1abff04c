#pragma once

// The NUMBER function tab of the DEFINE assistant: the higher base entity within whose elements the
// new variable's elements are numbered from one. No weight.

#include "count_tab.h"

class NumberTab : public CountTab {
  Q_OBJECT

 public:
  NumberTab(TVpEntity* root, const QString& defineText, QWidget* parent);

  void loadFromDefine() override;

 public slots:
  void on_selectedTargetEntity(int index) override;

 protected:
  void retranslate() override;
  // The ancestors of the central form's entity, nearest first; none without that entity.
  QStringList candidateEntities() override;
  void showEntityHelp() override;
};
