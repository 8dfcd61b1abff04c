#pragma once

// The engine as the GUI tests meet it: the shared library, started on first use.

#include <QString>
#include <QStringList>

namespace vortest::gui {

// Starts the engine (logs and plug-ins off) unless something started it already.
void ensureEngine();

// Compiles `text` over the dictionary at `dictionaryPath` (a database or a JSON dictionary) and
// answers the compiler's messages as "SE_0100 1:24 text"; an exception other than a compile
// failure adds one line "exception: <what>".
QStringList compileWithEngine(const QString& text, const QString& dictionaryPath);

// The fixture databases, written once per test program into its private folder by the
// gui_fixture_db program: "census.vxdb" (the storage tests' small census) and
// "legacy/census.dicx" (the legacy census). Empty, with the test failed, when that fails.
QString guiFixtureFolder();

// A census of `persons` persons with value labels, made by censusgen and vxapp: the path of its
// "census_cspro.vxdb". Tests calling it depend on the censusgen and vxapp targets.
QString guiGeneratedCensus(int persons);

}  // namespace vortest::gui
