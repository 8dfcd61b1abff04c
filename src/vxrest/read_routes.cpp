/*
 * Answers the requests that only read: the list of databases, a dictionary by alias, and result
 * files from the temp folder. preRouting sees a request before the route handlers and may settle
 * it itself, by refusing its body or by serving a download; other requests go on to the routes.
 * Folders and databases come from restServer(), so its configuration has to be loaded before
 * folders are mounted or requests served. Failed downloads and lookups leave as exceptions, which
 * handleException turns into JSON.
 */
#include "read_routes.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "file_paths.h"
#include "json_answer.h"
#include "request_limits.h"
#include "rest_exception.h"
#include "rest_server.h"
#include "server_log.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kFilesPrefix = "/v1/files";

void mountOne(httplib::Server& server, const fs::path& folder, const char* mountPoint, const char* logText) {
  std::error_code error;
  if (!fs::exists(folder, error)) {
    // Absent folders are skipped silently; one that cannot be examined is logged and skipped.
    if (error) logError("cannot examine static folder '{}': {}", folder.string(), error.message());
    return;
  }
  // set_mount_point returns false when the folder is not a directory, and then nothing is logged.
  // logText is not a compile-time constant, hence fmt::runtime; its one {} takes the folder.
  if (server.set_mount_point(mountPoint, folder.string())) logInfo(fmt::runtime(logText), folder.string());
}

// {"name": "value", ...} in the order the library keeps the parameters.
std::string paramsText(const httplib::Params& params) {
  std::string text = "{";
  bool first = true;
  for (const auto& [name, value] : params) {
    // {:?} quotes and escapes both texts, so a line break inside a parameter cannot split the log
    // line. A name may occur several times, and each value gets its own pair: a=1&a=2 gives {"a":
    // "1", "a": "2"}.
    text += fmt::format("{}{:?}: {:?}", first ? "" : ", ", name, value);
    first = false;
  }
  return text + "}";
}

// Ignores case, so /V1/Files/a.json counts too.
bool startsWithFiles(const std::string& path) {
  const std::string prefix = kFilesPrefix;
  if (path.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    // toupper is undefined for negative values other than EOF, and a byte from 0x80 up can be a
    // negative char; the cast rules that out.
    if (std::toupper(static_cast<unsigned char>(path[i])) != std::toupper(static_cast<unsigned char>(prefix[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

void mountStaticFolders(httplib::Server& server) {
  const fs::path www = fs::path(restServer()->homeFolder()) / "www";
  mountOne(server, www / "api", "/api", "Using api-home: '{}'");
  mountOne(server, www / "public", "/public", "Using public-home: '{}'");
}

httplib::Server::HandlerResponse preRouting(const httplib::Request& request, httplib::Response& response) {
  logDebug("[{:<4}]: {}, params={}", request.method, request.path, paramsText(request.params));
  // Bodies are only ever read for these methods; the others keep the library's answers.
  const bool carriesBody = request.method != "GET" && request.method != "HEAD" && request.method != "OPTIONS";
  // Handled ends the routing here, so no handler runs and the refusal already written into
  // response is what the client gets.
  if (carriesBody && refuseBodyUpFront(request, response)) return httplib::Server::HandlerResponse::Handled;
  if (request.method == "GET" && startsWithFiles(request.path)) {
    downloadFile(request, response);
    return httplib::Server::HandlerResponse::Handled;
  }
  return httplib::Server::HandlerResponse::Unhandled;
}

void downloadFile(const httplib::Request& request, httplib::Response& response) {
  // The prefix has nine characters and the separator is the tenth. "/v1/files" alone is too short
  // and gives 400; "/v1/files/" passes here, leaves an empty name and ends as 404 below.
  if (request.path.size() < 10) {
    throw rest_client_error(400, fmt::format("no file named in [{}]", request.path));
  }
  const std::string relative = request.path.substr(10);
  logDebug("Relative file path [{}]", relative);
  const auto server = restServer();
  const fs::path temp(server->tempFolder());
  const fs::path full = temp / relative;
  logDebug("Temp path [{}]", temp.string());
  logDebug("Full path [{}]", full.string());
  // Outside the temp folder, as written or through a link: answered as a missing file.
  std::error_code ec;
  // Checked from left to right: is_regular_file looks at the full path only once pathInside has
  // accepted the name. With ec, a failed look counts as "not a regular file" instead of throwing.
  if (relative.empty() || !pathInside(temp, relative) || !fs::is_regular_file(full, ec)) {
    throw rest_client_error(404, fmt::format("file [{}] not found", relative));
  }
  std::ifstream in(full, std::ios::binary);
  if (!in) throw vor::exception(fmt::format("cannot read file [{}]", relative));
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw vor::exception(fmt::format("cannot read file [{}]", relative));
  // The whole file is held in memory and goes out as JSON whatever its extension.
  response.set_content(text, "application/json");
}

void sendDictionary(httplib::Response& response, const std::string& alias) {
  logDebug("get dictionary with alias [{}]", alias);
  const TRestDatabase database = restServer()->database(alias);
  logDebug("  alias  : {}", alias);
  // database() does not throw for an unknown alias but returns an entry with an empty path.
  if (database.path.empty()) {
    logError("invalid alias [{}]", alias);
    throw rest_client_error(404, fmt::format("invalid alias [{}]", alias));
  }
  try {
    const auto dictionary = vor::readDictionary(database.path, nullptr, true);
    response.set_content(dictionary->toJson(), "application/json");
  } catch (const std::exception& e) {
    logError("[{}] internal error: {}\n", alias, e.what());
    // Rethrown as it is, so handleException still sees the original type and picks the status by
    // it.
    throw;
  }
}

void getDatabases(const httplib::Request&, httplib::Response& response) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  // databases() returns a copy of the map, which the loop keeps alive; its order makes the answer
  // sorted by alias.
  for (const auto& [alias, database] : restServer()->databases()) {
    nlohmann::ordered_json entry;
    entry["alias"] = alias;
    entry["label"] = database.label;
    entry["path"] = database.path;
    list.push_back(std::move(entry));
  }
  nlohmann::ordered_json answer;
  answer["databases"] = std::move(list);
  response.set_content(dumpAnswer(answer), "application/json");
}

void getDictionaryByQuery(const httplib::Request& request, httplib::Response& response) {
  sendDictionary(response, request.has_param("alias") ? request.get_param_value("alias") : std::string());
}

void getDictionaryByPath(const httplib::Request& request, httplib::Response& response) {
  // matches[0] is the whole path and matches[1] the first group of the route's pattern. Without a
  // group the alias is empty, as it is for a query without one.
  sendDictionary(response, request.matches.size() > 1 ? request.matches[1].str() : std::string());
}
