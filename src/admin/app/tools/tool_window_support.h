#pragma once

// What the database tool windows share: their file and folder choosers, the scheme files that keep
// their inputs, the entity names of a database for the pivot lists, and the path checks of a
// loaded scheme.

#include <QJsonObject>
#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

namespace tooldb {

// Each chooser opens in the preferences' default folder and answers an empty text when cancelled.
// An exception raised while the chooser is shown is reported and answers an empty text as well.
QString selectOpenFile(QWidget* parent, const QString& caption, const QString& filter);
QString selectFolder(QWidget* parent, const QString& caption);
QString selectSaveFile(QWidget* parent, const QString& caption, const QString& filter);

// Asks for a scheme file and reads its object into `scheme`. False, with the error shown, when
// the file cannot be opened or holds no JSON object; false without a message when cancelled.
bool loadScheme(QWidget* parent, QJsonObject& scheme);
// Asks for a file name and writes `scheme` there whole, or not at all; "Schema saved" on success.
void saveScheme(QWidget* parent, const QJsonObject& scheme);

// The first key of `keys` that `scheme` lacks, or an empty text.
QString firstMissingKey(const QJsonObject& scheme, const QStringList& keys);
// True when a chosen file's complete suffix names a dictionary: "dicx" or "vxdb", in any case.
bool isDictionaryFile(const QString& completeSuffix);
// True when `path` ends in `suffix` (".vxdb"), without regard to case.
bool hasSuffix(const QString& path, const QString& suffix);
// Checks one database path of a scheme and shows the first failure: the suffix, then the file.
bool checkSchemeFile(const QString& path, const QString& suffix, const QString& suffixMessage);
// Checks the output folder of a scheme and shows "Folder doesn't exist: " when it is missing.
bool checkSchemeFolder(const QString& path);

// Appends the names of the database's entities, depth first, to `combo`, each that it does not
// hold yet; the engine's exception passes through.
void appendEntityNames(QComboBox* combo, const QString& database);

// Shows "Missing: " and the word.
void showMissing(const QString& word);

}  // namespace tooldb
