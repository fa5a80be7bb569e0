#include "ui/base/PLLoadingArea.h"

#include <memory>

#include "platform/os/MainQueue.h"
#include "ui/base/PLLoading.h"

namespace PLLoadingArea {

void add(ui::View& owner, long tag, const ui::Rect& frame, const std::string& text,
         std::int64_t style) {
  OS_ASSERT_MAIN_THREAD();
  if (owner.viewWithTag(tag)) return;
  auto loading = std::make_shared<PLLoadingView>(frame);
  loading->setTag(tag);
  owner.addSubview(loading);
  loading->showLoadingHUD(text, style);
}

void remove(ui::View& owner, long tag) {
  OS_ASSERT_MAIN_THREAD();
  if (auto* found = owner.viewWithTag(tag)) {
    auto loading = found->self<ui::View>();  // kept alive past its removal
    if (auto* indicator = dynamic_cast<PLLoadingView*>(loading.get()))
      indicator->dismissLoadingHUD();
    loading->removeFromSuperview();
  }
}

}  // namespace PLLoadingArea
