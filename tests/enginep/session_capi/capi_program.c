/* A C caller of the engine's plain interface. It walks the whole interface over a database and
 * prints what it hears, one line per event, for capi_test to check:
 *   capi_program <database> <program file> <bad-encoding program file> <json file prefix>
 * Built as C11 with every warning an error, so the header stays C. */
#include <inttypes.h>
#include <stdbool.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "vorengine/vorc.h"

/* Passing null to printf's %s is undefined, so texts that may be null go through here. A null
   prints as "-" and an empty text stays empty, which keeps the two apart in the output. */
static const char* orDash(const char* text) { return text != NULL ? text : "-"; }

/* The user pointer carries the tag given to the open or list call, so one callback prints both
   "entity ..." and "listed ..." lines. The handle is reduced to null or not, because an address
   would differ from run to run. */
static void onEntity(vorc_entity* entity, const char* name, const char* label, bool selectable, bool isVirtual,
                     const char* codeVariable, const char* labelVariable, void* user) {
  printf("%s %s [%s] selectable=%d virtual=%d code=%s label=%s handle=%d\n", (const char*)user, name, label,
         selectable ? 1 : 0, isVirtual ? 1 : 0, orDash(codeVariable), orDash(labelVariable), entity != NULL);
}

static void onVariable(vorc_variable* variable, const char* name, const char* label, const char* alias, int type,
                       const char* typeName, void* user) {
  printf("variable %s.%s [%s] alias=[%s] type=%d %s handle=%d\n", (const char*)user, name, label, alias, type,
         typeName, variable != NULL);
}

static void onMessage(int kind, int code, const char* codeName, const char* message, int line, int column) {
  printf("message kind=%d code=%d name=%s at=%d:%d text=%s\n", kind, code, orDash(codeName), line, column, message);
}

/* Adds up over runs; main sets it back to 0 before the stopping case so that the count printed
   there belongs to that run alone. */
static int progressCalls = 0;
/* Returning false lets the run go on. The arguments are checked silently and a line appears only
   when one breaks the rules: both pointers null, percent from 0 to 100 inclusive. */
static bool onProgress(void* data, int expectedMs, int elapsedMs, int percent, void* reserved) {
  (void)expectedMs;
  (void)elapsedMs;
  if (data != NULL || reserved != NULL || percent < 0 || percent > 100) printf("progress fault\n");
  ++progressCalls;
  return false;
}

/* Shares the checks and the count of onProgress, then asks the run to stop. capi_test expects a
   count of 1, so no call may follow the first true. */
static bool stopping(void* data, int expectedMs, int elapsedMs, int percent, void* reserved) {
  onProgress(data, expectedMs, elapsedMs, percent, reserved);
  return true;
}

/* Totals the rows of all outputs: with capi_test's three tables that is 12 + 5 + 0 = 17. */
static int rowCalls = 0;
static void onRow(int row, int fieldCount, const int* types, void* const* values, void* user) {
  int j;
  ++rowCalls;
  printf("%s %d:", (const char*)user, row);
  for (j = 0; j < fieldCount; ++j) {
    /* A null cell has no value behind its pointer, so this test must come before any read through
       it. */
    if (values[j] == NULL) {
      printf(" null");
    } else if (types[j] == VORC_TYPE_INTEGER || types[j] == VORC_TYPE_BOOLEAN) {
      /* Booleans arrive in the same 64-bit cell as integers; reading them as bool or int would use
         the wrong width. */
      printf(" %" PRId64, *(const int64_t*)values[j]);
    } else if (types[j] == VORC_TYPE_REAL) {
      printf(" %g", *(const double*)values[j]);
    } else if (types[j] == VORC_TYPE_STRING) {
      /* For a string the cell pointer is the text itself, not a pointer to a pointer. */
      printf(" '%s'", (const char*)values[j]);
    } else {
      printf(" ?");
    }
  }
  printf("\n");
}

/* Shape, fields, rows and JSON (into <jsonPrefix><index>.json) of every output of a session. */
static void describeOutputs(vorc_session* session, const char* jsonPrefix) {
  int count = vorc_session_output_count(session);
  int i;
  char rowPrefix[32];
  printf("outputs %d\n", count);
  for (i = 0; i < count; ++i) {
    /* Starting at -1 makes an untouched result visible: if the data call writes nothing, fields
       stays negative and the output is skipped below. */
    int type = -1, fields = -1, rows = -1, length = -1, j;
    char* name = NULL;
    char* json = NULL;
    int* types;
    char** names;
    vorc_session_output_data(session, i, &type, &fields, &rows, &name);
    printf("output %d name=%s type=%d fields=%d rows=%d\n", i, orDash(name), type, fields, rows);
    /* The engine hands over the name, so it goes back through vorc_free and not free. */
    vorc_free(name);
    if (fields < 0) continue;
    /* The extra element keeps the size above zero: calloc may answer null for zero bytes, which
       the check below would take for lack of memory. Zeroed names also print as "-" if they are
       never filled. */
    types = (int*)calloc((size_t)fields + 1, sizeof(int));
    names = (char**)calloc((size_t)fields + 1, sizeof(char*));
    /* Status 3 stands apart from 2 for wrong usage and 1 for a dictionary that does not open. */
    if (types == NULL || names == NULL) exit(3);
    vorc_session_output_fields_type(session, i, types, names);
    for (j = 0; j < fields; ++j) {
      printf("field %d.%d %s type=%d\n", i, j, orDash(names[j]), types[j]);
      vorc_free(names[j]);
    }
    /* Only the arrays come from calloc here; the names in them belonged to the engine and were
       released one by one above. */
    free(types);
    free(names);
    /* Becomes the user pointer of onRow, which adds the row number: output 1, row 0 prints as "row
       1 0:". */
    snprintf(rowPrefix, sizeof rowPrefix, "row %d", i);
    vorc_session_output_iterate(session, i, onRow, rowPrefix);
    vorc_session_output(session, i, &json, &length);
    if (json == NULL) {
      printf("json %d none\n", i);
    } else {
      char path[4096];
      FILE* out;
      snprintf(path, sizeof path, "%s%d.json", jsonPrefix, i);
      out = fopen(path, "w");
      /* Equality shows that the text ends in a NUL at the reported length and has none earlier, so
         fputs writes the whole of it. */
      printf("json %d length=%d terminated=%d\n", i, length, (int)strlen(json) == length);
      if (out != NULL) {
        fputs(json, out);
        fclose(out);
      }
      vorc_free(json);
    }
  }
}

int main(int argc, char** argv) {
  vorc_dictionary* dictionary;
  vorc_session* session;
  char* text;
  /* The 7 is a marker: the calls with a bad index or a null handle must leave it as it is. */
  int unchanged = 7, length = 7;
  char* untouched = NULL;
  if (argc != 5) {
    fprintf(stderr, "usage: capi_program <database> <program file> <bad-encoding program file> <json file prefix>\n");
    return 2;
  }
  vorc_init();
  printf("version %s\n", vorc_version());
  printf("init twice\n");
  /* Starting again is deliberate; capi_test expects a complaint on standard error and a program
     that carries on. */
  vorc_init();

  printf("open missing %d\n", vorc_dictionary_open("/nonexistent/none.vxdb", onEntity, "entity") == NULL);
  dictionary = vorc_dictionary_open(argv[1], onEntity, "entity");
  if (dictionary == NULL) return 1;
  vorc_dictionary_list_entitites(dictionary, onEntity, "listed");
  vorc_dictionary_list_variables(dictionary, "PERSON", onVariable, "PERSON");
  /* An unknown entity must call back for nothing, so no line may contain NOSUCH. */
  vorc_dictionary_list_variables(dictionary, "NOSUCH", onVariable, "NOSUCH");
  text = vorc_dictionary_json(dictionary);
  printf("dictionary json %d\n", text != NULL && strstr(text, "\"PERSON\"") != NULL);
  vorc_free(text);

  /* The main path: a program file, its outputs, then close. */
  session = vorc_run_program_file(dictionary, argv[2], onMessage, onProgress);
  printf("run file %d progress %d\n", session != NULL, progressCalls > 0);
  describeOutputs(session, argv[4]);
  printf("rows seen %d\n", rowCalls);

  /* Output functions outside the outputs write nothing. */
  vorc_session_output(session, 99, &untouched, &unchanged);
  vorc_session_output(session, -1, &untouched, &unchanged);
  /* One variable stands in for three results, so a write to any of them shows in the single check
     below. */
  vorc_session_output_data(session, 99, &unchanged, &unchanged, &unchanged, &untouched);
  /* Each scalar serves as an array of one element, enough to reveal a write to the first field. */
  vorc_session_output_fields_type(session, 99, &unchanged, &untouched);
  vorc_session_output_iterate(session, 99, onRow, "bad");
  printf("bad index unchanged %d\n", untouched == NULL && unchanged == 7);
  vorc_session_close(session);

  /* Failures of a run: messages, then kind 0 and null. */
  printf("case two syntax errors\n");
  /* Both errors are reported in one run. The first is found where the next TABLE starts, 2:0, and
     the second at the end of the text, 2:20, as "TABLE u FREQUENCY OF" has 20 characters and
     columns count from 0. */
  printf("null %d\n", vorc_run_program(dictionary, "TABLE t FREQUENCY OF\nTABLE u FREQUENCY OF", onMessage, NULL) == NULL);
  printf("case not utf-8\n");
  printf("null %d\n", vorc_run_program_file(dictionary, argv[3], onMessage, NULL) == NULL);
  printf("case missing file\n");
  printf("null %d\n", vorc_run_program_file(dictionary, "/nonexistent/none.spc", onMessage, NULL) == NULL);
  printf("case null callbacks, failing\n");
  /* With no message callback the null result is the only sign of failure. */
  printf("null %d\n", vorc_run_program(dictionary, "TABLE t FREQUENCY OF PERSON.NOSUCH", NULL, NULL) == NULL);
  printf("case null callbacks, passing\n");
  session = vorc_run_program(dictionary, "TABLE t FREQUENCY OF PERSON.WORKER", NULL, NULL);
  printf("session %d outputs %d\n", session != NULL, vorc_session_output_count(session));
  vorc_session_close(session);
  printf("case progress stops the run\n");
  progressCalls = 0;
  session = vorc_run_program(dictionary, "TABLE t FREQUENCY OF PERSON.WORKER", onMessage, stopping);
  /* A stopped run still yields a session to read and close; capi_test expects one output in it. */
  printf("session %d outputs %d progress %d\n", session != NULL, vorc_session_output_count(session), progressCalls);
  vorc_session_close(session);
  printf("case null dictionary\n");
  printf("null %d\n", vorc_run_program(NULL, "TABLE t FREQUENCY OF PERSON.WORKER", onMessage, NULL) == NULL);
  printf("case null program\n");
  printf("null %d\n", vorc_run_program(dictionary, NULL, onMessage, NULL) == NULL);

  /* Null handles give the empty result. */
  printf("case null handles\n");
  vorc_dictionary_list_entitites(NULL, onEntity, "null");
  vorc_dictionary_list_variables(NULL, "PERSON", onVariable, "null");
  printf("null json %d\n", vorc_dictionary_json(NULL) == NULL);
  printf("null count %d\n", vorc_session_output_count(NULL));
  vorc_session_output(NULL, 0, &untouched, &unchanged);
  vorc_session_output_data(NULL, 0, &unchanged, &unchanged, &unchanged, &untouched);
  vorc_session_output_fields_type(NULL, 0, &unchanged, &untouched);
  vorc_session_output_iterate(NULL, 0, onRow, "null");
  printf("null unchanged %d\n", untouched == NULL && unchanged == 7 && length == 7);
  vorc_session_close(NULL);
  vorc_dictionary_close(NULL);
  vorc_free(NULL);

  /* The sessions are closed by now; the dictionary goes next and the engine last. */
  vorc_dictionary_close(dictionary);
  vorc_destroy();
  printf("done\n");
  return 0;
}
