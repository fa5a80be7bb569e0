#include "foundation/media/PLSImageManager.h"

#include "foundation/text/PLStringCrypto.h"

os::Data PLSImageManager::base64Encoded(const os::Data& data) {
  std::string text = PLString::base64String(std::string(data.begin(), data.end()));
  return os::Data(text.begin(), text.end());
}
