/*
 * Gives the shared conversion window its title, captions and filters for a .wip input and a .dada
 * output, while Run and Help only write a line to the debug log.
 */
#include "convert_wip_to_dada.h"

#include <QDebug>

#include "admin_logging.h"

void ConvertWipToDada::retranslate() {
  GuiConversionsBasis::retranslate();
  setWindowTitle(tr("Old Create schema ") + " (.wip) --> " + tr("New ") + " (.dada)");
}

ConvertWipToDada::ConvertWipToDada(QWidget* parent) : GuiConversionsBasis(parent) {
  setObjectName("ConvertWipToDada");
  // A virtual call in the base constructor cannot reach this override, so the title is set here.
  ConvertWipToDada::retranslate();
}

void ConvertWipToDada::on_inputBtnClicked() {
  // The base slot reads dialogCaption and dialogFilter, so both are filled before it is called.
  dialogCaption = tr("Look for a V + TB Create Schema File for input");
  dialogFilter = filterOf(tr("V + TB WIP files "), "(*.wip)");
  GuiConversionsBasis::on_inputBtnClicked();
}

void ConvertWipToDada::on_outputBtnClicked() {
  dialogCaption = tr("Look for a Vor7 Create Schema File for output");
  dialogFilter = filterOf(tr("Vor7 DadA files "), "(*.dada)");
  GuiConversionsBasis::on_outputBtnClicked();
}

void ConvertWipToDada::on_runBtnClicked() { qCDebug(lcAdminConversions, "Run - ConvertWipToDada"); }

void ConvertWipToDada::on_helpBtnClicked() { qCDebug(lcAdminConversions, "Help - ConvertWipToDada"); }
