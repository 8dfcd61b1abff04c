#pragma once

// The compile failure of an execution, and the one handler that answers every failure of every
// route as JSON with status 500.

#include <exception>
#include <memory>
#include <string>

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

// Never throws: the HTTP library calls it inside its own catch block.
void handleException(const httplib::Request& request, httplib::Response& response, std::exception_ptr exception);
