#pragma once
// Values attached to a view under a key, as the platform's associated objects: any code can give
// any view (one inside another widget included) extra state, and the values are released when
// the view is destroyed. Setting nullptr removes a value.
#include <memory>
#include <string>

namespace ui {

class View;

void setAttachedValue(const View& view, const std::string& key, std::shared_ptr<void> value);
std::shared_ptr<void> attachedValue(const View& view, const std::string& key);

template <typename T>
std::shared_ptr<T> attachedValueAs(const View& view, const std::string& key) {
  return std::static_pointer_cast<T>(attachedValue(view, key));
}

// Called by the view's destructor.
void dropAttachedValues(const View& view);

}  // namespace ui
