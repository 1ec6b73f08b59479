#pragma once
// Raised when the preference store cannot be written; the message names the file and the cause.
#include <stdexcept>

namespace kelso {

class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace kelso
