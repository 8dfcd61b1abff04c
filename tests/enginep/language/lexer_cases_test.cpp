// Lexer cases: input, the token listing (name, text, channel, position) and what the lexer writes
// to standard error for characters that no token rule matches.
#include <gtest/gtest.h>

#include "grammar_test_support.h"
#include "vorengine/exception.h"

namespace {

// One row of a case table. Both expected texts are compared whole, so a row must list every token
// and every report, each ending in a line feed.
struct LexerCase {
  const char* what;
  std::string input;
  // One line per token: line:column, token name and quoted text, with "hidden" added for tokens
  // off the default channel. Lines count from 1 and columns from 0, and the listing ends with EOF.
  // A backslash in the token's text is printed doubled, so the source text a\"b appears as a\\"b.
  std::string tokens;
  // Reports use the recognizer's own escaping, which differs from the token listing: a line feed
  // is shown as backslash and n, while a backslash or a form feed stands as it is. The position is
  // that of the first dropped character. An empty text requires that nothing at all is written.
  std::string stderrLines;
};

// Cases for the program lexer; positions are worked out by hand from the input. In A<-1 the
// longest match takes both characters at column 1 as one assignment, so the digit is at 3 and EOF
// at 4. In A < -1 the blank separates them, giving '<' at 2 and '-' at 4. In the byte-order mark
// case the mark takes no column and the two-byte letter takes one, so the string fills columns 0
// to 2 and x stands at 4.
const LexerCase kCases[] = {
    {"keywords match in any letter case; a longer run is a name",
     "define DEFINE DeFiNe DEFINES",
     "1:0 DEFINE 'define'\n1:7 DEFINE 'DEFINE'\n1:14 DEFINE 'DeFiNe'\n1:21 IDENTIFIER 'DEFINES'\n"
     "1:28 EOF '<EOF>'\n",
     ""},
    {"keywords are written apart from their token names",
     "DENOM DENOMINATOR FREQ CROSSTABS CROSSTAB TEXT NOTAPPL",
     "1:0 DENOMINATOR 'DENOM'\n1:6 IDENTIFIER 'DENOMINATOR'\n1:18 FREQUENCY 'FREQ'\n"
     "1:23 FREQUENCY 'CROSSTABS'\n1:33 IDENTIFIER 'CROSSTAB'\n1:42 TXT 'TEXT'\n"
     "1:47 IDENTIFIER 'NOTAPPL'\n1:54 EOF '<EOF>'\n",
     ""},
    {"<- is an assignment", "A<-1",
     "1:0 IDENTIFIER 'A'\n1:1 ASSIGN_SYMBOL '<-'\n1:3 INTEGER '1'\n1:4 EOF '<EOF>'\n", ""},
    {"a comparison with a negative number needs a blank", "A < -1",
     "1:0 IDENTIFIER 'A'\n1:2 OP_LT '<'\n1:4 OP_SUB '-'\n1:5 INTEGER '1'\n1:6 EOF '<EOF>'\n", ""},
    {"qualified names, an entity with its point alone, all variables",
     "PERSON.AGE PERSON. PERSON.*",
     "1:0 VARNAME 'PERSON.AGE'\n1:11 VARNAME 'PERSON.'\n1:19 SEVERAL 'PERSON.*'\n1:27 EOF '<EOF>'\n", ""},
    {"a second point ends the qualified name", "PERSON.AGE.X",
     "1:0 VARNAME 'PERSON.AGE'\n1:11 IDENTIFIER 'X'\n1:12 EOF '<EOF>'\n",
     "line 1:10 token recognition error at: '.'\n"},
    {"@ and ~ belong to identifiers, not to qualified names", "@x~1 @x.y @x.*",
     "1:0 IDENTIFIER '@x~1'\n1:5 IDENTIFIER '@x'\n1:8 IDENTIFIER 'y'\n1:10 SEVERAL '@x.*'\n"
     "1:14 EOF '<EOF>'\n",
     "line 1:7 token recognition error at: '.'\n"},
    {"numbers: every run of points makes a DOUBLE; none begins with a point",
     "1.2.3 10. .5 007 12.50 12",
     "1:0 DOUBLE '1.2.3'\n1:6 DOUBLE '10.'\n1:11 INTEGER '5'\n1:13 INTEGER '007'\n"
     "1:17 DOUBLE '12.50'\n1:23 INTEGER '12'\n1:25 EOF '<EOF>'\n",
     "line 1:10 token recognition error at: '.'\n"},
    {"an escaped quote stays in the string; another backslash pair is two characters",
     R"("a\"b" "a\qb")",
     "1:0 STRING '\"a\\\\\"b\"'\n1:7 STRING '\"a\\\\qb\"'\n1:13 EOF '<EOF>'\n", ""},
    {"a braced text; a brace before a line end is a parameter brace", "{Total population} {\n}",
     "1:0 TEXT '{Total population}'\n1:19 LEFT_PARAMETER '{'\n2:0 RIGHT_PARAMETER '}'\n2:1 EOF '<EOF>'\n",
     ""},
    {"a text may hold an escaped quote but no plain one", R"({a\"b} {a"b})",
     "1:0 TEXT '{a\\\\\"b}'\n1:7 LEFT_PARAMETER '{'\n1:8 IDENTIFIER 'a'\n1:12 EOF '<EOF>'\n",
     "line 1:9 token recognition error at: '\"b}'\n"},
    {"a block comment is hidden", "/* a */x",
     "1:0 COMMENT '/* a */' hidden\n1:7 IDENTIFIER 'x'\n1:8 EOF '<EOF>'\n", ""},
    {"an unclosed block comment is a division and a product", "/* a x",
     "1:0 OP_DIV '/'\n1:1 OP_MULT '*'\n1:3 IDENTIFIER 'a'\n1:5 IDENTIFIER 'x'\n1:6 EOF '<EOF>'\n", ""},
    {"the first */ ends a comment", "x /*a*/*/",
     "1:0 IDENTIFIER 'x'\n1:2 COMMENT '/*a*/' hidden\n1:7 OP_MULT '*'\n1:8 OP_DIV '/'\n1:9 EOF '<EOF>'\n",
     ""},
    {"a line comment may end the input", "x // end",
     "1:0 IDENTIFIER 'x'\n1:2 LINE_COMMENT '// end' hidden\n1:8 EOF '<EOF>'\n", ""},
    {"parentheses are never BEGIN_SYMBOL or END_SYMBOL", "( )",
     "1:0 LEFT_PAR '('\n1:2 RIGHT_PAR ')'\n1:3 EOF '<EOF>'\n", ""},
    {"form feed, semicolon and a non-ASCII letter are dropped", "\f;\xc3\xa9",
     "1:3 EOF '<EOF>'\n",
     "line 1:0 token recognition error at: '\f'\nline 1:1 token recognition error at: ';'\n"
     "line 1:2 token recognition error at: '\xc3\xa9'\n"},
    {"an unterminated string is dropped up to and including its line feed", "\"abc\nX",
     "2:0 IDENTIFIER 'X'\n2:1 EOF '<EOF>'\n", "line 1:0 token recognition error at: '\"abc\\n'\n"},
    {"longest match settles operators that share a first character",
     "<- := : -> == = != ! <= >= <>",
     "1:0 ASSIGN_SYMBOL '<-'\n1:3 ASSIGN_SYMBOL ':='\n1:6 COLON_SYMBOL ':'\n1:8 ASSIGN_RIGHT '->'\n"
     "1:11 OP_EQ '=='\n1:14 OP_EQ_ASSIGN '='\n1:16 OP_NE '!='\n1:19 OP_NOT '!'\n1:21 OP_LE '<='\n"
     "1:24 OP_GE '>='\n1:27 OP_LT '<'\n1:28 OP_GT '>'\n1:29 EOF '<EOF>'\n",
     ""},
    {"punctuation; braces around a blank are a text", ", [ ] % ^ + * / { }",
     "1:0 LIST_SEPARATOR ','\n1:2 LEFT_BRACKET '['\n1:4 RIGHT_BRACKET ']'\n1:6 OP_MOD '%'\n"
     "1:8 OP_EXP '^'\n1:10 OP_ADD '+'\n1:12 OP_MULT '*'\n1:14 OP_DIV '/'\n1:16 TEXT '{ }'\n"
     "1:19 EOF '<EOF>'\n",
     ""},
    {"a carriage return is a blank and ends a line comment", "A\r\nB // c\r\nC",
     "1:0 IDENTIFIER 'A'\n2:0 IDENTIFIER 'B'\n2:2 LINE_COMMENT '// c' hidden\n3:0 IDENTIFIER 'C'\n"
     "3:1 EOF '<EOF>'\n",
     ""},
    {"characters of no token", "FREQ#X $&|?'\\",
     "1:0 FREQUENCY 'FREQ'\n1:5 IDENTIFIER 'X'\n1:13 EOF '<EOF>'\n",
     "line 1:4 token recognition error at: '#'\nline 1:7 token recognition error at: '$'\n"
     "line 1:8 token recognition error at: '&'\nline 1:9 token recognition error at: '|'\n"
     "line 1:10 token recognition error at: '?'\nline 1:11 token recognition error at: '''\n"
     "line 1:12 token recognition error at: '\\'\n"},
    {"columns count code points and a byte-order mark is skipped", "\xef\xbb\xbf\"\xc3\xa9\" x",
     "1:0 STRING '\"\xc3\xa9\"'\n1:4 IDENTIFIER 'x'\n1:5 EOF '<EOF>'\n", ""},
    {"EXECUTE is a name in programs", "EXECUTE \"a.spc\"",
     "1:0 IDENTIFIER 'EXECUTE'\n1:8 STRING '\"a.spc\"'\n1:15 EOF '<EOF>'\n", ""},
};

TEST(LexerCases, TokensAndConsoleReports) {
  for (const auto& c : kCases) {
    // Adds the description to any failure below, since the comparisons themselves do not say which
    // row they belong to.
    SCOPED_TRACE(c.what);
    // The capture must exist before the lexer runs. A new one for each case starts empty and gives
    // std::cerr its old buffer back at the end of the iteration, so no report leaks into the next
    // case.
    vortest::CerrCapture cerr;
    // A mismatch here does not stop the test: the console text of the same case and all later
    // cases are still checked.
    EXPECT_EQ(vor::dumpTokens(c.input, vor::GrammarKind::program), c.tokens);
    EXPECT_EQ(cerr.text(), c.stderrLines);
  }
}

// Cases for the script lexer, chosen where it departs from the program lexer. There EXECUTE is an
// IDENTIFIER, here it is a keyword; '=' is EQUALS instead of OP_EQ_ASSIGN. A program reads
// PERSON.AGE as one VARNAME, but here a.b gives two identifiers at columns 8 and 10 and a report
// for the point at 9.
const LexerCase kScriptCases[] = {
    {"keyword in any case, parameters", "execute \"p.spc\" A={1}, b_2={x y}",
     "1:0 EXECUTE 'execute'\n1:8 STRING '\"p.spc\"'\n1:16 IDENTIFIER 'A'\n1:17 EQUALS '='\n"
     "1:18 TEXT '{1}'\n1:21 LIST_SEPARATOR ','\n1:23 IDENTIFIER 'b_2'\n1:26 EQUALS '='\n"
     "1:27 TEXT '{x y}'\n1:32 EOF '<EOF>'\n",
     ""},
    {"no qualified names, comments hidden", "/* c */ a.b // d",
     "1:0 COMMENT '/* c */' hidden\n1:8 IDENTIFIER 'a'\n1:10 IDENTIFIER 'b'\n"
     "1:12 LINE_COMMENT '// d' hidden\n1:16 EOF '<EOF>'\n",
     "line 1:9 token recognition error at: '.'\n"},
    {"braces alone and a single-quoted path", "{ } 'p'",
     "1:0 TEXT '{ }'\n1:5 IDENTIFIER 'p'\n1:7 EOF '<EOF>'\n",
     "line 1:4 token recognition error at: '''\nline 1:6 token recognition error at: '''\n"},
};

// Same procedure as for programs, with the script table and grammar kind. The two must be changed
// together, because the same input can give different tokens under each kind.
TEST(LexerCases, ScriptTokensAndConsoleReports) {
  for (const auto& c : kScriptCases) {
    SCOPED_TRACE(c.what);
    vortest::CerrCapture cerr;
    EXPECT_EQ(vor::dumpTokens(c.input, vor::GrammarKind::script), c.tokens);
    EXPECT_EQ(cerr.text(), c.stderrLines);
  }
}

TEST(LexerCases, MalformedUtf8IsRefusedBeforeLexing) {
  // Three ways to break UTF-8: a byte that never occurs in it, a lead byte followed by a quote
  // instead of a continuation byte, and a three-byte sequence cut off after its second byte.
  for (const std::string bad : {"A\xff", "\"\xc3\"", "x \xe2\x82"}) {
    EXPECT_THROW(vor::dumpTokens(bad, vor::GrammarKind::program), vor::exception);
    // The tree dump is tried with the other grammar kind, so the refusal is checked in both entry
    // points and for both kinds.
    EXPECT_THROW(vor::dumpTree(bad, vor::GrammarKind::script), vor::exception);
  }
}

}  // namespace
