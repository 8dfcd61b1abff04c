// A shared library that links vorxgui whole, as the administration tool's utility library does:
// a box shown from inside it must meet the prompter the program installed.
#include "forms/util_forms.h"

extern "C" __attribute__((visibility("default"))) void vorxProbeShowInfo(const char* text) {
  UtilForms::showInfoMessage(QString::fromUtf8(text));
}
