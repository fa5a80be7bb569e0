#include "foundation/net/PLCurrentTimeInterval.h"

#include "platform/os/Clock.h"

double PLCurrentTimeInterval() {
  return os::Clock::now();
}
