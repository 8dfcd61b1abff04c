#pragma once

// Despite its name, a second window that converts a legacy database (".dicx") into a container
// database, with the scheme files of the other: its "Report" table lists the entities of every
// run of the window.

#include <QList>
#include <QStringList>

#include "dicx_conversion_run.h"
#include "gui_conversions_basis.h"
#include "model/config_dada_to_json.h"

class ConvertDadaToJson : public GuiConversionsBasis {
  Q_OBJECT

 public:
  explicit ConvertDadaToJson(QWidget* parent);

 private slots:
  void on_inputBtnClicked() override;
  void on_outputBtnClicked() override;
  void on_runBtnClicked() override;
  void on_helpBtnClicked() override;
  void on_btnLoadScheme_clicked();
  void on_btnSaveScheme_clicked();
  void cancelProcess();

 protected:
  void retranslate() override;

 private:
  ConfigDadaToJson config;
  QString titleText;
  // Number, entity, variables and cases of each entity of every run so far.
  QList<QStringList> reportRows;

  // Shared by every window of this class.
  static DicxConversionRun conversion;
};
