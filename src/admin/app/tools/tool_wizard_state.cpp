/*
 * Keeps the current entity tree and configuration in one static record and publishes each through
 * AdminGlobals. Adopting a new object moves the old one to a retired list instead of freeing it,
 * and the next `startWizard` empties those lists.
 */
#include "tool_wizard_state.h"

#include <QList>

#include "business/admin_globals.h"
#include "creation_entities.h"
#include "model/config.h"
#include "model/tvp_entity.h"
#include "project_objects.h"

namespace {

struct Owned {
  TVpEntity* root = nullptr;
  Config* config = nullptr;
  QList<TVpEntity*> retiredRoots;
  QList<Config*> retiredConfigs;

  void freeRetired() {
    for (TVpEntity* entity : retiredRoots) ProjectObjects::freeTree(entity);
    for (Config* each : retiredConfigs) freeConfig(each);
    retiredRoots.clear();
    retiredConfigs.clear();
  }
  // At exit, when no window is left to read the application state.
  ~Owned() {
    freeRetired();
    ProjectObjects::freeTree(root);
    freeConfig(config);
  }
};

Owned& owned() {
  static Owned state;
  return state;
}

}  // namespace

namespace ToolWizardState {

void startWizard() {
  // Frees only what was retired earlier. The pair still installed is retired by `reset` right
  // after, and so lives until the following start.
  owned().freeRetired();
  reset();
}

void reset() {
  adoptToolRootEntity(new TVpEntity());
  adoptConfigDownload(new Config());
}

void adoptToolRootEntity(TVpEntity* root) {
  Owned& state = owned();
  // Without this test, adopting the installed object again would retire it while in use, and it
  // would later be freed twice.
  if (root == state.root) return;
  if (state.root != nullptr) state.retiredRoots.append(state.root);
  state.root = root;
  AdminGlobals::setToolRootEntity(root);
}

void adoptConfigDownload(Config* config) {
  Owned& state = owned();
  if (config == state.config) return;
  if (state.config != nullptr) state.retiredConfigs.append(state.config);
  state.config = config;
  AdminGlobals::setConfigDownload(config);
}

}  // namespace ToolWizardState
