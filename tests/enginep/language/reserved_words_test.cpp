// The reserved-word list and the lexer's keywords must agree: every keyword form is reserved and
// lexes as its keyword in any letter case; the other reserved words are plain identifiers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>

#include <antlr4-runtime.h>

#include "VortabSpcLexer.h"
#include "grammar_test_support.h"
#include "vorengine/reserved_words.h"

namespace {

// The types of the tokens of a text (EOF excluded).
std::vector<std::size_t> tokenTypes(const std::string& text) {
  antlr4::ANTLRInputStream input(text);
  VortabSpcLexer lexer(&input);
  std::vector<std::size_t> types;
  for (auto token = lexer.nextToken(); token->getType() != antlr4::Token::EOF; token = lexer.nextToken()) {
    types.push_back(token->getType());
  }
  return types;
}

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

struct KeywordForm {
  std::size_t type;
  std::string form;  // upper case, as written in the table
};

std::vector<KeywordForm> keywordForms() {
  std::vector<KeywordForm> forms;
  for (const auto& row : vortest::readTokenTable("tokens.tsv")) {
    if (row.type > 116) break;
    for (const auto& form : row.forms) forms.push_back({row.type, form});
  }
  return forms;
}

TEST(ReservedWordsAndLexer, EveryKeywordFormIsReservedAndOnlySixWordsAreNot) {
  const auto forms = keywordForms();
  ASSERT_EQ(forms.size(), 120u);
  std::vector<std::string> fromLexer;
  for (const auto& f : forms) fromLexer.push_back(lower(f.form));
  std::vector<std::string> reserved = vor::reservedWords();
  std::sort(fromLexer.begin(), fromLexer.end());
  std::sort(reserved.begin(), reserved.end());
  std::vector<std::string> extra;
  std::set_difference(reserved.begin(), reserved.end(), fromLexer.begin(), fromLexer.end(),
                      std::back_inserter(extra));
  EXPECT_EQ(extra, (std::vector<std::string>{"cros", "execute", "graph", "value", "vorcode", "vorlabel"}));
  EXPECT_TRUE(std::includes(reserved.begin(), reserved.end(), fromLexer.begin(), fromLexer.end()));
}

TEST(ReservedWordsAndLexer, KeywordFormsLexAsTheirKeywordInAnyLetterCase) {
  std::mt19937 random(20261217);  // fixed seed: the same mixed cases on every run
  for (const auto& [type, form] : keywordForms()) {
    std::vector<std::string> spellings = {form, lower(form)};
    for (int i = 0; i < 4; ++i) {
      std::string mixed = form;
      for (char& c : mixed) {
        if (random() % 2) c = char(std::tolower(static_cast<unsigned char>(c)));
      }
      spellings.push_back(mixed);
    }
    for (const auto& spelling : spellings) {
      EXPECT_EQ(tokenTypes(spelling), std::vector<std::size_t>{type}) << spelling;
      // A longer run of name characters is a name, never the keyword.
      EXPECT_EQ(tokenTypes(spelling + "x"), std::vector<std::size_t>{VortabSpcLexer::IDENTIFIER}) << spelling;
      EXPECT_EQ(tokenTypes(spelling + "S"), std::vector<std::size_t>{VortabSpcLexer::IDENTIFIER}) << spelling;
    }
  }
}

TEST(ReservedWordsAndLexer, ReservedWordsThatAreNoKeywordsLexAsIdentifiers) {
  for (const std::string word : {"cros", "execute", "graph", "value", "vorcode", "vorlabel", "EXECUTE", "Value"}) {
    EXPECT_EQ(tokenTypes(word), std::vector<std::size_t>{VortabSpcLexer::IDENTIFIER}) << word;
  }
}

}  // namespace
