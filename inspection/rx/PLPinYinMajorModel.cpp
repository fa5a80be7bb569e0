#include "inspection/rx/PLPinYinMajorModel.h"

#include <unicode/locid.h>
#include <unicode/translit.h>

#include <mutex>
#include <string>
#include <unordered_map>

#include "foundation/text/IcuText.h"

std::string PLPinYinMajorModel::transform(const std::string& text) {
  // One transliterator for the process: ICU's are not thread-safe, and the lists are ordered on
  // background queues. A transcription costs far more than the rest of a room's check list, and
  // the same names come back with every room: each name is transcribed once.
  static std::mutex mutex;
  static std::unique_ptr<icu::Transliterator> latin = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> t(icu::Transliterator::createInstance(
        "Han-Latin; NFD; [:Nonspacing Mark:] Remove; NFC", UTRANS_FORWARD, status));
    return U_SUCCESS(status) ? std::move(t) : nullptr;
  }();
  static std::unordered_map<std::string, std::string> known;
  constexpr std::size_t kKnownLimit = 20000;
  {
    std::lock_guard<std::mutex> lock(mutex);
    if (const auto found = known.find(text); found != known.end()) return found->second;
  }
  icu::UnicodeString u = icu_text::toIcu(text);
  {
    std::lock_guard<std::mutex> lock(mutex);
    if (latin) latin->transliterate(u);
  }
  u.toUpper(icu::Locale::getRoot());
  std::string key = icu_text::fromIcu(u);
  std::lock_guard<std::mutex> lock(mutex);
  if (known.size() >= kKnownLimit) known.clear();
  known.emplace(text, key);
  return key;
}
