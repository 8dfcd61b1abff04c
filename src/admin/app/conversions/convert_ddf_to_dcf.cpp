/*
 * Adapts the common conversion window to a .ddf input and a .dcf output. The two chooser slots
 * differ only in the caption and filter they prepare for the base class.
 */
#include "convert_ddf_to_dcf.h"

#include <QDebug>

#include "admin_logging.h"

void ConvertDdfToDcf::retranslate() {
  GuiConversionsBasis::retranslate();
  setWindowTitle(tr("Tarvel data dictionary ") + " (.ddf) --> " + tr("CSPro layout") + " (.dcf)");
}

ConvertDdfToDcf::ConvertDdfToDcf(QWidget* parent) : GuiConversionsBasis(parent) {
  setObjectName("ConvertDdfToDcf");
  // The qualified call states what happens anyway: during construction, a virtual call does not
  // reach a further derived class.
  ConvertDdfToDcf::retranslate();
}

void ConvertDdfToDcf::on_inputBtnClicked() {
  dialogCaption = tr("Look for a V + TB DDF File for input");
  dialogFilter = filterOf(tr("V + TB DDF files "), "(*.ddf)");
  GuiConversionsBasis::on_inputBtnClicked();
}

void ConvertDdfToDcf::on_outputBtnClicked() {
  // Replaces the caption and filter that an earlier input choice may have left behind.
  dialogCaption = tr("Look for a CsPro DCF File for output");
  dialogFilter = filterOf(tr("CsPro DCF Files "), "(*.dcf)");
  GuiConversionsBasis::on_outputBtnClicked();
}

void ConvertDdfToDcf::on_runBtnClicked() { qCDebug(lcAdminConversions, "Run - ConvertDdfToDcf"); }

void ConvertDdfToDcf::on_helpBtnClicked() { qCDebug(lcAdminConversions, "Help - ConvertDdfToDcf"); }
