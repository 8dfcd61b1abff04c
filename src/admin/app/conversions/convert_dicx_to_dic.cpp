/*
 * Adapts the common conversion window to a .dicx input and a .dic output, the reverse of the .dic
 * to .dicx window. Each chooser slot prepares caption and filter before passing control to the
 * base.
 */
#include "convert_dicx_to_dic.h"

#include <QDebug>

#include "admin_logging.h"

void ConvertDicxToDic::retranslate() {
  GuiConversionsBasis::retranslate();
  // Comes after the base call so that a title set there cannot replace this one.
  setWindowTitle(tr("Return new dictionary ") + " (.dicx) --> " + tr("Old format ") + " (.dic)");
}

ConvertDicxToDic::ConvertDicxToDic(QWidget* parent) : GuiConversionsBasis(parent) {
  setObjectName("ConvertDicxToDic");
  ConvertDicxToDic::retranslate();
}

void ConvertDicxToDic::on_inputBtnClicked() {
  dialogCaption = tr("Look for a Vor7 Dictionary File for input");
  dialogFilter = filterOf(tr("Vor7 DicX files "), "(*.dicx)");
  GuiConversionsBasis::on_inputBtnClicked();
}

void ConvertDicxToDic::on_outputBtnClicked() {
  // Set on each click, since the input chooser writes to the same two members.
  dialogCaption = tr("Look for a V+TB Dictionary File for output");
  dialogFilter = filterOf(tr("V + TB DIC files "), "(*.dic)");
  GuiConversionsBasis::on_outputBtnClicked();
}

void ConvertDicxToDic::on_runBtnClicked() { qCDebug(lcAdminConversions, "Run - ConvertDicxToDic"); }

void ConvertDicxToDic::on_helpBtnClicked() { qCDebug(lcAdminConversions, "Help - ConvertDicxToDic"); }
