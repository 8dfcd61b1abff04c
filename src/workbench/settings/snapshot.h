#pragma once

// The workbench's json snapshot: a fresh set of every top-level preference group, from the
// in-memory preferences.

#include <QJsonObject>

QJsonObject buildSnapshot();
