/*
 * Runs the photo and video check of one room. Stored rows split into materialsList_, shown as one
 * page per position, and three meter slots with reading fields; the setters keep dots, pages and
 * counters in step. Camera, picker and gallery change these models in memory and raise
 * isSaveNeeded. saveMaterials writes them with upload flags; uploadMaterials saves first and sends
 * the files, and postMaterialList then posts the rows. finishUpload records what the server
 * accepted and leaves the screen. Callbacks that may come late hold the screen weakly and do
 * nothing once it is gone.
 */
#include "online_check/PLCheckOnlineRoomViewController.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/media/PLImage.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "online_check/PLCheckOnlinePositionSelectViewController.h"
#include "online_check/PLImageLoader.h"
#include "online_check/PLImageView.h"
#include "online_check/PLMaterialFileURL.h"
#include "online_check/camera/PLCameraViewController.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/device/ReachabilityMonitor.h"
#include "platform/device/RemoteImageLoader.h"
#include "platform/os/Clock.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Format.h"
#include "platform/os/Log.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Application.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/ImpactFeedbackGenerator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/db/house/PLBuildingControl.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/style/PLExtensions.h"
#include "ui/widgets/PLCancelConfirmLabelsPopView.h"
#include "ui/widgets/PLTipsLabelPopView.h"

namespace {
// Registers the class during static initialization under a storyboard name and a scene identifier;
// both strings must match what the code that opens the screen asks for.
ui::RegisterScene<PLCheckOnlineRoomViewController> PLCheckOnlineRoomViewControllerScene(
    "Main", "OnlineCheckRoomVC");

constexpr const char* kNothingLeftToPick = "当前剩余可上传图片与视频数为0，请删除部分素材后再试";
// These texts are data as well as labels: they are compared with classTag and product_type of
// stored rows and also shown in prompts. The meter names must equal rawValue() of
// InstrumentPostion too, because meterMaterial(meter) finds its slot through that text.
constexpr const char* kElectric = "电表";
constexpr const char* kWater = "水表";
constexpr const char* kGas = "气表";
constexpr const char* kParkingSpace = "车位";
constexpr const char* kCommercial = "商业";
// Equal numbers here belong to different fields and must not be merged: 3 is a room status in
// kRejectedStatus but a batch record type in kDeliveryRecordType, and 2 is a material's approval
// status in kWarningStatus but an upload flag in kToSend.
constexpr std::int64_t kRejectedStatus = 3;
constexpr std::int64_t kDeliveryRecordType = 3;
constexpr std::int64_t kWarningStatus = 2;
constexpr std::int64_t kWaitingForReviewStatus = 1;
constexpr std::int64_t kToSend = 2;
constexpr std::int64_t kAccepted = 4;
constexpr const char* kRoomTable = "hi_inspection_room";
constexpr const char* kPlaceholderPicture = "占位图";
constexpr const char* kAcceptedListKey = "hi_online_inspect_room_materials";

// Layout of the screen's elements (the interface file's layout is ours to choose).
constexpr double kMargin = 15;
// Holds the two labels above the panel: the lower one starts at 40 and is 20 high, so it ends at
// 60 and leaves 8 free.
constexpr double kHeaderHeight = 68;
constexpr double kRejectPadding = 8;
constexpr double kStripHeight = 44;
constexpr double kCounterHeight = 24;
// Must hold a photo and its field: 10 above, 66 for the photo, 8 between and 30 for the field make
// 114, which leaves 16 below.
constexpr double kMeterAreaHeight = 130;
constexpr double kMeterSide = 70;
constexpr double kMeterPhotoHeight = 66;
constexpr double kMeterFieldHeight = 30;
constexpr double kBottomHeight = 60;
constexpr double kBottomButtonHeight = 40;

// Turns the clock's seconds into whole milliseconds and cuts the rest: 12.3456 becomes 12345.
std::uint64_t nowMilliseconds() {
  return static_cast<std::uint64_t>(os::Clock::now() * 1000);
}

// Treats an unset text and an empty one alike. Callers rely on that, because a renewed material
// gets an empty materialsUrl, not an unset one.
bool hasText(const std::optional<std::string>& text) {
  return text && !text->empty();
}

void toast(const std::string& text) {
  PLToast::shareInstance().showMessage(text);
}

std::shared_ptr<ui::Label> plainLabel(double size, const char* hex) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLFont(PLFontNameType::regular, size));
  label->setTextColor(PLColorFromHex(std::string(hex)));
  return label;
}
}  // namespace

// The strip exists from construction, unlike the views made in buildElements, because setPositions
// and updateDotStates use it without a null check.
PLCheckOnlineRoomViewController::PLCheckOnlineRoomViewController()
    : segmentedView_(std::make_shared<ui::TabStrip>(ui::Rect(0, 0, 300, kStripHeight))) {}

// ---- state ----

const std::shared_ptr<PLInspectMaterialControl>&
PLCheckOnlineRoomViewController::materialControl() {
  // Made on first use and then kept, so that the screen and its upload handle work through the
  // same control.
  if (!materialControl_) materialControl_ = PLInspectMaterialControl::modelControl();
  return materialControl_;
}

// The value is kept even when the label does not exist yet. An unset count is shown as the full
// allowance, while showCaptureMenu and presentPhotoPicker read it as 0, so refreshCounters has to
// run before anything is captured.
void PLCheckOnlineRoomViewController::setRemainPhotoCount(std::optional<std::int64_t> count) {
  remainPhotoCount_ = count;
  if (picCounterLabel_)
    picCounterLabel_->setText(os::format("剩余可上传图片数：%lld张",
                                         static_cast<long long>(count.value_or(maxPhotoCount))));
}

void PLCheckOnlineRoomViewController::setRemainVideoCount(std::optional<std::int64_t> count) {
  remainVideoCount_ = count;
  if (videoCounterLabel_)
    videoCounterLabel_->setText(os::format("剩余可上传视频数：%lld条",
                                           static_cast<long long>(count.value_or(maxVideoCount))));
}

// A missing room or product type falls through to the last set. A parking space has a single
// position, and selectPostions opens no chooser for it.
PLCheckOnlineRoomViewController::Names PLCheckOnlineRoomViewController::defaultPositions() const {
  const std::string type = roomModel_ ? roomModel_->product_type.value_or("") : "";
  if (type == kCommercial) return {"房间整体", "入户空间", "户内空间", "化妆间"};
  if (type == kParkingSpace) return {kParkingSpace};
  return {"房间整体", "客厅", "厨房", "卧室", "卫生间"};
}

// The order matters: dots are worked out per entry of positions_, so the new names must be stored
// first, and the reload comes last so that pages are rebuilt from them. Five names give five
// titles and five dots.
void PLCheckOnlineRoomViewController::setPositions(Names positions) {
  positions_ = std::move(positions);
  segmentedView_->setTitles(positions_);
  updateDotStates();
  reloadStrip();
}

// Assigning the ordinary materials goes through here so that dots, pages and counters follow. Code
// that changes an element in place, as handleCapturedFile does, has to refresh what depends on it
// by itself.
void PLCheckOnlineRoomViewController::setMaterialsList(Materials materials) {
  materialsList_ = std::move(materials);
  updateDotStates();
  reloadStrip();
  refreshCounters();
}

// Before buildElements has run the view and the field are null; setMeter then skips them and just
// stores the material.
void PLCheckOnlineRoomViewController::setElectricMaterial(Material material) {
  setMeter(electricMaterial_, std::move(material), electricImageView_.get(), electricField_.get());
}
void PLCheckOnlineRoomViewController::setWaterMaterial(Material material) {
  setMeter(waterMaterial_, std::move(material), waterImageView_.get(), waterField_.get());
}
void PLCheckOnlineRoomViewController::setGasMaterial(Material material) {
  setMeter(gasMaterial_, std::move(material), gasImageView_.get(), gasField_.get());
}

// Shared by the three meters. The view gets a copy of the model, so a later change to the material
// does not show until the setter runs again. A null material clears the view.
void PLCheckOnlineRoomViewController::setMeter(Material& slot, Material material,
                                               PLInstrumentMeterialView* view,
                                               ui::TextField* field) {
  slot = std::move(material);
  if (view) view->setModel(slot ? std::optional<PLInspectMaterialModel>(*slot) : std::nullopt);
  // A stored reading shows; without one the field keeps what was typed.
  if (field && slot && hasText(slot->remark)) field->setText(*slot->remark);
  refreshCounters();
}

// A tag that names no meter is ignored. The three names differ, so at most one branch runs and the
// material is moved no more than once.
void PLCheckOnlineRoomViewController::assignMeter(const std::string& classTag, Material material) {
  if (classTag == kElectric) setElectricMaterial(std::move(material));
  if (classTag == kWater) setWaterMaterial(std::move(material));
  if (classTag == kGas) setGasMaterial(std::move(material));
}

std::shared_ptr<PLCheckOnlineResourceListViewController>
PLCheckOnlineRoomViewController::listAtIndex(std::int64_t index) const {
  // A page that has not been built yet has no entry, and the caller gets null.
  auto found = lists_.find(index);
  return found == lists_.end() ? nullptr : found->second;
}

// False while no batch is chosen, so viewDidLayoutSubviews then keeps the meter area collapsed.
bool PLCheckOnlineRoomViewController::recordsMeters() const {
  auto batch = PLSingleton::shareInstance().currentInfoModel();
  return batch && batch->recordType == kDeliveryRecordType;
}

bool PLCheckOnlineRoomViewController::isMeter(const std::string& classTag) {
  return classTag == kElectric || classTag == kWater || classTag == kGas;
}

// Returns the address of the slot itself, which lets callers tell two cases apart: a null pointer
// means the tag is no meter, while a pointer to a null material means a meter that has no material
// yet.
PLCheckOnlineRoomViewController::Material* PLCheckOnlineRoomViewController::meterSlot(
    const std::string& classTag) {
  if (classTag == kElectric) return &electricMaterial_;
  if (classTag == kWater) return &waterMaterial_;
  if (classTag == kGas) return &gasMaterial_;
  return nullptr;
}

PLCheckOnlineRoomViewController::Material PLCheckOnlineRoomViewController::meterMaterial(
    const std::string& classTag) const {
  if (classTag == kElectric) return electricMaterial_;
  if (classTag == kWater) return waterMaterial_;
  if (classTag == kGas) return gasMaterial_;
  return nullptr;
}

PLCheckOnlineRoomViewController::Material PLCheckOnlineRoomViewController::meterMaterial(
    InstrumentPostion meter) const {
  return meterMaterial(rawValue(meter));
}

const std::shared_ptr<ui::TextField>& PLCheckOnlineRoomViewController::meterField(
    InstrumentPostion meter) const {
  // There is no default case, so a compiler can warn when a new meter is not handled; gas leaves
  // the switch for the return at the end. The shared_ptr returned by reference is null until
  // buildElements has run.
  switch (meter) {
    case InstrumentPostion::electric:
      return electricField_;
    case InstrumentPostion::water:
      return waterField_;
    case InstrumentPostion::gas:
      break;
  }
  return gasField_;
}

PLCheckOnlineRoomViewController::Materials PLCheckOnlineRoomViewController::materials(
    const std::string& position) const {
  // Keeps the order of materialsList_, because the item index a page reports is applied in
  // openPositionItem to a fresh result of this method. A material without a tag belongs to the
  // position with the empty name.
  Materials out;
  for (const auto& m : materialsList_)
    if (m->classTag.value_or("") == position) out.push_back(m);
  return out;
}

// Builds one flag per position in the order of positions_, true when at least one of its materials
// has the warning status. With positions A, B and C and such a material in B the strip gets false,
// true, false.
void PLCheckOnlineRoomViewController::updateDotStates() {
  std::vector<bool> dots;
  for (const auto& position : positions_) {
    const auto list = materials(position);
    dots.push_back(std::any_of(list.begin(), list.end(), [](const Material& m) {
      return m->approvalStatus == kWarningStatus;
    }));
  }
  segmentedView_->setDotStates(dots);
}

// Counts materialsList_ alone, so meter photos use up none of the allowance. The result stops at
// 0: with two photos over the limit, -2 becomes 0.
void PLCheckOnlineRoomViewController::refreshCounters() {
  std::int64_t photos = 0, videos = 0;
  // The parentheses yield the counter itself, which is then raised. Type 0 is a photo, and any
  // other value counts as a video.
  for (const auto& m : materialsList_) (m->materialsType == 0 ? photos : videos) += 1;
  setRemainPhotoCount(std::max<std::int64_t>(0, maxPhotoCount - photos));
  setRemainVideoCount(std::max<std::int64_t>(0, maxVideoCount - videos));
}

// Before the view is loaded there is nothing to reload; viewDidLoad sets the positions and reloads
// then.
void PLCheckOnlineRoomViewController::reloadStrip() {
  if (isViewLoaded()) segmentedView_->reloadData();
}

// ---- building the view ----

void PLCheckOnlineRoomViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  // The views come first because the setters below write into them. The default positions must
  // stand before loadMaterials runs, since it appends the positions of stored rows to them.
  setupViews();
  setPositions(defaultPositions());
  loadMaterials();
  confirmRoomNumber();
  // Covers the ways out of loadMaterials that assign no list, such as a missing room or a failed
  // query. Without it the remaining counts could stay unset, and the capture menu would refuse as
  // if nothing were left.
  refreshCounters();
  (void)PLImageLoader::shared();
}

// Creates the views and their nesting; frames come from viewDidLayoutSubviews, room data and
// actions from setupViews.
void PLCheckOnlineRoomViewController::buildElements() {
  auto content = plView();
  contentContainer_ = std::make_shared<ui::View>();
  content->addSubview(contentContainer_);
  nameLabel_ = plainLabel(16, PLBlackHex);
  roomNumLabel_ = plainLabel(14, PLBlackHex);
  rejectContanerView_ = std::make_shared<ui::View>();
  rejectContanerView_->setBackgroundColor(PLColorFromHex(std::string("#FFF3F1")));
  rejectReasonLabel_ = plainLabel(13, "FF755F");
  // Zero means no limit on lines, so a long reason wraps and its height has to be measured at
  // layout.
  rejectReasonLabel_->setNumberOfLines(0);
  rejectContanerView_->addSubview(rejectReasonLabel_);
  shadowView_ = std::make_shared<ui::View>();
  shadowView_->setBackgroundColor(ui::Color::whiteColor());
  morePositionView_ = std::make_shared<ui::ImageView>(ui::Image::named("house_topmore"));
  morePositionView_->setContentMode(ui::ContentMode::Center);
  materialContainer_ = std::make_shared<ui::View>();
  counterContainer_ = std::make_shared<ui::View>();
  picCounterLabel_ = plainLabel(13, PLBlackHex);
  videoCounterLabel_ = plainLabel(13, PLBlackHex);
  counterContainer_->addSubview(picCounterLabel_);
  counterContainer_->addSubview(videoCounterLabel_);
  instrumentContainer_ = std::make_shared<ui::View>();
  // Fills the two members passed by reference, so each call below sets up one meter: its photo
  // view, its field and a placeholder built from the title.
  auto meter = [&](std::shared_ptr<PLInstrumentMeterialView>& view,
                   std::shared_ptr<ui::TextField>& field, const char* title) {
    view =
        std::make_shared<PLInstrumentMeterialView>(ui::Rect(0, 0, kMeterSide, kMeterPhotoHeight));
    field = std::make_shared<ui::TextField>();
    field->setPlaceholder(std::string("请输入") + title + "读数");
    field->setFont(PLFont(PLFontNameType::regular, 13));
    instrumentContainer_->addSubview(view);
    instrumentContainer_->addSubview(field);
  };
  meter(electricImageView_, electricField_, kElectric);
  meter(waterImageView_, waterField_, kWater);
  meter(gasImageView_, gasField_, kGas);
  bottomView_ = std::make_shared<ui::View>();
  bottomView_->setBackgroundColor(ui::Color::whiteColor());
  saveButton_ = ui::Button::make(ui::ButtonType::Custom);
  saveButton_->setTitle(std::string("暂存"));
  saveButton_->setTitleColor(PLColorFromHex(std::string(PLMainGreenHex)));
  saveButton_->layer().setBorderColor(PLColorFromHex(std::string(PLMainGreenHex)));
  saveButton_->layer().setBorderWidth(1);
  uploadButton_ = ui::Button::make(ui::ButtonType::Custom);
  uploadButton_->setTitle(std::string("上传"));
  uploadButton_->setBackgroundColor(PLColorFromHex(std::string(PLMainGreenHex)));
  bottomView_->addSubview(saveButton_);
  bottomView_->addSubview(uploadButton_);

  for (const auto& v :
       std::vector<std::shared_ptr<ui::View>>{nameLabel_, roomNumLabel_, rejectContanerView_,
                                              shadowView_, counterContainer_, instrumentContainer_})
    contentContainer_->addSubview(v);
  shadowView_->addSubview(segmentedView_);
  shadowView_->addSubview(morePositionView_);
  shadowView_->addSubview(materialContainer_);
  // The bottom bar sits beside the content container, not inside it, so the container can end
  // where the bar begins.
  content->addSubview(bottomView_);
}

void PLCheckOnlineRoomViewController::setupViews() {
  initBarButtonWithTitle("房间详情");
  // Has to come before the rest of this method, which dereferences the views made there without
  // checking them.
  buildElements();
  const ui::Color shadow = PLColorFromHex(std::string(PLBlackHex));
  bottomView_->layer().setShadowColor(shadow);
  shadowView_->layer().setShadowColor(shadow);
  shadowView_->layer().setShadowOffset({0, 5});
  shadowView_->layer().setShadowOpacity(0.02);
  bottomView_->layer().setShadowOffset({0, -10});
  bottomView_->layer().setShadowOpacity(0.04);

  // Needs the screen to be owned by a shared_ptr already, so this method cannot be called from the
  // constructor.
  auto self = std::static_pointer_cast<PLCheckOnlineRoomViewController>(shared_from_this());
  auto& strip = *segmentedView_;
  // The aliasing constructor makes a pointer to the delegate base of this screen that shares the
  // screen's own reference count. A shared_ptr made from this alone would start a second count and
  // delete the object twice.
  strip.setDelegate(std::shared_ptr<ui::TabStripDelegate>(self, this));
  strip.setTitleColor(PLColorFromHex(std::string(PLGrayC8Hex)));
  strip.setTitleSelectedColor(PLColorFromHex(std::string(PLBlackHex)));
  strip.setDotSize({6, 6});
  strip.setDotColor(PLColorFromHex(std::string("FF755F")));
  strip.setTitleFont(PLFont(PLFontNameType::semibold, 16));
  strip.setTitles(positions_);
  strip.setTitleColorGradientEnabled(true);
  strip.setAverageCellSpacingEnabled(false);
  updateDotStates();
  strip.setIndicatorLineWidth(16);
  strip.setIndicatorLineColor(PLColorFromHex(std::string(PLMainGreenHex)));

  listContainerView_ = std::make_shared<ui::PagedListContainer>(
      std::shared_ptr<ui::PagedListContainerDataSource>(self, this));
  materialContainer_->addSubview(listContainerView_);
  strip.setListContainer(listContainerView_);

  const std::optional<std::string> none;
  nameLabel_->setText(
      PLStringOrDefault(roomModel_ ? roomModel_->customer_name : none, std::string("无")));
  roomNumLabel_->setText(
      PLStringOrDefault(roomModel_ ? roomModel_->room_name : none, std::string("无")));

  // A rejected room without a remark gets no box, as there is no reason to print.
  const bool rejected = roomModel_ && roomModel_->online_inspection_materials_remark &&
                        roomModel_->online_inspection_materials_status == kRejectedStatus;
  if (rejected) rejectReasonLabel_->setText(*roomModel_->online_inspection_materials_remark);
  // Any value other than 0 tells viewDidLayoutSubviews to measure the box; 0 keeps it closed.
  rejectHeight_ = rejected ? -1 : 0;  // measured at layout
  // A view of height 0 would still draw its subviews below itself, so both areas that can collapse
  // have to clip.
  rejectContanerView_->setClipsToBounds(true);
  instrumentContainer_->setClipsToBounds(true);

  // The actions below are kept by views this screen owns. A strong reference inside them would
  // form a cycle, and the screen would stay in memory after it is closed.
  std::weak_ptr<PLCheckOnlineRoomViewController> weak = weakSelf<PLCheckOnlineRoomViewController>();
  morePositionView_->setUserInteractionEnabled(true);
  morePositionView_->addGestureRecognizer(
      std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer& g) {
        auto screen = weak.lock();
        if (screen && g.state() == ui::GestureState::Ended) screen->selectPostions();
      }));
  // With a single position there is nothing to choose; selectPostions tests the same condition
  // again.
  morePositionView_->setHidden(roomModel_ && roomModel_->product_type == kParkingSpace);
  for (auto* meterView : {electricImageView_.get(), waterImageView_.get(), gasImageView_.get()}) {
    meterView->layer().setCornerRadius(2);
    meterView->setClipsToBounds(true);
    meterView->setUserInteractionEnabled(true);
    // The three recognizers share one handler, which tells the meters apart by the view of the
    // recognizer.
    meterView->addGestureRecognizer(
        std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer& g) {
          auto screen = weak.lock();
          if (screen && g.state() == ui::GestureState::Ended) screen->instrumentPositionTapped(g);
        }));
  }
  saveButton_->addAction(
      [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->savePressed();
      },
      ui::TouchUpInside);
  uploadButton_->addAction(
      [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->uploadPressed();
      },
      ui::TouchUpInside);
}

void PLCheckOnlineRoomViewController::viewWillAppear(bool animated) {
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) {
    nav->setNavigationBarHidden(false, true);
    // The edge swipe would leave the screen without the question popWhereFrom asks about unsaved
    // materials, so it is off while this screen shows.
    nav->interactivePopGestureRecognizer().setEnabled(false);
  }
}

void PLCheckOnlineRoomViewController::viewWillDisappear(bool animated) {
  PLRootBackViewController::viewWillDisappear(animated);
  // The recognizer belongs to the navigation controller and outlives this screen, so it has to be
  // switched on again for the other screens.
  if (auto* nav = navigationController()) nav->interactivePopGestureRecognizer().setEnabled(true);
}

// Can run many times, so it derives the frames from the current bounds. From top to bottom come
// labels, rejection box, panel with strip and pages, two counter lines and the meter area; the
// panel takes the height the others leave.
void PLCheckOnlineRoomViewController::viewDidLayoutSubviews() {
  PLRootBackViewController::viewDidLayoutSubviews();
  auto content = plView();
  const ui::Rect b = content->bounds();
  const double width = b.width();
  const double inner = width - 2 * kMargin;
  bottomView_->setFrame({0, b.height() - kBottomHeight, width, kBottomHeight});
  // Two buttons share the width with three margins: at 390, inner is 360 and half is 172.5, so the
  // second button starts at 202.5 and ends at 375, one margin from the edge.
  const double half = (inner - kMargin) / 2;
  const double buttonTop = (kBottomHeight - kBottomButtonHeight) / 2;
  saveButton_->setFrame({kMargin, buttonTop, half, kBottomButtonHeight});
  uploadButton_->setFrame({kMargin * 2 + half, buttonTop, half, kBottomButtonHeight});
  contentContainer_->setFrame({0, 0, width, b.height() - kBottomHeight});

  nameLabel_->setFrame({kMargin, 12, inner, 22});
  roomNumLabel_->setFrame({kMargin, 40, inner, 20});
  // The measured height is positive, so a later pass with another width measures again. The 1e6
  // leaves the height of the text free. A text 36 high gives a box of 52.
  if (rejectHeight_ != 0) {
    const ui::Size text = rejectReasonLabel_->sizeThatFits({inner - 2 * kRejectPadding, 1e6});
    rejectHeight_ = text.height + 2 * kRejectPadding;
    rejectReasonLabel_->setFrame(
        {kRejectPadding, kRejectPadding, inner - 2 * kRejectPadding, text.height});
  }
  rejectContanerView_->setFrame({kMargin, kHeaderHeight, inner, rejectHeight_});
  // Without a box the panel starts at 68; with a box of 52 it starts at 68 + 52 + 8 = 128.
  const double panelTop = kHeaderHeight + rejectHeight_ + (rejectHeight_ > 0 ? kRejectPadding : 0);

  // Without meters to record the meter area collapses and the content takes its place.
  instrumentHeight_ = recordsMeters() ? kMeterAreaHeight : 0;
  contentHeight_ = contentContainer_->frame().height();
  const double below = 2 * kCounterHeight + instrumentHeight_;
  // Held at the strip's own height or more, so a small screen or a long reason leaves the pages 0
  // high instead of negative. Content 700 high with panelTop 68 and meters gives 700 - 68 - 178 =
  // 454.
  const double panelHeight = std::max(kStripHeight, contentHeight_ - panelTop - below);
  shadowView_->setFrame({0, panelTop, width, panelHeight});
  // The square left free at the right end belongs to the button that opens the chooser.
  segmentedView_->setFrame({0, 0, width - kStripHeight, kStripHeight});
  morePositionView_->setFrame({width - kStripHeight, 0, kStripHeight, kStripHeight});
  materialContainer_->setFrame({0, kStripHeight, width, panelHeight - kStripHeight});
  listContainerView_->setFrame(materialContainer_->bounds());
  counterContainer_->setFrame({kMargin, panelTop + panelHeight, inner, 2 * kCounterHeight});
  picCounterLabel_->setFrame({0, 0, inner, kCounterHeight});
  videoCounterLabel_->setFrame({0, kCounterHeight, inner, kCounterHeight});
  instrumentContainer_->setFrame(
      {0, panelTop + panelHeight + 2 * kCounterHeight, width, instrumentHeight_});
  const double column = width / 3;
  int i = 0;
  for (auto [view, field] : {std::pair{electricImageView_.get(), electricField_.get()},
                             std::pair{waterImageView_.get(), waterField_.get()},
                             std::pair{gasImageView_.get(), gasField_.get()}}) {
    // i is raised here, so the field below uses i - 1 to stay in the same column. At a width of
    // 390 a column is 130 wide and the photos start at 30, 160 and 290.
    const double x = column * i++ + (column - kMeterSide) / 2;
    view->setFrame({x, 10, kMeterSide, kMeterPhotoHeight});
    field->setFrame(
        {column * (i - 1) + 8, 10 + kMeterPhotoHeight + 8, column - 16, kMeterFieldHeight});
  }
}

// ---- reactions ----

void PLCheckOnlineRoomViewController::tabStripDidSelectItemAtIndex(ui::TabStrip&, std::int64_t) {}

std::int64_t PLCheckOnlineRoomViewController::numberOfListsInListContainerView(
    ui::PagedListContainer&) {
  return static_cast<std::int64_t>(positions_.size());
}

std::shared_ptr<ui::View> PLCheckOnlineRoomViewController::listContainerViewInitListForIndex(
    ui::PagedListContainer&, std::int64_t index) {
  // Guards the lookup in positions_ below; an index outside it yields no page.
  if (index < 0 || index >= static_cast<std::int64_t>(positions_.size())) return nullptr;
  // A page asked again (after a reload) gets a new list with the current materials.
  if (auto old = listAtIndex(index)) old->removeFromParentViewController();
  const std::string position = positions_[static_cast<std::size_t>(index)];
  auto list = std::make_shared<PLCheckOnlineResourceListViewController>(position);
  addChildViewController(list);
  // The map keeps the page's controller, so that the next request for this index can detach it
  // first.
  lists_[index] = list;
  auto page = list->pageView();
  list->setMaterials(materials(position));
  std::weak_ptr<PLCheckOnlineRoomViewController> weak = weakSelf<PLCheckOnlineRoomViewController>();
  // Weak because this screen owns the list through lists_. The page just reports position and
  // index; openPositionItem decides between preview and capture.
  list->itemSelectedBlock = [weak](const std::string& tapped, std::int64_t item) {
    if (auto screen = weak.lock()) screen->openPositionItem(tapped, item);
  };
  // Completes the containment that addChildViewController began, once the page and its materials
  // are in place.
  list->didMoveToParentViewController(this);
  return page;
}

void PLCheckOnlineRoomViewController::selectPostions() {
  if (roomModel_ && roomModel_->product_type == kParkingSpace) return;
  auto chooser = std::make_shared<PLCheckOnlinePositionSelectViewController>();
  // The chooser needs the materials to refuse the removal of a position that still has some;
  // without their position they would lose their tab.
  chooser->setCurrentMaterials(materialsList_);
  chooser->setSelectedPositions(positions_);
  std::weak_ptr<PLCheckOnlineRoomViewController> weak = weakSelf<PLCheckOnlineRoomViewController>();
  // The confirmed names replace the old ones as a whole, and setPositions rebuilds the strip from
  // them.
  chooser->selectedResult = [weak](const PLCheckOnlinePositionSelectViewController::Names& names) {
    if (auto screen = weak.lock()) screen->setPositions(names);
  };
  present(chooser, true);
}

void PLCheckOnlineRoomViewController::confirmRoomNumber() {
  auto pop = std::make_shared<PLCancelConfirmLabelsPopView>(ui::Rect(0, 0, 280, 142));
  pop->titleLable().setText("房间号：" + (roomModel_ ? roomModel_->room_num.value_or("") : ""));
  pop->titleLable().setFont(PLFont(PLFontNameType::regular, 16));
  pop->contentLable().setText("请再次确认房间号，开始拍摄");
  presentPopup(pop);
  std::weak_ptr<PLCheckOnlineRoomViewController> weak = weakSelf<PLCheckOnlineRoomViewController>();
  // Read after presentPopup, which puts this pop-up's presenter into popupPresenter_; read earlier
  // it would be an older presenter or none.
  std::weak_ptr<ui::PopupPresenter> weakPresenter = popupPresenter_;
  pop->setSelectionBlock([weak, weakPresenter](const std::string& chosen) {
    // A copy: dismissing the pop-up ends this block.
    const std::string title = chosen;
    auto screen = weak.lock();
    // Cancelling leaves the room as well; any other choice just closes the pop-up. The dismissal
    // below runs in both cases, and also when the screen is already gone.
    if (screen && title == "取消") {
      if (auto* nav = screen->navigationController()) nav->popViewController(true);
    }
    if (auto p = weakPresenter.lock()) p->dismiss(PLPopupAnimationDuration);
  });
}

// popupPresenter_ holds just the latest pop-up, and the delete question, cancelUpload and
// finishUpload dismiss through it. A touch beside the pop-up does not close it, so the user has to
// answer with one of its buttons.
void PLCheckOnlineRoomViewController::presentPopup(std::shared_ptr<ui::View> content) {
  auto presenter = ui::PopupPresenter::make(std::move(content));
  presenter->layout = ui::PopupLayout::Center;
  presenter->dismissOnMaskTouched = false;
  presenter->dismissOppositeDirection = false;
  popupPresenter_ = presenter;
  presenter->show(nullptr, PLPopupAnimationDuration, true);
}

void PLCheckOnlineRoomViewController::popWhereFrom() {
  auto* nav = navigationController();
  // Without unsaved changes the screen closes at once; the question below is for captured, retaken
  // or deleted materials that saveMaterials has not written yet.
  if (!isSaveNeeded) {
    if (nav) nav->popViewController(true);
    return;
  }
  auto alert = ui::AlertController::make("继续当前操作已拍摄素材将不会保存，是否暂存？",
                                         std::nullopt, ui::AlertControllerStyle::Alert);
  std::weak_ptr<PLCheckOnlineRoomViewController> weak = weakSelf<PLCheckOnlineRoomViewController>();
  alert->addAction(ui::AlertAction::make("暂存", ui::AlertActionStyle::Cancel, [weak](auto&) {
    auto screen = weak.lock();
    // A refused or failed save keeps the screen open. saveMaterials has already shown the reason,
    // and leaving now would lose the materials.
    if (!screen || !screen->saveMaterials(false)) return;
    if (auto* n = screen->navigationController()) n->popViewController(true);
  }));
  alert->addAction(ui::AlertAction::make("不保存", ui::AlertActionStyle::Default, [weak](auto&) {
    auto screen = weak.lock();
    if (!screen) return;
    if (auto* n = screen->navigationController()) n->popViewController(true);
  }));
  present(alert, true);
}

// ---- capturing ----

void PLCheckOnlineRoomViewController::openPositionItem(const std::string& position,
                                                       std::int64_t index) {
  const auto list = materials(position);
  // The page puts its camera item behind the materials, so with 3 materials index 3 opens the
  // capture menu while 0 to 2 open the preview.
  if (list.empty() || index == static_cast<std::int64_t>(list.size())) {
    showCaptureMenu(position, false);
    return;
  }
  showPreview(list, index);
}

void PLCheckOnlineRoomViewController::showPreview(const Materials& list, std::int64_t index) {
  // Stored before the gallery is made, because the gallery asks this screen for its count and
  // items, and both are read from this list.
  currentPreviewMaterials = list;
  showGallery(index);
}

// Asks how to add material under a tag. meterOnly leaves out video and skips the photo limit,
// since meter photos are kept outside materialsList_ and are not counted. The limits are tested
// when an action is chosen, so the menu itself opens even with nothing left.
void PLCheckOnlineRoomViewController::showCaptureMenu(const std::string& classTag, bool meterOnly) {
  auto sheet =
      ui::AlertController::make(std::nullopt, std::nullopt, ui::AlertControllerStyle::ActionSheet);
  std::weak_ptr<PLCheckOnlineRoomViewController> weak = weakSelf<PLCheckOnlineRoomViewController>();
  sheet->addAction(ui::AlertAction::make(
      "拍照", ui::AlertActionStyle::Default, [weak, classTag, meterOnly](auto&) {
        auto screen = weak.lock();
        if (!screen) return;
        if (!meterOnly && screen->remainPhotoCount_.value_or(0) < 1) {
          PLToast::shareInstance().showMessage("当前剩余可上传图片数为0，请删除部分素材后再试");
          return;
        }
        screen->openCamera(CaptureType::photo, classTag, nullptr);
      }));
  if (!meterOnly)
    sheet->addAction(
        ui::AlertAction::make("拍视频", ui::AlertActionStyle::Default, [weak, classTag](auto&) {
          auto screen = weak.lock();
          if (!screen) return;
          if (screen->remainVideoCount_.value_or(0) < 1) {
            PLToast::shareInstance().showMessage("当前剩余可上传视频数为0，请删除部分素材后再试");
            return;
          }
          screen->openCamera(CaptureType::video, classTag, nullptr);
        }));
  sheet->addAction(ui::AlertAction::make("从手机相册选择", ui::AlertActionStyle::Default,
                                         [weak, classTag, meterOnly](auto&) {
                                           if (auto screen = weak.lock())
                                             screen->presentPhotoPicker(classTag, meterOnly);
                                         }));
  sheet->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
  if (auto* nav = navigationController())
    nav->present(sheet, true);
  else
    present(sheet, true);
}

// A null retaking means that the capture becomes a new material; otherwise the new file replaces
// the one of that material.
void PLCheckOnlineRoomViewController::openCamera(CaptureType type, const std::string& classTag,
                                                 const Material& retaking) {
  auto camera = std::make_shared<PLCameraViewController>();
  camera->setVideoQuality("AVCaptureSessionPreset1280x720");
  camera->setShouldUseDeviceOrientation(true);
  camera->captureType = type;
  camera->setFlashMode(os::FlashMode::Auto);
  std::weak_ptr<PLCheckOnlineRoomViewController> weak = weakSelf<PLCheckOnlineRoomViewController>();
  // Tag and material are captured by value, because the arguments are references that may be gone
  // when the camera reports. The copied pointer also keeps the material alive after the gallery
  // has let go of its list.
  camera->captureBlock = [weak, classTag, retaking](const std::string& fileName, CaptureType kind) {
    if (auto screen = weak.lock()) screen->handleCapturedFile(fileName, kind, classTag, retaking);
  };
  auto stack = std::make_shared<ui::NavigationController>(camera);
  stack->setModalPresentationStyle(ui::ModalPresentationStyle::CurrentContext);
  if (auto* nav = navigationController())
    nav->present(stack, true);
  else
    present(stack, true);
}

void PLCheckOnlineRoomViewController::handleCapturedFile(const std::string& fileName,
                                                         CaptureType type,
                                                         const std::string& classTag,
                                                         const Material& retaking) {
  // Raised for both outcomes, since a new and a renewed material alike exist only in memory until
  // saveMaterials writes them.
  isSaveNeeded = true;
  if (!retaking) {
    addCapturedMaterial(fileName, type, classTag);
    return;
  }
  // Turns a material back into an unsent one: the key of the old file is emptied, -1 takes it out
  // of the warnings in updateDotStates, and flag 2 puts it among the rows to send. The unid stays,
  // so it remains the same material.
  auto renew = [&](PLInspectMaterialModel& m) {
    m.localUrl = fileName;
    m.materialsUrl = std::string();
    m.approvalStatus = -1;
    m.setUpFlag(2);
  };
  const std::string unid = retaking->unid.value_or("");
  const std::string local = retaking->localUrl.value_or("");
  // Matches by unid or, for a material that was not saved yet, by file name. Empty values are
  // ruled out, otherwise two unsaved materials would match through their missing unids.
  auto found = std::find_if(materialsList_.begin(), materialsList_.end(), [&](const Material& e) {
    return (!unid.empty() && e->unid.value_or("") == unid) ||
           (!local.empty() && e->localUrl.value_or("") == local);
  });
  if (found != materialsList_.end()) {
    renew(**found);
    // renew changed the element in place, so setMaterialsList did not run. The number of materials
    // is the same, which is why the counters need no refresh.
    updateDotStates();
    reloadStrip();
  }
  const std::string tag = retaking->classTag.value_or("");
  // Meters are kept outside materialsList_ and need their own path. Assigning the slot its own
  // material again hands the view a fresh copy of the renewed model.
  if (Material* slot = meterSlot(tag); slot && *slot) {
    renew(**slot);
    assignMeter(tag, *slot);
  }
}

void PLCheckOnlineRoomViewController::addCapturedMaterial(const std::string& fileName,
                                                          CaptureType type,
                                                          const std::string& classTag) {
  auto m = std::make_shared<PLInspectMaterialModel>();
  // Ties the material to its room and batch. Without a room these ids stay at their defaults.
  if (roomModel_) {
    m->inspectionRoomId = roomModel_->ID;
    m->batchId = roomModel_->batch_id;
    m->roomId = roomModel_->room_id;
  }
  m->localUrl = fileName;
  m->classTag = classTag;
  // The same coding as in refreshCounters, which counts 0 as a photo.
  m->materialsType = type == CaptureType::photo ? 0 : 1;
  m->approvalStatus = -1;
  m->setUpFlag(2);
  // The tag of a meter leads to its slot, which holds one material at most, and not to
  // materialsList_. The new m is used just when the slot is empty.
  if (Material* slot = meterSlot(classTag)) {
    if (*slot) {
      // A new photo of a meter replaces the file of its material, which then goes out again.
      (*slot)->localUrl = fileName;
      (*slot)->materialsUrl = std::string();
      (*slot)->approvalStatus = -1;
      (*slot)->setUpFlag(kToSend);
      assignMeter(classTag, *slot);
      return;
    }
    assignMeter(classTag, m);
    return;
  }
  // Appends to a copy and assigns it through the setter, so that dots, pages and counters are
  // brought up to date.
  Materials list = materialsList_;
  list.push_back(m);
  setMaterialsList(std::move(list));
}

// ---- requests ----

void PLCheckOnlineRoomViewController::loadMaterials() {
  if (!roomModel_) return;
  std::weak_ptr<PLCheckOnlineRoomViewController> weak = weakSelf<PLCheckOnlineRoomViewController>();
  materialControl()->queryMaterials(
      roomModel_->ID,
      [weak](const std::optional<Materials>& list, const std::optional<std::string>& failure) {
        auto screen = weak.lock();
        if (!screen) return;
        if (failure || !list) {
          PLToast::shareInstance().showMessage(
              failure.value_or(PLInspectMaterialControl::kQueryFailedMessage));
          return;
        }
        Materials kept;
        // Meters are taken out here and go to their slots. Left in the list they would get tabs of
        // their own below and use up photo allowance.
        for (const auto& m : *list) {
          const std::string tag = m->classTag.value_or("");
          if (tag == kElectric)
            screen->setElectricMaterial(m);
          else if (tag == kWater)
            screen->setWaterMaterial(m);
          else if (tag == kGas)
            screen->setGasMaterial(m);
          else
            kept.push_back(m);
        }
        // A tag the strip does not have gets a tab at the end, otherwise its materials would be on
        // no page. The search also covers tabs just added, so two rows with the same new tag add
        // one tab.
        Names positions = screen->positions_;
        for (const auto& m : kept) {
          const std::string tag = m->classTag.value_or("");
          if (std::find(positions.begin(), positions.end(), tag) == positions.end())
            positions.push_back(tag);
        }
        // Positions go before materials, so that each material already has its tab when the list
        // is assigned.
        screen->setPositions(std::move(positions));
        screen->setMaterialsList(std::move(kept));
      });
}

// ---- picking from the photo library ----

void PLCheckOnlineRoomViewController::presentPhotoPicker(const std::string& position,
                                                         bool meterOnly) {
  ui::PhotoPickerConfiguration c;
  c.albumSwitchHint = "点击切换相册";
  c.cancelTitle = "取消";
  c.doneTitle = "确定";
  c.emptyAlbumMessage = "暂无可选相册";
  c.emptyAlbumImage = ui::Image::named("no_project");
  c.allowTakePicture = false;
  c.allowPickingLivePhoto = false;
  c.maxVideoDuration = maxVideoDuration;
  // Unset counts read as 0 here, but the branches below also look at the optionals themselves: an
  // unset optional does not equal 0, so it switches neither kind off.
  const std::int64_t photos = remainPhotoCount_.value_or(0);
  const std::int64_t videos = remainVideoCount_.value_or(0);
  // One limit covers both kinds: 3 photos and 1 video left allow 4 items, and the number does not
  // say of which kind. The limit for each kind is enforced in saveMaterials.
  c.maxSelectCount = photos + videos;
  // A meter takes one photo whatever the counters say, as in showCaptureMenu, so this case comes
  // before the checks for a used-up allowance.
  if (meterOnly) {
    c.singleSelection = true;
    c.allowPickingVideo = false;
  } else if (remainPhotoCount_ && remainVideoCount_ && photos == 0 && videos == 0) {
    PLToast::shareInstance().showMessage(kNothingLeftToPick);
    return;
  } else if (remainVideoCount_ == 0 && photos > 0) {
    c.allowPickingVideo = false;
  } else if (remainPhotoCount_ == 0 && videos >= 1) {
    c.allowPickingImage = false;
  }
  auto picker = std::make_shared<ui::PhotoPickerViewController>(c);
  picker->setDelegate(weakSelf<PLCheckOnlineRoomViewController>());
  picker->setModalPresentationStyle(ui::ModalPresentationStyle::CurrentContext);
  std::weak_ptr<PLCheckOnlineRoomViewController> weak = weakSelf<PLCheckOnlineRoomViewController>();
  // The picker's result carries no position, so the one it was opened for waits in currentPosition
  // until handOverPickedFile reads it.
  present(picker, true, [weak, position] {
    if (auto screen = weak.lock()) screen->currentPosition = position;
  });
}

void PLCheckOnlineRoomViewController::photoPickerDidFinishPicking(
    ui::PhotoPickerViewController&, const std::vector<ui::PhotoPickerAsset>& assets) {
  exportPickedAssets(assets);
}

void PLCheckOnlineRoomViewController::photoPickerDidExceedMaximumSelection(
    ui::PhotoPickerViewController&) {
  PLToast::shareInstance().showMessage(kNothingLeftToPick);
}

void PLCheckOnlineRoomViewController::photoPickerPhotoLibraryAccessDenied(
    ui::PhotoPickerViewController& picker) {
  showPhotoAccessDeniedAlert(picker);
}

void PLCheckOnlineRoomViewController::exportPickedAssets(
    const std::vector<ui::PhotoPickerAsset>& assets) {
  PLToast::shareInstance().showMessage("素材文件处理中，请稍候");
  std::weak_ptr<PLCheckOnlineRoomViewController> weak = weakSelf<PLCheckOnlineRoomViewController>();
  // Each asset is processed on its own: one that fails is left out and the others still arrive.
  // They arrive as they finish, which need not be the order in which they were picked.
  for (const auto& asset : assets) {
    // A live photo carries a clip too, but it is handled as a still picture below.
    if (asset.video && !asset.livePhoto) {
      // A fresh name for each file, so picking the same asset twice makes two files.
      // filterMaterials matches by file name, and a shared name would remove both materials at
      // once.
      const std::string name = PLString::pl_uuidWithoutHyphens() + ".mp4";
      const auto target = PLMaterialFileURL(name);
      if (!target) continue;
      ui::PhotoPickerViewController::exportVideo(
          asset, *target,
          [](double fraction) { os::logDebug("exportVideo progress:%f", fraction); },
          [weak](const std::optional<std::string>& url) {
            auto screen = weak.lock();
            if (!screen || !url) return;
            screen->handOverPickedFile(PLString::pl_lastPathComponent(*url), CaptureType::video);
          });
      continue;
    }
    // Loading, encoding and writing a full-size picture would block the screen, so this runs off
    // the main thread. The asset is copied into the block because the caller's vector may be gone
    // by then.
    os::DispatchQueue::global()->async([weak, asset] {
      const std::string name = PLString::pl_uuidWithoutHyphens() + ".jpg";
      const auto target = PLMaterialFileURL(name);
      auto image = ui::PhotoPickerViewController::fullSizeImage(asset);
      if (!target || !image) return;
      const os::Data data = PLImage::jpegData(*image, 1.0);
      if (data.empty()) return;
      // The material is handed over only after the write has succeeded, so that none refers to a
      // file that could not be stored.
      if (!os::fs::writeFileDurably(
              *target, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()))) {
        os::logError("error saving file: %s", target->c_str());
        return;
      }
      // Back on the main thread, where materials and views may be changed. Just the name travels,
      // because localUrl holds a name and PLMaterialFileURL turns it into a path.
      os::MainQueue::async([weak, name] {
        if (auto screen = weak.lock()) screen->handOverPickedFile(name, CaptureType::photo);
      });
    });
  }
}

void PLCheckOnlineRoomViewController::handOverPickedFile(const std::string& fileName,
                                                         CaptureType type) {
  // Runs once per file, so each one appears as soon as it is ready, under the position the picker
  // was opened for.
  addCapturedMaterial(fileName, type, currentPosition.value_or(""));
  isSaveNeeded = true;
}

void PLCheckOnlineRoomViewController::showPhotoAccessDeniedAlert(
    ui::PhotoPickerViewController& picker) {
  auto alert = ui::AlertController::make("未授权访问您的相册", "在“设置-隐私-相册”中开启即可查看",
                                         ui::AlertControllerStyle::Alert);
  alert->addAction(ui::AlertAction::make("前往", ui::AlertActionStyle::Default, [](auto&) {
    ui::Application::shared().openURL(os::kOpenSettingsURLString);
  }));
  // Weak because the picker may be gone before the alert is answered.
  std::weak_ptr<ui::PhotoPickerViewController> weakPicker =
      picker.weakSelf<ui::PhotoPickerViewController>();
  alert->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel, [weakPicker](auto&) {
    if (auto p = weakPicker.lock()) p->dismiss(true);
  }));
  // The picker is on screen above this one, so the alert goes over it.
  picker.present(alert, true);
}

// ---- the gallery ----

ui::GalleryConfiguration PLCheckOnlineRoomViewController::galleryConfiguration() const {
  ui::GalleryConfiguration c;
  c.swipeToDismiss = ui::GallerySwipeToDismiss::Vertical;
  c.thumbnailsButton = false;
  c.statusBarHidden = true;
  c.videoAutoPlay = true;
  c.videoControlsColor = PLColorFromHex(std::string(PLMainGreenHex));
  // The header made in showGallery has its own back and delete controls, and its delete asks for
  // confirmation first, so the gallery's buttons are off.
  c.closeButton = false;
  c.deleteButton = false;
  c.headerLayout = {ui::GalleryHorizontalAlignment::Center, 42};
  c.footerLayout = {ui::GalleryHorizontalAlignment::Center, 35};
  return c;
}

void PLCheckOnlineRoomViewController::showGallery(std::int64_t index) {
  auto self = std::static_pointer_cast<PLCheckOnlineRoomViewController>(shared_from_this());
  std::shared_ptr<ui::GalleryItemsDataSource> source = self;
  auto gallery = std::make_shared<ui::GalleryViewController>(index, source, galleryConfiguration());
  const auto count =
      static_cast<std::int64_t>(currentPreviewMaterials ? currentPreviewMaterials->size() : 0);
  // The header counts from 1 and the gallery from 0: index 0 in a list of 3 appears as 1 of 3.
  auto header =
      std::make_shared<PLGalleryHeader>(index + 1, count, ui::Rect(0, 0, PLScreenWidth(), 30));
  std::weak_ptr<PLCheckOnlineRoomViewController> weak = self;
  // The gallery holds the header, and the header's blocks need the gallery; with strong references
  // the two would keep each other alive.
  std::weak_ptr<ui::GalleryViewController> weakGallery = gallery;
  std::weak_ptr<PLGalleryHeader> weakHeader = header;
  header->setBackPressBlock([weakGallery] {
    if (auto g = weakGallery.lock()) g->close(true);
  });
  header->setDeletePressBlock([weak, weakGallery] {
    auto screen = weak.lock();
    if (!screen) return;
    auto pop = std::make_shared<PLTipsLabelPopView>(ui::Rect(0, 0, 272, 140), "确定删除此素材吗？",
                                                    nullptr);
    // pop stores the block below, so a strong reference to pop inside it would keep the pop-up
    // alive for good.
    std::weak_ptr<PLTipsLabelPopView> weakPop = pop;
    pop->setSelectBlock([weak, weakGallery, weakPop](const std::string& chosen) {
      // A copy: dismissing the pop-up ends this block.
      const std::string title = chosen;
      auto screen = weak.lock();
      if (!screen) return;
      auto shown = weakPop.lock();
      // The answer is recognised by comparing its title with the confirm button's own title. Any
      // other title, or a pop-up that is already gone, deletes nothing.
      const bool confirmed = shown && title == shown->confirmBtn().currentTitle().value_or("");
      if (screen->popupPresenter_) screen->popupPresenter_->dismiss(PLPopupAnimationDuration);
      if (!confirmed) return;
      // Has to come before the gallery closes, because closing resets currentPreviewMaterials,
      // which the deletion reads.
      screen->deleteShownGalleryItem();
      if (auto g = weakGallery.lock()) g->close(true);
    });
    screen->presentPopup(pop);
  });
  gallery->setHeaderView(header);
  gallery->setFooterView(makeRetakeButton());
  gallery->landedPageAtIndex = [weak, weakHeader](std::int64_t i) {
    auto screen = weak.lock();
    if (!screen) return;
    // Follows the paging, so that deleting and retaking act on the page on screen and not on the
    // one first opened.
    screen->currentPreviewIndex = i;
    if (auto h = weakHeader.lock()) {
      h->setCurrentIndex(i + 1);
      h->setCount(static_cast<std::int64_t>(
          screen->currentPreviewMaterials ? screen->currentPreviewMaterials->size() : 0));
    }
  };
  // Ends the preview in the same way for a close and for a swipe. The list has to last until then,
  // as the gallery's items come from it.
  auto closedByPerson = [weak] {
    auto screen = weak.lock();
    if (!screen) return;
    screen->currentPreviewMaterials.reset();
    screen->galleryViewController.reset();
  };
  gallery->closedCompletion = closedByPerson;
  gallery->swipedToDismissCompletion = closedByPerson;
  galleryHeader_ = header;
  // Set here as well, so that the index is right even before the gallery has reported a page.
  currentPreviewIndex = index;
  if (auto* nav = navigationController())
    nav->present(gallery, false);
  else
    present(gallery, false);
  // retakeGalleryItem takes this pointer as the sign that a gallery is open and has to close
  // first.
  galleryViewController = gallery;
}

std::int64_t PLCheckOnlineRoomViewController::galleryItemCount(ui::GalleryViewController&) {
  return static_cast<std::int64_t>(currentPreviewMaterials ? currentPreviewMaterials->size() : 0);
}

ui::GalleryItem PLCheckOnlineRoomViewController::galleryItem(ui::GalleryViewController&,
                                                             std::int64_t index) {
  return galleryItem(index);
}

ui::GalleryItem PLCheckOnlineRoomViewController::galleryItem(std::int64_t index) {
  // A list that has been reset or an index outside it gives an item without a picture, which also
  // guards the access below.
  if (!currentPreviewMaterials || index < 0 ||
      index >= static_cast<std::int64_t>(currentPreviewMaterials->size()))
    return ui::GalleryItem::image(nullptr);
  const Material m = (*currentPreviewMaterials)[static_cast<std::size_t>(index)];
  // The meter's photo view on the screen may already hold the picture, which is then reused.
  // Without one the material is treated like the others below.
  if (auto meter = instrumentPostion(m->classTag.value_or(""))) {
    PLInstrumentMeterialView* view = *meter == InstrumentPostion::electric
                                         ? electricImageView_.get()
                                     : *meter == InstrumentPostion::water ? waterImageView_.get()
                                                                          : gasImageView_.get();
    if (auto image = view ? view->image() : nullptr)
      return ui::GalleryItem::image([image](ui::GalleryImageCompletion done) { done(image); });
  }
  if (m->materialsType == 1) {
    // A video is looked for in this order: the file on the device, a signed address cached under
    // the object key, and last a placeholder picture. The device comes first because a retaken
    // video exists there before it is uploaded.
    const auto path = PLMaterialFileURL(m->localUrl);
    if (hasText(m->localUrl) && path && PLSingleton::shareInstance().fileExistAtPath(*path)) {
      const std::string url = "file://" + *path;
      return ui::GalleryItem::video(
          [url](ui::GalleryImageCompletion done) {
            // Reading the movie blocks: off the main thread.
            os::DispatchQueue::global()->async([url, done] { done(PLVideoThumbnailImage(url)); });
          },
          url);
    }
    const std::string key = m->materialsUrl.value_or("");
    const auto signedURL = key.empty() ? std::nullopt : PLOSSVideoURLCache().objectForKey(key);
    const bool valid =
        signedURL &&
        (signedURL->rfind("http://", 0) == 0 || signedURL->rfind("https://", 0) == 0) &&
        signedURL->find("://") + 3 < signedURL->size();
    if (valid) {
      const std::string url = *signedURL;
      return ui::GalleryItem::video(
          [url](ui::GalleryImageCompletion done) {
            done(os::RemoteImageLoader::shared().imageForKey(url));
          },
          url);
    }
    // path may be unset at this point, and the item then gets an empty address.
    return ui::GalleryItem::video(
        [](ui::GalleryImageCompletion done) { done(ui::Image::named(kPlaceholderPicture)); },
        path ? "file://" + *path : std::string());
  }
  std::weak_ptr<PLCheckOnlineRoomViewController> weak = weakSelf<PLCheckOnlineRoomViewController>();
  // The block holds the material itself, so it can still be loaded after the list has been
  // replaced, while the screen is held weakly.
  return ui::GalleryItem::image([weak, m](ui::GalleryImageCompletion done) {
    if (auto screen = weak.lock()) screen->loadMaterialFile(m, done);
  });
}

void PLCheckOnlineRoomViewController::loadMaterialFile(
    const Material& m, const std::function<void(ui::ImagePtr)>& completion) {
  if (!m || !completion) return;
  auto& cache = os::RemoteImageLoader::shared();
  const auto path = PLMaterialFileURL(m->localUrl);
  ui::ImagePtr image;
  // The file on the device wins, since after a retake it is newer than what is stored remotely.
  // Both branches ask the image cache by key, and a null answer becomes the placeholder below.
  if (hasText(m->localUrl) && path && PLSingleton::shareInstance().fileExistAtPath(*path)) {
    image = cache.imageForKey("file://" + *path);
  } else if (hasText(m->materialsUrl)) {
    image = cache.imageForKey(*m->materialsUrl);
  } else {
    return;  // nothing to show: the page keeps waiting
  }
  completion(image ? image : ui::Image::named(kPlaceholderPicture));
}

void PLCheckOnlineRoomViewController::deleteShownGalleryItem() {
  if (!currentPreviewMaterials || currentPreviewIndex < 0 ||
      currentPreviewIndex >= static_cast<std::int64_t>(currentPreviewMaterials->size()))
    return;
  const Material m = (*currentPreviewMaterials)[static_cast<std::size_t>(currentPreviewIndex)];
  // Kept for saveMaterials, which marks the stored row as deleted. Until then the database is
  // unchanged, so leaving without saving brings the material back the next time.
  deletedMaterials_.push_back(m);
  const std::string tag = m->classTag.value_or("");
  if (isMeter(tag)) {
    // Empties the slot and the photo view but not the reading that was typed.
    // validateMeterReadings then refuses to save until there is a new photo or the field is empty.
    assignMeter(tag, nullptr);
  } else {
    setMaterialsList(filterMaterials(materialsList_, m));
  }
  isSaveNeeded = true;
}

PLCheckOnlineRoomViewController::Materials PLCheckOnlineRoomViewController::filterMaterials(
    const Materials& list, const Material& against) {
  Materials kept;
  for (const auto& e : list) {
    // Each element is compared by its file name if it has one, otherwise by its object key, and a
    // match is left out. An element with file a.jpg goes when against has a.jpg too; one with no
    // file and key k1 stays when against has key k2.
    const bool byFile = hasText(e->localUrl);
    const std::string key = byFile ? *e->localUrl : e->materialsUrl.value_or("");
    const std::string other =
        byFile ? against->localUrl.value_or("") : against->materialsUrl.value_or("");
    if (key != other) kept.push_back(e);
  }
  return kept;
}

void PLCheckOnlineRoomViewController::retake() {
  retakeGalleryItem();
}

void PLCheckOnlineRoomViewController::retakeGalleryItem() {
  // Read before the gallery closes, because closing clears currentPreviewMaterials. Without a
  // valid page m stays null and no camera opens.
  Material m;
  if (currentPreviewMaterials && currentPreviewIndex >= 0 &&
      currentPreviewIndex < static_cast<std::int64_t>(currentPreviewMaterials->size()))
    m = (*currentPreviewMaterials)[static_cast<std::size_t>(currentPreviewIndex)];
  std::weak_ptr<PLCheckOnlineRoomViewController> weak = weakSelf<PLCheckOnlineRoomViewController>();
  auto openCameraFor = [weak, m] {
    auto screen = weak.lock();
    if (!screen || !m) return;
    // The same kind is captured again, and passing m along makes handleCapturedFile renew this
    // material instead of adding another.
    screen->openCamera(m->materialsType != 0 ? CaptureType::video : CaptureType::photo,
                       m->classTag.value_or(""), m);
  };
  // The camera opens once the gallery has gone: a screen still presenting cannot present.
  if (galleryViewController) {
    galleryViewController->close(false, openCameraFor);
    return;
  }
  openCameraFor();
}

std::shared_ptr<ui::Button> PLCheckOnlineRoomViewController::makeRetakeButton() {
  auto button = ui::Button::make(ui::ButtonType::Custom);
  button->setTitle(std::string("重新拍摄"));
  button->setBackgroundColor(PLColorFromHex(std::string(PLMainGreenHex)));
  button->setTitleColor(PLColorFromHex(std::string(PLWhiteHex)));
  button->titleLabel().setFont(PLFont(PLFontNameType::regular, 12));
  button->setContentEdgeInsets({8, 16, 8, 16});
  button->layer().setCornerRadius(16);
  button->setClipsToBounds(true);
  std::weak_ptr<PLCheckOnlineRoomViewController> weak = weakSelf<PLCheckOnlineRoomViewController>();
  button->addAction(
      [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->retake();
      },
      ui::TouchUpInside);
  return button;
}

// ---- meters ----

void PLCheckOnlineRoomViewController::instrumentPositionTapped(ui::GestureRecognizer& tap) {
  // A view that is neither the electric nor the water one counts as gas, which holds as long as
  // setupViews attaches this handler to the three meter views alone.
  const InstrumentPostion meter = tap.view() == electricImageView_.get()
                                      ? InstrumentPostion::electric
                                  : tap.view() == waterImageView_.get() ? InstrumentPostion::water
                                                                        : InstrumentPostion::gas;
  const Material m = meterMaterial(meter);
  // A material without a file has nothing to preview, so it leads to the capture menu just like an
  // empty slot.
  if (m && (hasText(m->localUrl) || hasText(m->materialsUrl))) {
    showPreview({m}, 0);
    return;
  }
  showCaptureMenu(rawValue(meter), true);
}

bool PLCheckOnlineRoomViewController::validateMeterReadings() {
  // A meter needs both photo and reading or neither. A reading of 123 without a photo asks for the
  // photo, a material with an empty field asks for the reading, and a meter with neither passes.
  // The first gap ends the check, so one message shows at a time.
  for (auto meter : kAllInstrumentPostions) {
    const std::string reading = meterField(meter) ? meterField(meter)->text() : std::string();
    const Material m = meterMaterial(meter);
    if (!reading.empty() && !(m && (hasText(m->localUrl) || hasText(m->materialsUrl)))) {
      toast("请补全" + rawValue(meter) + "素材");
      return false;
    }
    if (m && reading.empty()) {
      toast("请补全" + rawValue(meter) + "读数");
      return false;
    }
  }
  return true;
}

// ---- saving and uploading ----

void PLCheckOnlineRoomViewController::savePressed() {
  saveMaterials(false);
}

void PLCheckOnlineRoomViewController::uploadPressed() {
  uploadMaterials();
}

// All checks come before the first write, so a refused save leaves the database as it was. The
// return value tells popWhereFrom and uploadMaterials whether they may go on.
bool PLCheckOnlineRoomViewController::saveMaterials(bool quietly) {
  if (materialsList_.empty()) {
    toast("请先拍摄素材");
    return false;
  }
  long long photos = 0, videos = 0;
  // Counted afresh because the remaining counts stop at 0 and would hide an excess.
  for (const auto& m : materialsList_) (m->materialsType == 0 ? photos : videos) += 1;
  if (photos > maxPhotoCount) {
    toast(os::format("最多可上传照片%lld张，当前%lld张，请删除部分素材",
                     static_cast<long long>(maxPhotoCount), photos));
    return false;
  }
  if (videos > maxVideoCount) {
    toast(os::format("最多可上传视频%lld条，当前%lld条，请删除部分素材",
                     static_cast<long long>(maxVideoCount), videos));
    return false;
  }
  if (!validateMeterReadings()) return false;

  auto control = materialControl();
  // Every write is tried, so that what can land does; one refused write fails the whole save.
  bool saved = true;
  for (const auto& m : deletedMaterials_) {
    if (!hasText(m->unid)) continue;  // never saved
    // The row is marked and flagged, not removed, so that the deletion itself can be sent to the
    // server.
    m->is_deleted = 1;
    m->setUpFlag(kToSend);
    // saveObj stands left of && so that it runs even when saved is already false; the other way
    // round, the first failure would skip the remaining writes.
    saved = control->saveObj(m, kPLInspectMaterialTable) && saved;
  }
  const std::uint64_t now = nowMilliseconds();
  for (const auto& m : materialsList_) {
    // Given once and then kept: the unid identifies the material in a later retake and in the
    // accepted list that the server returns.
    if (!hasText(m->unid)) m->unid = PLString::pl_uuidWithoutHyphens();
    // The upload flag is left as it is, so a material accepted earlier is saved again without
    // being marked for sending.
    m->last_modified_time = now;
    saved = control->saveObj(m, kPLInspectMaterialTable) && saved;
  }
  for (auto meter : kAllInstrumentPostions) {
    const Material m = meterMaterial(meter);
    if (!m) continue;
    if (!hasText(m->unid)) m->unid = PLString::pl_uuidWithoutHyphens();
    const std::string reading = meterField(meter) ? meterField(meter)->text() : std::string();
    // A changed reading must reach the server even when the photo was accepted before.
    if (m->remark.value_or("") != reading) m->setUpFlag(kToSend);
    // Stored after the comparison above, which needs the previous reading.
    m->remark = reading;
    m->last_modified_time = nowMilliseconds();
    saved = control->saveObj(m, kPLInspectMaterialTable) && saved;
  }
  if (roomModel_) {
    // The room is flagged on each save that gets this far, whatever was changed in it.
    roomModel_->setUpFlag(kToSend);
    saved = control->saveObj(roomModel_, kRoomTable) && saved;
  }
  // Shown even before an upload: the upload stops here and the user must know why.
  if (!saved)
    toast("保存失败");
  else if (!quietly)
    toast("暂存成功，请稍后上传");
  // After a failed write the changes still count as unsaved, so popWhereFrom goes on asking.
  if (saved) isSaveNeeded = false;
  // Told even after a failure: rows that did land must still reach the server with the batch.
  // An unset block does nothing: the batch list sets it when the batch is chosen.
  if (auto building = PLSingleton::shareInstance().theBuildingControl())
    if (const auto& block = building->shouldUpdateToServer()) block(true);
  return saved;
}

void PLCheckOnlineRoomViewController::uploadMaterials() {
  // Saves first, so nothing captured is lost when the network is missing, and the queries below
  // find the current rows. A refused or failed save has already shown its reason; the quiet mode
  // leaves out just the success message.
  if (!saveMaterials(true)) return;
  const auto status = os::ReachabilityMonitor::shared().networkReachabilityStatus();
  if (status == os::NetworkReachabilityStatus::NotReachable) {
    toast("网络异常，请检查网络！");
    return;
  }
  // A connection other than Wi-Fi brings a notice and does not stop the upload.
  if (status != os::NetworkReachabilityStatus::ViaWiFi) toast("当前为非Wi-Fi环境，请注意流量消耗");
  if (!roomModel_) return;
  std::weak_ptr<PLCheckOnlineRoomViewController> weak = weakSelf<PLCheckOnlineRoomViewController>();
  materialControl()->queryMaterialsToUpload(
      roomModel_->ID,
      [weak](const std::optional<Materials>& list, const std::optional<std::string>&) {
        auto screen = weak.lock();
        if (!screen) return;
        // With no file left to send the rows may still need posting, for example after a deletion
        // or a changed reading.
        if (!list || list->empty()) {
          screen->postMaterialList();
          return;
        }
        screen->presentPopup(screen->uploadingPopView());
        screen->materialHandle()->uploadMaterialsWithMaterials(
            *list, [weak](const std::optional<std::string>& failure) {
              // Moves the end of the upload to the main thread, because uploadFinished changes
              // views.
              os::MainQueue::async([weak, failure] {
                if (auto s = weak.lock()) s->uploadFinished(failure);
              });
            });
      });
}

const std::shared_ptr<PLUploadingPopView>& PLCheckOnlineRoomViewController::uploadingPopView() {
  // One card is made and used again for later uploads, so that showUploadProgress writes into the
  // same card that uploadMaterials presents.
  if (uploadingPopView_) return uploadingPopView_;
  uploadingPopView_ = std::make_shared<PLUploadingPopView>(ui::Rect(0, 0, 280, 330));
  uploadingPopView_->setTitle(std::string("上传中请勿离开"));
  uploadingPopView_->setMessage(std::string("取消会终止上传进度"));
  std::weak_ptr<PLCheckOnlineRoomViewController> weak = weakSelf<PLCheckOnlineRoomViewController>();
  uploadingPopView_->cancelPressBlock = [weak] {
    if (auto screen = weak.lock()) screen->cancelUpload();
  };
  return uploadingPopView_;
}

const std::shared_ptr<PLCheckOnlineMaterialHandle>&
PLCheckOnlineRoomViewController::materialHandle() {
  // Kept after its first use, because cancelUpload has to reach the very handle that runs the
  // upload.
  if (materialHandle_) return materialHandle_;
  materialHandle_ = PLCheckOnlineMaterialHandle::initWithMaterialControl(materialControl());
  std::weak_ptr<PLCheckOnlineRoomViewController> weak = weakSelf<PLCheckOnlineRoomViewController>();
  // This screen keeps the handle, so the block holds the screen weakly. Progress moves to the main
  // thread before it touches the card.
  materialHandle_->setUploadProgressBlock(
      [weak](std::int64_t count, std::int64_t remaining, double fraction) {
        os::MainQueue::async([weak, count, remaining, fraction] {
          if (auto screen = weak.lock()) screen->showUploadProgress(count, remaining, fraction);
        });
      });
  return materialHandle_;
}

const std::shared_ptr<PLHouseHandle>& PLCheckOnlineRoomViewController::houseHandle() {
  if (!houseHandle_) houseHandle_ = std::make_shared<PLHouseHandle>();
  return houseHandle_;
}

void PLCheckOnlineRoomViewController::showUploadProgress(std::int64_t count, std::int64_t remaining,
                                                         double fraction) {
  // The number of the file in progress: of 5 files with 5 remaining it is 1, and with 2 remaining
  // it is 4. With none remaining the sum would be 6, so it is held at 5.
  const std::int64_t current = std::min(count - remaining + 1, count);
  auto& pop = uploadingPopView();
  pop->setProgressText(os::format("正在上传(%lld/%lld)个素材", static_cast<long long>(current),
                                  static_cast<long long>(count)));
  pop->setProgress(fraction);
}

void PLCheckOnlineRoomViewController::cancelUpload() {
  // The transfer is stopped first, then the card closes. Nothing is posted from here, and the rows
  // saved before the upload stay in the database.
  materialHandle()->cancelUploadTask();
  if (popupPresenter_) popupPresenter_->dismiss(PLPopupAnimationDuration);
  toast("上传已取消，请稍后重新上传");
}

void PLCheckOnlineRoomViewController::uploadFinished(const std::optional<std::string>& failure) {
  if (failure) {
    toast(*failure);  // the card stays for the user to cancel or for a later end
    return;
  }
  if (!roomModel_) return;
  const std::int64_t room = roomModel_->ID;
  std::optional<Materials> stored;
  // The lambda writes to a local variable by reference, so the query has to call back before it
  // returns; a later call would write to a variable that is gone. The same holds for pending below
  // and for the query in postMaterialList.
  materialControl()->queryMaterials(
      room, [&stored](const std::optional<Materials>& list, const std::optional<std::string>&) {
        stored = list;
      });
  if (!stored) return;
  // The rows now hold what the upload recorded; the screen takes them, meters apart.
  Materials kept;
  for (const auto& m : *stored) {
    const std::string tag = m->classTag.value_or("");
    if (isMeter(tag))
      assignMeter(tag, m);
    else
      kept.push_back(m);
  }
  setMaterialsList(std::move(kept));
  // A file that did not reach object storage keeps the list back: posting it would send rows
  // without their files and close a room that still misses them.
  bool pending = true;
  // pending starts out true, and a failed query leaves it true, so the rows are posted only when
  // the list is known to be empty.
  materialControl()->queryMaterialsToUpload(
      room, [&pending](const std::optional<Materials>& list, const std::optional<std::string>&) {
        pending = !list || !list->empty();
      });
  if (!pending) postMaterialList();
}

// Collects the unids and passes over whatever does not fit. A result that is no object, or has no
// array under the key, gives an empty list; three elements with the unids "a", 5 and "b" give "a"
// and "b".
std::vector<std::string> PLCheckOnlineRoomViewController::acceptedUnids(const os::Value& result) {
  std::vector<std::string> unids;
  if (!result.is_object()) return unids;
  auto list = result.find(kAcceptedListKey);
  if (list == result.end() || !list->is_array()) return unids;
  for (const auto& element : *list) {
    if (!element.is_object()) continue;
    auto unid = element.find("unid");
    // An element without a "unid" text names no row.
    if (unid != element.end() && unid->is_string()) unids.push_back(unid->get<std::string>());
  }
  return unids;
}

void PLCheckOnlineRoomViewController::postMaterialList() {
  if (!roomModel_) return;
  std::weak_ptr<PLCheckOnlineRoomViewController> weak = weakSelf<PLCheckOnlineRoomViewController>();
  Materials rows;
  bool found = false;
  // Asks for rows with the flag to send, so that materials the server has already accepted are not
  // posted again.
  materialControl()->queryMaterials(
      roomModel_->ID, kToSend,
      [&](const std::optional<Materials>& list, const std::optional<std::string>&) {
        found = list && !list->empty();
        if (found) rows = *list;
      });
  if (!found) {
    toast("暂无需要上传的素材");
    return;
  }
  auto body = PLHouseRequestModel::model();
  body->isRemoteInspection = 1;
  body->hi_online_inspect_room_materials_list = rows;
  houseHandle()->fetchHouseHiManageDataInsertByModel(
      body,
      [weak](const os::Value& result) {
        // Comes before the check for the screen, since the post has succeeded whether or not the
        // screen is still there.
        toast("上传成功");
        auto screen = weak.lock();
        if (!screen) return;
        screen->finishUpload(acceptedUnids(result));
      },
      [](const std::optional<std::string>& failure) { toast(failure.value_or("")); });
}

void PLCheckOnlineRoomViewController::finishUpload(const std::vector<std::string>& acceptedUnids) {
  ui::ImpactFeedbackGenerator generator(ui::ImpactFeedbackStyle::Medium);
  generator.prepare();
  generator.impactOccurred();
  if (roomModel_) {
    // The accepted materials and the room's new state in one commit: stopped between two, the
    // room would keep nothing to send and never go to review.
    const PLRealRoomModel before = *roomModel_;
    // The model is changed before the commit because acceptMaterials is given the room itself. The
    // copy taken above restores all of its fields if the commit fails.
    roomModel_->online_inspection_materials_status = kWaitingForReviewStatus;
    roomModel_->last_modified_time = nowMilliseconds();
    roomModel_->setUpFlag(kAccepted);
    if (!materialControl()->acceptMaterials(kAccepted, acceptedUnids, roomModel_)) {
      // The server has the list; nothing changed here, so the next upload sends it again.
      *roomModel_ = before;
      os::logWarning("posted materials not recorded for room %lld",
                     static_cast<long long>(roomModel_->ID));
    }
  }
  if (popupPresenter_) popupPresenter_->dismiss(PLPopupAnimationDuration);
  // Popping may release the last other reference to this screen, while refreshBatchIfAllPosted
  // still has to run on it afterwards.
  auto keep = shared_from_this();
  if (auto* nav = navigationController()) nav->popViewController(true);
  // Posted after the commit, so that a listener reading the database gets the state written above.
  os::NotificationCenter::defaultCenter().post(PLRoomStatusChangeNotification);
  refreshBatchIfAllPosted();
}

void PLCheckOnlineRoomViewController::refreshBatchIfAllPosted() {
  // Deleted rows waiting to be sent count too: the batch still has something to send.
  materialControl()->queryAllMaterialsUpflag(
      kToSend, [](const std::optional<Materials>& list, const std::optional<std::string>&) {
        // A failed query counts as something left to send, so the refresh from the server starts
        // only when the list is known to be empty.
        if (!list || !list->empty()) return;
        if (auto building = PLSingleton::shareInstance().theBuildingControl())
          if (const auto& block = building->shouldUpdateFromServer()) block(true);
      });
}
