/*
 * Adapts the common conversion window to a .dicx input and a .wxp output. The slots choose the
 * texts and file filters, while the base class carries out the choosing.
 */
#include "convert_dicx_to_wxp.h"

#include <QDebug>

#include "admin_logging.h"

void ConvertDicxToWxp::retranslate() {
  GuiConversionsBasis::retranslate();
  // Rebuilt through tr() on each call, so a later call picks up the language then in use.
  setWindowTitle(tr("Return new dictionary ") + " (.dicx) --> " + tr("Old ASCII format ") + " (.wxp)");
}

ConvertDicxToWxp::ConvertDicxToWxp(QWidget* parent) : GuiConversionsBasis(parent) {
  setObjectName("ConvertDicxToWxp");
  ConvertDicxToWxp::retranslate();
}

void ConvertDicxToWxp::on_inputBtnClicked() {
  dialogCaption = tr("Look for a Vor7 Dictionary File for input");
  dialogFilter = filterOf(tr("Vor7 DicX files "), "(*.dicx)");
  GuiConversionsBasis::on_inputBtnClicked();
}

void ConvertDicxToWxp::on_outputBtnClicked() {
  // Caption and filter must be in place before the base slot is called, as they are its only input
  // from here.
  dialogCaption = tr("Look for a V+TB Dictionary File in Ascii format for output");
  dialogFilter = filterOf(tr("V+TB WXP files "), "(*.wxp)");
  GuiConversionsBasis::on_outputBtnClicked();
}

void ConvertDicxToWxp::on_runBtnClicked() { qCDebug(lcAdminConversions, "Run - ConvertDicxToWxp"); }

void ConvertDicxToWxp::on_helpBtnClicked() { qCDebug(lcAdminConversions, "Help - ConvertDicxToWxp"); }
