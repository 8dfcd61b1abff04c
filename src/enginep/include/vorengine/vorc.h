/* The engine's plain C interface, for callers written in other languages: start and stop the
 * engine, open and describe dictionaries, compile and run one program, and read the outputs of
 * the run as JSON text or row by row. Compiles as C11 and as C++.
 *
 * No function lets an exception out: a failure gives the function's empty result (a null handle
 * or text, 0, nothing written, no callback) and its text on standard error; the run functions
 * report it to the message callback instead (kind 0). Null handles are accepted everywhere and
 * give the empty result. Texts and buffers that the interface returns come from malloc: release
 * them with vorc_free (or free). Texts handed to callbacks are valid only during the call. */
#ifndef VORENGINE_VORC_H
#define VORENGINE_VORC_H

#include <stdbool.h>
#include <stdint.h>

#include "vorengine/export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* An open dictionary; it must outlive every session made over it. */
typedef struct vorc_dictionary vorc_dictionary;
/* The outputs of one run, and everything read from them. */
typedef struct vorc_session vorc_session;
/* An entity or a variable of an open dictionary, valid while the dictionary is open. */
typedef struct vorc_entity vorc_entity;
typedef struct vorc_variable vorc_variable;

/* Message kinds. */
#define VORC_FAILURE 0 /* the whole call failed: code 0, codeName null, line and column 0 */
#define VORC_ERROR 1   /* a compile error */
#define VORC_WARNING 2 /* a compile warning */

/* Value types of variables and output fields. */
#define VORC_TYPE_NONE 0
#define VORC_TYPE_INTEGER 1
#define VORC_TYPE_REAL 2
#define VORC_TYPE_STRING 3
#define VORC_TYPE_BOOLEAN 4

typedef void (*vorc_message_callback)(int kind, int code, const char* codeName, const char* message, int line,
                                      int column);
/* data and reserved are always null; answering true stops the run. */
typedef bool (*vorc_progress_callback)(void* data, int expectedMs, int elapsedMs, int percent, void* reserved);
/* codeVariable and labelVariable are null when the entity has none. */
typedef void (*vorc_entity_callback)(vorc_entity* entity, const char* name, const char* label, bool selectable,
                                     bool isVirtual, const char* codeVariable, const char* labelVariable,
                                     void* user);
typedef void (*vorc_variable_callback)(vorc_variable* variable, const char* name, const char* label,
                                       const char* alias, int type, const char* typeName, void* user);
/* values[j] is null for a null value; otherwise it points at an int64_t (integer, and boolean as
 * 0 or 1), a double (real) or NUL-terminated characters (string). Pointers and what they point at
 * are reused for the next row. */
typedef void (*vorc_row_callback)(int row, int fieldCount, const int* types, void* const* values, void* user);

VOR_API void vorc_init(void);
VOR_API void vorc_destroy(void);
/* Valid for the life of the process; not to be freed. */
VOR_API const char* vorc_version(void);

/* Opens a dictionary (".vxdb", ".json", ".dicx") and, with a callback, describes its entities. */
VOR_API vorc_dictionary* vorc_dictionary_open(const char* path, vorc_entity_callback callback, void* user);
VOR_API void vorc_dictionary_close(vorc_dictionary* dictionary);
/* The dictionary as JSON dictionary text, NUL-terminated. */
VOR_API char* vorc_dictionary_json(vorc_dictionary* dictionary);
VOR_API void vorc_dictionary_list_entitites(vorc_dictionary* dictionary, vorc_entity_callback callback, void* user);
/* An entity name that the dictionary lacks calls nothing. */
VOR_API void vorc_dictionary_list_variables(vorc_dictionary* dictionary, const char* entityName,
                                            vorc_variable_callback callback, void* user);

/* Compile and run one program in a new session; null after any failure, with nothing to close.
 * Either callback may be null. */
VOR_API vorc_session* vorc_run_program(vorc_dictionary* dictionary, const char* programText,
                                       vorc_message_callback message, vorc_progress_callback progress);
VOR_API vorc_session* vorc_run_program_file(vorc_dictionary* dictionary, const char* path,
                                            vorc_message_callback message, vorc_progress_callback progress);
VOR_API void vorc_session_close(vorc_session* session);

/* The output functions take an index from 0 to the count less 1; another index writes nothing. */
VOR_API int vorc_session_output_count(vorc_session* session);
/* The output's JSON text (NUL-terminated) and its length in bytes. */
VOR_API void vorc_session_output(vorc_session* session, int index, char** text, int* length);
/* Kind of output (0 TABLE, 1 AREALIST, 2 TABLIST, 3 TABOP), shape of its dataset, and its name. */
VOR_API void vorc_session_output_data(vorc_session* session, int index, int* type, int* fieldCount, int* rowCount,
                                      char** name);
/* Both arrays hold at least fieldCount entries; each name is a buffer of its own. */
VOR_API void vorc_session_output_fields_type(vorc_session* session, int index, int* types, char** names);
VOR_API void vorc_session_output_iterate(vorc_session* session, int index, vorc_row_callback callback, void* user);

/* Releases a text or buffer returned by this interface; null is ignored. */
VOR_API void vorc_free(void* buffer);

#ifdef __cplusplus
}
#endif

#endif
