/*
 * Composes the texts by which the engine describes itself: a version line, a longer report, a
 * banner and the names of variable types. The report starts with the version line, adds library
 * versions taken from compile-time constants, and ends with the data sources and exporters, which
 * it asks for on each call.
 */
#include <boost/version.hpp>
#include <fmt/format.h>
#include <libxml/xmlversion.h>
#include <openssl/opensslv.h>

#include "columnar/version.h"
#include "vorengine/datasource.h"
#include "vorengine/engine.h"
#include "vorengine/exporter.h"

namespace vor {
namespace {

#if defined(__clang__)
// Clang also defines __GNUC__, so it has to be tested first. GCC's version string is a bare number
// and gets its name in front.
constexpr const char* kCompiler = __VERSION__;
#elif defined(__GNUC__)
constexpr const char* kCompiler = "GCC " __VERSION__;
#else
constexpr const char* kCompiler = "unknown compiler";
#endif

// Works for any list of pointers to objects with typeName() and description(). Names are padded to
// 16 characters; a longer one is not cut but pushes its description to the right.
template <typename Factories>
void appendFactories(std::string& text, const char* heading, const Factories& factories) {
  text += heading;
  text += '\n';
  for (const auto& factory : factories) text += fmt::format("  {:<16} {}\n", factory->typeName(), factory->description());
}

}  // namespace

std::string version() {
  // __DATE__ is the day this source file was compiled, which can be earlier than the day the
  // program was linked.
  return fmt::format("VorEngine {}.{}.{}-{} - {}, compiled by '{}' on '{}'", 1, 0, 0, "RC2", "Linux64", kCompiler,
                     __DATE__);
}

std::string info() {
  std::string text = version() + '\n';
  text += fmt::format("  Boost version      : {}\n", BOOST_LIB_VERSION);
  // The columnar library is linked into the engine, so the one running is the one compiled.
  text += fmt::format("  Arrow version      : Compiled with '{}', running on {} (static)\n", vor::col::kVersion,
                      vor::col::kVersion);
  text += fmt::format("  Parquet version    : Compiled with '{}'\n", vor::col::kVersion);
  text += fmt::format("  LibXml2 version    : Compiled with '{}'\n", LIBXML_DOTTED_VERSION);
  // FMT_VERSION is a single integer: 9.1.0 would appear as 90100.
  text += fmt::format("  Fmt version        : Compiled with '{}'\n", FMT_VERSION);
  text += fmt::format("  OpenSSL version    : Compiled with '{}'\n", OPENSSL_VERSION_TEXT);
  appendFactories(text, "Datasources", listDatasources());
  appendFactories(text, "Exporters", listExporters());
  return text;
}

std::string banner() {
  return " __      __  ____   _____  _______         ____  \r\n"
         " \\ \\    / / / __ \\ |  __ \\|__   __|  /\\   |  _ \\ \r\n"
         "  \\ \\  / / | |  | || |__) |  | |    /  \\  | |_) |\r\n"
         "   \\ \\/ /  | |  | ||  _  /   | |   / /\\ \\ |  _ \\ \r\n"
         "    \\  /   | |__| || | \\ \\   | |  / ____ \\| |_) |\r\n"
         "     \\/     \\____/ |_|  \\_\\  |_| /_/    \\_\\____/ \r\n";
}

std::string typeName(eVarType type) {
  switch (type) {
    case VAR_TYPE_INTEGER: return "integer";
    case VAR_TYPE_REAL: return "real";
    case VAR_TYPE_STRING: return "string";
    case VAR_TYPE_BOOLEAN: return "boolean";
    // Any value outside the four cases above also ends up here.
    default: return "none";
  }
}

}  // namespace vor
