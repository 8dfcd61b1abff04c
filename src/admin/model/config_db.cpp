/*
 * Converts the two paths when read; the members keep the separators given.
 */
#include "model/config_db.h"

#include <QDir>

QString ConfigDb::getFolder() const { return QDir::toNativeSeparators(folder_); }

QString ConfigDb::getSourceFile() const { return QDir::toNativeSeparators(sourceFile_); }
