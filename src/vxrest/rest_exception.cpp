/*
 * Turns failures into JSON answers. A compile failure is serialised when rest_exception is built,
 * and handleException later places that text under "exception"; other failures give only a
 * "message".
 */
#include "rest_exception.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "json_answer.h"
#include "server_log.h"
#include "vorengine/messages.h"

rest_exception::rest_exception(const vor::compiler_exception& exception,
                               std::shared_ptr<TVorSpcErrorsListenerImpl> listener) {
  nlohmann::ordered_json errors = nlohmann::ordered_json::array();
  // The listener is used without a check, so it must not be null.
  for (const auto& error : listener->errors) {
    const std::string name = vor::errorCodeName(error.code);
    logDebug("[{}] {}", name, error.text);
    nlohmann::ordered_json entry;
    entry["code"] = name;
    entry["line"] = error.line;
    entry["column"] = error.column;
    entry["text"] = error.text;
    errors.push_back(std::move(entry));
  }
  nlohmann::ordered_json body;
  body["message"] = exception.what();
  body["errors"] = std::move(errors);
  body_ = dumpAnswer(body);
}

std::string rest_exception::jsonBody() const { return body_; }

void handleException(const httplib::Request&, httplib::Response& response, std::exception_ptr exception) {
  try {
    response.status = 500;
    nlohmann::ordered_json answer;
    try {
      std::rethrow_exception(exception);
    } catch (const rest_exception& e) {
      // This type and rest_client_error both derive from std::exception, so their handlers must
      // stand before the general one. The general one keeps the 500 set at the start.
      response.status = 400;
      answer["exception"] = nlohmann::ordered_json::parse(e.jsonBody());
    } catch (const rest_client_error& e) {
      response.status = e.status();
      answer["message"] = e.what();
    } catch (const std::exception& e) {
      answer["message"] = vor::exceptionText(e);
    } catch (...) {
      answer["message"] = "unknown error";
    }
    response.set_content(dumpAnswer(answer), "application/json");
  } catch (...) {
    response.status = 500;
    // Reached when building the answer itself fails, for instance in parsing or dumping. A fixed
    // text needs no JSON work that could fail again.
    response.set_content(R"({"message":"internal error"})", "application/json");
  }
}
