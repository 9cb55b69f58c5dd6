#pragma once

#include <stdexcept>
#include <string>

// The one error type of the resource builder. main() prints its message and
// ends the build with a failure; nothing is half-written in the resources
// folder because every output is written under a temporary name first.
class BuildError : public std::runtime_error {
 public:
  explicit BuildError(const std::string& message) : std::runtime_error(message) {}
};
