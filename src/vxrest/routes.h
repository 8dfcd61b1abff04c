#pragma once

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

// The worker count of the HTTP pool for a machine that reports this many hardware threads:
// one less than that, but at least 8.
unsigned workerCount(unsigned hardwareThreads);

// The connections served at once for that many execute workers: enough that executes waiting for
// a worker and slow clients leave room for everybody else.
unsigned connectionCount(unsigned workers);

// Registers the routes, in the order in which they are matched.
void registerRoutes(httplib::Server& server);

// GET /v1/about: the engine's version text.
void getAbout(const httplib::Request& request, httplib::Response& response);
