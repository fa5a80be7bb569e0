/*
 * Drives the survey through score_. Loading builds the views with the submit button off and asks
 * for the template; a complete template wires up the form, anything else puts the empty state in
 * its place. A star touch recomputes the score, its list of reasons and their flags, and later
 * chip taps or the end of remark editing decide again whether the answer may be sent. Score, level
 * text and anonymity go into requestModel_ as they change, while reasons and remark are gathered
 * at submit. Callbacks hold the screen weakly, so a late reply does not keep it alive.
 */
#include "account/PLPersonalSatisfactionViewController.h"

#include <unicode/brkiter.h>

#include <cmath>
#include <string>

#include "account/PLPersonalSatisfactionTemplateModel.h"
#include "account/PLPersonalSatisfiedReasonCell.h"
#include "approvals/HomeApprovaHandel.h"
#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/IcuText.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/style/PLExtensions.h"

namespace {

constexpr const char* kReuseIdentifier = "PLPersonalSatisfiedReasonCell";
constexpr const char* kTemplateCode = "YQX_ASI";
constexpr const char* kRequiredTitle = "补充说明（必填）";
constexpr const char* kOptionalTitle = "补充说明（选填）";
constexpr std::int64_t kTopRating = 5;
// Inclusive: with a reason chosen, 10 perceived characters are enough and 9 are not.
constexpr std::size_t kShortestRemark = 10;
constexpr double kChipSpacing = 6;
constexpr double kChipHeight = 32;
// Three rows of chips need 3 * 32 + 2 * 6 = 108 points before any insets, so they fit; a fourth
// row would need 146.
constexpr double kPanelHeight = 116;
// The two gaps pair with the panel height. Open, the remark starts 8 + 116 + 10 = 134 points below
// the level text; closed, 42.5 + 0 + 10 = 52.5. Gap and height must therefore change together.
constexpr double kSpacingWithPanel = 8;
constexpr double kSpacingWithoutPanel = 42.5;
constexpr double kStarSide = 48;
constexpr double kStarSpacing = 8;
constexpr double kStarSlack = 24;
constexpr double kSubmitHeight = 49;

// The level text of each rating from 1 to 5.
constexpr const char* kLevelTexts[] = {"非常不满意，各方面都很差", "不满意，比较差",
                                       "不太满意，急需改善", "比较满意，还需改善",
                                       "非常不错，值得肯定"};

// True for 1 to 4. Both 0 (no rating) and 5 give false, so callers that treat those two
// differently must still compare with kTopRating.
bool hasReasons(std::int64_t rating) {
  return rating >= 1 && rating < kTopRating;
}

// Characters as a person counts them: an emoji or a letter with its marks is one.
std::size_t perceivedLength(const std::string& text) {
  // ICU calls do nothing when handed a status that already holds a failure, so it has to start as
  // U_ZERO_ERROR.
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> characters(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  // A failure counts as an empty remark, which keeps submit off for ratings 1 to 4; the top rating
  // does not depend on the length.
  if (U_FAILURE(status) || !characters) return 0;
  // The iterator refers to this string instead of copying it, so it must stay alive and unchanged
  // until the counting ends.
  const icu::UnicodeString unicode = icu_text::toIcu(text);
  characters->setText(unicode);
  std::size_t count = 0;
  // first() stands on boundary 0 and each next() moves to the end of one character. "ab" has the
  // boundaries 0, 1 and 2, which gives 2; an empty text reports DONE at once and gives 0.
  characters->first();
  while (characters->next() != icu::BreakIterator::DONE) ++count;
  return count;
}

}  // namespace

// One model serves all attempts of this screen, so what a failed attempt wrote is still there at
// the next one unless it is overwritten or reset.
PLPersonalSatisfactionViewController::PLPersonalSatisfactionViewController()
    : requestModel_(PLPersonalSatisfactionAddModel::model()) {}

PLPersonalSatisfactionViewController::~PLPersonalSatisfactionViewController() = default;

// ---- State ----

void PLPersonalSatisfactionViewController::setSubmitEnabled(bool enabled) {
  OS_ASSERT_MAIN_THREAD();
  // The flag is stored even before the button exists; only the styling below needs the button.
  submitEnabled_ = enabled;
  if (!submitButton_) return;
  // Touches are blocked through user interaction, not through a disabled control state, so the
  // gray look has to be set by hand in the lines that follow.
  submitButton_->setUserInteractionEnabled(enabled);
  submitButton_->setBackgroundColor(PLColorFromHex(enabled ? PLMainGreenHex : "#DCDCDC"));
  submitButton_->setImage(ui::Image::named(enabled ? "house_submit" : "house_submit_gray"));
  submitButton_->setTitleColor(enabled ? ui::Color::whiteColor() : PLColorFromHex(PLGrayC8Hex));
}

// ---- Building the view ----

void PLPersonalSatisfactionViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("产品满意度调研");
  // Must come before requestTemplate(), whose callbacks use the views made here without checking
  // them for null.
  buildLayout();
  // Without a signed-in user, company code and evaluator stay as the new model had them, and the
  // form still opens.
  if (auto user = PLSingleton::shareInstance().user()) {
    requestModel_->companyCode = user->companyCode();
    requestModel_->evaluateBy = user->phone;
  }
  // Matches the unselected anonymity button and the hidden hint of buildLayout().
  requestModel_->isAnonymous = "0";
  requestTemplate();
}

void PLPersonalSatisfactionViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, true);
}

void PLPersonalSatisfactionViewController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillDisappear(animated);
  // Also runs when another screen is pushed on top; viewWillAppear() brings the bar back on
  // return.
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(true, true);
}

// The views of the screen's interface file: the scrolling form (stars, level text, reasons panel,
// remark, anonymity) over the submit button.
void PLPersonalSatisfactionViewController::buildLayout() {
  auto root = plView();
  // The screen owns the buttons and they own their actions, so a strong capture would form a cycle
  // and neither would be released.
  std::weak_ptr<PLPersonalSatisfactionViewController> weak =
      weakSelf<PLPersonalSatisfactionViewController>();

  // Built before the scroll view, because the scroll view's bottom edge is tied to this button's
  // top.
  submitButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  submitButton_->setTitle(std::string("提交"));
  submitButton_->titleLabel().setFont(PLRegularFont(16));
  submitButton_->setAdjustsImageWhenHighlighted(false);
  submitButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->submitClick();
      },
      ui::TouchUpInside);
  root->addSubview(submitButton_);
  submitButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(root);
    make.height().equalTo(kSubmitHeight);
  });
  // No rating yet: nothing to send.
  setSubmitEnabled(false);

  satisfactionScrollView_ = std::make_shared<ui::ScrollView>();
  satisfactionScrollView_->setAlwaysBounceVertical(true);
  root->addSubview(satisfactionScrollView_);
  satisfactionScrollView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(root);
    make.bottom().equalTo(submitButton_->topAnchor());
  });
  // A single child holds the whole form. Its width equals the scroll view's, so the form scrolls
  // vertically only.
  auto content = std::make_shared<ui::View>();
  satisfactionScrollView_->addSubview(content);

  rankView_ = std::make_shared<PLCWStarRateView>();
  content->addSubview(rankView_);
  // The stars are centred; the view reaches a little past the last one, so that a touch there
  // fills it completely.
  const double starsWidth = kStarSide * 5 + kStarSpacing * 4;
  rankView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(30);
    // Half of 5 * 48 + 4 * 8 = 272 puts the left edge 136 points left of the centre. The 24 points
    // of slack are added on the right only, so the stars stay centred although the view is 296
    // wide.
    make.left().equalTo(content->centerXAnchor()).offset(-starsWidth / 2);
    make.size().equalTo(ui::Size{starsWidth + kStarSlack, kStarSide});
  });

  rankLabel_ = std::make_shared<ui::Label>();
  rankLabel_->setFont(PLRegularFont(14));
  rankLabel_->setTextAlignment(ui::TextAlignment::Center);
  rankLabel_->setTextColor(PLColorFromHex(PLGray999Hex));
  content->addSubview(rankLabel_);
  rankLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(rankView_->bottomAnchor()).offset(12);
    make.left().right().equalTo(content);
    make.height().equalTo(20);
  });

  notSatisfiedView_ = std::make_shared<ui::View>();
  notSatisfiedView_->setClipsToBounds(true);
  content->addSubview(notSatisfiedView_);
  // Top and height are left out here because they change with the rating; they are made below as
  // constraints that the screen keeps.
  notSatisfiedView_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.left().right().equalTo(content); });
  lineTop_ = notSatisfiedView_->topAnchor().equalTo(rankLabel_->bottomAnchor(), 0);
  lineTop_->setActive(true);
  // Starts at 0; starRateViewScorePercentDidChange() switches it between 0 and kPanelHeight.
  notSatisfiedViewHeight_ = notSatisfiedView_->heightAnchor().equalToConstant(0);
  notSatisfiedViewHeight_->setActive(true);

  reasonLayout_ = std::make_shared<PLPersonalEqualSpaceFlowLayout>();
  reasonCollectionView_ = std::make_shared<ui::CollectionView>(ui::Rect(), reasonLayout_);
  reasonCollectionView_->setBackgroundColor(ui::Color::whiteColor());
  notSatisfiedView_->addSubview(reasonCollectionView_);
  reasonCollectionView_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(notSatisfiedView_); });

  remarkView_ = std::make_shared<PLTextView>();
  content->addSubview(remarkView_);
  remarkView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(notSatisfiedView_->bottomAnchor()).offset(10);
    make.left().right().equalTo(content);
  });
  // The text view's own starting height; afterwards plTextViewHeightChanged() sets this constant
  // as the text grows or shrinks.
  remarkViewHeight_ = remarkView_->heightAnchor().equalToConstant(remarkView_->oldHeight());
  remarkViewHeight_->setActive(true);

  anonymityButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  anonymityButton_->setTitle(std::string("匿名评价"));
  anonymityButton_->titleLabel().setFont(PLRegularFont(14));
  anonymityButton_->setTitleColor(PLColorFromHex(PLGray666Hex));
  anonymityButton_->setImage(ui::Image::named("house_batchnotselect"));
  anonymityButton_->setImage(ui::Image::named("house_batchselect"), ui::StateSelected);
  anonymityButton_->addAction(
      [weak](ui::Control& control) {
        if (auto self = weak.lock()) self->anonymityClick(static_cast<ui::Button&>(control));
      },
      ui::TouchUpInside);
  content->addSubview(anonymityButton_);
  anonymityButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(remarkView_->bottomAnchor()).offset(15);
    make.left().equalTo(content).offset(PLCommonMargin);
    make.size().equalTo(ui::Size{100, 30});
  });

  anonymousLabel_ = std::make_shared<ui::Label>();
  anonymousLabel_->setText("本次评价将匿名提交");
  anonymousLabel_->setFont(PLRegularFont(12));
  anonymousLabel_->setTextColor(PLColorFromHex(PLGray999Hex));
  anonymousLabel_->setHidden(true);
  content->addSubview(anonymousLabel_);
  anonymousLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerY().equalTo(anonymityButton_);
    make.left().equalTo(anonymityButton_->rightAnchor()).offset(8);
    make.height().equalTo(20);
  });

  // The content ends 20 points below the anonymity button and is also pinned to the scroll view's
  // bottom. This chain gives the scrollable height, so a taller remark lengthens the page without
  // further code.
  content->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(satisfactionScrollView_);
    make.width().equalTo(satisfactionScrollView_);
    make.bottom().equalTo(anonymityButton_->bottomAnchor()).offset(20);
    make.bottom().equalTo(satisfactionScrollView_);
  });
  // Without a rating the reasons panel stays closed, as for the top rating.
  lineTop_->setConstant(kSpacingWithoutPanel);
}

void PLPersonalSatisfactionViewController::buildForm() {
  // Reached only with a complete template. Until then the stars and the chips have no delegate, so
  // a touch on them cannot change the score or the flags.
  remarkDelegate_ = std::make_shared<PLTextViewDelegate>();
  std::weak_ptr<PLPersonalSatisfactionViewController> weak =
      weakSelf<PLPersonalSatisfactionViewController>();
  // The screen keeps this delegate as a member, so its closures need the weak pointer for the same
  // reason as the button actions.
  remarkDelegate_->plTextViewHeightChanged = [weak](double height, long tag) {
    if (auto self = weak.lock()) self->plTextViewHeightChanged(height, tag);
  };
  remarkDelegate_->plTextViewResignFirstResponderWithTag = [weak](long tag) {
    if (auto self = weak.lock()) self->plTextViewResignFirstResponderWithTag(tag);
  };
  // The title starts as required and is switched by each rating; the placeholder states the length
  // that kShortestRemark enforces.
  remarkView_->configLeftTitle(std::string(kRequiredTitle), std::nullopt, std::string(),
                               std::string("请填写10个字以上的问题描述以便我们提供更好的帮助"), 200,
                               0);
  remarkView_->setPlTXDelegate(remarkDelegate_);

  // Star size and spacing must be the values buildLayout() used for the width, or the row would no
  // longer be centred.
  rankView_->buildDataAndUI({kStarSide, kStarSide}, "pl_star_yellow", "pl_star_grey", kStarSpacing);
  // Partly filled stars make the reported percent fall between whole stars, which is why the score
  // is rounded down later.
  rankView_->setAllowIncompleteStar(true);
  rankView_->setDelegate(weak);

  // The layout asks for chip sizes and spacings through its own delegate, apart from the
  // collection view's delegate and data source.
  reasonLayout_->setDelegate(weak);
  reasonCollectionView_->setDataSource(weak);
  reasonCollectionView_->setDelegate(weak);
  // The same string names the nib and the reuse identifier, and cellForItemAtIndexPath() dequeues
  // with it.
  reasonCollectionView_->registerNib(ui::Nib::nibWithName(kReuseIdentifier), kReuseIdentifier);
}

void PLPersonalSatisfactionViewController::showEmptyState() {
  view()->setBackgroundColor(ui::Color::whiteColor());
  setHiddenNoContentView(false);
  view()->bringSubviewToFront(noContentView().get());
  // The views stay in place and are only hidden, the submit button separately because it lies
  // outside the scroll view.
  satisfactionScrollView_->setHidden(true);
  submitButton_->setHidden(true);
}

// ---- Reactions ----

void PLPersonalSatisfactionViewController::starRateViewScorePercentDidChange(PLCWStarRateView&,
                                                                             double percent) {
  OS_ASSERT_MAIN_THREAD();
  // Assumes a rating with reasons and opens the panel; the branch at the end closes it again for 0
  // and 5.
  rankLabel_->setTextColor(ui::Color::black());
  lineTop_->setConstant(kSpacingWithPanel);
  notSatisfiedView_->setHidden(false);
  notSatisfiedViewHeight_->setConstant(kPanelHeight);
  // The choices are about to be cleared, so a rating of 1 to 4 cannot be sent until a chip is
  // tapped, even if the remark is already long enough.
  setSubmitEnabled(false);
  // Whole stars only, in single precision: a touch inside the third star rates 2.
  score_ = static_cast<std::int64_t>(std::floor(5.0f * static_cast<float>(percent)));
  reasons_ = PLPersonalSatisfactionTemplateModel::reasonsOfRating(reasonDictionarys_, score_);
  // One flag per reason, so index i means the same reason in both vectors. Every report from the
  // stars clears the choices, even when the score stays the same.
  stateArray_.assign(reasons_.size(), false);
  reasonCollectionView_->reloadData();

  // Guards the index score_ - 1 below. A percent of 0.7 gives 3.5, score 3 and the text at index
  // 2; score 0 would read before the array.
  const bool rated = score_ >= 1 && score_ <= kTopRating;
  // A score of 0 clears the value, so an earlier rating does not linger in the request.
  requestModel_->scoreValue = rated ? std::optional<std::int64_t>(score_) : std::nullopt;
  const std::optional<std::string> level =
      rated ? std::optional<std::string>(kLevelTexts[score_ - 1]) : std::nullopt;
  rankLabel_->setText(level.value_or(""));
  requestModel_->contentValue = level;
  remarkView_->leftLabel().setText(score_ == kTopRating ? kOptionalTitle : kRequiredTitle);
  // The top rating needs no reason; a touch inside the first star is no rating at all.
  if (!hasReasons(score_)) {
    lineTop_->setConstant(kSpacingWithoutPanel);
    notSatisfiedView_->setHidden(true);
    notSatisfiedViewHeight_->setConstant(0);
    // On at once for 5, whatever the remark holds; off for 0.
    setSubmitEnabled(score_ == kTopRating);
  }
}

void PLPersonalSatisfactionViewController::plTextViewHeightChanged(double height, long) {
  OS_ASSERT_MAIN_THREAD();
  remarkViewHeight_->setConstant(height);
}

void PLPersonalSatisfactionViewController::plTextViewResignFirstResponderWithTag(long) {
  OS_ASSERT_MAIN_THREAD();
  // The remark is judged when editing ends, not on each keystroke, so typing the tenth character
  // does not enable the button by itself.
  evaluateSubmitRule();
}

void PLPersonalSatisfactionViewController::evaluateSubmitRule() {
  if (score_ == kTopRating) {
    setSubmitEnabled(true);
    return;
  }
  if (!hasReasons(score_)) {
    setSubmitEnabled(false);
    return;
  }
  // If the template has no reasons for this rating, the list is empty, nothing can be chosen and
  // submit stays off.
  bool chosen = false;
  for (bool flag : stateArray_) chosen = chosen || flag;
  const std::size_t length = perceivedLength(remarkView_->remarks().value_or(""));
  // One chip with a remark of 4 characters keeps the button off; the same chip with 10 turns it
  // on. Unchoosing the last chip turns it off again.
  setSubmitEnabled(chosen && length >= kShortestRemark);
}

void PLPersonalSatisfactionViewController::anonymityClick(ui::Button& button) {
  OS_ASSERT_MAIN_THREAD();
  // Reads the state before the flip. On the first tap the button is still unselected, so the hint
  // appears, the button becomes selected and the request gets "1".
  anonymousLabel_->setHidden(button.isSelected());
  button.setSelected(!button.isSelected());
  requestModel_->isAnonymous = button.isSelected() ? "1" : "0";
}

void PLPersonalSatisfactionViewController::submitClick() {
  OS_ASSERT_MAIN_THREAD();
  if (hasReasons(score_)) {
    // Looked up again from the template with the same score, so the order matches stateArray_; the
    // loop stops at the shorter of the two lists.
    const auto reasons =
        PLPersonalSatisfactionTemplateModel::reasonsOfRating(reasonDictionarys_, score_);
    std::string ids;
    for (std::size_t i = 0; i < reasons.size() && i < stateArray_.size(); ++i) {
      if (!stateArray_[i]) continue;
      // The comma goes in only once something is there. Flags {true, false, true} over the ids
      // "a", "b", "c" give "a,c".
      if (!ids.empty()) ids += ",";
      ids += reasons[i]->labelId;
    }
    requestModel_->labelIds = ids;
  } else {
    // Reasons of an earlier rating, kept by a failed attempt, do not belong to this answer.
    requestModel_->labelIds.reset();
  }
  // Device model, system version and app version precede the user's text, whose length was checked
  // without them. The string is built anew each time, so a second try does not repeat the prefix.
  requestModel_->remark = "手机型号:" + PLDevice::pl_modelName() +
                          "，ios系统版本:" + PLDevice::pl_systemVersion() +
                          "，APP版本:" + PLBundle::pl_appVersion() +
                          "，补充说明:" + remarkView_->remarks().value_or("");

  PLLoading::showLoadingHUD(std::nullopt, 0);
  std::weak_ptr<PLPersonalSatisfactionViewController> weak =
      weakSelf<PLPersonalSatisfactionViewController>();
  HomeApprovaHandel::initWithType(HomeApprovaHandel::handelType::personalSatisfactionAdd)
      .submitEvaluate(
          HomeApprovaHandel::handelType::personalSatisfactionAdd, requestModel_,
          [weak](const os::Value&) {
            // The loading sign and the toast do not need the screen, so they are handled before
            // the weak pointer is checked.
            PLLoading::dismissLoadingHUD();
            PLToast::shareInstance().showMessage("提交成功");
            auto self = weak.lock();
            if (self && self->navigationController())
              self->navigationController()->popViewController(true);
          },
          [](const std::string& message) {
            PLLoading::dismissLoadingHUD();
            PLToast::shareInstance().showMessage(message);
          });
}

// ---- The reason chips ----

std::int64_t PLPersonalSatisfactionViewController::numberOfItemsInSection(ui::CollectionView&,
                                                                          std::int64_t) {
  // Counts the flags, which starRateViewScorePercentDidChange() sizes to reasons_; before the
  // first rating both are empty.
  return static_cast<std::int64_t>(stateArray_.size());
}

std::shared_ptr<ui::CollectionViewCell>
PLPersonalSatisfactionViewController::cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                             const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<PLPersonalSatisfiedReasonCell>(
      collectionView.dequeueReusableCellWithReuseIdentifier(kReuseIdentifier, indexPath));
  const auto item = static_cast<std::size_t>(indexPath.item());
  if (cell && item < reasons_.size() && item < stateArray_.size()) {
    // Cells are reused, so text and look are both set each time. A reason without a name shows
    // "无", and sizeForItemAtIndexPath() measures the same fallback.
    cell->lable()->setText(reasons_[item]->labelName.value_or("无"));
    cell->setChosen(stateArray_[item]);
  }
  return cell;
}

void PLPersonalSatisfactionViewController::didSelectItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  const auto item = static_cast<std::size_t>(indexPath.item());
  if (item >= stateArray_.size()) return;
  // Flip first, then reload: the reloaded cell takes its look from this flag.
  stateArray_[item] = !stateArray_[item];
  collectionView.reloadItemsAtIndexPaths({indexPath});
  evaluateSubmitRule();
}

std::optional<ui::Size> PLPersonalSatisfactionViewController::sizeForItemAtIndexPath(
    ui::CollectionView&, ui::CollectionViewLayout&, const ui::IndexPath& indexPath) {
  const auto item = static_cast<std::size_t>(indexPath.item());
  const std::string text =
      item < reasons_.size() ? reasons_[item]->labelName.value_or("无") : std::string("无");
  // The font must equal the cell's label font. The extra 24 leaves 12 points on each side of the
  // centred text, so a text 48 wide gives a chip of 72 x 32.
  return ui::Size{PLString::calculateWidthWithText(text, PLRegularFont(12), 16.5) + 24,
                  kChipHeight};
}

std::optional<double>
PLPersonalSatisfactionViewController::minimumInteritemSpacingForSectionAtIndex(
    ui::CollectionView&, ui::CollectionViewLayout&, std::int64_t) {
  return kChipSpacing;
}

std::optional<double> PLPersonalSatisfactionViewController::minimumLineSpacingForSectionAtIndex(
    ui::CollectionView&, ui::CollectionViewLayout&, std::int64_t) {
  return kChipSpacing;
}

// ---- Requests ----

void PLPersonalSatisfactionViewController::requestTemplate() {
  PLLoading::showLoadingHUD(std::nullopt, 1);
  // A separate model carries just the template code, so requestModel_ is not touched by this
  // request.
  auto body = PLPersonalSatisfactionAddModel::model();
  body->templateCode = kTemplateCode;
  std::weak_ptr<PLPersonalSatisfactionViewController> weak =
      weakSelf<PLPersonalSatisfactionViewController>();
  HomeApprovaHandel::initWithType(HomeApprovaHandel::handelType::personalSatisfactionAdd)
      .requestEvaluateTemplate(
          body,
          [weak](const os::Value& result) {
            PLLoading::dismissLoadingHUD();
            auto self = weak.lock();
            if (!self) return;
            // Stored before buildForm() connects the stars, because each rating reads its reasons
            // from it.
            self->reasonDictionarys_ = result;
            if (PLPersonalSatisfactionTemplateModel::isCompleteTemplate(result))
              self->buildForm();
            else
              self->showEmptyState();
          },
          [weak](const std::string& message) {
            // The message is toasted first, then the empty state stays: the template is requested
            // only from viewDidLoad().
            PLLoading::dismissLoadingHUD();
            PLToast::shareInstance().showMessage(message);
            if (auto self = weak.lock()) self->showEmptyState();
          });
}
