#pragma once
// Root of the system's own services, controls and records. It holds no state and adds nothing to
// the platform's root object; services derive from it and live in std::shared_ptr.
#include "platform/os/Object.h"

class PLObject : public os::Object {
 public:
  PLObject() = default;
  ~PLObject() override = default;
};
