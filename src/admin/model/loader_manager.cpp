/*
 * Answers look-ups by name against one process-wide registry held in current(). GetDataClassLoader
 * replaces that registry before it searches, and isDataClassRegistered reads whichever one is
 * current. Errors are thrown as VpErrorManager pointers, so a handler has to catch the pointer
 * type.
 */
#include "model/loader_manager.h"

#include <QDebug>

#include <memory>

#include "model/model_logging.h"
#include "model/vp_error_manager.h"

namespace {

// The current registry; replacing it releases the one before.
std::unique_ptr<TLoaderManager>& current() {
  // Null until GetDataClassLoader first runs; this is the state that isDataClassRegistered reports
  // as error 106.
  static std::unique_ptr<TLoaderManager> registry;
  return registry;
}

}  // namespace

TLoaderManager::TLoaderManager() = default;

TLoaderManager::~TLoaderManager() = default;

TDataImport* TLoaderManager::GetDataClassLoader(QString name) {
  qCDebug(lcAdminModel) << "GetDataClassLoader - In";
  // The new registry stays current even when the look-up below throws, so a later
  // isDataClassRegistered call answers instead of raising 106.
  current() = std::make_unique<TLoaderManager>();
  const int index = current()->names_.indexOf(name);
  qCDebug(lcAdminModel) << "GetDataClassLoader - 2" << index;
  if (index < 0) {
    qCDebug(lcAdminModel) << "GetDataClassLoader - 4";
    throw new VpErrorManager(QStringLiteral("DataImport"), 107, name);
  }
  qCDebug(lcAdminModel) << "GetDataClassLoader - 3";
  return nullptr;
}

bool TLoaderManager::isDataClassRegistered(QString name) {
  if (!current()) throw new VpErrorManager(QStringLiteral("DataImport"), 106);
  return current()->names_.contains(name);
}
