// vxapp's command line and its process command, run as a program: what it prints on each stream
// and how it ends.
#include <gtest/gtest.h>

#include <string>

#include "vxapp_run.h"

namespace {

// golden is the base name of the .out and .err files. arguments is pasted unquoted into a shell
// command, so quotes inside it are the shell's: '' becomes one empty argument.
struct Case {
  const char* golden;
  const char* arguments;
  int status;
};

// GoogleTest builds a new fixture object for each test, so every test starts from a freshly
// written census and program set, and files written by one test cannot reach another.
class VxappProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    // The names in the programs, such as workers.bmp, are relative. They resolve inside the
    // scratch folder because vxapp is started there.
    folder_.write("tables.spc",
                  "RUNDEF census\n"
                  "TABLE owners AS FREQUENCY OF HOUSEHOLD.OWNER TITLE \"Owners\" DECIMALS 1\n"
                  "TABLE workers AS FREQUENCY OF PROVINCE.PROV BY PERSON.WORKER OUTGRAPH \"workers.bmp\" PIE\n"
                  "TABLE areas AS AREALIST OF PROVINCE, PROVINCE.PAREA\n");
    folder_.write("saved.spc", "TABLE workers AS FREQUENCY OF PERSON.WORKER SAVE \"workers.csv\"\n");
    folder_.write("warnings.spc", "DEFINE PERSON.OLD AS PERSON.AGE > 40 SIZE 3\n");
    // Two unknown variables on two lines, so the golden shows how more than one error is reported.
    // The language test also relies on the first line: "TABLE t AS FREQUENCY OF " is 24 characters
    // long, so PERSON.NOSUCH starts at column 24 counted from zero, the 1:24 of the expected
    // messages. Changing this text moves that number.
    folder_.write("errors.spc", "TABLE t AS FREQUENCY OF PERSON.NOSUCH\nTABLE u AS FREQUENCY OF PERSON.NOPE\n");
    // Well-formed JSON with a number as its name, so the refusal depends on what the file says and
    // not on its syntax.
    folder_.write("invalid.json", "{\"name\": 3}\n");
    folder_.write("count.spc", "DEFINE HOUSEHOLD.N AS COUNT PERSON\n");
    folder_.write("stray.spc", "TABLE t AS FREQUENCY OF PERSON.SEX ?\n");
  }

  // A wrong status or golden does not stop the loop, so one run of the test shows all the cases
  // that differ. The status message carries both streams, because the exit code alone rarely tells
  // why vxapp ended as it did.
  void expectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      const vxtest::VxappRun run = folder_.run(c.arguments);
      EXPECT_EQ(run.status, c.status) << c.golden << "\n" << run.out << run.err;
      vxtest::expectGolden(c.golden, run);
    }
  }

  vxtest::VxappFolder folder_;
};

// Command lines that cannot be parsed are expected to end with 2, while a run that starts and then
// fails ends with 1. Scripts can tell the two apart, so keep them distinct.
TEST_F(VxappProcess, CommandLine) {
  expectCases({
      {"no_subcommand", "-l en", 2},
      {"help", "-l en --help", 0},
      {"process_help", "-l en process --help", 0},
      {"process_without_program", "-l en process -d census.vxdb", 2},
  });
}

// An empty program name is accepted here with status 0, whereas exec's empty script name is
// expected to end with 1. Warnings alone leave the status at 0; compile errors and unusable files
// make it 1.
TEST_F(VxappProcess, RunsWithoutTables) {
  expectCases({
      {"empty_program", "-l en process -d census.vxdb -p ''", 0},
      {"info", "-l en -i process -d census.vxdb -p count.spc", 0},
      {"print_assembler", "-l en process -d census.vxdb -p count.spc --print-assembler", 0},
      {"show_progress", "-l en process -d census.vxdb -p count.spc --show-progress", 0},
      {"warnings", "-l en process -d census.vxdb -p warnings.spc", 0},
      {"compile_errors", "-l en process -d census.vxdb -p errors.spc", 1},
      {"unknown_character", "-l en process -d census.vxdb -p stray.spc", 1},
      {"missing_dictionary", "-l en process -d nosuch.vxdb -p saved.spc", 1},
      {"missing_program", "-l en process -d census.vxdb -p nosuch.spc", 1},
      {"invalid_dictionary", "-l en process -d invalid.json -p count.spc", 1},
  });
}

// The row without -l expects the same Spanish text as -l es. The runner sets LC_ALL=C, so that
// default does not come from the locale of the machine running the test.
TEST_F(VxappProcess, CompileErrorsComeInTheChosenLanguage) {
  // This error's text has no value to fill in, unlike the unknown variable's, so each language is
  // checked both with and without a substituted argument.
  folder_.write("areabreak.spc", "TABLE t AS FREQUENCY OF PERSON.WORKER AREABREAK PROVINCE\n");
  const struct {
    const char* language;  // the -l option, empty for none
    const char* withArgument;
    const char* withoutArgument;
  } cases[] = {
      {"", "SE_0100 l\xC3\xADnea 1:24 no se encontr\xC3\xB3 la variable [PERSON.NOSUCH]\n",
       "la opci\xC3\xB3n AREABREAK ya no existe. Use la entidad como primera dimensi\xC3\xB3n de la tabla\n"},
      {"-l es", "SE_0100 l\xC3\xADnea 1:24 no se encontr\xC3\xB3 la variable [PERSON.NOSUCH]\n",
       "la opci\xC3\xB3n AREABREAK ya no existe. Use la entidad como primera dimensi\xC3\xB3n de la tabla\n"},
      {"-l fr", "SE_0100 ligne 1:24 variable [PERSON.NOSUCH] introuvable\n",
       "l'option AREABREAK n'existe plus. Utilisez l'entit\xC3\xA9 comme premi\xC3\xA8re dimension du tableau\n"},
      {"-l pt", "SE_0100 linha 1:24 vari\xC3\xA1vel [PERSON.NOSUCH] n\xC3\xA3o encontrada\n",
       "a op\xC3\xA7\xC3\xA3o AREABREAK n\xC3\xA3o existe mais. Use a entidade como primeira dimens\xC3\xA3o da "
       "tabela\n"},
      {"-l en", "SE_0100 line 1:24 variable [PERSON.NOSUCH] not found\n",
       "the AREABREAK option does not exist anymore. Use the entity as the first dimension of the table\n"},
  };
  for (const auto& c : cases) {
    // With no language the command line merely starts with a blank, which the shell drops.
    const vxtest::VxappRun errors = folder_.run(std::string(c.language) + " process -d census.vxdb -p errors.spc");
    EXPECT_EQ(errors.status, 1) << c.language;
    // Only the one sentence is searched for, not a whole golden, so other changes in the output do
    // not touch this table. Compile errors are looked for on standard error.
    EXPECT_NE(errors.err.find(c.withArgument), std::string::npos) << c.language << "\n" << errors.err;
    const vxtest::VxappRun areabreak = folder_.run(std::string(c.language) + " process -d census.vxdb -p areabreak.spc");
    EXPECT_EQ(areabreak.status, 1) << c.language;
    EXPECT_NE(areabreak.err.find(c.withoutArgument), std::string::npos) << c.language << "\n" << areabreak.err;
  }
}

// A function that cannot take its value says so in the engine's words, naming itself and the value.
TEST_F(VxappProcess, FunctionsThatCannotTakeTheirValueSaySoInTheChosenLanguage) {
  // Both programs compile and fail only when run. SUBSTR asks for position 9 of a text of 3 bytes,
  // and the message has to repeat all three values: 9, [abc] and 3.
  folder_.write("val.spc", "DEFINE PERSON.V AS VAL(\"abc\")\nTABLE t AS FREQUENCY OF PERSON.V\n");
  folder_.write("substr.spc", "DEFINE PERSON.S AS SUBSTR(\"abc\", 9) SIZE 3\nTABLE t AS FREQUENCY OF PERSON.S\n");
  // A hexadecimal escape in C++ takes in every hexadecimal digit that follows it. The literals are
  // therefore split before CUTION, whose C would otherwise join \x89, and the a after \xA7 is
  // written as \x61. Joining or simplifying these pieces changes the bytes or stops the
  // compilation.
  const struct {
    const char* language;
    const char* val;
    const char* substr;
  } cases[] = {
      {"-l en", "RUNTIME ERROR: the VAL function finds no number in [abc]\n",
       "RUNTIME ERROR: the SUBSTR function cannot start at position 9 of [abc], which has 3 bytes\n"},
      {"-l es", "ERROR DE EJECUCI\xC3\x93N: la funci\xC3\xB3n VAL no encuentra ning\xC3\xBAn n\xC3\xBAmero en [abc]\n",
       "ERROR DE EJECUCI\xC3\x93N: la funci\xC3\xB3n SUBSTR no puede empezar en la posici\xC3\xB3n 9 de [abc], que "
       "tiene 3 bytes\n"},
      {"-l fr",
       "ERREUR D'EX\xC3\x89"
       "CUTION : la fonction VAL ne trouve aucun nombre dans [abc]\n",
       "ERREUR D'EX\xC3\x89"
       "CUTION : la fonction SUBSTR ne peut pas commencer \xC3\xA0 la position 9 de [abc], qui a 3 octets\n"},
      {"-l pt",
       "ERRO DE EXECU\xC3\x87\xC3\x83O: a fun\xC3\xA7\xC3\xA3o VAL n\xC3\xA3o encontra nenhum n\xC3\xBAmero em [abc]\n",
       "ERRO DE EXECU\xC3\x87\xC3\x83O: a fun\xC3\xA7\xC3\xA3o SUBSTR n\xC3\xA3o pode come\xC3\xA7\x61r na "
       "posi\xC3\xA7\xC3\xA3o 9 de [abc], que tem 3 "
       "bytes\n"},
  };
  for (const auto& c : cases) {
    const vxtest::VxappRun val = folder_.run(std::string(c.language) + " process -d census.vxdb -p val.spc");
    EXPECT_EQ(val.status, 1) << c.language;
    // Runtime errors are looked for on standard output, unlike the compile errors of the test
    // above. The standard error is added only to the failure message.
    EXPECT_NE(val.out.find(c.val), std::string::npos) << c.language << "\n" << val.out << val.err;
    const vxtest::VxappRun substr = folder_.run(std::string(c.language) + " process -d census.vxdb -p substr.spc");
    EXPECT_EQ(substr.status, 1) << c.language;
    EXPECT_NE(substr.out.find(c.substr), std::string::npos) << c.language << "\n" << substr.out << substr.err;
  }
}

TEST_F(VxappProcess, APathThatCannotBeExaminedIsNotCalledMissing) {
  // With its extension the name has 305 bytes, above the 255 that common Linux file systems allow
  // for one name. The lookup then fails with a different error than for a file that does not
  // exist, and the message must keep that difference. LC_ALL=C in the runner keeps the system's
  // words in English.
  const std::string longName(300, 'a');
  const vxtest::VxappRun run = folder_.run("-l en process -d " + longName + ".vxdb -p count.spc");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("ERROR: cannot access '" + longName + ".vxdb': File name too long\n"), std::string::npos)
      << run.out;
}

TEST_F(VxappProcess, Tables) {
  // The same tables.spc runs with and without --raw, so those two goldens differ through the
  // switch and not through the program.
  expectCases({
      {"saved_output", "-l en process -d census.vxdb -p saved.spc", 0},
      {"tables_raw", "-l en process -d census.vxdb -p tables.spc --raw", 0},
      {"tables", "-l en process -d census.vxdb -p tables.spc", 0},
  });
}

}  // namespace
