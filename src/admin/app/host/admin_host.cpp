/*
 * Keeps the current host in a function-local static, null until set and not owned.
 */
#include "admin_host.h"

namespace {

AdminHost*& registered() {
  static AdminHost* host = nullptr;
  return host;
}

}  // namespace

AdminHost* AdminHost::current() { return registered(); }

void AdminHost::setCurrent(AdminHost* host) { registered() = host; }
