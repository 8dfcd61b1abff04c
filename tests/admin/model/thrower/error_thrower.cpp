/*
 * Throws a heap-allocated error, which a handler must catch by pointer and delete.
 */
#include "error_thrower.h"

#include "model/vp_error_manager.h"

void throwAdminError(const QString& className, int code, const QString& message) {
  throw new VpErrorManager(className, code, message);
}
