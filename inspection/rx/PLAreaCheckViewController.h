#pragma once
// The screen of one room or public space of the open batch building: the space's name in a
// header, the tabs "检查清单", "问题列表" and "标准外问题" over one paged container of their lists,
// and a floating add button that opens the problem form for the space. Reads and writes no data
// itself: the room row goes to every list. The lists are made when their tab is first shown and
// kept; appearance goes on to the visible list only, so coming back from a pushed screen or
// switching tabs reloads the list being looked at. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layer.h"
#include "platform/ui/PagedListContainer.h"
#include "platform/ui/TabStrip.h"
#include "storage/db/rx/PLRXCkaBatchRoom.h"
#include "ui/base/PLRootBackViewController.h"

class PLAreaCheckViewController : public PLRootBackViewController {
 public:
  PLAreaCheckViewController();
  ~PLAreaCheckViewController() override;

  // ---- set by the opener, before the view loads ----
  const std::shared_ptr<PLRXCkaBatchRoom>& roomModel() const { return roomModel_; }
  void setRoomModel(std::shared_ptr<PLRXCkaBatchRoom> room) { roomModel_ = std::move(room); }

  // ---- state ----
  double titleHeight() const { return titleHeight_; }
  const std::shared_ptr<ui::View>& headerView() const { return header_; }
  const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
  const std::shared_ptr<ui::TabStrip>& categoryView() const { return categoryView_; }
  const std::shared_ptr<ui::PagedListContainer>& listContainerView() const {
    return listContainerView_;
  }
  const std::shared_ptr<ui::Button>& addButton() const { return addButton_; }
  const std::shared_ptr<ui::Layer>& shadowLayer() const { return shadowLayer_; }
  // The list of a tab once it was shown; nullptr before.
  ui::ViewController* listAtIndex(int64_t index) const;

  // ---- building the view ----
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  void viewDidLayoutSubviews() override;
  bool shouldAutomaticallyForwardAppearanceMethods() const override { return false; }
  void setupUI();

  // ---- reactions ----
  void addClick();

 private:
  class Lists;
  std::shared_ptr<ui::ViewController> makeList(int64_t index);
  // Lets the list of `index` appear (as far as this screen has) and every other one disappear.
  void showList(int64_t index);

  std::shared_ptr<PLRXCkaBatchRoom> roomModel_;
  double titleHeight_ = 30;
  std::shared_ptr<Lists> lists_;
  std::map<int64_t, std::shared_ptr<ui::ViewController>> children_;
  std::shared_ptr<ui::View> header_;
  std::shared_ptr<ui::Label> nameLabel_;
  std::shared_ptr<ui::TabStrip> categoryView_;
  std::shared_ptr<ui::PagedListContainer> listContainerView_;
  std::shared_ptr<ui::Button> addButton_;
  std::shared_ptr<ui::Layer> shadowLayer_;
};
