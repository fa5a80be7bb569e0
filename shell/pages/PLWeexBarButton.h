#pragma once
// A navigation-bar button that a page script set: which page and element it belongs to and where
// it sits (1 right, 2 left, 3 more). Main thread.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/Button.h"

class PLWeexBarButton final : public ui::Button {
 public:
  explicit PLWeexBarButton(ui::ButtonType type = ui::ButtonType::System) : ui::Button(type) {}

  std::optional<std::string> instanceId;
  std::optional<std::string> nodeRef;
  std::int64_t position = 0;
};
