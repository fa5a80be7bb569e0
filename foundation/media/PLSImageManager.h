#pragma once
// Image helpers without state.
#include "platform/os/Value.h"

class PLSImageManager {
 public:
  // The Base64 text of the bytes ("+" and "/", "=" padding, no line breaks) as UTF-8 bytes.
  static os::Data base64Encoded(const os::Data& data);
};
