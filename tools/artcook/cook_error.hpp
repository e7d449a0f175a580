// The one error type of the cooker: a message that main prints after the file name.
#pragma once

#include <stdexcept>
#include <string>

namespace artcook {

class CookError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace artcook
