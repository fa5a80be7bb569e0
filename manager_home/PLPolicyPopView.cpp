/*
 * Builds the whole card once, in the constructor, from top to bottom: each text is measured with
 * its final font, and its height decides where the next piece starts. Link taps and button taps
 * meet in one private reporting function, which passes a number to the delegate if it still
 * exists. The static closing function uses no state of the card; it works only on the presenter it
 * is given.
 */
#include "manager_home/PLPolicyPopView.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Utf16.h"
#include "platform/ui/Application.h"
#include "ui/style/PLConstants.h"

namespace {

// No-break space and space, alternating, five characters.
constexpr const char* kIndent = "\u00A0 \u00A0 \u00A0";
// Both names must match the wording of the lower paragraph character for character, brackets
// included: setupUI searches that text for them to place the links.
constexpr const char* kPrivacyLink = "《现场助手APP隐私政策》";
constexpr const char* kServiceLink = "《现场助手APP服务协议》";
// Used for the bar's own frame and for the space the scroll area leaves free, so both move
// together when it changes.
constexpr double kBarHeight = 48;

}  // namespace

// Both paragraphs are filled in the initialiser list because setupUI, called from the body,
// already measures them.
PLPolicyPopView::PLPolicyPopView(const ui::Rect& frame)
    : ui::View(frame),
      contentTopText_(std::string(kIndent) +
                      "欢迎您使用现场助手的产品和服务，我们依据最新法律法规、监管政策要求更新了"
                      "《现场助手APP隐私政策》和《现场助手APP服务协议》，帮助您了解我们如何收集、"
                      "使用、存储和共享个人信息，以及您所享有的相关权利。"),
      contentBottonText_(
          std::string(kIndent) +
          "如您同意《现场助手APP隐私政策》和《现场助手APP服务协议》，请点击\u2018同意"
          "\u2019开始使用我们的产品和服务，我们将按照法律法规要求，采取严格的安全保护"
          "措施。如您点击\u2018不同意\u2019，将可能无法继续使用我们的产品和服务。") {
  OS_ASSERT_MAIN_THREAD();
  setupUI();
}

void PLPolicyPopView::setupUI() {
  const double w = bounds().width();
  const double h = bounds().height();
  layer().setCornerRadius(12);
  // The bar and its buttons have square corners and reach the card's lower edge; without clipping,
  // the green one would stick out of the rounded corner.
  setClipsToBounds(true);
  setBackgroundColor(ui::Color::whiteColor());

  auto title = std::make_shared<ui::Label>();
  title->setText("现场助手用户隐私政策");
  title->setFont(PLSemiboldFont(16));
  title->setTextAlignment(ui::TextAlignment::Center);
  // Measured after text and font are set, since both decide the height; 1000 is only a ceiling.
  const double titleHeight = title->sizeThatFits({w - 30, 1000}).height;
  title->setFrame(ui::Rect(15, 20, w - 30, titleHeight));
  addSubview(title);

  // With a title 22 high the scroll area starts at 62; on a card 400 high it gets 400 - 48 - 20 -
  // 62 = 270. On a very short card the height stops at 0 instead of going negative.
  const double scrollTop = 20 + titleHeight + 20;
  scrollView_ = std::make_shared<ui::ScrollView>();
  scrollView_->setShowsVerticalScrollIndicator(false);
  scrollView_->setFrame(
      ui::Rect(15, scrollTop, w - 30, std::max(0.0, h - kBarHeight - 20 - scrollTop)));
  addSubview(scrollView_);

  const double textWidth = w - 30;
  topLabel_ = std::make_shared<ui::Label>();
  topLabel_->setFont(PLRegularFont(14));
  // Zero means no line limit, so the paragraph wraps in full and its measured height is where the
  // lower one begins.
  topLabel_->setNumberOfLines(0);
  topLabel_->setText(contentTopText_);
  topLabel_->setTextColor(PLColorFromHex("#333333"));
  const double topHeight = topLabel_->sizeThatFits({textWidth, 100000}).height;
  topLabel_->setFrame(ui::Rect(0, 0, textWidth, topHeight));
  scrollView_->addSubview(topLabel_);

  bottomLabel_ = std::make_shared<PLAttributeTapLabel>();
  bottomLabel_->setNumberOfLines(0);
  // The label and the buttons below are this view's own children: their blocks cannot outlive it.
  bottomLabel_->setTapBlock(
      [this](const std::string& link) { report(link == kPrivacyLink ? 0 : 1); });
  // The tap block above reports 0 for the privacy name and 1 for any other text, so a third link
  // in this list would need a case of its own there.
  std::vector<std::shared_ptr<PLAttributeModel>> links;
  for (const char* name : {kPrivacyLink, kServiceLink}) {
    auto link = std::make_shared<PLAttributeModel>();
    link->string = name;
    // A UTF-16 search, not std::string::find: each Chinese character here takes three bytes in
    // UTF-8 but one UTF-16 unit, so byte offsets would mark the wrong stretch.
    link->range = os::utf16Find(contentBottonText_, name);
    link->attributeDic.foregroundColor = PLColorFromHex(PLMainGreenHex);
    links.push_back(std::move(link));
  }
  ui::TextAttributes attributes;
  attributes.foregroundColor = PLColorFromHex("#333333");
  attributes.font = PLRegularFont(14);
  bottomLabel_->setText(contentBottonText_, attributes, std::move(links));
  const double bottomHeight = bottomLabel_->sizeThatFits({textWidth, 100000}).height;
  bottomLabel_->setFrame(ui::Rect(0, topHeight, textWidth, bottomHeight));
  scrollView_->addSubview(bottomLabel_);
  scrollView_->setContentSize({textWidth, topHeight + bottomHeight});

  auto bar = std::make_shared<ui::View>(ui::Rect(0, h - kBarHeight, w, kBarHeight));
  addSubview(bar);
  // Spans only the left half, over the button without a background. Both buttons start 0.5 lower,
  // so they do not cover it.
  auto hairline = std::make_shared<ui::View>(ui::Rect(0, 0, w * 0.5, 0.5));
  hairline->setBackgroundColor(PLColorFromHex("#F0F0F0"));
  bar->addSubview(hairline);

  // The tag given here is the click type the delegate receives. The lambda borrows `bar` and runs
  // only inside setupUI, while the stored action captures nothing but the view.
  auto button = [&](const char* text, ui::Color color, std::optional<ui::Color> background,
                    long tag, const ui::Rect& frame) {
    auto b = std::make_shared<ui::Button>(ui::ButtonType::Custom);
    b->setTitle(std::string(text));
    b->setTitleColor(color);
    b->titleLabel().setFont(PLRegularFont(16));
    if (background) b->setBackgroundColor(*background);
    b->setTag(tag);
    b->addAction([this](ui::Control& sender) { btnClickWithSender(sender); }, ui::TouchUpInside);
    b->setFrame(frame);
    bar->addSubview(b);
  };
  button("不同意", PLColorFromHex(PLBlackHex), std::nullopt, 2,
         ui::Rect(0, 0.5, w * 0.5, kBarHeight - 0.5));
  button("同意", ui::Color::whiteColor(), PLColorFromHex(PLMainGreenHex), 3,
         ui::Rect(w * 0.5, 0.5, w - w * 0.5, kBarHeight - 0.5));
}

void PLPolicyPopView::btnClickWithSender(ui::Control& sender) {
  OS_ASSERT_MAIN_THREAD();
  report(sender.tag());
}

void PLPolicyPopView::report(std::int64_t clickType) {
  // The locked pointer keeps the delegate alive until the call returns, even if the call releases
  // its last other owner.
  if (auto delegate = delegate_.lock()) delegate->policyViewClickWithClickType(clickType);
}

void PLPolicyPopView::dismissAndTerminate(ui::PopupPresenter& presenter, double duration) {
  OS_ASSERT_MAIN_THREAD();
  // Set before dismiss is called, so the callback is in place however soon the closing ends. It
  // captures nothing and so does not depend on the card still existing.
  presenter.didDismiss = [] {
    os::MainQueue::after(0.3, [] { ui::Application::shared().terminate(0); });
  };
  presenter.dismiss(duration);
}
