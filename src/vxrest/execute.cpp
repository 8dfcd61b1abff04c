#include "execute.h"

#include <filesystem>
#include <memory>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "cache_key.h"
#include "errors_listener.h"
#include "execute_request.h"
#include "file_paths.h"
#include "res_cache.h"
#include "rest_exception.h"
#include "rest_server.h"
#include "result_writer.h"
#include "server_log.h"
#include "vorengine/base64.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/exception.h"
#include "vorengine/session.h"
#include "vorengine/utils.h"

namespace {

constexpr const char* kBase64Prefix = "BASE64_";

}  // namespace

std::string executeSpcProgram(const std::string& body) {
  const auto server = restServer();
  if (body.empty()) throw vor::exception("Body params expected.");
  TRestExecuteRequest request = parseExecuteRequest(body);
  if (request.spc.rfind(kBase64Prefix, 0) == 0) {
    logDebug("SPC program is in BASE64, decoding");
    request.spc = vor::base64Decode(request.spc.substr(7));
  }
  const std::string path = server->database(request.alias).path;
  logDebug("[{}] running program with [{}] database", request.alias, path);
  logDebug("  alias  : {}", request.alias);
  logDebug("  folder : {}", request.folder);
  logDebug("  display: {}", request.display);
  logDebug("  cache  : {}", request.cache);
  if (path.empty()) {
    logError("invalid alias [{}]", request.alias);
    throw vor::exception(fmt::format("invalid alias [{}]", request.alias));
  }

  const auto cache = resCacheDb();
  const std::string key = cacheKey(request.alias, request.spc, path, *server->restConfig());
  if (request.cache) {
    const std::string stored = cache->get(key);
    if (!stored.empty()) {
      logDebug("found cache key [{}]", key);
      const auto result = nlohmann::ordered_json::parse(stored);
      TRestResultWriter writer("", nullptr);
      return writer.writeAnswer(result, request.display);
    }
  }

  auto listener = std::make_shared<TVorSpcErrorsListenerImpl>();
  try {
    auto dictionary = vor::readDictionary(path, nullptr, true);
    auto session = vor::makeDefaultSession(dictionary);
    session->setErrorsListener(listener.get());
    session->setCallback({});
    // Every path the program names resolves inside the request's own folder, or fails to compile.
    TRestResultWriter writer(key, session.get());
    const std::filesystem::path folder = writer.sessionFolder();
    std::string answer;
    {
      const TRestOutputScope scope(folder.string());
      const double compiling = vor::measureTime([&] { session->compileText(request.spc); });
      logDebug("[{}] time compiling spc program: {}", request.alias, compiling);
      ensurePrivateFolder(folder);
      const double running = vor::measureTime([&] { session->run(nullptr); });
      logDebug("[{}] time running spc program: {}", request.alias, running);
      answer = writer.writeAnswer(writer.buildResult(), request.display);
    }
    return answer;
  } catch (const vor::compiler_exception& e) {
    throw rest_exception(e, listener);
  } catch (const std::exception& e) {
    logError("[{}] internal error: {}\n", request.alias, e.what());
    throw;
  }
}

void postExecute(const httplib::Request& request, httplib::Response& response) {
  const std::string body = request.body;
  response.set_content(executeSpcProgram(body), "application/json; charset=utf-8");
}
