# Run after the tool writes a recognizer (cmake -DSOURCE=<file.cpp> -DCLASS=<name> -P this file).
#
# The tool builds each recognizer's tables (its deserialized state machine and decision caches) in a
# static initializer, so every program that loads the engine pays for all four recognizers at start,
# whether it compiles anything or not. This makes the tables the work of the first recognizer of the
# class that is made, once per process and thread-safe, and skips the self-check of the serialized
# machine, which is generated from the grammars beside this file and checked by their tests.
#
# Each replacement must match exactly once: a tool that writes other code stops the build here
# rather than leaving the tables where they were.

if(NOT SOURCE OR NOT CLASS)
  message(FATAL_ERROR "lazy_tables.cmake needs SOURCE and CLASS")
endif()
file(READ "${SOURCE}" _code)

function(_replace_once from to)
  string(FIND "${_code}" "${from}" _first)
  string(FIND "${_code}" "${from}" _last REVERSE)
  if(_first EQUAL -1 OR NOT _first EQUAL _last)
    message(FATAL_ERROR "${SOURCE}: expected exactly one '${from}'")
  endif()
  string(REPLACE "${from}" "${to}" _code "${_code}")
  set(_code "${_code}" PARENT_SCOPE)
endfunction()

# The static instance that built the tables at load time goes.
_replace_once("\n${CLASS}::Initializer ${CLASS}::_init;" "")

# The constructor builds them first, once.
string(REGEX MATCH "${CLASS}::${CLASS}\\(([A-Za-z]+) \\*input\\) : ([A-Za-z]+)\\(input\\) {\n" _constructor "${_code}")
if(NOT _constructor)
  message(FATAL_ERROR "${SOURCE}: no constructor of ${CLASS} from its input")
endif()
_replace_once("${_constructor}" "${_constructor}  static const Initializer tables;\n")

_replace_once("  atn::ATNDeserializer deserializer;\n"
  "  atn::ATNDeserializationOptions options;\n  options.setVerifyATN(false);\n  atn::ATNDeserializer deserializer(options);\n")

file(WRITE "${SOURCE}" "${_code}")
