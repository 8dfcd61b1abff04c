#pragma once

// The record types of a multi-record source: the names its fields carry, each once whatever its
// letter case, in order of first appearance; and the value that marks a record type in the data,
// read from the importer's "name=value" group texts.

#include <QList>
#include <QString>
#include <QStringList>

class MetadataVariables;
class TVpSourceField;

QStringList recordTypeNames(const QList<TVpSourceField*>* fields);
// "0" for "Common"; otherwise the part after the first "=" of the last group whose name equals
// `name`, or `current` when none does.
QString recordTypeValue(const QStringList& groups, const QString& name, const QString& current);
// Makes `records` the application state's record types; the list it held before, with its
// entries, is freed, whichever window published it.
void publishRecordTypes(QList<MetadataVariables*>* records);
