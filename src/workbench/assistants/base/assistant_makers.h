#pragma once

// Each command assistant registers its own maker; the shell's one assistant factory hands the
// program window's request to the maker of the kind asked for.

#include <QString>

#include <functional>

#include "workbench_windows.h"

class QWidget;

using AssistantMaker = std::function<AssistantWindowFrame*(const QString& text, QWidget* parent)>;

// Replaces the maker of `kind` and makes the shell's factory dispatch by kind; a kind without a
// maker makes nothing.
void installAssistant(AssistantKind kind, AssistantMaker maker);
