#pragma once
// The follow-up area of a mission's detail: one page per action list, side by side, one screen
// width each (contacts, dispatches, plans or quotes, reports), the pages the mission and the user
// have. Each page shows its empty or failure state over the list, and a loading indicator while
// the screen reloads that list. The view sizes itself to the list on show and reports paging and
// taps on a failure image to its delegate. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "missions/detail/records/PLMissionDetailDataModel.h"
#include "missions/detail/views/PLMissionActionFourTableView.h"
#include "missions/detail/views/PLMissionActionPages.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

// Every operation is optional: an unset one is not sent.
class PLMissionActionScrollViewDelegate {
 public:
  virtual ~PLMissionActionScrollViewDelegate() = default;
  // Paging came to rest on a page (horizontal offset / screen width, truncated).
  std::function<void(std::int64_t page)> pageIndexChanged;
  // Every scroll movement, with the horizontal offset.
  std::function<void(double offset)> pageIndexChanging;
  // The dispatch list switched between repair dispatches and notification letters.
  std::function<void()> senderOrderValueChanged;
  // A failure image was tapped on this page.
  std::function<void(std::uint64_t page)> planContactAndSoOnFailedNoticeViewClicked;
};

class PLMissionActionScrollView final : public ui::ScrollView, public ui::ScrollViewDelegate {
 public:
  // A page's empty state: a picture over a line of text.
  struct NoneView {
    std::shared_ptr<ui::View> view;
    std::shared_ptr<ui::ImageView> image;
    std::shared_ptr<ui::Label> label;
  };
  static constexpr long kLoadingTagBase = 950;

  static std::shared_ptr<PLMissionActionScrollView> create();
  PLMissionActionScrollView();
  ~PLMissionActionScrollView() override;

  const std::shared_ptr<PLMissionDetailDataModel>& model() const { return model_; }
  void setPlDelegate(std::weak_ptr<PLMissionActionScrollViewDelegate> d) {
    delegate_ = std::move(d);
  }
  bool needOrderPlanHidden() const { return needOrderPlanHidden_; }
  // The page layout of the last filling.
  PLMissionActionPages::Layout layout() const;
  // Handed to every list but the contacts'; not kept here.
  void setSeeDetailBlock(PLMissionActionFourTableView::SeeDetailBlock block);

  PLMissionActionFourTableView& contactView() const { return *contactView_; }
  PLMissionActionFourTableView& senderOrderView() const { return *senderOrderView_; }
  PLMissionActionFourTableView& planView() const { return *planView_; }
  PLMissionActionFourTableView& offerView() const { return *offerView_; }
  PLMissionActionFourTableView& reportView() const { return *reportView_; }
  double senderOrderWidthConst() const { return senderOrderWidth_; }
  double planWidthConst() const { return planWidth_; }
  double offerWidthConst() const { return offerWidth_; }
  // The view's own height.
  double heightConst() const { return height_; }
  const NoneView& noneView_contact() const { return noneContact_; }
  const NoneView& noneView_sendOrder() const { return noneSendOrder_; }
  const NoneView& noneView_plan() const { return nonePlan_; }
  ui::View& noneView_offer() const { return *noneOffer_; }
  ui::View& noneView_report() const { return *noneReport_; }

  // Sets up the pages for the mission and the user and sizes the view to the list of the type;
  // the scroll position stays.
  void giveUIDetail(double minHeight, std::uint64_t type,
                    std::shared_ptr<PLMissionDetailDataModel> data);
  // Sizes the view to the list of the type and refreshes that page's empty state.
  void setSelfHeightWithType(std::uint64_t type);
  void animationLoaddingViewShow(std::int64_t type);
  void animationLoaddingViewShut(std::int64_t type);

  void layoutSubviews() override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;
  void scrollViewDidEndScrollingAnimation(ui::ScrollView& scrollView) override;

 private:
  void build();
  void attachFailureTaps();
  void pageCameToRest();
  std::int64_t currentPage() const;
  bool isRepair() const;
  // One page's empty or failure state; the image takes taps only on failure.
  void showListState(const NoneView& none, bool hidden, bool failed, const char* emptyImage,
                     const std::string& text);
  std::shared_ptr<PLMissionActionScrollViewDelegate> delegate() const { return delegate_.lock(); }

  std::shared_ptr<PLMissionDetailDataModel> model_;
  std::weak_ptr<PLMissionActionScrollViewDelegate> delegate_;
  bool needOrderPlanHidden_ = false;
  std::shared_ptr<PLMissionActionFourTableView> contactView_;
  std::shared_ptr<PLMissionActionFourTableView> senderOrderView_;
  std::shared_ptr<PLMissionActionFourTableView> planView_;
  std::shared_ptr<PLMissionActionFourTableView> offerView_;
  std::shared_ptr<PLMissionActionFourTableView> reportView_;
  double senderOrderWidth_ = 0;
  double planWidth_ = 0;
  double offerWidth_ = 0;
  double height_ = 0;
  NoneView noneContact_;
  NoneView noneSendOrder_;
  NoneView nonePlan_;
  std::shared_ptr<ui::View> noneOffer_;
  std::shared_ptr<ui::View> noneReport_;
};
