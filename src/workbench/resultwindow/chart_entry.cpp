/*
 * Keeps the single chart handler in a function static, empty until somebody assigns it.
 */
#include "chart_entry.h"

ChartResultHandler& chartResultHandler() {
  static ChartResultHandler handler;
  return handler;
}
