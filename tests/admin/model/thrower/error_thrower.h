#pragma once

// A module apart from the test program that raises the library's error as the importers do: a
// pointer to a new object whose class this module does not export.

#include <QString>

__attribute__((visibility("default"))) void throwAdminError(const QString& className, int code, const QString& message);
