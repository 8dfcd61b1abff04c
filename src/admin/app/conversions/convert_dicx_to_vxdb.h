#pragma once

// The window that converts a legacy database (".dicx" with its column files) into a container
// database: the ".dicx" file and the output folder come from the choosers or a scheme file; a run
// writes its text report into "Log", its table into "Report" and the searchable entity rows into
// the fourth tab.

#include "dicx_conversion_run.h"
#include "gui_conversions_basis.h"

class BaseReport;

class ConvertDicxToVxdb : public GuiConversionsBasis {
  Q_OBJECT

 public:
  explicit ConvertDicxToVxdb(QWidget* parent);

  BaseReport* entityReport() const { return report; }

 protected:
  void retranslate() override;

 protected slots:
  void on_inputBtnClicked() override;
  void on_outputBtnClicked() override;
  void on_runBtnClicked() override;
  void on_helpBtnClicked() override;
  void on_saveScheme() override;
  void on_loadScheme() override;
  void on_cancelConvertion();

 private:
  void showEntities(const DicxConversionReport& conversion);

  // What the run hands to the engine: the whole paths behind the shortened fields.
  struct Files {
    QString inputFile;
    QString outputFile;
  };
  Files files;
  BaseReport* report = nullptr;

  // Shared by every window of this class.
  static DicxConversionRun conversion;
};
