#pragma once

// The window for a conversion of an older format: it lets the user choose an input and an output
// file and converts nothing (the format's content is not known to this system).

#include "gui_conversions_basis.h"

class ConvertDicxToWxp : public GuiConversionsBasis {
  Q_OBJECT

 public:
  explicit ConvertDicxToWxp(QWidget* parent);

 protected:
  void retranslate() override;

 private slots:
  void on_inputBtnClicked() override;
  void on_outputBtnClicked() override;
  void on_runBtnClicked() override;
  void on_helpBtnClicked() override;
};
