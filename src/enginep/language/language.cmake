# The recognizers of the command language and of batch scripts, generated at build time from the
# grammars beside this file. The generated code stays inside the engine: no public header may
# include it or the parser runtime.

find_path(ANTLR4_RUNTIME_INCLUDE_DIR antlr4-runtime.h PATH_SUFFIXES antlr4-runtime REQUIRED)
find_library(ANTLR4_RUNTIME_LIBRARY antlr4-runtime REQUIRED)

# The tool release that matches the runtime; its jars as Debian installs them.
set(VOR_ANTLR_CLASSPATH
  /usr/share/java/antlr4.jar:/usr/share/java/antlr4-runtime.jar:/usr/share/java/antlr3-runtime.jar:/usr/share/java/stringtemplate4.jar:/usr/share/java/treelayout.jar)
set(VOR_GRAMMAR_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/grammar)
# Run over each generated recognizer: its tables are built with its first instance, not at load.
set(VOR_LAZY_TABLES ${CMAKE_CURRENT_LIST_DIR}/lazy_tables.cmake)
set(VOR_GRAMMAR_GEN_DIR ${CMAKE_CURRENT_BINARY_DIR}/language/grammar)

set(VOR_GRAMMAR_SOURCES)
set(VOR_GRAMMAR_HEADERS)

# vor_generate_recognizer(<lexer grammar> <parser grammar>)
function(vor_generate_recognizer lexer parser)
  set(_tool ${Java_JAVA_EXECUTABLE} -cp ${VOR_ANTLR_CLASSPATH} org.antlr.v4.Tool
      -Dlanguage=Cpp -Xexact-output-dir -o ${VOR_GRAMMAR_GEN_DIR} -listener -visitor -Werror)
  set(_lexer_out ${VOR_GRAMMAR_GEN_DIR}/${lexer}.cpp ${VOR_GRAMMAR_GEN_DIR}/${lexer}.h)
  add_custom_command(
    OUTPUT ${_lexer_out} ${VOR_GRAMMAR_GEN_DIR}/${lexer}.tokens
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VOR_GRAMMAR_GEN_DIR}
    COMMAND ${_tool} ${VOR_GRAMMAR_SOURCE_DIR}/${lexer}.g4
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${VOR_GRAMMAR_GEN_DIR}/${lexer}.cpp -DCLASS=${lexer} -P ${VOR_LAZY_TABLES}
    DEPENDS ${VOR_GRAMMAR_SOURCE_DIR}/${lexer}.g4 ${VOR_LAZY_TABLES}
    COMMENT "Generating ${lexer}"
    VERBATIM)
  set(_parser_out)
  foreach(_suffix "" Listener BaseListener Visitor BaseVisitor)
    list(APPEND _parser_out ${VOR_GRAMMAR_GEN_DIR}/${parser}${_suffix}.cpp
                            ${VOR_GRAMMAR_GEN_DIR}/${parser}${_suffix}.h)
  endforeach()
  # The parser takes its token vocabulary from the lexer's generated .tokens file.
  add_custom_command(
    OUTPUT ${_parser_out}
    COMMAND ${_tool} -lib ${VOR_GRAMMAR_GEN_DIR} ${VOR_GRAMMAR_SOURCE_DIR}/${parser}.g4
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${VOR_GRAMMAR_GEN_DIR}/${parser}.cpp -DCLASS=${parser} -P ${VOR_LAZY_TABLES}
    DEPENDS ${VOR_GRAMMAR_SOURCE_DIR}/${parser}.g4 ${VOR_GRAMMAR_GEN_DIR}/${lexer}.tokens ${VOR_LAZY_TABLES}
    COMMENT "Generating ${parser}"
    VERBATIM)
  set(_all ${_lexer_out} ${_parser_out})
  list(FILTER _all INCLUDE REGEX "\\.cpp$")
  set(VOR_GRAMMAR_SOURCES ${VOR_GRAMMAR_SOURCES} ${_all} PARENT_SCOPE)
  set(_headers ${_lexer_out} ${_parser_out})
  list(FILTER _headers INCLUDE REGEX "\\.h$")
  set(VOR_GRAMMAR_HEADERS ${VOR_GRAMMAR_HEADERS} ${_headers} PARENT_SCOPE)
endfunction()

vor_generate_recognizer(VortabSpcLexer VortabSpcParser)
vor_generate_recognizer(VortabExecuteLexer VortabExecuteParser)

# The 4.7.2 tool writes u8"" vocabulary literals (char8_t in C++20) and code that the newer
# compiler flags as deprecated; these flags are for the generated files only.
set_source_files_properties(${VOR_GRAMMAR_SOURCES} PROPERTIES
  GENERATED TRUE
  COMPILE_OPTIONS "-fno-char8_t;-Wno-deprecated;-Wno-unused-parameter")

# Engine-private users of the recognizers (tests, developer tools) link this target to reach the
# generated headers and the runtime.
add_library(vor_grammar INTERFACE)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # clang refuses one header of the runtime (the interpreter-data reader, which nothing here uses):
  # clang builds include a copy of the umbrella header without it, found before the original.
  file(READ ${ANTLR4_RUNTIME_INCLUDE_DIR}/antlr4-runtime.h _umbrella)
  string(REPLACE "#include \"misc/InterpreterDataReader.h\"" "" _umbrella "${_umbrella}")
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/antlr_umbrella/antlr4-runtime.h "${_umbrella}")
  target_include_directories(vor_grammar SYSTEM BEFORE INTERFACE ${CMAKE_CURRENT_BINARY_DIR}/antlr_umbrella)
endif()
target_include_directories(vor_grammar SYSTEM INTERFACE ${ANTLR4_RUNTIME_INCLUDE_DIR} ${VOR_GRAMMAR_GEN_DIR})
target_link_libraries(vor_grammar INTERFACE ${ANTLR4_RUNTIME_LIBRARY})

target_sources(vorengine_obj PRIVATE ${VOR_GRAMMAR_SOURCES} ${VOR_GRAMMAR_HEADERS})
target_link_libraries(vorengine_obj PRIVATE vor_grammar)
