/*
 * Loads an AVERAGE command through the sum page and sets the type to REAL after the load, so that
 * REAL has the last word.
 */
#include "average_tab.h"

#include "define_central_widget.h"

AverageTab::AverageTab(TVorEntity* root, const QString& commandText, DefineCentralWidget* central)
    : SumTab(root, commandText, central) {
  AverageTab::retranslate();
}

void AverageTab::loadCommand() {
  if (!commandText_.isEmpty()) loadFromCommand(commandText_, {"AVERAGE"});
  if (central_ != nullptr) central_->setType("REAL");
}

void AverageTab::retranslate() {
  SumTab::retranslate();
  setCaption(tr("Expression to Calculate the Average"));
}
