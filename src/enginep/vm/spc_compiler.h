#pragma once

#include <antlr4-runtime.h>

#include <memory>
#include <string>
#include <vector>

#include "vm/symbol_data.h"

class TVorDictionary;
class TVorDefine;
class TVorOutput;
class TVorRunDefInternal;
class TVorSpcErrorsListener;
class TVorSpcParseInternal;

// Turns one program text into what a session runs, stopping after the first stage that reported
// an error; every message goes to the host's listener.
class TVorSpcCompiler {
 public:
  explicit TVorSpcCompiler(TVorSpcErrorsListener* listener);
  TVorSpcCompiler(const TVorSpcCompiler&) = delete;
  TVorSpcCompiler& operator=(const TVorSpcCompiler&) = delete;
  ~TVorSpcCompiler();

  void compileText(TVorDictionary* dictionary, const std::string& text);
  // A missing file raises the "file not found" text; the listener hears nothing.
  void compileFile(TVorDictionary* dictionary, const std::string& path);
  void compile(TVorDictionary* dictionary, antlr4::ANTLRInputStream* input);

  // A session that takes the outputs or defines over empties these lists.
  std::vector<TVorOutput*>& outputs() { return outputs_; }
  std::vector<TVorDefine*>& defines() { return defines_; }
  std::shared_ptr<std::vector<TSymbolData>> symbolTable() const { return symbols_; }
  std::shared_ptr<TVorRunDefInternal> runDef() const { return runDef_; }

 private:
  // The build stages; each one fills its products and reports through the parse context.
  void runRundefPass(TVorDictionary* dictionary, TVorSpcParseInternal& parser, antlr4::tree::ParseTree* tree);
  void runDefinePass(TVorDictionary* dictionary, TVorSpcParseInternal& parser, antlr4::tree::ParseTree* tree);
  // Free the defines and outputs no session took over.
  void releaseDefines();
  void releaseOutputs();
  void runTablePass(TVorDictionary* dictionary, TVorSpcParseInternal& parser, antlr4::tree::ParseTree* tree);

  // Raw lists for the session and the assembler. The driver owns what they point to until a
  // session run takes it over, and frees the rest when destroyed, at the next compile and when a
  // pass throws: the passes that make these objects bring that release with them.
  std::vector<TVorOutput*> outputs_;
  std::vector<TVorDefine*> defines_;
  std::shared_ptr<std::vector<TSymbolData>> symbols_;
  std::shared_ptr<TVorRunDefInternal> runDef_;
  TVorSpcErrorsListener* listener_;
};
