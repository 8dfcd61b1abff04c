// The generated recognizers against the checked-in tables: token numbers, names and rule order
// are interface for the passes and for the expected-token lists of syntax messages.
#include <gtest/gtest.h>

#include <regex>

#include <antlr4-runtime.h>

#include "VortabExecuteLexer.h"
#include "VortabExecuteParser.h"
#include "VortabSpcLexer.h"
#include "VortabSpcParser.h"
#include "grammar_test_support.h"

namespace {

using vortest::languageData;
using vortest::readDataLines;
using vortest::readTokenTable;

// Compares one recognizer's vocabulary with a table, row by row. The fatal assertions leave only
// this helper, so a caller's later checks still run.
void expectVocabulary(const antlr4::dfa::Vocabulary& vocabulary, const std::string& table) {
  const auto rows = readTokenTable(table);
  ASSERT_FALSE(rows.empty());
  // The highest token type equals the number of rows only because types start at 1 and have no
  // gaps, which the loop then confirms for the table.
  EXPECT_EQ(vocabulary.getMaxTokenType(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    // Row 0 must describe type 1, row 1 type 2 and so on. One missing row would shift all that
    // follow, so the comparison stops at the first misplaced one.
    ASSERT_EQ(row.type, i + 1) << table << " is not in type order";
    EXPECT_EQ(vocabulary.getSymbolicName(row.type), row.symbolic) << row.type;
    EXPECT_EQ(vocabulary.getLiteralName(row.type), row.literal) << row.symbolic;
    // Messages show the literal where there is one, the symbolic name otherwise.
    EXPECT_EQ(vocabulary.getDisplayName(row.type), row.literal.empty() ? row.symbolic : row.literal)
        << row.symbolic;
  }
  // Type 0 has no row in the table and must have no name.
  EXPECT_EQ(vocabulary.getSymbolicName(0), "");
}

TEST(GrammarVocabulary, CommandLanguageTokensMatchTheTable) {
  antlr4::ANTLRInputStream input("");
  VortabSpcLexer lexer(&input);
  antlr4::CommonTokenStream tokens(&lexer);
  VortabSpcParser parser(&tokens);
  expectVocabulary(lexer.getVocabulary(), "tokens.tsv");
  // Lexer and parser are generated separately and each carries its own vocabulary. The parser
  // reads the lexer's token numbers, so both must match the same table.
  expectVocabulary(parser.getVocabulary(), "tokens.tsv");
  // Pins the compile-time constants themselves; the table comparison only looks at the names the
  // recognizers report at run time.
  EXPECT_EQ(VortabSpcLexer::DOUBLE, 152u);
  EXPECT_EQ(VortabSpcParser::LIST_SEPARATOR, 145u);
}

TEST(GrammarVocabulary, ScriptTokensMatchTheTable) {
  antlr4::ANTLRInputStream input("");
  VortabExecuteLexer lexer(&input);
  antlr4::CommonTokenStream tokens(&lexer);
  VortabExecuteParser parser(&tokens);
  expectVocabulary(lexer.getVocabulary(), "execute_tokens.tsv");
  expectVocabulary(parser.getVocabulary(), "execute_tokens.tsv");
}

TEST(GrammarVocabulary, RuleNamesAndGrammarFilesMatchTheTables) {
  antlr4::ANTLRInputStream input("");
  VortabSpcLexer lexer(&input);
  antlr4::CommonTokenStream tokens(&lexer);
  VortabSpcParser parser(&tokens);
  EXPECT_EQ(lexer.getRuleNames(), readDataLines(languageData() / "lexer_rules.txt"));
  // Whole lists are compared, so a moved rule fails as surely as a renamed one.
  EXPECT_EQ(parser.getRuleNames(), readDataLines(languageData() / "parser_rules.txt"));
  EXPECT_EQ(parser.getGrammarFileName(), "VortabSpcParser.g4");
  EXPECT_EQ(lexer.getGrammarFileName(), "VortabSpcLexer.g4");
  EXPECT_EQ(VortabSpcParser::RuleVariable, 74u);
  EXPECT_EQ(VortabSpcParser::RuleNumero, 75u);
  EXPECT_EQ(lexer.getChannelNames(), (std::vector<std::string>{"DEFAULT_TOKEN_CHANNEL", "HIDDEN"}));
  EXPECT_EQ(lexer.getModeNames(), (std::vector<std::string>{"DEFAULT_MODE"}));

  antlr4::ANTLRInputStream scriptInput("");
  VortabExecuteLexer scriptLexer(&scriptInput);
  antlr4::CommonTokenStream scriptTokens(&scriptLexer);
  VortabExecuteParser scriptParser(&scriptTokens);
  EXPECT_EQ(scriptParser.getRuleNames(), readDataLines(languageData() / "execute_rules.txt"));
  EXPECT_EQ(scriptParser.getGrammarFileName(), "VortabExecuteParser.g4");
  // The script lexer's rule names are assembled instead of read from a file: four helper names
  // first, then the symbolic names in table order, then the single letters A to Z. A token added
  // to the table is picked up here without further change.
  std::vector<std::string> scriptLexerRules = {"DIGITS", "Schar", "Tchar", "Simpleescapesequence"};
  for (const auto& row : readTokenTable("execute_tokens.tsv")) scriptLexerRules.push_back(row.symbolic);
  for (char c = 'A'; c <= 'Z'; ++c) scriptLexerRules.emplace_back(1, c);
  EXPECT_EQ(scriptLexer.getRuleNames(), scriptLexerRules);
}

// The only predicates are the precedence predicates the tool derives from the left-recursive
// rules; their levels follow from the alternative order, so a reordered alternative shows here.
TEST(GrammarVocabulary, PrecedencePredicatesComeInRuleOrder) {
  // Reads the generated parser source from the build directory, because these predicates appear
  // there as code and message text.
  const std::string source =
      vortest::readFile(std::filesystem::path(VOR_BUILD_DIR) / "src/enginep/language/grammar/VortabSpcParser.cpp");
  // The pattern contains a closing parenthesis followed by a quote, which would end a plain raw
  // string; the re delimiter prevents that.
  const std::regex failed(R"re(FailedPredicateException\(this, "([^"]*)"\))re");
  std::vector<std::string> texts;
  // The default-constructed iterator marks the end of the matches, and texts are collected in the
  // order they stand in the source.
  for (std::sregex_iterator it(source.begin(), source.end(), failed), end; it != end; ++it) {
    texts.push_back((*it)[1]);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"precpred(_ctx, 27)", "precpred(_ctx, 26)",
                                             "precpred(_ctx, 25)", "precpred(_ctx, 2)",
                                             "precpred(_ctx, 1)", "precpred(_ctx, 6)",
                                             "precpred(_ctx, 5)", "precpred(_ctx, 1)"}));
  // The same levels seen from the other side: the numbered cases that evaluate the predicates, as
  // opposed to the failure messages above.
  const std::regex cases(R"re(case (\d+): return precpred\(_ctx, (\d+)\);)re");
  std::vector<std::string> numbered;
  for (std::sregex_iterator it(source.begin(), source.end(), cases), end; it != end; ++it) {
    numbered.push_back(std::string((*it)[1]) + ":" + std::string((*it)[2]));
  }
  // Each entry is case number and level, so 3:2 is case 3 testing level 2. Case numbers run on
  // from 0 to 7, and the levels follow the same sequence as in the messages: 27, 26, 25, 2, 1, 6,
  // 5, 1. A higher level binds tighter.
  EXPECT_EQ(numbered, (std::vector<std::string>{"0:27", "1:26", "2:25", "3:2", "4:1", "5:6", "6:5", "7:1"}));
}

}  // namespace
