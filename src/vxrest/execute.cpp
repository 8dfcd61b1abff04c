#include "execute.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <semaphore>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "allocator.h"
#include "cache_key.h"
#include "errors_listener.h"
#include "execute_request.h"
#include "file_paths.h"
#include "request_limits.h"
#include "res_cache.h"
#include "rest_config.h"
#include "rest_exception.h"
#include "rest_server.h"
#include "result_writer.h"
#include "server_log.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/exception.h"
#include "vorengine/messages.h"
#include "vorengine/session.h"
#include "vorengine/utils.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kBase64Prefix = "BASE64_";
// The engine's error for a program stopped at the server's run-time limit.
constexpr int kRunTimeLimit = 117;  // SE_1023
// Seconds beyond which a limit means no limit (a later time would not fit the clock).
constexpr double kLongestLimit = 1e9;

// Executes beyond the slots wait, so that the connections of every other route stay served.
std::unique_ptr<std::counting_semaphore<>> executeSlots;

class ExecuteSlot {
 public:
  ExecuteSlot() {
    if (executeSlots) executeSlots->acquire();
  }
  ~ExecuteSlot() {
    if (executeSlots) executeSlots->release();
  }
  ExecuteSlot(const ExecuteSlot&) = delete;
  ExecuteSlot& operator=(const ExecuteSlot&) = delete;
};

// A request that fails leaves nothing behind: its answer names no session, so nothing in its
// folder could ever be fetched.
class FolderOfRequest {
 public:
  explicit FolderOfRequest(fs::path folder) : folder_(std::move(folder)) {}
  ~FolderOfRequest() {
    if (kept_) return;
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  FolderOfRequest(const FolderOfRequest&) = delete;
  FolderOfRequest& operator=(const FolderOfRequest&) = delete;
  void keep() { kept_ = true; }
  // Answers name paths relative to the request folder, never where the server keeps its files.
  std::string relative(std::string text) const {
    vor::replaceAll(text, folder_.string() + "/", "");
    vor::replaceAll(text, folder_.string(), ".");
    vor::replaceAll(text, folder_.parent_path().string() + "/", "../");
    return text;
  }
  bool empty() const {
    std::error_code ec;
    return fs::is_empty(folder_, ec) && !ec;
  }

 private:
  fs::path folder_;
  bool kept_ = false;
};

[[noreturn]] void rethrowRelative(const FolderOfRequest& folder) {
  try {
    throw;
  } catch (vor::exception& e) {
    const std::string text = folder.relative(e.what());
    if (text == e.what()) throw;
    throw vor::exception(e.error_code(), text);
  } catch (const std::exception& e) {
    const std::string text = folder.relative(e.what());
    if (text == e.what()) throw;
    throw vor::exception(text);
  }
}

std::string answerFromCache(const std::string& stored, bool display) {
  const auto result = nlohmann::ordered_json::parse(stored);
  TRestResultWriter writer("", nullptr);
  FolderOfRequest folder(writer.sessionFolder());
  try {
    std::string answer = writer.writeAnswer(result, display);
    folder.keep();
    return answer;
  } catch (...) {
    rethrowRelative(folder);
  }
}

// The request as the client sent it; what it cannot be read as is the client's fault (400), named
// without the JSON library's own tag ("[json.exception.parse_error.101] ").
TRestExecuteRequest readClientRequest(const std::string& body) {
  if (body.empty()) throw rest_client_error(400, "Body params expected.");
  try {
    TRestExecuteRequest request = parseExecuteRequest(body);
    if (request.spc.rfind(kBase64Prefix, 0) == 0) {
      logDebug("SPC program is in BASE64, decoding");
      request.spc = decodeBase64Program(request.spc.substr(7));
    }
    return request;
  } catch (const nlohmann::json::exception& e) {
    std::string text = e.what();
    if (text.rfind("[json.exception.", 0) == 0 && text.find("] ") != std::string::npos) {
      text.erase(0, text.find("] ") + 2);
    }
    throw rest_client_error(400, fmt::format("the request body is not a valid execute request: {}", text));
  } catch (const vor::exception& e) {
    throw rest_client_error(400, e.what());
  }
}

}  // namespace

void limitConcurrentExecutes(unsigned slots) { executeSlots = std::make_unique<std::counting_semaphore<>>(slots); }

std::string executeSpcProgram(const std::string& body) {
  const auto server = restServer();
  TRestExecuteRequest request = readClientRequest(body);
  const std::string path = server->database(request.alias).path;
  logDebug("[{}] running program with [{}] database", request.alias, path);
  logDebug("  alias  : {}", request.alias);
  logDebug("  folder : {}", request.folder);
  logDebug("  display: {}", request.display);
  logDebug("  cache  : {}", request.cache);
  if (path.empty()) {
    logError("invalid alias [{}]", request.alias);
    throw rest_client_error(404, fmt::format("invalid alias [{}]", request.alias));
  }

  // "cache": false neither reads nor writes the cache.
  const std::string key = request.cache ? cacheKey(request.alias, request.spc, path, *server->restConfig()) : "";
  if (request.cache) {
    const std::string stored = resCacheDb()->get(key);
    if (!stored.empty()) {
      logDebug("found cache key [{}]", key);
      return answerFromCache(stored, request.display);
    }
  }

  auto listener = std::make_shared<TVorSpcErrorsListenerImpl>();
  const ExecuteSlot slot;
  const double limit = server->runLimit();
  // The limit covers the compile and the run: a program that takes long to compile is stopped too.
  const TRestDeadlineScope deadline(std::chrono::steady_clock::now() +
                                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                        std::chrono::duration<double>(std::min(limit, kLongestLimit))));
  const auto timeUp = [limit] {
    return vor::exception(kRunTimeLimit, vor::errorText(kRunTimeLimit, fmt::format("{}", limit)));
  };
  // The cells of this program's tables count against the budget of all that run at once until the
  // request is over, its session and outputs gone.
  const TRestCellScope cells(*server->restConfig());
  std::unique_ptr<FolderOfRequest> folder;
  bool stopped = false;
  try {
    auto dictionary = vor::readDictionary(path, nullptr, true);
    auto session = vor::makeDefaultSession(dictionary);
    session->setErrorsListener(listener.get());
    // The run reports its progress here; past the limit the answer stops it.
    session->setCallback([&](void*, int, int, int, void*) {
      stopped = TRestDeadlineScope::passed();
      return stopped;
    });
    TRestResultWriter writer(key, session.get());
    folder = std::make_unique<FolderOfRequest>(writer.sessionFolder());
    std::string answer;
    {
      // Every path the program names resolves inside the request's own folder, or fails to compile.
      const TRestOutputScope scope(writer.sessionFolder().string());
      const double compiling = vor::measureTime([&] {
        try {
          session->compileText(request.spc);
        } catch (const vor::compiler_exception&) {
          throw;
        } catch (const vor::exception&) {
          if (TRestDeadlineScope::passed()) throw timeUp();
          throw;
        }
      });
      logDebug("[{}] time compiling spc program: {}", request.alias, compiling);
      ensurePrivateFolder(writer.sessionFolder());
      const double running = vor::measureTime([&] { session->run(nullptr); });
      logDebug("[{}] time running spc program: {}", request.alias, running);
      if (stopped) throw timeUp();
      // A cached answer could not bring back the files the program saved: such runs are not cached.
      answer = writer.writeAnswer(writer.buildResult(!key.empty() && folder->empty()), request.display);
    }
    folder->keep();
    return answer;
  } catch (const vor::compiler_exception& e) {
    if (folder) {
      for (auto& error : listener->errors) error.text = folder->relative(error.text);
    }
    throw rest_exception(e, listener);
  } catch (const std::exception& e) {
    logError("[{}] internal error: {}\n", request.alias, e.what());
    if (folder) rethrowRelative(*folder);
    throw;
  }
}

void postExecute(const httplib::Request&, httplib::Response& response, const httplib::ContentReader& reader) {
  // A large program leaves the allocator's arena at its peak: the freed memory goes back to the
  // system once the request is done, or a few large programs keep the server at their peaks.
  const struct FreedMemoryBack {
    ~FreedMemoryBack() { returnFreedMemory(); }
  } freedMemoryBack;
  std::string body;
  if (!readBoundedBody(reader, response, body)) return;
  response.set_content(executeSpcProgram(body), "application/json; charset=utf-8");
}
