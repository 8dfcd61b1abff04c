#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "collecting_listener.h"
#include "foundation/messages.h"
#include "vm/spc_assembler.h"
#include "vm/spc_compiler.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"

namespace vortest {

// The census of the compiler tests (tests/data/language/census.json).
inline std::shared_ptr<TVorDictionary> readLanguageCensus() {
  vor::init_error_table();
  vor::init_msgs_table();
  _validation_context ctx;
  auto dictionary = vor::readDictionary(std::string(VOR_TEST_DATA_DIR) + "/language/census.json", &ctx, true);
  if (!ctx.valid() || !dictionary) throw std::runtime_error("language census fixture does not read");
  return dictionary;
}

// What the listener heard from one compile of the text.
inline std::vector<std::string> compileBriefs(TVorDictionary* dictionary, const std::string& text) {
  CollectingListener listener;
  TVorSpcCompiler compiler(&listener);
  compiler.compileText(dictionary, text);
  return listener.briefs();
}

inline std::vector<std::string> compileWheres(TVorDictionary* dictionary, const std::string& text) {
  CollectingListener listener;
  TVorSpcCompiler compiler(&listener);
  compiler.compileText(dictionary, text);
  return listener.wheres();
}

// A program compiled and assembled over a dictionary as a run does it; compile errors fail the
// test (and leave the program unassembled). The assembler is made after the compile, which marks
// what the program reads.
struct AssembledProgram {
  AssembledProgram(TVorDictionary* dictionary, const std::string& text)
      : compiler(&listener), compiled(compile(dictionary, text)), assembler(dictionary) {
    if (compiled) assembler.assemble(compiler.runDef().get(), compiler.defines(), compiler.outputs());
  }
  CollectingListener listener;
  TVorSpcCompiler compiler;
  bool compiled;
  TVorSpcAssembler assembler;

 private:
  bool compile(TVorDictionary* dictionary, const std::string& text) {
    compiler.compileText(dictionary, text);
    EXPECT_FALSE(listener.hasErrors()) << text;
    return !listener.hasErrors();
  }
};

}  // namespace vortest
