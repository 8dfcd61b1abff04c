#pragma once

// The compile failure of an execution, a fault of what the client sent, and the one handler that
// answers every failure of every route as JSON: 400 for a program that does not compile, the
// client error's own status for the other faults of a request, 500 for the server's own.

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "errors_listener.h"
#include "vorengine/exception.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

class rest_exception : public std::exception {
 public:
  rest_exception(const vor::compiler_exception& exception, std::shared_ptr<TVorSpcErrorsListenerImpl> listener);
  std::string jsonBody() const;

 private:
  std::string body_;
};

// A request the server cannot answer as sent: its 4xx status and the text that says why.
class rest_client_error : public std::exception {
 public:
  rest_client_error(int status, std::string message) : status_(status), message_(std::move(message)) {}
  int status() const { return status_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  int status_;
  std::string message_;
};

// Never throws: the HTTP library calls it inside its own catch block.
void handleException(const httplib::Request& request, httplib::Response& response, std::exception_ptr exception);
