#include "ui/base/PLLocalizedText.h"

#include "platform/os/Bundle.h"

std::string PLLocalizedText(const std::string& key) {
  std::string text = os::Bundle::main().localizedString(key);
  return text == key ? std::string() : text;
}
