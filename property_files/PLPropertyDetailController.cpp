/*
 * Loads one room's detail and shows it, with buttons for its orders, its public accounts' codes
 * and sharing. When the view loads, buildLayout makes the hidden views and configData asks the
 * service object from fileHandel for the detail; success leads to showDetail, failure to an empty
 * state whose tap runs configData again. The results stay in that service object, and the buttons
 * read their owners and codes from it later. Because the request goes out as the view loads,
 * roomID has to be set before then. Stored callbacks hold the screen weakly, so a late answer
 * finds it gone instead of keeping it alive.
 */
#include "property_files/PLPropertyDetailController.h"

#include "foundation/device/PLShareServerManager.h"
#include "foundation/media/PLColor.h"
#include "foundation/media/PLImage.h"
#include "foundation/media/PLQRCode.h"
#include "foundation/session/PLUtilities.h"
#include "foundation/text/PLString.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Utf16.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Font.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "property_files/PLPropertyAllReportsController.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"

namespace {

os::RegisterClass<PLPropertyDetailController> PLPropertyDetailControllerRegistration(
    "PLPropertyDetailController");

constexpr double kMargin = 15;
constexpr double kValueLeft = 115;  // the widest caption, 实际交付日期, and a gap
constexpr double kRowHeight = 20;
constexpr double kRowGap = 16;
constexpr double kBarHeight = 60;
constexpr double kRoomCodeSide = 120;

std::shared_ptr<ui::Label> makeLabel(double size, const char* hex) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(ui::Font::named("PingFangSC-Regular", size));
  label->setTextColor(PLColorFromHex(hex));
  return label;
}

// The tag is what btnClick tells its buttons apart by. The share button passes 0 because it has an
// action of its own and never goes through btnClick.
std::shared_ptr<ui::Button> makeButton(const std::string& title, long tag) {
  auto button = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  button->setTag(tag);
  button->setTitle(title);
  button->setTitleColor(PLColorFromHex("#00BA91"));
  button->titleLabel().setFont(ui::Font::named("PingFangSC-Regular", 15));
  return button;
}

}  // namespace

PLPropertyDetailController::PLPropertyDetailController() = default;
PLPropertyDetailController::~PLPropertyDetailController() = default;

// ---- state ----

const std::shared_ptr<PLPropertyFileHandel>& PLPropertyDetailController::fileHandel() {
  OS_ASSERT_MAIN_THREAD();
  // The same object is kept for the life of the screen. A fresh one for each call would lose the
  // lists that showDetail, the code pop-up and the share button read after the load.
  if (!fileHandel_) fileHandel_ = std::make_shared<PLPropertyFileHandel>();
  return fileHandel_;
}

// Both references are weak, so the screen does not keep a closed pop-up alive. The presenting
// check comes first: a pop-up that still exists but is no longer presenting gives null too.
std::shared_ptr<PLPropertyCodeView> PLPropertyDetailController::codeView() const {
  auto popup = codePopup_.lock();
  if (!popup || !popup->isPresenting()) return nullptr;
  return codeView_.lock();
}

// ---- building the view ----

void PLPropertyDetailController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  PLUtilities::track("archives_details");
  initBarButtonWithTitle(PLLocalizedText("pl_home_house_information_detail_nav_title"));
  // The order matters: the shadow lines below use the bar made here, and the callbacks of
  // configData write to the labels and the scroll view, so the request comes last.
  buildLayout();
  allReportsView_->layer().setShadowColor(PLColorFromHex("#000000"));
  // The negative height casts the shadow upwards, towards the content that scrolls above the bar.
  allReportsView_->layer().setShadowOffset(ui::Size{0, -10});
  allReportsView_->layer().setShadowOpacity(0.04);
  configData();
}

void PLPropertyDetailController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  // Repeated at each appearance and not just at load, so the bar is also back after returning from
  // a screen that hid it.
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, animated);
}

// Adds a caption and its value side by side and returns the value label, which the caller passes
// as the view above the next row. As a value may wrap over several lines, hanging the next row
// from its bottom lets a long text push the rest down. The view given as above must already be in
// the content, or the constraint has no common parent to live in.
std::shared_ptr<ui::Label> PLPropertyDetailController::addRow(ui::View& content,
                                                              const std::string& title,
                                                              const ui::View* above, double gap) {
  auto name = makeLabel(14, "#333333");
  name->setText(title);
  content.addSubview(name);
  name->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(kMargin);
    make.top().equalTo(above->bottomAnchor()).offset(gap);
    make.width().equalTo(kValueLeft - kMargin);
    make.height().equalTo(kRowHeight);
  });
  auto value = makeLabel(14, "#666666");
  value->setNumberOfLines(0);
  content.addSubview(value);
  value->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(kValueLeft);
    make.right().equalTo(content).offset(-kMargin);
    make.top().equalTo(name->topAnchor());
    // A minimum and not a fixed height: long text can grow, while an empty value still takes 20
    // points and keeps the next row clear of this row's caption.
    make.height().greaterThanOrEqualTo(kRowHeight);
  });
  return value;
}

// The views of the screen's interface file: the content scrolls above the orders bar; both stay
// hidden until the detail arrives.
void PLPropertyDetailController::buildLayout() {
  auto root = plView();
  root->setBackgroundColor(PLColorFromHex("#F5F5F5"));
  // The buttons belong to the screen and store these actions, so a strong reference here would
  // form a cycle and the screen would never be freed.
  std::weak_ptr<PLPropertyDetailController> weak = weakSelf<PLPropertyDetailController>();
  auto onTap = [weak](ui::Control& sender) {
    // The cast holds because this action is attached to ui::Button objects alone; attach it to no
    // other kind of control.
    if (auto screen = weak.lock()) screen->btnClick(static_cast<ui::Button&>(sender));
  };

  // The bar is made before the scroll view because the bottom of the scroll view is tied to the
  // bar's top edge.
  allReportsView_ = std::make_shared<ui::View>();
  allReportsView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  allReportsView_->setHidden(true);
  root->addSubview(allReportsView_);
  allReportsView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(root);
    make.height().equalTo(kBarHeight);
  });
  allReportsButton_ = makeButton("全部报事", kAllOrdersTag);
  allReportsButton_->addAction(onTap, ui::TouchUpInside);
  allReportsView_->addSubview(allReportsButton_);
  allReportsButton_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(allReportsView_); });

  bgScrollView_ = std::make_shared<ui::ScrollView>();
  bgScrollView_->setAlwaysBounceVertical(true);
  bgScrollView_->setHidden(true);
  root->addSubview(bgScrollView_);
  bgScrollView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(root);
    make.bottom().equalTo(allReportsView_->topAnchor());
  });
  auto content = std::make_shared<ui::View>();
  content->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  bgScrollView_->addSubview(content);

  roomContentLab_ = std::make_shared<ui::Label>();
  roomContentLab_->setFont(ui::Font::named("PingFangSC-Semibold", 17));
  roomContentLab_->setTextColor(PLColorFromHex("#333333"));
  roomContentLab_->setNumberOfLines(0);
  content->addSubview(roomContentLab_);
  roomContentLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().equalTo(content).offset(kMargin);
    make.right().equalTo(content).offset(-kMargin);
    make.height().greaterThanOrEqualTo(24);
  });

  auto ownersTitle = makeLabel(14, "#333333");
  ownersTitle->setText("业主");
  content->addSubview(ownersTitle);
  ownersTitle->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(kMargin);
    make.top().equalTo(roomContentLab_->bottomAnchor()).offset(kRowGap);
    make.height().equalTo(kRowHeight);
  });
  proprietorView_ = std::make_shared<PLProprietorView>();
  content->addSubview(proprietorView_);
  proprietorView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(kValueLeft);
    make.right().equalTo(content).offset(-kMargin);
    make.top().equalTo(ownersTitle->topAnchor());
  });
  // Kept as a member because the number of owners is unknown until the load ends; showDetail then
  // changes the constant. Until then it has the height of one row.
  proprietorViewHeight_ = proprietorView_->heightAnchor().equalToConstant(kRowHeight);
  proprietorViewHeight_->setActive(true);

  // Each row hangs from the value label of the row before it, so a row inserted here must also
  // become the anchor of the one that follows.
  signContractDateLab_ = addRow(*content, "签约日期", proprietorView_.get(), kRowGap);
  traditionDateLab_ = addRow(*content, "交付日期", signContractDateLab_.get(), kRowGap);
  factDateLab_ = addRow(*content, "实际交付日期", traditionDateLab_.get(), kRowGap);
  qrLivePeopleLab_ = addRow(*content, "同住人", factDateLab_.get(), kRowGap);

  auto codeTitle = makeLabel(14, "#333333");
  codeTitle->setText("房间二维码");
  content->addSubview(codeTitle);
  codeTitle->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(kMargin);
    make.top().equalTo(qrLivePeopleLab_->bottomAnchor()).offset(kRowGap);
    make.height().equalTo(kRowHeight);
  });
  // No action is attached here: the button carries the room's code as its background image, set in
  // showDetail.
  qrLinkButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  content->addSubview(qrLinkButton_);
  qrLinkButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(kValueLeft);
    make.top().equalTo(codeTitle->topAnchor());
    make.size().equalTo(ui::Size{kRoomCodeSide, kRoomCodeSide});
  });

  publicCodesButton_ = makeButton("公众号二维码", kPublicCodesTag);
  publicCodesButton_->addAction(onTap, ui::TouchUpInside);
  content->addSubview(publicCodesButton_);
  shareButton_ = makeButton("分享", 0);
  shareButton_->addAction(
      [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->btnDidShareHouseInformation();
      },
      ui::TouchUpInside);
  content->addSubview(shareButton_);
  publicCodesButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(kMargin);
    make.top().equalTo(qrLinkButton_->bottomAnchor()).offset(kRowGap);
    make.height().equalTo(40);
    // Ending 5 points left of the centre, with the share button starting 5 points right of it,
    // leaves a gap of 10 and two equal widths, as both outer margins are 15.
    make.right().equalTo(content->centerXAnchor()).offset(-5);
  });
  shareButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content->centerXAnchor()).offset(5);
    make.right().equalTo(content).offset(-kMargin);
    make.top().height().equalTo(*publicCodesButton_);
  });

  // The edges tied to the scroll view define its scrollable area, and the equal width rules out
  // sideways scrolling. The height comes from the chain of rows: the bottom sits 20 points below
  // the last buttons, so without that line the scroll view could not work out how far to scroll.
  content->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(bgScrollView_);
    make.width().equalTo(bgScrollView_);
    make.bottom().equalTo(publicCodesButton_->bottomAnchor()).offset(20);
    make.bottom().equalTo(bgScrollView_);
  });
}

// ---- reactions ----

void PLPropertyDetailController::btnClick(const ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  if (sender.tag() == kPublicCodesTag) {
    showPublicCodes();
  } else if (sender.tag() == kAllOrdersTag) {
    auto orders = std::make_shared<PLPropertyAllReportsController>();
    // An unset roomID goes on as 0, the default of the orders screen.
    orders->roomID = roomID.value_or(0);
    const auto& owners = fileHandel()->ownerListArrary();
    // Only the first owner's phone is passed on. With an empty list, or a null first entry,
    // phoneNumber keeps its unset default.
    if (!owners.empty() && owners.front()) orders->phoneNumber = owners.front()->phoneNum;
    if (auto* nav = navigationController()) nav->pushViewController(orders, true);
  }
}

void PLPropertyDetailController::showPublicCodes() {
  const auto& codes = fileHandel()->qrListArrary();
  // Before a load has brought any codes, the tap does nothing.
  if (codes.empty()) return;
  os::Value entries = os::Value::array();
  for (const auto& code : codes) {
    os::Value entry = os::Value::object();
    // Missing fields are left out of the entry. The code view reads them as empty text, giving the
    // placeholder picture or a blank name.
    if (code && code->qrContentUrl) entry["url"] = *code->qrContentUrl;
    if (code && code->officialAccountsName) entry["title"] = *code->officialAccountsName;
    entries.push_back(entry);
  }
  // The view needs its tap block before the pop-up exists, since the pop-up is made from the view.
  // The block therefore holds this shared slot, which is filled once the pop-up is made. The
  // slot's pointer is weak because a strong one would close a circle from pop-up to view to block
  // and back to the pop-up.
  auto popupSlot = std::make_shared<std::weak_ptr<ui::PopupPresenter>>();
  auto view =
      PLPropertyCodeView::make(ui::Rect(0, 0, ui::Screen::main().bounds().width() - 100, 455),
                               entries, [popupSlot](std::int64_t) {
                                 if (auto popup = popupSlot->lock()) popup->dismiss();
                               });
  auto popup = ui::PopupPresenter::make(view);
  *popupSlot = popup;
  popup->layout = ui::PopupLayout::Center;
  popup->slideStyle = ui::PopupSlideStyle::Shrink;
  popup->dismissOnMaskTouched = true;
  popup->maskColor = ui::Color(0, 0, 0, 0.65);
  popup->show(nullptr, 0.28, true);
  codePopup_ = popup;
  codeView_ = view;
}

void PLPropertyDetailController::btnDidShareHouseInformation() {
  OS_ASSERT_MAIN_THREAD();
  // Codes with 5 characters or fewer, or no content, are dropped before counting. With contents of
  // 40 and 5 characters just one is usable, so it is shared at once without a sheet. With none
  // usable, nothing happens.
  std::vector<std::shared_ptr<PLPropertyDetailQrListModel>> usable;
  for (const auto& code : fileHandel()->qrListArrary())
    if (code && code->qrContentUrl && os::utf16Length(*code->qrContentUrl) > 5)
      usable.push_back(code);
  if (usable.size() < 2) {
    if (!usable.empty()) shareWechatWithQRcode(usable.front()->qrContentUrl);
    return;
  }
  auto sheet =
      ui::AlertController::make(PLLocalizedText("pl_home_house_information_did_select_public"),
                                std::nullopt, ui::AlertControllerStyle::ActionSheet);
  std::weak_ptr<PLPropertyDetailController> weak = weakSelf<PLPropertyDetailController>();
  for (const auto& code : usable) {
    // A copy of the text, so the action does not depend on the service's list still holding this
    // code when it is tapped.
    const std::optional<std::string> content = code->qrContentUrl;
    sheet->addAction(ui::AlertAction::make(code->officialAccountsName.value_or(""),
                                           ui::AlertActionStyle::Default,
                                           [weak, content](ui::AlertAction&) {
                                             if (auto screen = weak.lock())
                                               screen->shareWechatWithQRcode(content);
                                           }));
  }
  sheet->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
  present(sheet, true);
}

void PLPropertyDetailController::callPhoneWithString(const std::optional<std::string>& phone) {
  OS_ASSERT_MAIN_THREAD();
  // An 11-character number passes and a 10-character one does not. The null test comes first
  // because the length reads through the optional.
  if (!phone || os::utf16Length(*phone) <= 10) return;
  ui::Application::shared().openURL("tel://" + *phone);
}

void PLPropertyDetailController::shareWechatWithQRcode(const std::optional<std::string>& text) {
  OS_ASSERT_MAIN_THREAD();
  // Texts from btnDidShareHouseInformation already have at least 6 characters, so this limit
  // matters to direct callers.
  if (!text || os::utf16Length(*text) <= 4) return;
  PLShareManageModel model;
  if (auto thumb = ui::Image::named("pl_personal_update_version_icon"))
    model.imgThumb = thumb->pngData();
  if (auto code = PLString::getQRCode(*text, ui::Size{300, 300}))
    model.imgShare = PLImage::jpegData(*code, 1.0);
  auto manager = std::make_shared<PLShareServerManager>();
  // The callback captures nothing, so it does not need the screen to be alive. State 0 shows the
  // success message; other states pass silently.
  manager->share(PLShareServerManager::Image, 0, model, [](int state) {
    if (state == 0) PLToast::shareInstance().showMessage("分享成功");
  });
}

// ---- requests ----

void PLPropertyDetailController::configData() {
  OS_ASSERT_MAIN_THREAD();
  PLLoading::showLoadingHUD(std::nullopt, 1);
  auto body = PLPropertyFileRequestModel::model();
  // Read at each call, so a retry sends the value roomID has at that moment.
  body->roomId = roomID;
  std::weak_ptr<PLPropertyDetailController> weak = weakSelf<PLPropertyDetailController>();
  fileHandel()->propertyFileRoomDetailInformation(
      body,
      [weak] {
        // Dismissed before the screen is looked up, here and on failure: the loading display is
        // not owned by this screen and would stay up if the screen had gone in the meantime.
        PLLoading::dismissLoadingHUD();
        if (auto screen = weak.lock()) screen->showDetail();
      },
      [weak](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        auto screen = weak.lock();
        if (!screen) return;
        PLToast::shareInstance().showMessage(message.value_or(""));
        screen->bgScrollView_->setHidden(true);
        screen->allReportsView_->setHidden(true);
        screen->setHiddenNoContentView(false);
        // The empty state stores this block and belongs to the screen, so capturing the strong
        // pointer from above would keep the screen alive for good.
        std::weak_ptr<PLPropertyDetailController> again = screen;
        screen->noContentView()->setClicked([again] {
          if (auto retry = again.lock()) retry->configData();
        });
      });
}

// Runs after each successful load, including a retry, and sets every field anew so that nothing
// from an earlier answer remains.
void PLPropertyDetailController::showDetail() {
  setHiddenNoContentView(true);
  allReportsView_->setHidden(false);
  bgScrollView_->setHidden(false);

  const auto& service = *fileHandel();
  std::vector<PLProprietorView::Owner> owners;
  // Null owners are dropped here, so the size of this list, which also sets the height below, is
  // the number of owners handed to the view.
  for (const auto& owner : service.ownerListArrary())
    if (owner) owners.push_back({owner->clientName, owner->phoneNum});
  std::weak_ptr<PLPropertyDetailController> weak = weakSelf<PLPropertyDetailController>();
  proprietorView_->configUIWithDataArray(owners, [weak](const std::optional<std::string>& phone) {
    if (auto screen = weak.lock()) screen->callPhoneWithString(phone);
  });
  // Three owners give 3 × kLineSpacing − 6. With no owner the view still takes 20 points, the
  // height of its caption, because the date row below hangs from its bottom edge.
  proprietorViewHeight_->setConstant(
      owners.empty() ? 20
                     : PLProprietorView::kLineSpacing * static_cast<double>(owners.size()) - 6);

  const auto room = service.roomDetailModel();
  auto text = [](const std::optional<std::string>& value) { return value.value_or(""); };
  roomContentLab_->setText(room ? text(room->roomName) : "");
  signContractDateLab_->setText(room ? text(room->contractSignatureDate) : "");
  traditionDateLab_->setText(room ? text(room->launchDate) : "");
  factDateLab_->setText(room ? text(room->blrhDate) : "");

  std::string together;
  const auto& people = service.togetherLiveListArrary();
  // The comma goes before each entry but the first, so two names read "A,B" and an empty list
  // gives empty text.
  for (size_t i = 0; i < people.size(); ++i) {
    if (i > 0) together += ",";
    together += people[i] ? text(people[i]->clientName) : "";
  }
  qrLivePeopleLab_->setText(together);

  // The content's height follows the owners and texts: the scroll view places it again.
  bgScrollView_->setNeedsLayout();
  // Forces the layout now, since the next line reads the button's width and a frame not yet laid
  // out would be 0 wide. The constant of 120 steps in if the width is still 0.
  view()->layoutIfNeeded();
  const double side =
      qrLinkButton_->frame().width() > 0 ? qrLinkButton_->frame().width() : kRoomCodeSide;
  const std::string roomCode = room ? text(room->qrContentUrl) : "";
  // An empty content sets a null image, which clears the code of an earlier load.
  qrLinkButton_->setBackgroundImage(
      roomCode.empty() ? nullptr : PLString::getQRCode(roomCode, ui::Size{side, side}));
}
