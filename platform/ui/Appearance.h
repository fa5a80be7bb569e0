#pragma once
// The appearance store: the look that the application sets once for every bar made afterwards
// (tab-bar item titles, navigation bars, search bars). A bar reads the store when it is created;
// a value left unset keeps the bar's own default. Main thread only; reset with the process.
#include <optional>

#include "platform/ui/AttributedString.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"

namespace ui {

struct TabBarItemAppearance {
  Color normalTitleColor;    // no colour: unset
  Color selectedTitleColor;  // no colour: unset
};

struct NavigationBarProxyAppearance {
  std::optional<bool> translucent;
  Color tintColor;
  Color barTintColor;
  std::optional<TextAttributes> titleTextAttributes;
  std::optional<ImagePtr> backgroundImage;  // for the default metrics
  std::optional<ImagePtr> shadowImage;
};

struct SearchBarAppearance {
  Color tintColor;
};

class Appearance final {
 public:
  static TabBarItemAppearance& tabBarItem();
  static NavigationBarProxyAppearance& navigationBar();
  static SearchBarAppearance& searchBar();
};

}  // namespace ui
