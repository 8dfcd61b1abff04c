/*
 * Adapts the common conversion window to a .dada input and a .wip output. Each chooser slot sets
 * its own caption and filter, then leaves the choosing to the base class.
 */
#include "convert_dada_to_wip.h"

#include <QDebug>

#include "admin_logging.h"

void ConvertDadaToWip::retranslate() {
  GuiConversionsBasis::retranslate();
  // The title is set after the base part, so that it is the one that stays.
  setWindowTitle(tr("Return new Create schema ") + " (.dada) --> " + tr("Old ") + " (.wip)");
}

ConvertDadaToWip::ConvertDadaToWip(QWidget* parent) : GuiConversionsBasis(parent) {
  setObjectName("ConvertDadaToWip");
  ConvertDadaToWip::retranslate();
}

void ConvertDadaToWip::on_inputBtnClicked() {
  // Caption and filter are shared by both choosers, so each slot must set them before it calls the
  // base.
  dialogCaption = tr("Look for a Vor7 Create Schema File for input");
  dialogFilter = filterOf(tr("Vor7 DadA files "), "(*.dada)");
  GuiConversionsBasis::on_inputBtnClicked();
}

void ConvertDadaToWip::on_outputBtnClicked() {
  dialogCaption = tr("Look for a V+TB Create Schema File for output");
  dialogFilter = filterOf(tr("V + TB WIP files "), "(*.wip)");
  GuiConversionsBasis::on_outputBtnClicked();
}

void ConvertDadaToWip::on_runBtnClicked() { qCDebug(lcAdminConversions, "Run - ConvertDadaToWip"); }

void ConvertDadaToWip::on_helpBtnClicked() { qCDebug(lcAdminConversions, "Help - ConvertDadaToWip"); }
