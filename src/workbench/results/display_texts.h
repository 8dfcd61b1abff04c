#pragma once

// What a user reads instead of the names a result stores: the total, not-applicable and missing
// categories, the methods and statistics that head the columns, the kind of result, its sort order
// and its universe, all in the interface language. The record keeps its names as they are (the
// XML and JSON files, the tables' comparisons and the engine read them); only what is shown is
// translated.

#include <QString>

#include <string>

namespace vor::results {

// "Total", "NA" or "MV" (translated) for the engine's special names; the text itself otherwise.
std::string displayText(const std::string& text);
// A cross table's column key ("code label") as its label, or as its code once when the label
// only repeats the code; special names as displayText gives them.
std::string categoryTitle(const std::string& key);
// The title of a column that a result names itself: the special names as displayText gives them,
// the methods and statistics a reader writes ("count", "Cumul%", "Average", "Mediam" …) and the
// area list's "Total", "NA" and "MV" in the interface language; any other title as it is.
std::string columnTitle(const std::string& title);
// The label of a table without dimensions' only row ("Value"), translated; other texts as they are.
std::string rowTitle(const std::string& text);

// The kind of result by its stored name ("Frecuency", "Mediam", "Tablist" …), translated.
QString resultTypeTitle(const QString& typeName);
// "Ascending" or "Descending", translated.
QString sortOrderTitle(const QString& order);
// The universe a result covers: "All Database", as every record stores it, in the interface
// language; another universe as it is.
QString universeTitle(const QString& universe);

}  // namespace vor::results
