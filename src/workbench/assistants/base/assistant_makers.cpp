/*
 * Keeps one maker per assistant kind and dispatches window requests to it.
 */
#include "assistant_makers.h"

#include <map>

#include "assistants_resources.h"

namespace {

// Built on first use, so it exists whichever caller comes first.
std::map<AssistantKind, AssistantMaker>& makers() {
  static std::map<AssistantKind, AssistantMaker> registered;
  return registered;
}

AssistantWindowFrame* makeAssistant(AssistantKind kind, const QString& text, QWidget* parent) {
  const auto found = makers().find(kind);
  // An empty std::function counts as no maker, since calling it would throw.
  if (found == makers().end() || !found->second) return nullptr;
  return found->second(text, parent);
}

}  // namespace

void installAssistant(AssistantKind kind, AssistantMaker maker) {
  workbench_assistants::initResources();
  makers()[kind] = std::move(maker);
  workbenchWindows().assistant = makeAssistant;
}
