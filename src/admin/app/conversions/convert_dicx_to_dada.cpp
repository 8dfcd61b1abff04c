/*
 * Adapts the common conversion window to a .dicx input and a .dada output. The base class supplies
 * the form and the choosing; the slots here supply the caption and the file filter.
 */
#include "convert_dicx_to_dada.h"

#include <QDebug>

#include "admin_logging.h"

void ConvertDicxToDada::retranslate() {
  GuiConversionsBasis::retranslate();
  setWindowTitle(tr("Dictionary ") + " (.dicx) --> " + tr("Generation Schema ") + " (.dada)");
}

ConvertDicxToDada::ConvertDicxToDada(QWidget* parent) : GuiConversionsBasis(parent) {
  setObjectName("ConvertDicxToDada");
  // Sets the first title; the class name is spelled out because virtual dispatch stops at this
  // class during construction.
  ConvertDicxToDada::retranslate();
}

void ConvertDicxToDada::on_inputBtnClicked() {
  dialogCaption = tr("Look for a Vor7 Dictionary File for input");
  dialogFilter = filterOf(tr("Vor7 DicX files "), "(*.dicx)");
  GuiConversionsBasis::on_inputBtnClicked();
}

void ConvertDicxToDada::on_outputBtnClicked() {
  // Both members also serve the input chooser, so they are set anew on each click.
  dialogCaption = tr("Look for a Vor7 Create Schema File for output");
  dialogFilter = filterOf(tr("Vor7 DadA files "), "(*.dada)");
  GuiConversionsBasis::on_outputBtnClicked();
}

void ConvertDicxToDada::on_runBtnClicked() { qCDebug(lcAdminConversions, "Run - ConvertDicxToDada"); }

void ConvertDicxToDada::on_helpBtnClicked() { qCDebug(lcAdminConversions, "Help - ConvertDicxToDada"); }
