/*
 * Warns about an overlong field without changing any value.
 */
#include "base_tab.h"

#include "model/tvp_variable.h"
#include "prompt/ui_prompter.h"

void BaseTab::slotSpinBoxRelativePositionFinished() {
  if (variable_ == nullptr) return;
  // Positions count from 1: a field of size 5 at position 3 ends at 7, too far for size 6.
  if (variable_->getSize() < variable_->getFieldSize() + variable_->getFieldRelativePosition() - 1) {
    PromptMessage request;
    request.text = tr("The sum of the length of the field with the relative position is greater than the length of "
                      "the variable.");
    uiPrompter().message(request);
  }
}
