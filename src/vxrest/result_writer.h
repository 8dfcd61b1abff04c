#pragma once

// What a finished run leaves: the result JSON (every output's document), its copy in the cache,
// and the files of the request's own session folder under the server's temp folder.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

class TVorSession;

// A random version-4 UUID from the system's random source.
std::string newSessionId();

class TRestResultWriter {
 public:
  // session may be null when the writer serves a cached result.
  TRestResultWriter(std::string cacheKey, TVorSession* session);

  // Every output's document; writes "output-all.json" and, when store is set, stores the result
  // in the cache under the writer's key.
  nlohmann::ordered_json buildResult(bool store);
  // The listing of the written output files, or the last output's document when display is set.
  std::string writeAnswer(const nlohmann::ordered_json& result, bool display);

  const std::string& sessionId() const { return sessionId_; }
  std::filesystem::path sessionFolder() const;

 private:
  std::string cacheKey_;
  TVorSession* session_;
  std::string sessionId_;
};
