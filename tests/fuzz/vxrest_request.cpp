// An execute request's body as the server takes it apart: parsed, its program Base64-decoded when
// marked so, its cache key made; every failure (and a compile failure carrying the body's text as
// messages) answered by the server's one exception handler. That handler never throws and its
// answer is valid UTF-8 JSON. The download check accepts a path only when it resolves inside the
// files' root, links included.

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "cache_key.h"
#include "errors_listener.h"
#include "execute_request.h"
#include "file_paths.h"
#include "fuzz_support.h"
#include "rest_config.h"
#include "rest_exception.h"
#include "vorengine/base64.h"
#include "vorengine/exception.h"

namespace fs = std::filesystem;

namespace {

// The files' root: a folder with a subfolder, a link inside and links leading out.
const fs::path& filesRoot() {
  static const fs::path root = [] {
    const fs::path r = fs::path(vorfuzz::folder().path()) / "files";
    fs::create_directories(r / "a" / "b");
    vorfuzz::folder().write("files/a/result.json", "{}");
    vorfuzz::folder().write("outside.txt", "secret");
    fs::create_directory_symlink("..", r / "up");
    fs::create_directory_symlink("/", r / "top");
    fs::create_directory_symlink("a", r / "same");
    fs::create_symlink("../outside.txt", r / "a" / "leak.txt");
    return fs::canonical(r);
  }();
  return root;
}

void answerChecked(std::exception_ptr failure) {
  httplib::Request request;
  httplib::Response response;
  try {
    handleException(request, response, failure);
  } catch (...) {
    vorfuzz::fail("the exception handler threw");
  }
  // A program that does not compile is the client's fault; anything else the request raised here, 500.
  bool compileFailure = false;
  try {
    std::rethrow_exception(failure);
  } catch (const rest_exception&) {
    compileFailure = true;
  } catch (...) {
  }
  vorfuzz::check(response.status == (compileFailure ? 400 : 500), "the handler's status");
  vorfuzz::check(nlohmann::json::accept(response.body), "the handler's answer is not UTF-8 JSON: " + response.body);
}

void checkPath(const std::string& relative) {
  if (!pathInside(filesRoot(), relative)) return;
  std::error_code ec;
  const fs::path resolved = fs::weakly_canonical(filesRoot() / relative, ec);
  if (ec) return;
  const auto [end, _] = std::mismatch(filesRoot().begin(), filesRoot().end(), resolved.begin(), resolved.end());
  vorfuzz::check(end == filesRoot().end(), "a path outside the root was accepted: " + relative);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vorfuzz::startEngine();
  const std::string body = vorfuzz::text(data, size);
  try {
    TRestExecuteRequest request = parseExecuteRequest(escapeRawLineEnds(body));
    if (request.spc.rfind("BASE64_", 0) == 0) request.spc = vor::base64Decode(request.spc.substr(7));
    TRestConfigImpl config;
    const std::string key = cacheKey(request.alias, request.spc, (filesRoot() / "a" / "result.json").string(), config);
    vorfuzz::check(key.rfind(request.alias + "-", 0) == 0, "the cache key does not start with the alias");
    checkPath(request.folder);
    // The program's text as the messages of a compile failure.
    auto listener = std::make_shared<TVorSpcErrorsListenerImpl>();
    listener->error(static_cast<vor::eSpcErrors>(2), request.spc, 1, 0);
    listener->warning(static_cast<vor::eSpcWarnings>(1), request.alias, 2, 3);
    throw rest_exception(vor::compiler_exception(), listener);
  } catch (...) {
    answerChecked(std::current_exception());
  }
  checkPath(body.substr(0, body.find('\n')));
  return 0;
}
