/*
 * Places a panel over the key window's content and leaves it unattached when there is no window.
 */
#include "ui/widgets/PLDropDownHost.h"

#include <algorithm>

#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"

void PLAttachDropDown(const std::shared_ptr<ui::View>& panel, ui::Point windowPoint) {
  OS_ASSERT_MAIN_THREAD();
  auto window = ui::Application::shared().keyWindowPtr();
  if (!window || !panel) return;
  std::shared_ptr<ui::View> host = window->subviews().empty()
                                       ? std::static_pointer_cast<ui::View>(window)
                                       : window->subviews().front();
  const ui::Point top = host->convertPointFrom(windowPoint, window.get());
  const ui::EdgeInsets safe = host->safeAreaInsets();
  const ui::Rect bounds = host->bounds();
  // With bounds from 0 to 800, a bottom inset of 34 and top at 120, the height is 646; a point
  // below the safe area gives 0, not a negative height.
  panel->setFrame({bounds.x() + safe.left, top.y, bounds.width() - safe.left - safe.right,
                   std::max(0.0, bounds.maxY() - safe.bottom - top.y)});
  host->addSubview(panel);
}
