/*
 * Registers a maker that opens a new RundefAssistantWindow on the text it is given.
 */
#include "install_rundef_assistant.h"

#include "assistant_makers.h"
#include "rundef_assistant_window.h"

void installRundefAssistant() {
  installAssistant(AssistantKind::Rundef, [](const QString& text, QWidget* parent) -> AssistantWindowFrame* {
    return new RundefAssistantWindow(text, parent);
  });
}
