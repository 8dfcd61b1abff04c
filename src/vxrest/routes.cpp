#include "routes.h"

#include <algorithm>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "vorengine/engine.h"

unsigned workerCount(unsigned hardwareThreads) { return std::max(8U, hardwareThreads > 0 ? hardwareThreads - 1 : 0U); }

void registerRoutes(httplib::Server& server) { server.Get("/v1/about", getAbout); }

void getAbout(const httplib::Request&, httplib::Response& response) {
  nlohmann::ordered_json answer;
  answer["engine"] = vor::version();
  response.set_content(answer.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::strict), "application/json");
}
