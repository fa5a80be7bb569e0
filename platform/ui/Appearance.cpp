/*
 * Keeps the appearance records in one process-wide store and hands out mutable references to them,
 * so whatever a caller writes is what the next reader of that record sees.
 */
#include "platform/ui/Appearance.h"

#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"

namespace ui {

namespace {
struct Store {
  TabBarItemAppearance tabBarItem;
  NavigationBarProxyAppearance navigationBar;
  SearchBarAppearance searchBar;
};
Store& store() {
  return os::Singleton<Store>::get();
}
}  // namespace

TabBarItemAppearance& Appearance::tabBarItem() {
  OS_ASSERT_MAIN_THREAD();
  return store().tabBarItem;
}

NavigationBarProxyAppearance& Appearance::navigationBar() {
  OS_ASSERT_MAIN_THREAD();
  return store().navigationBar;
}

SearchBarAppearance& Appearance::searchBar() {
  OS_ASSERT_MAIN_THREAD();
  return store().searchBar;
}

}  // namespace ui
