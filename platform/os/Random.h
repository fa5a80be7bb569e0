#pragma once
// The process's source of random numbers. Unpredictable from the start of the process (and again
// after a process reset); a test seeds it to make what code draws from it repeatable. Any thread.
#include <cstdint>

namespace os {

class Random final {
 public:
  Random() = delete;

  // A number from 0 up to but not including `upperBound`, every value equally likely; 0 when
  // `upperBound` is 0.
  static std::uint64_t uniform(std::uint64_t upperBound);
  // From here on the numbers follow from `value` alone.
  static void seed(std::uint64_t value);
};

}  // namespace os
