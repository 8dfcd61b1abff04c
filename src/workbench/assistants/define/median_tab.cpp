/*
 * Adapts the sum tab to a median by changing its caption and keyword.
 */
#include "median_tab.h"

#include "define_central_widget.h"

MedianTab::MedianTab(TVorEntity* root, const QString& commandText, DefineCentralWidget* central)
    : SumTab(root, commandText, central) {
  // Virtual calls made in the base constructor do not reach this class.
  MedianTab::retranslate();
}

void MedianTab::loadCommand() {
  if (commandText_.isEmpty()) return;
  loadFromCommand(commandText_, {"MEDIAN"});
  setTypeFromVariable();
}

void MedianTab::retranslate() {
  SumTab::retranslate();
  setCaption(tr("Expression to Calculate the Median"));
}
