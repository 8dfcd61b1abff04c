/*
 * Keeps request bodies within kBodyLimit in two steps. refuseBodyUpFront judges by the headers
 * alone; readBoundedBody then counts the bytes that really arrive, which is needed because a
 * chunked body announces no length.
 */
#include "request_limits.h"

#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "http_server.h"
#include "json_answer.h"
#include "vorengine/utils.h"

namespace {

void refuse(httplib::Response& response, int status, const std::string& message) {
  nlohmann::ordered_json answer;
  answer["message"] = message;
  response.status = status;
  response.set_content(dumpAnswer(answer), "application/json");
  // Part of the body may still be unread; on a kept connection it would be taken for the next
  // request.
  closeConnectionAfterAnswer();
}

std::string tooLarge() { return fmt::format("the request body is larger than {} bytes", kBodyLimit); }

}  // namespace

bool refuseBodyUpFront(const httplib::Request& request, httplib::Response& response) {
  if (request.has_header("Content-Encoding")) {
    std::string coding = request.get_header_value("Content-Encoding");
    vor::trim(coding);
    if (!vor::stricmp(coding, "identity")) {
      refuse(response, 415, fmt::format("content coding [{}] is not accepted: send the body as it is", coding));
      return true;
    }
  }
  if (request.has_header("Content-Length")) {
    const std::string text = request.get_header_value("Content-Length");
    unsigned long long length = 0;
    // With the limit at 8388608, "8388608" passes and "8388609" gives 413. Text that is no plain
    // number, such as "12x", is not judged here and falls through to false.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    // A length too large to be a number is over the limit too.
    if ((error == std::errc::result_out_of_range || (error == std::errc() && end == text.data() + text.size())) &&
        (error != std::errc() || length > kBodyLimit)) {
      refuse(response, 413, tooLarge());
      return true;
    }
  }
  return false;
}

bool readBoundedBody(const httplib::ContentReader& reader, httplib::Response& response, std::string& body) {
  bool over = false;
  const bool read = reader([&](const char* data, std::size_t length) {
    // Tested before appending, so body never outgrows the limit. Whatever body holds at the call
    // counts too.
    if (body.size() + length > kBodyLimit) {
      over = true;
      return false;
    }
    body.append(data, length);
    return true;
  });
  // Stopping the reader makes read false as well, so over has to be tested first.
  if (over) {
    refuse(response, 413, tooLarge());
    return false;
  }
  if (!read) {
    closeConnectionAfterAnswer();
    return false;
  }
  return true;
}
