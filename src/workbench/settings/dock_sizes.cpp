/*
 * Walks a fixed table of four docks and records the size of each one found in the window, first in
 * the preferences, then in the settings files.
 */
#include "dock_sizes.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QString>

#include "preferences.h"
#include "settings/languages_dialog.h"

namespace {

struct RememberedDock {
  const char* name;
  const char* group;
  void (Preferences::*keep)(const QPair<int, int>&);
};

const RememberedDock kDocks[] = {
    {"Dictionary", "dictionaryWidget", &Preferences::setDictionarySize},
    {"Variables", "propertyWidget", &Preferences::setDatasetPropertiesSize},
    {"Entity Properties", "entityPropertiesWidget", &Preferences::setEntityPropertiesSize},
    {"Variable Properties", "variablePropertiesWidget", &Preferences::setVariablePropertiesSize}};

}  // namespace

void rememberDockSizes(const QMainWindow& window) {
  LanguagesDialog settings;
  for (const RememberedDock& remembered : kDocks) {
    for (const QDockWidget* dock : window.findChildren<QDockWidget*>()) {
      if (dock->objectName() != QLatin1String(remembered.name)) continue;
      (Preferences::instance()->*remembered.keep)({dock->height(), dock->width()});
      // A dock 300 high and 450 wide is stored as "300*450". The preferences go first because the
      // json snapshot is written from them.
      settings.setValue("size", QString("%1*%2").arg(dock->height()).arg(dock->width()), remembered.group);
      // Only the first dock of that name counts.
      break;
    }
  }
}
