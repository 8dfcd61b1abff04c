/*
 * Registers a factory under AssistantKind::Define; each call returns a newly allocated window for
 * the given text.
 */
#include "install_define_assistant.h"

#include "assistant_makers.h"
#include "define_assistant_window.h"

void installDefineAssistant() {
  installAssistant(AssistantKind::Define, [](const QString& text, QWidget* parent) -> AssistantWindowFrame* {
    return new DefineAssistantWindow(text, parent);
  });
}
