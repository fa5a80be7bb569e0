// Downloaded and stored pictures (PNG and JPEG): decoded, or refused whole.
#include <cstdint>

#include "FuzzCheck.h"
#include "platform/ui/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto image = ui::Image::fromData(os::Data(data, data + size));
  if (!image) return 0;
  FUZZ_CHECK(image->pixelWidth() > 0 && image->pixelHeight() > 0, "a picture has a size");
  FUZZ_CHECK(image->pixels().size() ==
                 static_cast<std::size_t>(image->pixelWidth()) * image->pixelHeight() * 4,
             "every pixel has its four bytes");
  return 0;
}
