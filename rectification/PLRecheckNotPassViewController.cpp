/*
 * Lays out a scrolling remark field and photo grid above a fixed submit bar, and passes what was
 * entered to the delegate on a tap. viewDidLoad builds everything once through initUI, which reads
 * the decision to pick the texts. The field and the grid each report a new height through a
 * callback that rewrites one stored height constraint, and the scroll view's content grows with
 * them. Nothing is sent or checked here; the delegate gets the photos, the remark and the decision
 * in one call.
 */
#include "rectification/PLRecheckNotPassViewController.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr double kRecheckEntryBarHeight = 56;
constexpr double kRecheckEntryTextHeight = 90;
constexpr double kRecheckEntryGridHeight = 50;
constexpr std::size_t kRecheckEntryLimit = 300;
}  // namespace

PLRecheckNotPassViewController::PLRecheckNotPassViewController() = default;
PLRecheckNotPassViewController::~PLRecheckNotPassViewController() = default;

// ---- state ----

const std::shared_ptr<ui::ScrollView>& PLRecheckNotPassViewController::scrollView() {
  if (!scrollView_) {
    scrollView_ = std::make_shared<ui::ScrollView>();
    scrollView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  }
  return scrollView_;
}

const std::shared_ptr<PLTextView>& PLRecheckNotPassViewController::textView() {
  if (!textView_) textView_ = std::make_shared<PLTextView>();
  return textView_;
}

const std::shared_ptr<PLhandleImageView>& PLRecheckNotPassViewController::recheckImageView() {
  // The zero frame is enough because initUI gives the grid its size through constraints.
  if (!recheckImageView_) recheckImageView_ = PLhandleImageView::initWithFrame(ui::Rect());
  return recheckImageView_;
}

const std::shared_ptr<ui::Button>& PLRecheckNotPassViewController::subButton() {
  if (subButton_) return subButton_;
  subButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  subButton_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  subButton_->setTitle(std::string("提交"));
  subButton_->setTitleColor(PLColorFromHex("#00BA91"));
  subButton_->titleLabel().setFont(PLRegularFont(16));
  subButton_->setImage(ui::Image::named("house_submitgreen"));
  // The opposite left insets push icon and title apart, leaving a small gap between them.
  subButton_->setImageEdgeInsets(ui::EdgeInsets{0, -2, 0, 0});
  subButton_->setTitleEdgeInsets(ui::EdgeInsets{0, 2, 0, 0});
  auto& layer = subButton_->layer();
  layer.setShadowColor(PLColorFromHex("#000000"));
  // The negative height throws the shadow upwards, onto the content scrolling behind the bar.
  layer.setShadowOffset(ui::Size{0, -10});
  layer.setShadowOpacity(0.04);
  // The controller owns the button and the button owns this action, so a strong capture would keep
  // the controller alive for good.
  auto weak = weakSelf<PLRecheckNotPassViewController>();
  subButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->submitClick();
      },
      ui::TouchUpInside);
  return subButton_;
}

// ---- building the view ----

void PLRecheckNotPassViewController::viewDidLoad() {
  PLRootBackViewController::viewDidLoad();
  initUI();
  scrollView()->setKeyboardDismissMode(ui::ScrollViewKeyboardDismissMode::OnDrag);
}

void PLRecheckNotPassViewController::initUI() {
  // Any value other than 1 gives the not-passed texts. The texts are chosen only here, so a later
  // change of the decision would leave them stale while submitClick reports the new value.
  const bool passed = type == 1;
  initBarButtonWithTitle(passed ? "复验通过" : "复验不通过");
  auto content = plView();
  auto scroll = scrollView();
  auto button = subButton();
  // The button is added after the scroll view so that it and its shadow are drawn on top.
  content->addSubview(scroll);
  content->addSubview(button);
  scroll->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(content);
    // The scroll view stops exactly one bar height above the bottom, so the button hides none of
    // the content.
    make.bottom().equalTo(content).offset(-kRecheckEntryBarHeight);
  });
  button->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(content);
    make.height().equalTo(kRecheckEntryBarHeight);
  });

  auto text = textView();
  text->configLeftTitle(
      std::string(passed ? "复验备注(选填)" : "复验不通过原因(选填)"), std::nullopt, std::nullopt,
      std::string(passed ? "请填写复验备注..." : "请填写复验不通过原因..."), kRecheckEntryLimit, 0);
  // Kept in a member so the delegate object lives as long as the controller; its callback holds
  // the controller weakly to avoid a cycle.
  textDelegate_ = std::make_shared<PLTextViewDelegate>();
  auto weak = weakSelf<PLRecheckNotPassViewController>();
  textDelegate_->plTextViewHeightChanged = [weak](double height, long) {
    if (auto self = weak.lock()) self->plTextViewHeightChanged(height);
  };
  text->setPlTXDelegate(textDelegate_);
  scroll->addSubview(text);
  text->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().equalTo(scroll);
    make.width().equalTo(scroll);
  });
  // Starting height only; plTextViewHeightChanged replaces the constant as the field reports new
  // heights.
  textHeight_ = text->heightAnchor().equalToConstant(kRecheckEntryTextHeight);
  textHeight_->setActive(true);

  auto grid = recheckImageView();
  grid->setHouseInformationStr(houseInformationStr);
  scroll->addSubview(grid);
  // Top to the text's bottom and bottom to the scroll view closes the vertical chain, which is
  // what gives the scroll view its content height. Before any callback that is 90 + 50 = 140.
  grid->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(text->bottomAnchor());
    make.left().equalTo(scroll);
    make.width().equalTo(scroll);
    make.bottom().equalTo(scroll);
  });
  imageHeight_ = grid->heightAnchor().equalToConstant(kRecheckEntryGridHeight);
  imageHeight_->setActive(true);
  // The grid lays out its cells at its final width, so it is configured once it has one.
  os::MainQueue::after(0.01, [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->recheckImageView_->canfigSelfViewController(
        self->self<ui::ViewController>(), true, true, std::string("复验图片(选填)"), 15, false,
        std::vector<std::string>(), [weak](double height) {
          if (auto me = weak.lock()) me->imageHeight_->setConstant(height);
        });
  });
}

// ---- reactions ----

void PLRecheckNotPassViewController::plTextViewHeightChanged(double height) {
  // Needs the constraint that initUI creates. Since the grid hangs from the text's bottom edge, it
  // moves down with it.
  textHeight_->setConstant(height);
}

void PLRecheckNotPassViewController::submitClick() {
  OS_ASSERT_MAIN_THREAD();
  // If the receiver is gone the tap does nothing. An empty remark or an empty photo list is passed
  // on as it is, both being optional.
  if (auto receiver = delegate.lock())
    receiver->recheckOpinionHaveClickWithImagesArray(recheckImageView()->photosArray(),
                                                     textView()->remarks(), type);
}
