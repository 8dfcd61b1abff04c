/*
 * Adapts the sum tab to a minimum by changing its caption, weight and keywords.
 */
#include "minimum_tab.h"

#include "define_central_widget.h"

MinimumTab::MinimumTab(TVorEntity* root, const QString& commandText, DefineCentralWidget* central)
    : SumTab(root, commandText, central) {
  MinimumTab::retranslate();
  setWeightHidden(true);
}

// The lexer reads MIN as MINIMUM too.
void MinimumTab::loadCommand() {
  if (commandText_.isEmpty()) return;
  loadFromCommand(commandText_, {"MINIMUM", "MIN"});
  setTypeFromVariable();
}

void MinimumTab::retranslate() {
  SumTab::retranslate();
  // Set after the base texts, so this caption is the one that stays.
  setCaption(tr("Expression to Calculate the Minimum"));
}
