/*
 * Gives the shared conversion window its title, captions and filters for a .wxp input and a .dicx
 * output, while Run and Help only write a line to the debug log.
 */
#include "convert_wpx_to_dicx.h"

#include <QDebug>

#include "admin_logging.h"

void ConvertWpxToDicx::retranslate() {
  // The base sets allFilesFilter, which filterOf appends later, so it must run on each language
  // change too.
  GuiConversionsBasis::retranslate();
  setWindowTitle(tr("Old ASCII dictionary") + " (.wxp) --> " + tr("New dictionary") + "(.dicx)");
}

ConvertWpxToDicx::ConvertWpxToDicx(QWidget* parent) : GuiConversionsBasis(parent) {
  setObjectName("ConvertWpxToDicx");
  ConvertWpxToDicx::retranslate();
}

void ConvertWpxToDicx::on_inputBtnClicked() {
  dialogCaption = tr("Look for a V + TB Dictionary File in Ascii format for input");
  dialogFilter = filterOf(tr("V + TB WXP files "), "(*.wxp)");
  GuiConversionsBasis::on_inputBtnClicked();
}

void ConvertWpxToDicx::on_outputBtnClicked() {
  // The input slot writes the same two members, so the output texts are set anew on each click.
  dialogCaption = tr("Look for a Vor7 Database Dictionary File for output");
  dialogFilter = filterOf(tr("Vor7 DicX files "), "(*.dicx)");
  GuiConversionsBasis::on_outputBtnClicked();
}

void ConvertWpxToDicx::on_runBtnClicked() { qCDebug(lcAdminConversions, "Run - ConvertWpxToDicx"); }

void ConvertWpxToDicx::on_helpBtnClicked() { qCDebug(lcAdminConversions, "Help - ConvertWpxToDicx"); }
