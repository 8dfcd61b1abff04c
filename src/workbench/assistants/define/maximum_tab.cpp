/*
 * Adapts the sum tab to a maximum by changing its caption, weight and keywords.
 */
#include "maximum_tab.h"

#include "define_central_widget.h"

MaximumTab::MaximumTab(TVorEntity* root, const QString& commandText, DefineCentralWidget* central)
    : SumTab(root, commandText, central) {
  MaximumTab::retranslate();
  setWeightHidden(true);
}

// The lexer reads MAX as MAXIMUM too.
void MaximumTab::loadCommand() {
  if (commandText_.isEmpty()) return;
  loadFromCommand(commandText_, {"MAXIMUM", "MAX"});
  // The type depends on the variable, so the command must be read first.
  setTypeFromVariable();
}

void MaximumTab::retranslate() {
  SumTab::retranslate();
  setCaption(tr("Expression to Calculate the Maximum"));
}
