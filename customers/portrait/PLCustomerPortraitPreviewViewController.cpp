/*
 * Shows a customer's portrait as six stacked blocks under a menu of six items. Loading the view
 * builds the page and requests the record; the answer fills the blocks, and a failure swaps the
 * page for an empty state whose tap asks again. Menu and scroll position drive each other: a
 * chosen item scrolls to its block, and scrolling selects the item of the block at the top. Both
 * rely on the same block order. The edit button opens a form whose success repeats the request,
 * and a round counter makes answers from earlier requests count for nothing.
 */
#include "customers/portrait/PLCustomerPortraitPreviewViewController.h"

#include <algorithm>
#include <vector>

#include "customers/info_file/form/PLMissionProcessReportUpdateCIFViewController.h"
#include "customers/portrait/PLHomePockertZUserInfoRequestModel.h"
#include "customers/portrait/PLPropertyFileUserPhotoHandel.h"
#include "foundation/session/PLUtilities.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

// Registers the class under its name during static initialization; no other code here refers to
// this object.
os::RegisterClass<PLCustomerPortraitPreviewViewController>
    PLCustomerPortraitPreviewViewControllerRegistration("PLCustomerPortraitPreviewViewController");

constexpr double kPreviewMenuHeight = 40;
// Must match the menu titles and the block lists in buildPage and scrollViewDidScroll. menuChose
// has its own list of the five blocks after the first, with its own bound.
constexpr int64_t kPreviewBlocks = 6;
// The first image is for a user who has already opened the edit form, the second for one who
// hasn't; viewWillAppear chooses.
constexpr const char* kPreviewEditedImage = "pl_home_property_pockertz_signatue_red.select";
constexpr const char* kPreviewFirstImage = "pl_home_property_pockertz_signatue_red";

// The pieces of a ","-separated text; with `keepEmpty` false the empty ones are dropped.
std::vector<std::string> previewPieces(const std::string& text, bool keepEmpty) {
  // Cuts at each comma, and the rest after the last comma is a piece as well. "a,,b" gives "a",
  // "", "b" with keepEmpty and "a", "b" without. An empty text gives one empty piece or none at
  // all.
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(',', start);
    std::string piece =
        text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (keepEmpty || !piece.empty()) out.push_back(std::move(piece));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

std::string previewOrDash(const std::optional<std::string>& text) {
  // The dash replaces an absent value; a present but empty string is passed on as it is.
  return text.value_or("-");
}

std::string previewJoined(const std::vector<std::string>& texts) {
  std::string out;
  // The comma goes before each text except the first, so there is none at the end, and an empty
  // list gives an empty string.
  for (size_t i = 0; i < texts.size(); ++i) out += (i ? "," : "") + texts[i];
  return out;
}

}  // namespace

// The scroll view's content: stacks its blocks at their own heights, takes their total height and
// gives it to the scroll view as its content size.
class PLCustomerPortraitPreviewViewController::Page final : public ui::View {
 public:
  void layoutSubviews() override {
    // The scroll view's width sets the page's width; the page's own width is used while it has no
    // superview.
    const double width = superview() ? superview()->bounds().width() : bounds().width();
    double y = 0;
    for (const auto& block : subviews()) {
      // Each block decides its own height. Blocks of 200 and 300 land at y 0 and 200, and the page
      // becomes 500 high.
      const double h = block->intrinsicContentSize().height;
      block->setFrame(ui::Rect(0, y, width, h));
      y += h;
    }
    // The frame is set just when the size differs. Setting it can cause another layout pass, so
    // without this test the page could keep laying itself out.
    if (bounds().width() != width || bounds().height() != y) setFrame(ui::Rect(0, 0, width, y));
    if (auto* scroll = dynamic_cast<ui::ScrollView*>(superview()))
      scroll->setContentSize({width, y});
    ui::View::layoutSubviews();
  }
};

// The blocks and the scroll view exist from construction, but the menu is created in buildPage.
// Code that can run before the view has loaded must allow for a missing menu.
PLCustomerPortraitPreviewViewController::PLCustomerPortraitPreviewViewController() {
  bgScrollView_ = std::make_shared<ui::ScrollView>();
  bgView_ = std::make_shared<Page>();
  basicView_ = std::make_shared<PLUserPortraitPreviewBasicInformationView>();
  vocationView_ = std::make_shared<PLUserPortraitPreviewVocationView>();
  assetsView_ = std::make_shared<PLUserPortraitPreviewAssetsView>();
  familyView_ = std::make_shared<PLUserPortraitPreviewFamilyView>();
  traitView_ = std::make_shared<PLUserPortraitPreviewTraitView>();
  preferenceView_ = std::make_shared<PLUserPortraitPreviewPreferenceView>();
  rightBarButton_ = ui::Button::make(ui::ButtonType::Custom);
}

PLCustomerPortraitPreviewViewController::~PLCustomerPortraitPreviewViewController() = default;

// ---- Building the view ----

void PLCustomerPortraitPreviewViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLScreenshotBlockViewController::viewDidLoad();
  PLUtilities::track("portrait_details");
  initBarButtonWithTitle("客户画像");
  // The page comes before the request because both answers use the menu without checking it for
  // null.
  buildPage();
  requestUserInfo();
}

void PLCustomerPortraitPreviewViewController::buildPage() {
  auto root = view();
  navigationBarTopView_ =
      std::make_shared<PLMenuView>(ui::Rect(0, 0, PLScreenWidth(), kPreviewMenuHeight));
  root->addSubview(navigationBarTopView_);
  navigationBarTopView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().top().width().equalTo(*root);
    make.height().equalTo(kPreviewMenuHeight);
  });

  rightBarButton_->setBounds(ui::Rect(0, 0, 60, 44));
  rightBarButton_->setImage(ui::Image::named(kPreviewEditedImage), ui::StateNormal);
  rightBarButton_->setContentHorizontalAlignment(ui::ContentHorizontalAlignment::Right);
  // The button, the menu and the scroll view belong to this controller, so their callbacks and the
  // delegate get a weak reference to avoid a cycle.
  std::weak_ptr<PLCustomerPortraitPreviewViewController> weak =
      weakSelf<PLCustomerPortraitPreviewViewController>();
  rightBarButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->editePocketZInformation();
      },
      ui::TouchUpInside);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(rightBarButton_));

  // One width of 44 per item. The callback delivers a tag that menuChose treats as counting from
  // 1.
  navigationBarTopView_->setItemLeftMargin(4, 0, std::vector<double>(kPreviewBlocks, 44),
                                           {"基础", "职业", "资产", "家庭", "性格", "偏好"},
                                           "C8C8C8", "000000", PLFont(PLFontNameType::semibold, 16),
                                           0, [weak](int64_t tag) {
                                             if (auto self = weak.lock()) self->menuChose(tag);
                                           });
  navigationBarTopView_->setLineBottomMargin(2.5, 16, 3, "#00BA91");
  // Marks the first item, matching the page's starting position at the top.
  navigationBarTopView_->makeButtonsSelectedChangingWithResultScrollViewPage(0);

  bgScrollView_->setShowsVerticalScrollIndicator(false);
  bgScrollView_->setDelegate(weak);
  root->addSubview(bgScrollView_);
  bgScrollView_->makeConstraints([&](ui::ConstraintMaker& make) {
    // Starts below the menu by the menu's own height, so the two don't overlap.
    make.top().equalTo(*root).offset(kPreviewMenuHeight);
    make.left().right().bottom().equalTo(*root);
  });
  bgView_->setBackgroundColor(ui::Color::whiteColor());
  bgScrollView_->addSubview(bgView_);
  // Page stacks its subviews in the order they are added. This order must therefore match the menu
  // titles and the array in scrollViewDidScroll, or scrolling would mark the wrong item.
  for (const std::shared_ptr<ui::View>& block : std::vector<std::shared_ptr<ui::View>>{
           basicView_, vocationView_, assetsView_, familyView_, traitView_, preferenceView_})
    bgView_->addSubview(block);
  // The empty state shows above the page.
  root->bringSubviewToFront(noContentView().get());
}

void PLCustomerPortraitPreviewViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLScreenshotBlockViewController::viewWillAppear(animated);
  // Chosen at each appearance, not once at load: opening the edit form sets the stored flag, so on
  // the way back the button already shows the other image.
  rightBarButton_->setImage(ui::Image::named(kPreviewEditedImage), ui::StateNormal);
  if (!os::UserDefaults::standard().boolForKey(kEditedKey))
    rightBarButton_->setImage(ui::Image::named(kPreviewFirstImage), ui::StateNormal);
}

// ---- Reactions ----

void PLCustomerPortraitPreviewViewController::menuChose(int64_t tag) {
  // Tags count from 1 and pages from 0: tag 3 ("资产") is index 2, which is blocks[1] below because
  // that array leaves out the basic block.
  const int64_t index = tag - 1;
  navigationBarTopView_->makeButtonsSelectedChangingWithResultPage(index);
  // The first item goes straight to the top and needs no block position.
  if (index == 0) {
    bgScrollView_->setContentOffset({0, 0});
    return;
  }
  const std::shared_ptr<ui::View> blocks[] = {vocationView_, assetsView_, familyView_, traitView_,
                                              preferenceView_};
  // Guards the array access below. An index outside 1 to 5 leaves the scroll position alone.
  if (index < 1 || index > 5) return;
  // The frame is in the page's coordinates, while the offset needs the scroll view's, hence the
  // conversion. The block's top is then placed at the visible top edge.
  const ui::Rect r = bgView_->convertRectTo(blocks[index - 1]->frame(), bgScrollView_.get());
  bgScrollView_->setContentOffset({0, r.y()});
}

void PLCustomerPortraitPreviewViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
  // Ignores other scroll views, and scroll events that arrive before buildPage has created the
  // menu.
  if (&scrollView != bgScrollView_.get() || !navigationBarTopView_) return;
  const double y = scrollView.contentOffset().y;
  const ui::View* blocks[] = {basicView_.get(),  vocationView_.get(), assetsView_.get(),
                              familyView_.get(), traitView_.get(),    preferenceView_.get()};
  int64_t index = kPreviewBlocks;
  double sum = 0;
  for (int64_t k = 0; k < kPreviewBlocks; ++k) {
    sum += blocks[k]->frame().height();
    // Finds the first block whose bottom lies more than 5 points below the visible top. With
    // heights 200 and 300, an offset of 194 is still block 0, while 195 already selects block 1. A
    // menu jump to 200 thus marks the block it went to, with some room for rounding.
    if (y < sum - 5) {
      index = k;
      break;
    }
  }
  // Past the last block's top there is no further item: "偏好" stays selected.
  index = std::min<int64_t>(index, kPreviewBlocks - 1);
  // The line moves in whole steps, not with the finger: index 3 gives 3 / 6 = 0.5. The division is
  // done in double, as integers would give 0 for each index.
  navigationBarTopView_->makeBottomLineMovingWithScrollViewRatio(static_cast<double>(index) /
                                                                 kPreviewBlocks);
  navigationBarTopView_->makeButtonsSelectedChangingWithResultScrollViewPage(index);
}

void PLCustomerPortraitPreviewViewController::editePocketZInformation() {
  OS_ASSERT_MAIN_THREAD();
  // Stored before the form opens, so merely opening it counts as edited, whether or not anything
  // is saved there.
  os::UserDefaults::standard().setBool(kEditedKey, true);
  auto form = std::make_shared<PLMissionProcessReportUpdateCIFViewController>();
  form->setIsPopLast(true);
  form->setCustomers({personLists_});
  std::weak_ptr<PLCustomerPortraitPreviewViewController> weak =
      weakSelf<PLCustomerPortraitPreviewViewController>();
  form->setUpdateStatusResult([weak] {
    auto self = weak.lock();
    if (!self) return;
    // The request has just been started when the opener's block runs, so that block can't count on
    // this page showing the new values yet.
    self->requestUserInfo();
    if (self->updateSuccessBlock_) self->updateSuccessBlock_();
  });
  if (auto* nav = navigationController()) nav->pushViewController(form, true);
}

// Hands one record to the six blocks. Data is set first and the reload follows, because a list
// reads its data when it reloads. A field absent from the new record replaces the old display too,
// with the traits as the one exception.
void PLCustomerPortraitPreviewViewController::fillBlocks(
    const PLHomePocketZUserInforResultModel& r) {
  // Address, nation and education show a dash when absent, and the tags become one comma-separated
  // text. The id card value is passed separately and without a dash.
  basicView_->setViewModels(
      {{previewOrDash(r.addressCountryName), previewOrDash(r.addressProvinceName),
        previewOrDash(r.addressCityName), previewOrDash(r.addressRegionName),
        previewOrDash(r.addressComunityName), previewOrDash(r.nationName),
        previewOrDash(r.educationName), previewJoined(r.tags)},
       {r.ownerIdCard}});
  vocationView_->setViewModels({r.vocationName, r.engagedIndustryName, r.enterpriseTypeName,
                                r.jobUnitsName, r.jobAddressCountryName, r.jobAddressProvinceName,
                                r.jobAddressCityName, r.jobAddressRegionName,
                                r.jobAddressInforName});
  assetsView_->setViewModel({r.ownertsHouseCount, r.ownersParkCount, r.ownersShopCount,
                             r.ownersCarCount, r.ownersCarGrade});
  familyView_->setViewModel({{r.familayStructureName, r.spouseOccupationName, r.familayHaveElder,
                              r.familayElderHealth, r.familayNurseName, r.familayChildrenCondition,
                              r.familayChildrenSchool, r.familyPetHave, r.familyPetName},
                             {r.familyMasterName, r.familyMonthlyIncome, r.familyYearIncom}});
  basicView_->setCardTypeString(r.ownerIdType);
  basicView_->listTableView().reloadData();
  vocationView_->listTableView().reloadData();
  assetsView_->listTableView().reloadData();
  familyView_->listTableView().reloadData();
  // A record without traits keeps the chips shown before.
  if (!r.masterNatureName.empty())
    traitView_->setListDatas(previewPieces(r.masterNatureName, true));
  traitView_->reloadTraits();
  // The four lists and the four headings below correspond by position. An empty text gives an
  // empty list, so its heading keeps its place.
  preferenceView_->setListDatas({previewPieces(r.masterHobbyName, false),
                                 previewPieces(r.masterLeisureName, false),
                                 previewPieces(r.masterSportsPreference, false),
                                 previewPieces(r.masterEducationTrain, false)});
  preferenceView_->setListHeaderDatas({"兴趣爱好", "娱乐休闲", "运动偏好", "教育培训"});
  preferenceView_->reloadPreferences();
}

// ---- Requests ----

void PLCustomerPortraitPreviewViewController::requestUserInfo() {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLHomePockertZUserInfoRequestModel::model();
  // The request takes a list of ids; this screen asks for a single one.
  body->objIds = std::vector<std::string>{userId_};
  PLLoading::showLoadingHUD(std::string(), 1);
  // Raised before sending, so each request knows its own number. If a second request starts while
  // the first is under way, the first answer compares 1 with 2 and returns without touching the
  // page or the loading display, which now belong to the second.
  const std::uint64_t round = ++round_;
  // Held strongly, so the controller stays alive for as long as the request keeps its callbacks.
  auto self = this->self<PLCustomerPortraitPreviewViewController>();
  PLPropertyFileUserPhotoHandel().request(
      body, PLPropertyFileUserPhotoHandel::photoType::userInfo,
      [self, round](const PLPropertyFileUserPhotoHandel::Values& values) {
        if (round != self->round_) return;
        PLLoading::dismissLoadingHUD();
        // Undoes the hiding done by an earlier failure, so a successful retry brings the page
        // back.
        self->navigationBarTopView_->setHidden(false);
        self->bgScrollView_->setHidden(false);
        self->setHiddenNoContentView(true);
        // An empty answer, or a first value of another type, gives null. The page is then shown
        // with whatever its blocks held before.
        const auto record =
            values.empty() ? nullptr
                           : std::dynamic_pointer_cast<PLHomePocketZUserInforResult>(values[0]);
        if (record) self->fillBlocks(record->record);
      },
      [self, round](const std::string& message) {
        if (round != self->round_) return;
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message);
        self->navigationBarTopView_->setHidden(true);
        self->bgScrollView_->setHidden(true);
        self->setHiddenNoContentView(false);
        // The empty view keeps this callback and belongs to the controller, so the strong
        // reference captured above must not be passed on into it.
        std::weak_ptr<PLCustomerPortraitPreviewViewController> weak = self;
        self->noContentView()->setClicked([weak] {
          if (auto screen = weak.lock()) screen->requestUserInfo();
        });
      });
}
