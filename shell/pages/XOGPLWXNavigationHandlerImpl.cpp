#include "shell/pages/XOGPLWXNavigationHandlerImpl.h"

#include "platform/device/ScriptConvert.h"
#include "platform/device/ScriptPageInstance.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/ui/Font.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TextLayout.h"
#include "shell/pages/PLWeexNavigationOptions.h"
#include "shell/pages/PLWeexViewController.h"
#include "shell/pages/XOGPLWXImgLoaderHandler.h"

namespace {

bool nonEmptyObject(const os::Value& v) {
  return v.is_object() && !v.empty();
}

std::optional<std::string> textOf(const os::Value& param, const char* key) {
  if (!param.is_object() || !param.contains(key)) return std::nullopt;
  return os::stringValue(param[key]);
}

struct ProcessImageLoader {
  std::shared_ptr<os::ScriptImageLoader> loader = std::make_shared<XOGPLWXImgLoaderHandler>();
};

}  // namespace

std::shared_ptr<os::ScriptImageLoader> XOGPLWXNavigationHandlerImpl::imageLoader() {
  return os::Singleton<ProcessImageLoader>::get().loader;
}

ui::NavigationController* XOGPLWXNavigationHandlerImpl::navigationControllerOfContainer(
    const Container& container) {
  return container ? container->navigationController() : nullptr;
}

void XOGPLWXNavigationHandlerImpl::pushViewControllerWithParam(const os::Value& param,
                                                               Completion completion,
                                                               const Container& container) {
  OS_ASSERT_MAIN_THREAD();
  auto url = textOf(param, "url");
  if (!nonEmptyObject(param) || !url || !container) {
    callback(completion, os::ScriptNavigationResult::ParamError, os::Value());
    return;
  }
  auto page = std::make_shared<PLWeexViewController>(*url);
  page->setHidesBottomBarWhenPushed(true);
  if (auto* nav = navigationControllerOfContainer(container))
    nav->pushViewController(page, PLWeexNavigationOptions::animated(param));
  callback(completion, os::ScriptNavigationResult::Success, os::Value());
}

void XOGPLWXNavigationHandlerImpl::popViewControllerWithParam(const os::Value& param,
                                                              Completion completion,
                                                              const Container& container) {
  OS_ASSERT_MAIN_THREAD();
  const bool animated =
      !param.is_object() || !param.contains("animated") || os::scriptBool(param["animated"]);
  if (auto* nav = navigationControllerOfContainer(container)) nav->popViewController(animated);
  callback(completion, os::ScriptNavigationResult::Success, os::Value());
}

void XOGPLWXNavigationHandlerImpl::popToRootViewControllerWithParam(const os::Value& param,
                                                                    Completion completion,
                                                                    const Container& container) {
  OS_ASSERT_MAIN_THREAD();
  if (auto* nav = navigationControllerOfContainer(container))
    nav->popToRootViewController(PLWeexNavigationOptions::animated(param));
  callback(completion, os::ScriptNavigationResult::Success, os::Value());
}

void XOGPLWXNavigationHandlerImpl::setNavigationBarHidden(bool hidden, bool animated,
                                                          const Container& container) {
  OS_ASSERT_MAIN_THREAD();
  (void)animated;  // the bar always changes at once
  if (!std::dynamic_pointer_cast<PLWeexViewController>(container)) return;
  if (auto* nav = navigationControllerOfContainer(container))
    nav->setNavigationBarHidden(hidden, false);
}

void XOGPLWXNavigationHandlerImpl::setNavigationBackgroundColor(
    const std::optional<ui::Color>& color, const Container& container) {
  OS_ASSERT_MAIN_THREAD();
  if (!color) return;
  if (auto* nav = navigationControllerOfContainer(container))
    nav->navigationBar().setBarTintColor(*color);
}

void XOGPLWXNavigationHandlerImpl::setNavigationItemWithParam(const os::Value& param, int position,
                                                              Completion completion,
                                                              const Container& container) {
  switch (position) {
    case os::ScriptNavigationItemPosition::Center:
      setNaviBarTitle(param, completion, container);
      break;
    case os::ScriptNavigationItemPosition::Right:
      setNaviBarRightItem(param, completion, container);
      break;
    case os::ScriptNavigationItemPosition::Left:
      setNaviBarLeftItem(param, completion, container);
      break;
    default:
      break;
  }
}

void XOGPLWXNavigationHandlerImpl::clearNavigationItemWithParam(const os::Value& param,
                                                                int position, Completion completion,
                                                                const Container& container) {
  switch (position) {
    case os::ScriptNavigationItemPosition::Center:
      clearNaviBarTitle(param, completion, container);
      break;
    case os::ScriptNavigationItemPosition::Right:
      clearNaviBarRightItem(param, completion, container);
      break;
    case os::ScriptNavigationItemPosition::Left:
      clearNaviBarLeftItem(param, completion, container);
      break;
    default:
      break;
  }
}

void XOGPLWXNavigationHandlerImpl::setNaviBarTitle(const os::Value& param, Completion completion,
                                                   const Container& container) {
  OS_ASSERT_MAIN_THREAD();
  if (!nonEmptyObject(param)) {
    callback(completion, os::ScriptNavigationResult::ParamError, os::Value());
    return;
  }
  if (container) container->navigationItem().setTitle(textOf(param, "title").value_or(""));
  callback(completion, os::ScriptNavigationResult::Success, os::Value());
}

void XOGPLWXNavigationHandlerImpl::setItem(const os::Value& param, int position,
                                           Completion completion, const Container& container) {
  OS_ASSERT_MAIN_THREAD();
  if (!nonEmptyObject(param)) {
    callback(completion, os::ScriptNavigationResult::ParamError, os::Value());
    return;
  }
  auto button = barButton(param, position, container);
  if (!button) {
    callback(completion, os::ScriptNavigationResult::Failure, os::Value());
    return;
  }
  if (container) {
    auto item = std::make_shared<ui::BarButtonItem>(button);
    if (position == os::ScriptNavigationItemPosition::Right)
      container->navigationItem().setRightBarButtonItem(item);
    else
      container->navigationItem().setLeftBarButtonItem(item);
  }
  callback(completion, os::ScriptNavigationResult::Success, os::Value());
}

void XOGPLWXNavigationHandlerImpl::setNaviBarRightItem(const os::Value& param,
                                                       Completion completion,
                                                       const Container& container) {
  setItem(param, os::ScriptNavigationItemPosition::Right, std::move(completion), container);
}

void XOGPLWXNavigationHandlerImpl::setNaviBarLeftItem(const os::Value& param, Completion completion,
                                                      const Container& container) {
  setItem(param, os::ScriptNavigationItemPosition::Left, std::move(completion), container);
}

void XOGPLWXNavigationHandlerImpl::clearNaviBarTitle(const os::Value&, Completion completion,
                                                     const Container& container) {
  OS_ASSERT_MAIN_THREAD();
  if (container) container->navigationItem().setTitle("");
  callback(completion, os::ScriptNavigationResult::Success, os::Value());
}

void XOGPLWXNavigationHandlerImpl::clearNaviBarRightItem(const os::Value&, Completion completion,
                                                         const Container& container) {
  OS_ASSERT_MAIN_THREAD();
  if (container) container->navigationItem().setRightBarButtonItem(nullptr);
  callback(completion, os::ScriptNavigationResult::Success, os::Value());
}

void XOGPLWXNavigationHandlerImpl::clearNaviBarLeftItem(const os::Value&, Completion completion,
                                                        const Container& container) {
  OS_ASSERT_MAIN_THREAD();
  if (container) container->navigationItem().setLeftBarButtonItem(nullptr);
  callback(completion, os::ScriptNavigationResult::Success, os::Value());
}

std::shared_ptr<PLWeexBarButton> XOGPLWXNavigationHandlerImpl::barButton(
    const os::Value& param, int position, const Container& container) {
  OS_ASSERT_MAIN_THREAD();
  (void)container;
  std::shared_ptr<PLWeexBarButton> button;
  if (auto title =
          param.is_object() && param.contains("title") ? textOf(param, "title") : std::nullopt) {
    ui::TextAttributes attributes;
    attributes.font = ui::Font::systemFont(18);
    const ui::Rect box = ui::boundingRect(
        *title, {70, 18},
        ui::UsesLineFragmentOrigin | ui::UsesFontLeading | ui::TruncatesLastVisibleLine,
        attributes);
    button = std::make_shared<PLWeexBarButton>(ui::ButtonType::System);
    button->setFrame(ui::Rect{{0, 0}, box.size});
    button->titleLabel().setFont(ui::Font::systemFont(16));
    for (unsigned state : {ui::StateNormal, ui::StateHighlighted}) {
      button->setTitleColor(ui::Color::whiteColor(), state);
      button->setTitle(*title, state);
    }
    if (param.contains("titleColor"))
      if (auto color = os::scriptColor(param["titleColor"]))
        for (unsigned state : {ui::StateNormal, ui::StateHighlighted})
          button->setTitleColor(*color, state);
  } else if (auto icon = param.is_object() && param.contains("icon") ? textOf(param, "icon")
                                                                     : std::nullopt) {
    button = std::make_shared<PLWeexBarButton>(ui::ButtonType::System);
    button->setFrame(ui::Rect(0, 0, 25, 25));
    std::weak_ptr<PLWeexBarButton> weak = button;
    imageLoader()->downloadImageWithURL(
        *icon, ui::Rect(0, 0, 25, 25), os::Value(),
        [weak](const os::ScriptImage& image, const std::optional<os::UrlError>&, bool) {
          if (!image.still) return;  // a failed icon leaves the button empty
          os::MainQueue::async([weak, still = image.still] {
            if (auto b = weak.lock())
              for (unsigned state : {ui::StateNormal, ui::StateHighlighted})
                b->setBackgroundImage(still, state);
          });
        });
  } else {
    return nullptr;
  }
  button->instanceId = textOf(param, "instanceId");
  button->nodeRef = textOf(param, "nodeRef");
  button->position = position;
  std::weak_ptr<PLWeexBarButton> weak = button;
  button->addAction(
      [weak](ui::Control&) {
        if (auto b = weak.lock()) onClickBarButton(*b);
      },
      ui::TouchUpInside);
  return button;
}

void XOGPLWXNavigationHandlerImpl::onClickBarButton(const PLWeexBarButton& button) {
  OS_ASSERT_MAIN_THREAD();
  if (!button.instanceId) return;
  auto& runtime = os::ScriptRuntime::shared();
  if (button.nodeRef) {
    runtime.fireEvent(*button.instanceId, *button.nodeRef, "click");
    return;
  }
  const char* event = button.position == os::ScriptNavigationItemPosition::Right  ? "clickrightitem"
                      : button.position == os::ScriptNavigationItemPosition::Left ? "clickleftitem"
                      : button.position == os::ScriptNavigationItemPosition::More ? "clickmoreitem"
                                                                                  : nullptr;
  if (event) runtime.fireEvent(*button.instanceId, os::ScriptPageInstance::kRootRef, event);
}

void XOGPLWXNavigationHandlerImpl::callback(const Completion& completion, const std::string& code,
                                            const os::Value& data) {
  if (completion) completion(code, data);
}
