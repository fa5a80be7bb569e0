/*
 * Lays five action lists side by side in a paging scroll view and keeps the view as tall as the
 * list on show. giveUIDetail stores the aggregate, fills the lists and sets the width and
 * visibility of the optional pages; layoutSubviews then places them left to right, a page of width
 * 0 taking no room. When paging comes to rest, the offset becomes a page, the page becomes an
 * action type through PLMissionActionPages, and setSelfHeightWithType sizes the view and refreshes
 * that page's empty state. Loading indicators are found again by tag, not held in a field.
 */
#include "missions/detail/views/PLMissionActionScrollView.h"

#include <cmath>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "missions/list/PLMissionUserRoles.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Nib.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

namespace {

using PLMissionActionPages::Layout;

PLMissionActionScrollView::NoneView makeNoneView() {
  PLMissionActionScrollView::NoneView none;
  none.view = std::make_shared<ui::View>();
  none.view->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  none.image = std::make_shared<ui::ImageView>(ui::Rect(0, 30, 120, 120));
  none.label = std::make_shared<ui::Label>();
  none.label->setFont(PLRegularFont(14));
  none.label->setTextColor(PLColorFromHex(PLGray999Hex));
  none.label->setTextAlignment(ui::TextAlignment::Center);
  none.view->addSubview(none.image);
  none.view->addSubview(none.label);
  return none;
}

bool hasText(const std::optional<std::string>& text) {
  return !PLString::isNilOrEmpty(text);
}

}  // namespace

// build() calls self(), so it runs only after make_shared has given the object its owner, not in
// the constructor. A view made without it has no lists.
std::shared_ptr<PLMissionActionScrollView> PLMissionActionScrollView::create() {
  auto view = std::make_shared<PLMissionActionScrollView>();
  view->build();
  return view;
}

PLMissionActionScrollView::PLMissionActionScrollView() {
  setBackgroundColor(PLColorFromHex("#FFFFFF"));
  setShowsHorizontalScrollIndicator(false);
  setScrollEnabled(true);
  setPagingEnabled(true);
  // Until a filling says otherwise every page has its width.
  senderOrderWidth_ = planWidth_ = offerWidth_ = PLScreenWidth();
}

PLMissionActionScrollView::~PLMissionActionScrollView() = default;

void PLMissionActionScrollView::build() {
  OS_ASSERT_MAIN_THREAD();
  setDelegate(self<PLMissionActionScrollView>());
  contactView_ = ui::Nib::loadFirst<PLMissionActionFourTableView>("PLMissionActionFourTableView");
  senderOrderView_ =
      ui::Nib::loadFirst<PLMissionActionFourTableView>("PLMissionActionFourTableView");
  planView_ = ui::Nib::loadFirst<PLMissionActionFourTableView>("PLMissionActionFourTableView");
  offerView_ = ui::Nib::loadFirst<PLMissionActionFourTableView>("PLMissionActionFourTableView");
  reportView_ = ui::Nib::loadFirst<PLMissionActionFourTableView>("PLMissionActionFourTableView");
  noneContact_ = makeNoneView();
  noneSendOrder_ = makeNoneView();
  nonePlan_ = makeNoneView();
  // Only the outer view is kept for quotes and reports: these two get no picture or text and show
  // as a plain white cover when their list is empty.
  noneOffer_ = makeNoneView().view;
  noneReport_ = makeNoneView().view;
  // Each empty state lies over its list, so that a failure shows even with rows.
  addSubview(contactView_);
  addSubview(noneContact_.view);
  addSubview(senderOrderView_);
  addSubview(noneSendOrder_.view);
  addSubview(planView_);
  addSubview(nonePlan_.view);
  addSubview(offerView_);
  addSubview(noneOffer_);
  addSubview(reportView_);
  addSubview(noneReport_);

  // The taps are attached a moment later, and through a weak pointer, so a view released in the
  // meantime is skipped.
  std::weak_ptr<PLMissionActionScrollView> weak = self<PLMissionActionScrollView>();
  os::MainQueue::after(0.01, [weak] {
    if (auto view = weak.lock()) view->attachFailureTaps();
  });
}

void PLMissionActionScrollView::attachFailureTaps() {
  OS_ASSERT_MAIN_THREAD();
  std::weak_ptr<PLMissionActionScrollView> weak = self<PLMissionActionScrollView>();
  // The delegate gets a page position, not an action type. For these three lists the two agree in
  // each layout that shows them: contacts 0, dispatches 1, plans 2. The image lets a tap through
  // only while showListState has enabled it.
  for (const NoneView* none : {&noneContact_, &noneSendOrder_, &nonePlan_}) {
    none->image->addGestureRecognizer(
        std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
          auto view = weak.lock();
          auto d = view ? view->delegate() : nullptr;
          if (d && d->planContactAndSoOnFailedNoticeViewClicked)
            d->planContactAndSoOnFailedNoticeViewClicked(
                static_cast<std::uint64_t>(view->currentPage()));
        }));
  }
}

// The repair flag comes from the last filling, but the user's fee support and role are asked for
// again at each call.
PLMissionActionPages::Layout PLMissionActionScrollView::layout() const {
  return needOrderPlanHidden_ ? Layout::NotRepair : PLMissionActionPages::layoutFor(true);
}

void PLMissionActionScrollView::setSeeDetailBlock(
    PLMissionActionFourTableView::SeeDetailBlock block) {
  OS_ASSERT_MAIN_THREAD();
  for (auto* list : {senderOrderView_.get(), planView_.get(), reportView_.get(), offerView_.get()})
    list->setSeeDetailBlock(block);
}

bool PLMissionActionScrollView::isRepair() const {
  return PLMissionActionPages::isRepair(model_ ? model_->detailModel.get() : nullptr);
}

// ---- filling ----

void PLMissionActionScrollView::giveUIDetail(double minHeight, std::uint64_t type,
                                             std::shared_ptr<PLMissionDetailDataModel> data) {
  OS_ASSERT_MAIN_THREAD();
  model_ = std::move(data);
  auto fill = [&](PLMissionActionFourTableView& list, std::uint64_t listType) {
    list.setMinHeight(minHeight);
    list.setModel(model_);
    list.setType(listType);
  };
  const double width = PLScreenWidth();
  const bool fee = PLMissionUserRoles::userSupportsFee();
  if (isRepair()) {
    fill(*offerView_, 3);
    // A page is taken out by hiding its list and cover and also setting its width to 0; hiding
    // alone would leave a blank screen between its neighbours.
    offerWidth_ = fee ? width : 0;
    offerView_->setHidden(!fee);
    noneOffer_->setHidden(!fee);

    fill(*senderOrderView_, 1);
    // The list keeps this block and the view keeps the list, so a strong capture would be a cycle.
    // A switch between dispatches and letters changes the rows, which is why the view is sized to
    // list 1 again after the delegate has heard of it.
    std::weak_ptr<PLMissionActionScrollView> weak = self<PLMissionActionScrollView>();
    senderOrderView_->setOrderBlcok([weak](ui::Button&) {
      auto view = weak.lock();
      if (!view) return;
      if (auto d = view->delegate(); d && d->senderOrderValueChanged) d->senderOrderValueChanged();
      view->setSelfHeightWithType(1);
    });
    senderOrderWidth_ = width;
    senderOrderView_->setHidden(false);

    fill(*planView_, 2);
    planWidth_ = width;
    planView_->setHidden(false);
    nonePlan_.view->setHidden(false);

    needOrderPlanHidden_ = false;
    // With fee support the quotes take the place of the plans, and with AP07 neither is shown. On
    // a 400-wide screen the plan and quote widths are 400 and 0 without fee support, 0 and 400
    // with it, and 0 and 0 with AP07.
    if (fee) {
      planWidth_ = 0;
      planView_->setHidden(true);
      nonePlan_.view->setHidden(true);
      const bool ap07 = PLMissionUserRoles::userHas("AP07");
      offerView_->setHidden(ap07);
      noneOffer_->setHidden(ap07);
      offerWidth_ = ap07 ? 0 : width;
    }
  } else {
    needOrderPlanHidden_ = true;
    senderOrderWidth_ = planWidth_ = 0;
    senderOrderView_->setHidden(true);
    noneSendOrder_.view->setHidden(true);
    planView_->setHidden(true);
    nonePlan_.view->setHidden(true);
    // Without a repair there is no quote page either.
    offerWidth_ = 0;
    offerView_->setHidden(true);
    noneOffer_->setHidden(true);
  }
  reportView_->setMinHeight(minHeight);
  contactView_->setMinHeight(minHeight);
  reportView_->setModel(model_);
  contactView_->setModel(model_);
  contactView_->setType(0);
  reportView_->setType(4);
  // Comes after the setType calls, because it reads the trueHeight they have just worked out.
  setSelfHeightWithType(type);
  setNeedsLayout();
}

// ---- sizing and empty states ----

void PLMissionActionScrollView::showListState(const NoneView& none, bool hidden, bool failed,
                                              const char* emptyImage, const std::string& text) {
  none.view->setHidden(hidden);
  none.image->setImage(ui::Image::named(failed ? "no_requestFailure" : emptyImage));
  none.label->setText(text);
  none.image->setUserInteractionEnabled(failed);
}

// Writes the list's height into the view's own frame, from which
// PLMissionDetailScrollView::layoutSubviews takes it. Without a model, or for an unknown type,
// nothing changes; types 1 and 2 are also ignored when the mission is not a repair.
void PLMissionActionScrollView::setSelfHeightWithType(std::uint64_t type) {
  OS_ASSERT_MAIN_THREAD();
  if (!model_) return;
  auto sizeTo = [this](PLMissionActionFourTableView& list) {
    height_ = list.trueHeight();
    ui::Rect frame = this->frame();
    frame.size.height = height_;
    setFrame(frame);
  };
  switch (type) {
    case 0: {
      sizeTo(*contactView_);
      const bool failed = hasText(model_->contactError);
      // Three records and no error text hide the cover; no records, or an error text, show it.
      showListState(noneContact_, !model_->contactArray.empty() && !failed, failed,
                    "no_contactMark",
                    PLLocalizedText(failed ? "pl_noDataView_mission_gotContactListFailure"
                                           : "pl_noDataView_mission_noContactList"));
      contactView_->reloadData();
      break;
    }
    case 1: {
      if (!isRepair()) return;
      sizeTo(*senderOrderView_);
      const bool repairs = senderOrderView_->isRepair();
      // The indicator, tag 951, belongs to loading the repair dispatches. It is hidden, not
      // removed, while the letters are on show, so it reappears when the user switches back.
      if (auto* loading = viewWithTag(kLoadingTagBase + 1)) loading->setHidden(!repairs);
      if (repairs) {
        const bool failed = hasText(model_->repairError);
        showListState(noneSendOrder_, !model_->repairArray.empty() && !failed, failed,
                      "no_sendMark",
                      PLLocalizedText(failed ? "pl_noDataView_mission_gotSenderOrderListFailure"
                                             : "pl_noDataView_mission_noSenderOrderList"));
      } else {
        // The letters have no failure state here, so the picture takes no taps.
        showListState(noneSendOrder_, !model_->builderArray.empty(), false, "no_sendMark",
                      "暂无通知函记录");
      }
      senderOrderView_->reloadData();
      break;
    }
    case 2: {
      if (!isRepair()) return;
      sizeTo(*planView_);
      const bool failed = hasText(model_->planError);
      showListState(nonePlan_, !model_->planArray.empty() && !failed, failed, "no_planMark",
                    PLLocalizedText(failed ? "pl_noDataView_mission_gotPlanListFailure"
                                           : "pl_noDataView_mission_noPlanList"));
      planView_->reloadData();
      break;
    }
    case 3:
      sizeTo(*offerView_);
      noneOffer_->setHidden(!model_->offerArray.empty());
      offerView_->reloadData();
      break;
    case 4:
      sizeTo(*reportView_);
      noneReport_->setHidden(!model_->reportArray.empty());
      reportView_->reloadData();
      break;
    default:
      break;
  }
}

void PLMissionActionScrollView::layoutSubviews() {
  ui::ScrollView::layoutSubviews();
  const double width = PLScreenWidth();
  const double height = bounds().height();
  // x is the left edge of the next page. For a repair without fee support on a 400-wide screen,
  // contacts start at 0, dispatches at 400, plans at 800, the zero-wide quotes at 1200 and reports
  // at 1200 as well, which makes the content 1600 wide.
  double x = 0;
  auto place = [&](ui::View& list, ui::View& none, double pageWidth) {
    list.setFrame(ui::Rect(x, 0, pageWidth, height));
    none.setFrame(ui::Rect(x, 0, pageWidth, height));
    x += pageWidth;
  };
  place(*contactView_, *noneContact_.view, width);
  place(*senderOrderView_, *noneSendOrder_.view, senderOrderWidth_);
  place(*planView_, *nonePlan_.view, planWidth_);
  place(*offerView_, *noneOffer_, offerWidth_);
  place(*reportView_, *noneReport_, width);
  for (const NoneView* none : {&noneContact_, &noneSendOrder_, &nonePlan_}) {
    none->image->setFrame(ui::Rect((width - 120) / 2, 30, 120, 120));
    none->label->setFrame(ui::Rect(0, 160, width, 20));
  }
  setContentSize(ui::Size{x, height});
}

// ---- paging ----

std::int64_t PLMissionActionScrollView::currentPage() const {
  // With a 400-wide screen an offset of 799 is still page 1 and 800 is page 2. A small negative
  // offset from bouncing at the left edge truncates to 0.
  return static_cast<std::int64_t>(std::trunc(contentOffset().x / PLScreenWidth()));
}

void PLMissionActionScrollView::scrollViewDidScroll(ui::ScrollView&) {
  if (auto d = delegate(); d && d->pageIndexChanging) d->pageIndexChanging(contentOffset().x);
}

// A page turn by finger ends here, while one started by an animated setContentOffset, as a tap on
// the tab strip does, ends in scrollViewDidEndScrollingAnimation; both are needed.
void PLMissionActionScrollView::scrollViewDidEndDecelerating(ui::ScrollView&) {
  pageCameToRest();
}

void PLMissionActionScrollView::scrollViewDidEndScrollingAnimation(ui::ScrollView&) {
  pageCameToRest();
}

void PLMissionActionScrollView::pageCameToRest() {
  const std::int64_t page = currentPage();
  if (auto d = delegate(); d && d->pageIndexChanged) d->pageIndexChanged(page);
  // The position has to be translated first: page 2 holds plans without fee support, quotes with
  // it, and reports with AP07 as well.
  setSelfHeightWithType(PLMissionActionPages::actionTypeOfPage(layout(), page));
}

// ---- loading indicators ----

void PLMissionActionScrollView::animationLoaddingViewShow(std::int64_t type) {
  OS_ASSERT_MAIN_THREAD();
  const double width = PLScreenWidth();
  // The type serves both as page position and as tag offset: type 1 on a 400-wide screen starts at
  // x 400 and gets tag 951, by which animationLoaddingViewShut finds it.
  auto loading = std::make_shared<PLLoadingView>(
      ui::Rect(width * static_cast<double>(type), 0, width, contactView_->minHeight()));
  loading->setTag(kLoadingTagBase + type);
  addSubview(loading);
  loading->showLoadingHUD(PLLocalizedText("pl_common_showLoadingHUD_getingData"), 1);
}

void PLMissionActionScrollView::animationLoaddingViewShut(std::int64_t type) {
  OS_ASSERT_MAIN_THREAD();
  if (auto* found = viewWithTag(kLoadingTagBase + type)) {
    auto loading = found->self<ui::View>();  // kept alive past its removal
    if (auto* indicator = dynamic_cast<PLLoadingView*>(loading.get()))
      indicator->dismissLoadingHUD();
    loading->removeFromSuperview();
  }
  if (!model_ || type < 0 || type > 2) return;
  // Indexed by type, so the range test above must stay in step with the number of entries.
  const std::optional<std::string>* errors[] = {&model_->contactError, &model_->repairError,
                                                &model_->planError};
  // After a success nothing is redrawn here; only an error text makes the page show its failure
  // picture once the indicator is gone.
  if (hasText(*errors[type])) setSelfHeightWithType(static_cast<std::uint64_t>(type));
}
