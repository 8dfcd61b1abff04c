#pragma once

// How much a request may bring: its body, decoded, never holds more than the limit, whatever its
// transfer coding; the API takes no content coding at all.

#include <cstddef>
#include <string>

#include <httplib.h>

// Larger bodies are refused before they are read.
constexpr std::size_t kBodyLimit = 8 * 1024 * 1024;
// Room for the request line and the headers besides the body.
constexpr std::size_t kHeadLimit = 64 * 1024;

// Refuses, before its body is read, a request whose body is coded (415) or announced larger than
// the limit (413); the connection ends after the answer. True when the request was refused.
bool refuseBodyUpFront(const httplib::Request& request, httplib::Response& response);

// Reads the body through the reader and stops at the limit: false after answering 413 (over the
// limit) or keeping the library's answer (the body could not be read), the connection to end.
bool readBoundedBody(const httplib::ContentReader& reader, httplib::Response& response, std::string& body);
