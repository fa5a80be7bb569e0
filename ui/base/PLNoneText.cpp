#include "ui/base/PLNoneText.h"

#include "foundation/text/PLString.h"
#include "ui/base/PLLocalizedText.h"

std::string PLNoneText() {
  return PLLocalizedText("pl_common_None");
}

std::string PLTextOrNone(const std::optional<std::string>& text) {
  return PLString::isNilOrEmpty(text) ? PLNoneText() : *text;
}
