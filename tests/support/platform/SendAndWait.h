#pragma once
// Sends one request through the URL session and runs the main queue until its answer arrives
// (servers that answer on the main queue, like the host's page server, get their turn). Fails the
// test when no answer comes within `seconds`; the answer is then empty (status 0).
#include <string>

#include "platform/os/UrlSession.h"
#include "platform/os/Value.h"

struct SentAnswer {
  int status = 0;
  std::string body;
  os::Value json() const;
};

SentAnswer sendAndWait(const os::UrlRequest& request, double seconds = 20);
