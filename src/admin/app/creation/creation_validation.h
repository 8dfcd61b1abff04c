#pragma once

// The check made before a database is created: the creation configuration and the open
// dictionary name the same entities, and every file and folder the creation reads or writes
// exists. Everything comes from the tool's application state.

#include <QStringList>

// One message per problem, in the order of the checks; empty when the creation can go on.
QStringList creationConfigProblems();
// The problems, shown together in one box; with `show`, a success is confirmed as well.
QStringList validateCreationConfig(bool show);
