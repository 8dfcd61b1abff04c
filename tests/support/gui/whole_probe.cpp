// A shared library that links vorxgui whole, as the administration tool's utility library does:
// a box shown from inside it must meet the prompter the program installed.
#include "forms/util_forms.h"
#include "prompt/ui_prompter.h"

#define VORX_PROBE_API extern "C" __attribute__((visibility("default")))

// The prompter the library's own code meets.
VORX_PROBE_API UiPrompter* vorxProbePrompter() { return &uiPrompter(); }

VORX_PROBE_API void vorxProbeShowInfo(const char* text) { UtilForms::showInfoMessage(QString::fromUtf8(text)); }
