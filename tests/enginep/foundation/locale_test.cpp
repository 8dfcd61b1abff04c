#include <fmt/format.h>
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <sstream>

#include "foundation/messages.h"

namespace {

// The catalogue es/LC_MESSAGES/vorengine.mo lies in this executable's own lib/locale (see
// tests.cmake), built from tests/data/foundation/vorengine-es.po.
class LanguageSwitch : public ::testing::Test {
 protected:
  void TearDown() override {
    std::locale::global(std::locale::classic());
    vor::init_error_table();
    vor::init_msgs_table();
  }
};

TEST_F(LanguageSwitch, SpanishCatalogueTranslatesEveryEntryItHolds) {
  vor::setupLocale("es");
  // Translated, with its placeholder filled.
  EXPECT_EQ(vor::formatErrorMessage(10, "P"), "entidad [P] no encontrada");
  // A translation shows even where the text takes no argument.
  EXPECT_EQ(vor::formatErrorMessage(21), "la opci\xC3\xB3n AREABREAK ya no existe");
  // The warning without a key prints its argument as it is, in every language.
  EXPECT_EQ(vor::formatWarningMessage(0, "abc"), "abc");
  // Not in the catalogue: English.
  EXPECT_EQ(vor::formatErrorMessage(13, "s"), "symbol [s] not found");
  // Message-table texts are translated too, UTF-8 intact.
  EXPECT_EQ(vor::messageText("compiler.errors"), "error de compilaci\xC3\xB3n");
  EXPECT_EQ(vor::messageInfo("compiler.errors"),
            std::make_tuple(0, std::string("error de compilaci\xC3\xB3n"), std::string("compiler syntax error")));
  EXPECT_STREQ(vor::compiler_exception().what(), "error de compilaci\xC3\xB3n");
}

TEST_F(LanguageSwitch, TranslationWithMorePlaceholdersIsAnInvalidFormatKey) {
  vor::setupLocale("es");
  try {
    (void)vor::formatErrorMessage(9, "x");
    FAIL() << "expected vor::exception";
  } catch (const vor::exception& e) {
    EXPECT_STREQ(e.what(), "Invalid format key [code=SE_0100, msg=variable [{}] no encontrada en [{}]]");
  }
}

TEST_F(LanguageSwitch, UnknownLanguageFallsBackToEnglish) {
  vor::setupLocale("xx");
  EXPECT_EQ(vor::formatErrorMessage(10, "P"), "entity [P] not found");
  EXPECT_EQ(vor::messageText("compiler.errors"), "compiler syntax error");
}

TEST_F(LanguageSwitch, LocaleNamesReachTheirLanguagesCatalogue) {
  const std::string spanish = "la opci\xC3\xB3n AREABREAK ya no existe";
  const std::string english =
      "the AREABREAK option does not exist anymore. Use the entity as the first dimension of the table";
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"es", spanish},
      {"ES", spanish},
      {"es_AR", spanish},
      {"es-MX", spanish},
      {"es_ES@euro", spanish},
      {"es.utf8", spanish},
      // Another encoding gets the texts converted to it.
      {"es.ISO-8859-1", "la opci\xF3n AREABREAK ya no existe"},
      {"C", english},
      {"", english},
      {"e5", english},
  };
  const std::string cLocale = std::setlocale(LC_ALL, nullptr);
  for (const auto& c : cases) {
    vor::setupLocale(c.name);
    EXPECT_EQ(vor::formatErrorMessage(21), c.text) << c.name;
    // Only the C++ locale gets the catalogue; the C library's stays as the host set it.
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), cLocale) << c.name;
  }
}

TEST_F(LanguageSwitch, FoldingAndNumbersStayClassic) {
  vor::setupLocale("es");
  const std::locale global;
  EXPECT_EQ(std::toupper('i', global), 'I');
  EXPECT_EQ(std::tolower('\xC9', global), '\xC9');
  EXPECT_FALSE(std::isspace('\xA0', global));
  EXPECT_EQ(fmt::format("{:L} {:L}", 1234567, 1234.5), "1234567 1234.5");

  std::ostringstream out;
  out << 1234567 << ' ' << 1234.5;
  EXPECT_EQ(out.str(), "1234567 1234.5");
  std::istringstream in("2.5 1,000");
  double real = 0;
  int whole = 0;
  in >> real >> whole;
  EXPECT_EQ(real, 2.5);
  EXPECT_EQ(whole, 1);
}

}  // namespace
