// VorX Process: starts the engine under the workbench's names; its windows are added here.
#include <QApplication>

#include <memory>

#include "editor_resources.h"
#include "maps_resources.h"
#include "startup.h"
#include "vorengine/config.h"
#include "vorengine/engine.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Ostrel");
  QApplication::setApplicationName("VorXProcess");
  vorxgui::useCNumbers();
  vorxgui::initResources();
  vorxeditor::initResources();
  workbench_maps::initResources();
  vor::init(std::make_shared<TVorConfigImpl>());
  vor::destroy();
  return 0;
}
