#include "inspection/rx/PLPinYinMajorModel.h"

#include <unicode/locid.h>
#include <unicode/translit.h>

#include <mutex>

#include "foundation/text/IcuText.h"

std::string PLPinYinMajorModel::transform(const std::string& text) {
  // One transliterator for the process: ICU's are not thread-safe, and the lists are ordered on
  // background queues.
  static std::mutex mutex;
  static std::unique_ptr<icu::Transliterator> latin = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> t(icu::Transliterator::createInstance(
        "Han-Latin; NFD; [:Nonspacing Mark:] Remove; NFC", UTRANS_FORWARD, status));
    return U_SUCCESS(status) ? std::move(t) : nullptr;
  }();
  icu::UnicodeString u = icu_text::toIcu(text);
  {
    std::lock_guard<std::mutex> lock(mutex);
    if (latin) latin->transliterate(u);
  }
  u.toUpper(icu::Locale::getRoot());
  return icu_text::fromIcu(u);
}
