// "openAlbum" bodies come from web pages: any body reads without failing; only a JSON object
// asks for photos, with its own "number" and "watermarkInfo", and a body posted as a value reads
// as its text would.
#include <string>

#include "FuzzCheck.h"
#include "inspection/rx/PLRXWebViewController.h"
#include "platform/os/Value.h"

namespace {

using Request = PLRXWebViewController::AlbumRequest;

bool same(const Request& a, const Request& b) {
  return a.number == b.number && a.watermarkInfo == b.watermarkInfo;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = fuzz::bytes(data, size);
  const Request request = PLRXWebViewController::albumRequestFromBody(os::Value(input));
  const auto parsed = os::parseJSON(input);
  if (!parsed || !parsed->is_object()) {
    FUZZ_CHECK(request.number == 0 && !request.watermarkInfo,
               "a body that is no JSON object asks for nothing");
    if (parsed && (parsed->is_string() || parsed->is_number())) {
      const Request posted = PLRXWebViewController::albumRequestFromBody(*parsed);
      FUZZ_CHECK(same(posted, PLRXWebViewController::albumRequestFromBody(
                                  os::Value(os::stringValue(*parsed).value_or("")))),
                 "a text or number body reads as its text");
    }
    return 0;
  }
  FUZZ_CHECK(request.number == os::integerValue(os::member(*parsed, "number")),
             "the limit is the body's own number");
  const os::Value& watermark = os::member(*parsed, "watermarkInfo");
  if (watermark.is_string())
    FUZZ_CHECK(request.watermarkInfo == watermark.get<std::string>(),
               "the watermark text is the body's own");
  if (watermark.is_null() || watermark.is_object() || watermark.is_array())
    FUZZ_CHECK(!request.watermarkInfo, "no text, no watermark");
  FUZZ_CHECK(same(PLRXWebViewController::albumRequestFromBody(*parsed), Request{}),
             "an object posted as a value is no JSON text");
  return 0;
}
