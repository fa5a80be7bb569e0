#pragma once
// The tile screen of house inspection: mobile inspection, online check, problem repair and the
// data board. The online-check tile shows only while the workbench's cached home data of the
// account names an online-check version ("base" or "full"); it is judged again each time the
// screen comes back on top. Portrait only; the navigation bar is hidden while it is on top and
// comes back, white-tinted, over a pushed screen; the bar's tint goes back to what it was when
// the entrance leaves the stack, so the screens below keep their own. Created by its class name.
// Main thread only.
#include <memory>

#include "platform/ui/ViewController.h"
#include "ui/base/PLSharedBarLook.h"

class PLHouseHomeViewController : public ui::ViewController {
 public:
  // The tags of the tiles; any other tag opens the online check.
  static constexpr long kMobileHouseTag = 101;
  static constexpr long kProblemRepairTag = 102;
  static constexpr long kDataCountTag = 103;
  static constexpr long kCheckOnlineTag = 104;

  ui::View* mobileHouseView() const { return mobileHouseView_.lock().get(); }
  ui::View* checkOnlineView() const { return checkOnlineView_.lock().get(); }
  ui::View* problemRepairView() const { return problemRepairView_.lock().get(); }
  ui::View* dataCountView() const { return dataCountView_.lock().get(); }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void willMoveToParentViewController(ui::ViewController* parent) override;
  bool shouldAutorotate() const override { return false; }
  void configUI();
  // Opens what the tile's tag selects.
  void imageViewTapClick(long tag);
  static bool isShowCheckOnLineView();

 private:
  std::shared_ptr<ui::View> makeTile(long tag, const char* image, const char* caption);

  std::weak_ptr<ui::View> mobileHouseView_;
  std::weak_ptr<ui::View> checkOnlineView_;
  std::weak_ptr<ui::View> problemRepairView_;
  std::weak_ptr<ui::View> dataCountView_;
  // The shared bar's look before the entrance first tinted it white.
  PLSharedBarLook barLook_;
};
