/*
 * Turns the outputs of a finished engine run into one JSON result and writes the answers made from
 * it into a folder named by a fresh session id. buildResult needs a live session: it collects the
 * documents, writes them to one file and can put a copy in the cache. writeAnswer works from the
 * result alone, so a writer built with a null session can answer from a cached one. Both reach the
 * same folder, because the id is drawn once, at construction.
 */
#include "result_writer.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "file_paths.h"
#include "json_answer.h"
#include "res_cache.h"
#include "rest_server.h"
#include "server_log.h"
#include "vorengine/exception.h"
#include "vorengine/output.h"
#include "vorengine/output_json.h"
#include "vorengine/session.h"

namespace fs = std::filesystem;

std::string newSessionId() {
  unsigned char bytes[16];
  std::size_t got = 0;
  while (got < sizeof bytes) {
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop goes
    // on from `got` and retries on EINTR; other errors throw.
    const ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw vor::exception(fmt::format("cannot draw a session id: {}", std::strerror(errno)));
    }
    got += static_cast<std::size_t>(n);
  }
  // Fixes the version digit to 4 and the two variant bits to 10: with 0xFF drawn for both, byte 6
  // becomes 0x4F and byte 8 becomes 0xBF.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
  std::string id;
  for (int i = 0; i < 16; ++i) {
    // Hyphens before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 digit groups, 36 characters in all.
    if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
    id += fmt::format("{:02x}", bytes[i]);
  }
  return id;
}

TRestResultWriter::TRestResultWriter(std::string cacheKey, TVorSession* session)
    : cacheKey_(std::move(cacheKey)), session_(session), sessionId_(newSessionId()) {}

fs::path TRestResultWriter::sessionFolder() const { return fs::absolute(restServer()->tempFolder()) / sessionId_; }

nlohmann::ordered_json TRestResultWriter::buildResult(bool store) {
  auto& outputs = session_->outputs();
  TVorDictionary* dictionary = session_->dictionary();
  const auto runDef = session_->runDef();
  // Thrown before the folder is made, so a run without outputs leaves neither files nor a cache
  // entry.
  if (outputs.empty()) throw vor::exception("No output!");
  const fs::path folder = sessionFolder();
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (TVorOutput* output : outputs) {
    logDebug("processing output [{}]", output->name());
    nlohmann::ordered_json element;
    switch (output->type()) {
      case OUTPUT_TYPE_AREALIST:
      case OUTPUT_TYPE_TABLIST: element = vor::json::arealist_to_json_ex(dictionary, runDef.get(), output); break;
      case OUTPUT_TYPE_TABLE:
      case OUTPUT_TYPE_TABOP: element = vor::json::table_to_json_ex(dictionary, runDef.get(), output); break;
      // The element stays null but is still appended, which keeps "count" and the positions in
      // "outputs" in step with the session's outputs.
      default: logError("Invalid output type: {}", static_cast<int>(output->type())); break;
    }
    // Output files are named inside the session folder, which the engine saw as an absolute
    // root: keep them relative, so that a cached result answers under a new session id.
    if (element.is_object() && element.contains("file") && element["file"].is_string()) {
      const fs::path file(element["file"].get<std::string>());
      if (file.is_absolute()) {
        // For the folder /srv/tmp/ID, the file /srv/tmp/ID/a/b.json becomes a/b.json. A path
        // outside the folder would begin with ".." and keeps its absolute name.
        const fs::path relative = file.lexically_relative(folder);
        if (!relative.empty() && *relative.begin() != "..") element["file"] = relative.string();
      }
    }
    list.push_back(std::move(element));
  }
  nlohmann::ordered_json result;
  result["count"] = outputs.size();
  result["outputs"] = std::move(list);
  ensurePrivateFolder(folder);
  const fs::path all = folder / "output-all.json";
  logDebug("writing file to {}", all.string());
  writeTextFile(all, dumpAnswer(result));
  // Stored last, after the file names were made relative; an exception further up leaves nothing
  // in the cache.
  if (store) {
    logDebug("saving in cache with key [{}]", cacheKey_);
    resCacheDb()->put(cacheKey_, dumpCompact(result));
  }
  return result;
}

std::string TRestResultWriter::writeAnswer(const nlohmann::ordered_json& result, bool display) {
  const auto count = result.at(nlohmann::ordered_json::json_pointer("/count")).get<std::int64_t>();
  if (count == 0) throw vor::exception("No output!");
  // The last document sits at count - 1, so a count of 3 reads /outputs/2. This branch returns
  // before any folder or file is made.
  if (display) {
    return dumpAnswer(result.at(nlohmann::ordered_json::json_pointer(fmt::format("/outputs/{}", count - 1))));
  }
  const fs::path folder = sessionFolder();
  ensurePrivateFolder(folder);
  nlohmann::ordered_json entries = nlohmann::ordered_json::array();
  for (std::int64_t i = 0; i < count; ++i) {
    const nlohmann::ordered_json element = result.at(nlohmann::ordered_json::json_pointer(fmt::format("/outputs/{}", i)));
    const auto name = element.at("name").get<std::string>();
    const auto& metadata = element.at("metadata");
    const std::string title = metadata.contains("title") ? metadata["title"].get<std::string>() : std::string();
    const auto file = element.at("file").get<std::string>();
    // Tested before this element's folders and file are made; files already written for earlier
    // elements stay.
    if (!pathInside(folder, file)) {
      throw vor::exception(fmt::format("output file [{}] lies outside the session folder", file));
    }
    const fs::path target = folder / file;
    // The relative name may contain subfolders of its own.
    if (!fs::exists(target.parent_path())) fs::create_directories(target.parent_path());
    logDebug("writing file to {}", target.string());
    writeTextFile(target, dumpAnswer(element));
    nlohmann::ordered_json entry;
    entry["name"] = name;
    entry["title"] = title;
    entry["file"] = file;
    entries.push_back(std::move(entry));
  }
  nlohmann::ordered_json listing;
  listing["vorsessionid"] = sessionId_;
  listing["outputs"] = std::move(entries);
  const std::string answer = dumpAnswer(listing);
  writeTextFile(folder / "outputList.json", answer);
  return answer;
}
