/*
 * Gives shapelib a number parser that reads 1.5 as 1.5 even where the process locale uses a
 * decimal comma.
 */
#include "shape_hooks.h"

#include <locale.h>
#include <stdlib.h>

namespace {

double atofInCLocale(const char* text) {
  // Created on first use and kept, since later reads share it.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return strtod_l(text, nullptr, cLocale);
}

}  // namespace

SAHooks shapeReadHooks() {
  SAHooks hooks;
  SASetupDefaultHooks(&hooks);
  hooks.Atof = atofInCLocale;
  return hooks;
}
