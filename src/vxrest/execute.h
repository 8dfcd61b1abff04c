#pragma once

// POST /v1/execute: compile and run one program on a registered database, or answer from the
// result cache.

#include <string>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

// The answer text; every failure leaves as an exception for handleException.
std::string executeSpcProgram(const std::string& body);

void postExecute(const httplib::Request& request, httplib::Response& response);
