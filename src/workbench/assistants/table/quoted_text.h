#pragma once

// Texts and names the TABLE assistant places into a command: a text goes in double-quoted, a
// name as it stands; what the command language cannot carry is refused with an error box.

#include <QString>

#include <optional>

namespace QuotedText {

// `text` in double quotes, or nothing after an error box naming it.
std::optional<QString> quoteOrRefuse(const QString& text);
// True for a name the command reads as one name; false after an error box naming it.
bool acceptName(const QString& name);
// ENTITY.VARIABLE (or a bare name): each part must be a plain name; false after an error box.
bool acceptVariable(const QString& fullName);

}  // namespace QuotedText
