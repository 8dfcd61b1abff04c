/*
 * Keeps the path as given and converts separators only on reading.
 */
#include "model/datasource.h"

#include <QDir>

Datasource::Datasource() : metadataDataSource_(new MetadataDataSource()) {}

QString Datasource::getFile() const { return QDir::toNativeSeparators(file_); }
