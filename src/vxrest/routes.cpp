/*
 * Sizes the server's thread and connection limits and binds its URL paths to their handlers.
 */
#include "routes.h"

#include <algorithm>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "execute.h"
#include "json_answer.h"
#include "read_routes.h"
#include "rest_exception.h"
#include "vorengine/engine.h"

// Zero hardware threads is handled apart because 0 - 1 would wrap to a huge unsigned number. 16
// threads give 15 workers, 4 give 8.
unsigned workerCount(unsigned hardwareThreads) { return std::max(8U, hardwareThreads > 0 ? hardwareThreads - 1 : 0U); }

// Up to 32 workers the floor of 128 holds; 40 workers give 160.
unsigned connectionCount(unsigned workers) { return std::max(128U, 4 * workers); }

void registerRoutes(httplib::Server& server) {
  mountStaticFolders(server);
  server.Get("/v1/about", getAbout);
  server.Get("/v1/databases", getDatabases);
  server.Get("/v1/dictionary", getDictionaryByQuery);
  // The group captures one non-empty path segment without a slash.
  server.Get(R"(/v1/dictionary/([^/]+))", getDictionaryByPath);
  server.Post("/v1/execute", postExecute);
  server.set_pre_routing_handler(preRouting);
  server.set_exception_handler(handleException);
}

void getAbout(const httplib::Request&, httplib::Response& response) {
  nlohmann::ordered_json answer;
  answer["engine"] = vor::version();
  response.set_content(dumpAnswer(answer), "application/json");
}
