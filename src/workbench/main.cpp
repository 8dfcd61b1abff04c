// VorX Process: starts the engine under the workbench's names and settles the interface language;
// its windows are added here.
#include <QApplication>

#include <memory>

#include "editor_resources.h"
#include "maps_resources.h"
#include "preferences.h"
#include "settings_resources.h"
#include "startup.h"
#include "vorengine/config.h"
#include "vorengine/engine.h"
#include "workbench_settings.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Ostrel");
  QApplication::setApplicationName("VorXProcess");
  vorxgui::useCNumbers();
  vorxgui::initResources();
  vorxeditor::initResources();
  workbench_maps::initResources();
  vorxsettings::initResources();
  installWorkbenchSettings();
  vor::init(std::make_shared<TVorConfigImpl>());
  settleInterfaceLanguage();
  vor::destroy();
  return 0;
}
