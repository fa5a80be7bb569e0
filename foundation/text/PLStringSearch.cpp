#include "foundation/text/PLStringSearch.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include "foundation/text/IcuText.h"

namespace {

// Canonical decomposition without its combining marks, then case folding: the form in which
// "Ä", "ä" and "a" are equal.
icu::UnicodeString searchForm(const std::string& utf8) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  icu::UnicodeString text = icu_text::toIcu(utf8);
  if (U_SUCCESS(status)) {
    icu::UnicodeString decomposed = nfd->normalize(text, status);
    if (U_SUCCESS(status)) text = decomposed;
  }
  icu::UnicodeString stripped;
  for (int32_t i = 0; i < text.length();) {
    const UChar32 c = text.char32At(i);
    if (u_charType(c) != U_NON_SPACING_MARK) stripped.append(c);
    i += U16_LENGTH(c);
  }
  return stripped.foldCase();
}

}  // namespace

namespace PLString {

bool containsIgnoringCaseAndDiacritics(const std::string& text, const std::string& search) {
  if (search.empty()) return true;
  return searchForm(text).indexOf(searchForm(search)) >= 0;
}

}  // namespace PLString
