/*
 * Registers a maker that opens a new ExecuteAssistantWindow on the text it is given.
 */
#include "install_execute_assistant.h"

#include "assistant_makers.h"
#include "execute_assistant_window.h"

void installExecuteAssistant() {
  installAssistant(AssistantKind::Execute, [](const QString& text, QWidget* parent) -> AssistantWindowFrame* {
    return new ExecuteAssistantWindow(text, parent);
  });
}
