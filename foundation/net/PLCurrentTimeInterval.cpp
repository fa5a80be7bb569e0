#include "foundation/net/PLCurrentTimeInterval.h"

#include <chrono>

double PLCurrentTimeInterval() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}
