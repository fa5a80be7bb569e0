#pragma once
// What the pop-down lists that lay a shade over the screen tell their owner.

// Told when a pop-down list closes, by a choice or by a tap on its shade.
class PLPopViewDelegate {
 public:
  virtual ~PLPopViewDelegate() = default;
  virtual void didTapShadowView() {}
};
