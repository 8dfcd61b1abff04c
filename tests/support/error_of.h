#pragma once

// What a call throws, as one text a test can compare: the engine exception's text, any other
// standard exception's text after "not a vor::exception: ", or "no error".

#include <exception>
#include <functional>
#include <string>

#include "vorengine/exception.h"

namespace vortest {

inline std::string errorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const vor::exception& e) {
    return e.what();
  } catch (const std::exception& e) {
    return std::string("not a vor::exception: ") + e.what();
  }
  return "no error";
}

}  // namespace vortest
