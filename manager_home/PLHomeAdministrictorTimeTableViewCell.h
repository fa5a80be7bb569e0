#pragma once
// "服务情况", the manager home's row of service figures for one period: a period button in the
// header and a card with three tabs over three pages side by side (house repairs, customer
// complaints, customer activations), each a total and two rings. The row keeps no data: the home
// hands it the period's record every time it configures the row, and the page shown is the
// scroll position, which an update leaves alone. The owner's callback hears -1 for the period
// button and the page number (0 to 2) after a tab tap or a swipe that came to rest. Built in code
// only. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "manager_home/PLHomeAdminTimeSubView.h"
#include "manager_home/PLHomeOperationalIndicatorModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableViewCell.h"
#include "ui/widgets/PLMenuView.h"

class PLHomeAdministrictorTimeTableViewCell : public ui::TableViewCell {
 public:
  static constexpr const char* kReuseIdentifier = "timeTargetCell";
  // What the callback hears for the period button.
  static constexpr int64_t kSiftButton = -1;

  PLHomeAdministrictorTimeTableViewCell();
  explicit PLHomeAdministrictorTimeTableViewCell(ui::TableViewCellStyle style,
                                                 const std::string& reuseIdentifier = "");
  ~PLHomeAdministrictorTimeTableViewCell() override;

  ui::Label& titleNameLab() const { return *titleNameLab_; }
  ui::ImageView& arrowImgView() const { return *arrowImgView_; }
  ui::Label& timerSiftLab() const { return *timerSiftLab_; }
  ui::Button& siftButton() const { return *siftButton_; }
  ui::View& bgShadowView() const { return *bgShadowView_; }
  PLMenuView& navigationBarTopView() const { return *navigationBarTopView_; }
  ui::ScrollView& bgScrollView() const { return *bgScrollView_; }
  PLHomeAdminTimeSubView& itemRoomView() const { return *itemRoomView_; }
  PLHomeAdminTimeSubView& itemPersonalView() const { return *itemPersonalView_; }
  PLHomeAdminTimeSubView& itemCustomerView() const { return *itemCustomerView_; }

  const std::function<void(int64_t)>& siftTimeDidSelectBlock() const {
    return siftTimeDidSelectBlock_;
  }
  void setSiftTimeDidSelectBlock(std::function<void(int64_t)> block) {
    siftTimeDidSelectBlock_ = std::move(block);
  }

  // Shows the period's text (index 0 to 3) and the record's figures; no record shows empty
  // counts and "0%" rates.
  void updateData(const std::shared_ptr<PLHomeOperationalIndicatorModel>& model, int64_t timeIndex);
  // The period button's action.
  void didSelectSiftView();

  // The period's text of an index from 0 to 3 ("" outside).
  static std::string periodText(int64_t timeIndex);

  void layoutSubviews() override;

 private:
  class Pages;
  void build();
  void menuTapped(int64_t tag);
  void pagesScrolled();
  void pagesCameToRest();
  void report(int64_t value);
  double pageWidth() const;

  std::shared_ptr<ui::Label> titleNameLab_;
  std::shared_ptr<ui::ImageView> arrowImgView_;
  std::shared_ptr<ui::Label> timerSiftLab_;
  std::shared_ptr<ui::Button> siftButton_;
  std::shared_ptr<ui::View> bgShadowView_;
  std::shared_ptr<PLMenuView> navigationBarTopView_;
  std::shared_ptr<ui::View> tabsSeparator_;
  std::shared_ptr<ui::ScrollView> bgScrollView_;
  std::shared_ptr<ui::View> pagesContent_;
  std::function<void(int64_t)> siftTimeDidSelectBlock_;
  std::shared_ptr<PLHomeAdminTimeSubView> itemRoomView_;
  std::shared_ptr<PLHomeAdminTimeSubView> itemPersonalView_;
  std::shared_ptr<PLHomeAdminTimeSubView> itemCustomerView_;
  std::shared_ptr<Pages> pages_;
};
