#pragma once

#include <QString>

#include <string>

// Field names and character values of attribute tables: UTF-8 when the bytes are valid UTF-8,
// else Latin-1, so that names, grid headers and join keys decode alike.
QString decodeShapeText(const std::string& bytes);
