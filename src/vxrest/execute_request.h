#pragma once

// The body of POST /v1/execute.

#include <string>

struct TRestExecuteRequest {
  std::string alias;
  std::string spc;
  std::string folder;
  bool cache = true;
  bool display = false;
};

// Raw line ends inside JSON strings (clients send programs as they are written) become the escape
// "\n", so programs keep their lines and error positions; between tokens they stay white space. A
// lone carriage return inside a string stays, and the text is then invalid JSON.
std::string escapeRawLineEnds(const std::string& body);

// Strict JSON; the JSON library's parse and type errors pass through.
TRestExecuteRequest parseExecuteRequest(const std::string& body);

// The program of a "BASE64_" text (the prefix already taken off): the decoded bytes, or
// vor::exception when the text is not standard Base64 (alphabet, padding only at the end, a
// length that Base64 can have), so that a garbled program is never run or cached as another one.
std::string decodeBase64Program(const std::string& text);
