#pragma once

// The administration tool's General page: the working language, the recent-file maximum and the
// initial settings act; the Presentation boxes and the menu colours only show their fixed values;
// the Output Directory's "..." shows the folder the user picks.

#include <QGroupBox>
#include <QList>
#include <QPair>

#include "prefs/general_page.h"

class AdminGeneralPage : public GeneralPage {
  Q_OBJECT

 public:
  explicit AdminGeneralPage(GeneralPageBinding& binding, QWidget* parent = nullptr);

  void retranslateUi() override;

 private slots:
  void onChooseOutputDirectory();

 private:
  QGroupBox* group(const char* title, QWidget* parent);

  // Each group box with its untranslated title.
  QList<QPair<QGroupBox*, const char*>> groups_;
};
