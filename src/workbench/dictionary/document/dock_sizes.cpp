/*
 * Walks a table that ties each dock's object name to a preferences setter and a settings group,
 * and records the size of each dock it finds in both places. It has to run while the docks still
 * exist under their names.
 */
#include "dock_sizes.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QString>

#include "preferences.h"
#include "settings/xml_settings_store.h"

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

void rememberDictionaryDockSizes(const QMainWindow& window) {
  XmlSettingsStore store;
  for (const RememberedDock& remembered : kDocks) {
    for (const QDockWidget* dock : window.findChildren<QDockWidget*>()) {
      if (dock->objectName() != QLatin1String(remembered.name)) continue;
      (Preferences::instance()->*remembered.keep)({dock->height(), dock->width()});
      // Height comes first: a dock 300 high and 200 wide is stored as 300*200.
      store.setValue("size", QString("%1*%2").arg(dock->height()).arg(dock->width()), remembered.group);
      // The first dock of that name counts; later ones are not looked at.
      break;
    }
  }
}
