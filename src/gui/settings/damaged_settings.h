#pragma once

// A "json" settings file that holds no JSON object (cut short by a crash of another program, or
// overwritten with something else) would read as empty, and the next write would replace it with
// the defaults: what the user had set would be gone without a trace. Such a file is moved aside,
// beside its place as "<file>.damaged", before the settings object first reads it, and the
// program tells the user once, when its window is up.

#include <QString>

class QWidget;

// Moves the file aside when it exists and is no JSON object; the notice waits for the start-up.
void setAsideDamagedSettings(const QString& path);

// The file set aside at this start ("" when none), and whether the move succeeded.
QString damagedSettingsFile();

// Tells the user, once per start, of the file set aside (or of one that could not be moved).
void tellOfDamagedSettings(QWidget* parent);
