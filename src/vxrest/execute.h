#pragma once

// POST /v1/execute: compile and run one program on a registered database, or answer from the
// result cache.

#include <string>

#include <httplib.h>

// The answer text; every failure leaves as an exception for handleException.
std::string executeSpcProgram(const std::string& body);

// At most this many programs compile and run at once; the others wait for a slot. Set before the
// server listens; without it there is no bound.
void limitConcurrentExecutes(unsigned slots);

// The body is read here, and never beyond the body limit.
void postExecute(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader);
