/*
 * Adapts the common conversion window to a .dic input and a .dicx output. The chooser slots
 * prepare caption and filter, and the base slots they call do the rest.
 */
#include "convert_dic_to_dicx.h"

#include <QDebug>

#include "admin_logging.h"

void ConvertDicToDicx::retranslate() {
  GuiConversionsBasis::retranslate();
  // The texts go through tr() on each call, so calling this again after a language change renews
  // the title.
  setWindowTitle(tr("Old dictionary") + " (.dic) --> " + tr("New dictionary") + " (.dicx)");
}

ConvertDicToDicx::ConvertDicToDicx(QWidget* parent) : GuiConversionsBasis(parent) {
  setObjectName("ConvertDicToDicx");
  ConvertDicToDicx::retranslate();
}

void ConvertDicToDicx::on_inputBtnClicked() {
  // These must be set before the base slot runs, or it would find the texts of the previous
  // chooser.
  dialogCaption = tr("Look for a V + TB Database Dictionary File for input");
  dialogFilter = filterOf(tr("V + TB DIC files "), "(*.dic)");
  GuiConversionsBasis::on_inputBtnClicked();
}

void ConvertDicToDicx::on_outputBtnClicked() {
  dialogCaption = tr("Look for a Vor7 Database Dictionary File for output");
  dialogFilter = filterOf(tr("Vor7 DicX files "), "(*.dicx)");
  GuiConversionsBasis::on_outputBtnClicked();
}

void ConvertDicToDicx::on_runBtnClicked() { qCDebug(lcAdminConversions, "Run - ConvertDicToDicx"); }

void ConvertDicToDicx::on_helpBtnClicked() { qCDebug(lcAdminConversions, "Help - ConvertDicToDicx"); }
