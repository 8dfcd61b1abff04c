#pragma once

// The tool root entity and the download configuration that the download and extend wizards
// share through the application state. The objects the wizards install are owned here. A
// replaced object may still be shown by a page of the wizard that replaced it, so it is kept
// until the next wizard starts, which is when no window can refer to it any more, and freed then.
// GUI thread only.

class Config;
class TVpEntity;

namespace ToolWizardState {

// At a wizard's construction: frees what earlier wizards replaced, then installs a new empty
// entity and configuration.
void startWizard();
// Cancel and Finish: a new empty entity and configuration, so that the next wizard starts clean.
void reset();
// Installs an entity tree or a configuration a page made; this module owns it from now on.
void adoptToolRootEntity(TVpEntity* root);
void adoptConfigDownload(Config* config);

}  // namespace ToolWizardState
