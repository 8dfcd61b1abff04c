/*
 * Registers a maker that creates a new TableAssistantWindow from the given text and parent.
 */
#include "install_table_assistant.h"

#include "assistant_makers.h"
#include "table_assistant_window.h"

void installTableAssistant() {
  installAssistant(AssistantKind::Table,
                   [](const QString& text, QWidget* parent) { return new TableAssistantWindow(text, parent); });
}
