#pragma once

// The download scheme as the wizard's last step saves it: the configuration's entity list made
// again from the marks on the entity tree, and the "configDownload" document built from it.

#include <QJsonDocument>

class Config;
class TVpEntity;

// Replaces the configuration's entities by one entry per entity of the tree, in pre-order: its
// name, delete and selectable flags, and the checked variables other than its code, label and
// weight variables, or "all variables" instead when those are every variable it has; then each
// entry lists its code, label and weight variables after the others, checked or not.
void rebuildDownloadEntities(Config* config, TVpEntity* root);

// "type", "database" (only the texts that are not empty) and "entities" ("delete" and
// "selectable" only when true, "variables" only when some are listed).
QJsonDocument downloadConfigDocument(const Config& config);
