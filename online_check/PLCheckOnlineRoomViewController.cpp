#include "online_check/PLCheckOnlineRoomViewController.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "online_check/PLCheckOnlinePositionSelectViewController.h"
#include "online_check/PLImageLoader.h"
#include "online_check/PLMaterialFileURL.h"
#include "online_check/camera/PLCameraViewController.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Format.h"
#include "platform/os/Log.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Application.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/style/PLExtensions.h"
#include "ui/widgets/PLCancelConfirmLabelsPopView.h"

namespace {
ui::RegisterScene<PLCheckOnlineRoomViewController> PLCheckOnlineRoomViewControllerScene(
    "Main", "OnlineCheckRoomVC");

constexpr const char* kNothingLeftToPick = "当前剩余可上传图片与视频数为0，请删除部分素材后再试";
constexpr const char* kElectric = "电表";
constexpr const char* kWater = "水表";
constexpr const char* kGas = "气表";
constexpr const char* kParkingSpace = "车位";
constexpr const char* kCommercial = "商业";
constexpr std::int64_t kRejectedStatus = 3;
constexpr std::int64_t kDeliveryRecordType = 3;
constexpr std::int64_t kWarningStatus = 2;

// Layout of the screen's elements (the interface file's layout is ours to choose).
constexpr double kMargin = 15;
constexpr double kHeaderHeight = 68;
constexpr double kRejectPadding = 8;
constexpr double kStripHeight = 44;
constexpr double kCounterHeight = 24;
constexpr double kMeterAreaHeight = 130;
constexpr double kMeterSide = 70;
constexpr double kMeterPhotoHeight = 66;
constexpr double kMeterFieldHeight = 30;
constexpr double kBottomHeight = 60;
constexpr double kBottomButtonHeight = 40;

std::shared_ptr<ui::Label> plainLabel(double size, const char* hex) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLFont(PLFontNameType::regular, size));
  label->setTextColor(PLColorFromHex(std::string(hex)));
  return label;
}
}  // namespace

PLCheckOnlineRoomViewController::PLCheckOnlineRoomViewController()
    : segmentedView_(std::make_shared<ui::TabStrip>(ui::Rect(0, 0, 300, kStripHeight))) {}

// ---- state ----

const std::shared_ptr<PLInspectMaterialControl>&
PLCheckOnlineRoomViewController::materialControl() {
  if (!materialControl_) materialControl_ = PLInspectMaterialControl::modelControl();
  return materialControl_;
}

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

PLCheckOnlineRoomViewController::Names PLCheckOnlineRoomViewController::defaultPositions() const {
  const std::string type = roomModel_ ? roomModel_->product_type.value_or("") : "";
  if (type == kCommercial) return {"房间整体", "入户空间", "户内空间", "化妆间"};
  if (type == kParkingSpace) return {kParkingSpace};
  return {"房间整体", "客厅", "厨房", "卧室", "卫生间"};
}

void PLCheckOnlineRoomViewController::setPositions(Names positions) {
  positions_ = std::move(positions);
  segmentedView_->setTitles(positions_);
  updateDotStates();
  reloadStrip();
}

void PLCheckOnlineRoomViewController::setMaterialsList(Materials materials) {
  materialsList_ = std::move(materials);
  updateDotStates();
  reloadStrip();
  refreshCounters();
}

void PLCheckOnlineRoomViewController::setElectricMaterial(Material material) {
  setMeter(electricMaterial_, std::move(material), electricImageView_.get());
}
void PLCheckOnlineRoomViewController::setWaterMaterial(Material material) {
  setMeter(waterMaterial_, std::move(material), waterImageView_.get());
}
void PLCheckOnlineRoomViewController::setGasMaterial(Material material) {
  setMeter(gasMaterial_, std::move(material), gasImageView_.get());
}

void PLCheckOnlineRoomViewController::setMeter(Material& field, Material material,
                                               PLInstrumentMeterialView* view) {
  field = std::move(material);
  if (view) view->setModel(field ? std::optional<PLInspectMaterialModel>(*field) : std::nullopt);
}

std::shared_ptr<PLCheckOnlineResourceListViewController>
PLCheckOnlineRoomViewController::listAtIndex(std::int64_t index) const {
  auto found = lists_.find(index);
  return found == lists_.end() ? nullptr : found->second;
}

bool PLCheckOnlineRoomViewController::recordsMeters() const {
  auto batch = PLSingleton::shareInstance().currentInfoModel();
  return batch && batch->recordType == kDeliveryRecordType;
}

bool PLCheckOnlineRoomViewController::isMeter(const std::string& classTag) {
  return classTag == kElectric || classTag == kWater || classTag == kGas;
}

PLCheckOnlineRoomViewController::Material* PLCheckOnlineRoomViewController::meterField(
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

PLCheckOnlineRoomViewController::Materials PLCheckOnlineRoomViewController::materials(
    const std::string& position) const {
  Materials out;
  for (const auto& m : materialsList_)
    if (m->classTag.value_or("") == position) out.push_back(m);
  return out;
}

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

void PLCheckOnlineRoomViewController::refreshCounters() {
  std::int64_t photos = 0, videos = 0;
  for (const auto& m : materialsList_) (m->materialsType == 0 ? photos : videos) += 1;
  setRemainPhotoCount(std::max<std::int64_t>(0, maxPhotoCount - photos));
  setRemainVideoCount(std::max<std::int64_t>(0, maxVideoCount - videos));
}

void PLCheckOnlineRoomViewController::reloadStrip() {
  if (isViewLoaded()) segmentedView_->reloadData();
}

// ---- building the view ----

void PLCheckOnlineRoomViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  setupViews();
  setPositions(defaultPositions());
  loadMaterials();
  confirmRoomNumber();
  refreshCounters();
  (void)PLImageLoader::shared();
}

void PLCheckOnlineRoomViewController::buildElements() {
  auto content = plView();
  contentContainer_ = std::make_shared<ui::View>();
  content->addSubview(contentContainer_);
  nameLabel_ = plainLabel(16, PLBlackHex);
  roomNumLabel_ = plainLabel(14, PLBlackHex);
  rejectContanerView_ = std::make_shared<ui::View>();
  rejectContanerView_->setBackgroundColor(PLColorFromHex(std::string("#FFF3F1")));
  rejectReasonLabel_ = plainLabel(13, "FF755F");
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
  content->addSubview(bottomView_);
}

void PLCheckOnlineRoomViewController::setupViews() {
  initBarButtonWithTitle("房间详情");
  buildElements();
  const ui::Color shadow = PLColorFromHex(std::string(PLBlackHex));
  bottomView_->layer().setShadowColor(shadow);
  shadowView_->layer().setShadowColor(shadow);
  shadowView_->layer().setShadowOffset({0, 5});
  shadowView_->layer().setShadowOpacity(0.02);
  bottomView_->layer().setShadowOffset({0, -10});
  bottomView_->layer().setShadowOpacity(0.04);

  auto self = std::static_pointer_cast<PLCheckOnlineRoomViewController>(shared_from_this());
  auto& strip = *segmentedView_;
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

  const bool rejected = roomModel_ && roomModel_->online_inspection_materials_remark &&
                        roomModel_->online_inspection_materials_status == kRejectedStatus;
  if (rejected) rejectReasonLabel_->setText(*roomModel_->online_inspection_materials_remark);
  rejectHeight_ = rejected ? -1 : 0;  // measured at layout
  rejectContanerView_->setClipsToBounds(true);
  instrumentContainer_->setClipsToBounds(true);

  std::weak_ptr<PLCheckOnlineRoomViewController> weak = weakSelf<PLCheckOnlineRoomViewController>();
  morePositionView_->setUserInteractionEnabled(true);
  morePositionView_->addGestureRecognizer(
      std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer& g) {
        auto screen = weak.lock();
        if (screen && g.state() == ui::GestureState::Ended) screen->selectPostions();
      }));
  morePositionView_->setHidden(roomModel_ && roomModel_->product_type == kParkingSpace);
  for (auto* meterView : {electricImageView_.get(), waterImageView_.get(), gasImageView_.get()}) {
    meterView->layer().setCornerRadius(2);
    meterView->setClipsToBounds(true);
  }
  saveButton_->addAction(
      [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->saveMaterials(false);
      },
      ui::TouchUpInside);
}

void PLCheckOnlineRoomViewController::viewWillAppear(bool animated) {
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) {
    nav->setNavigationBarHidden(false, true);
    nav->interactivePopGestureRecognizer().setEnabled(false);
  }
}

void PLCheckOnlineRoomViewController::viewWillDisappear(bool animated) {
  PLRootBackViewController::viewWillDisappear(animated);
  if (auto* nav = navigationController()) nav->interactivePopGestureRecognizer().setEnabled(true);
}

void PLCheckOnlineRoomViewController::viewDidLayoutSubviews() {
  PLRootBackViewController::viewDidLayoutSubviews();
  auto content = plView();
  const ui::Rect b = content->bounds();
  const double width = b.width();
  const double inner = width - 2 * kMargin;
  bottomView_->setFrame({0, b.height() - kBottomHeight, width, kBottomHeight});
  const double half = (inner - kMargin) / 2;
  const double buttonTop = (kBottomHeight - kBottomButtonHeight) / 2;
  saveButton_->setFrame({kMargin, buttonTop, half, kBottomButtonHeight});
  uploadButton_->setFrame({kMargin * 2 + half, buttonTop, half, kBottomButtonHeight});
  contentContainer_->setFrame({0, 0, width, b.height() - kBottomHeight});

  nameLabel_->setFrame({kMargin, 12, inner, 22});
  roomNumLabel_->setFrame({kMargin, 40, inner, 20});
  if (rejectHeight_ != 0) {
    const ui::Size text = rejectReasonLabel_->sizeThatFits({inner - 2 * kRejectPadding, 1e6});
    rejectHeight_ = text.height + 2 * kRejectPadding;
    rejectReasonLabel_->setFrame(
        {kRejectPadding, kRejectPadding, inner - 2 * kRejectPadding, text.height});
  }
  rejectContanerView_->setFrame({kMargin, kHeaderHeight, inner, rejectHeight_});
  const double panelTop = kHeaderHeight + rejectHeight_ + (rejectHeight_ > 0 ? kRejectPadding : 0);

  // Without meters to record the meter area collapses and the content takes its place.
  instrumentHeight_ = recordsMeters() ? kMeterAreaHeight : 0;
  contentHeight_ = contentContainer_->frame().height();
  const double below = 2 * kCounterHeight + instrumentHeight_;
  const double panelHeight = std::max(kStripHeight, contentHeight_ - panelTop - below);
  shadowView_->setFrame({0, panelTop, width, panelHeight});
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
  if (index < 0 || index >= static_cast<std::int64_t>(positions_.size())) return nullptr;
  // A page asked again (after a reload) gets a new list with the current materials.
  if (auto old = listAtIndex(index)) old->removeFromParentViewController();
  const std::string position = positions_[static_cast<std::size_t>(index)];
  auto list = std::make_shared<PLCheckOnlineResourceListViewController>(position);
  addChildViewController(list);
  lists_[index] = list;
  auto page = list->pageView();
  list->setMaterials(materials(position));
  std::weak_ptr<PLCheckOnlineRoomViewController> weak = weakSelf<PLCheckOnlineRoomViewController>();
  list->itemSelectedBlock = [weak](const std::string& tapped, std::int64_t item) {
    if (auto screen = weak.lock()) screen->openPositionItem(tapped, item);
  };
  list->didMoveToParentViewController(this);
  return page;
}

void PLCheckOnlineRoomViewController::selectPostions() {
  if (roomModel_ && roomModel_->product_type == kParkingSpace) return;
  auto chooser = std::make_shared<PLCheckOnlinePositionSelectViewController>();
  chooser->setCurrentMaterials(materialsList_);
  chooser->setSelectedPositions(positions_);
  std::weak_ptr<PLCheckOnlineRoomViewController> weak = weakSelf<PLCheckOnlineRoomViewController>();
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
  auto presenter = ui::PopupPresenter::make(pop);
  presenter->layout = ui::PopupLayout::Center;
  presenter->dismissOnMaskTouched = false;
  presenter->dismissOppositeDirection = false;
  popupPresenter_ = presenter;
  std::weak_ptr<PLCheckOnlineRoomViewController> weak = weakSelf<PLCheckOnlineRoomViewController>();
  std::weak_ptr<ui::PopupPresenter> weakPresenter = presenter;
  pop->setSelectionBlock([weak, weakPresenter](const std::string& chosen) {
    // A copy: dismissing the pop-up ends this block.
    const std::string title = chosen;
    auto screen = weak.lock();
    if (screen && title == "取消") {
      if (auto* nav = screen->navigationController()) nav->popViewController(true);
    }
    if (auto p = weakPresenter.lock()) p->dismiss(PLPopupAnimationDuration);
  });
  presenter->show(nullptr, PLPopupAnimationDuration, true);
}

void PLCheckOnlineRoomViewController::popWhereFrom() {
  auto* nav = navigationController();
  if (!isSaveNeeded) {
    if (nav) nav->popViewController(true);
    return;
  }
  auto alert = ui::AlertController::make("继续当前操作已拍摄素材将不会保存，是否暂存？",
                                         std::nullopt, ui::AlertControllerStyle::Alert);
  std::weak_ptr<PLCheckOnlineRoomViewController> weak = weakSelf<PLCheckOnlineRoomViewController>();
  alert->addAction(ui::AlertAction::make("暂存", ui::AlertActionStyle::Cancel, [weak](auto&) {
    auto screen = weak.lock();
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
  if (list.empty() || index == static_cast<std::int64_t>(list.size())) {
    showCaptureMenu(position, false);
    return;
  }
  showPreview(list, index);
}

void PLCheckOnlineRoomViewController::showPreview(const Materials& list, std::int64_t index) {
  currentPreviewMaterials = list;
  showGallery(index);
}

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

void PLCheckOnlineRoomViewController::openCamera(CaptureType type, const std::string& classTag,
                                                 const Material& retaking) {
  auto camera = std::make_shared<PLCameraViewController>();
  camera->setVideoQuality("AVCaptureSessionPreset1280x720");
  camera->setShouldUseDeviceOrientation(true);
  camera->captureType = type;
  camera->setFlashMode(os::FlashMode::Auto);
  std::weak_ptr<PLCheckOnlineRoomViewController> weak = weakSelf<PLCheckOnlineRoomViewController>();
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
  isSaveNeeded = true;
  if (!retaking) {
    addCapturedMaterial(fileName, type, classTag);
    return;
  }
  auto renew = [&](PLInspectMaterialModel& m) {
    m.localUrl = fileName;
    m.materialsUrl = std::string();
    m.approvalStatus = -1;
    m.setUpFlag(2);
  };
  const std::string unid = retaking->unid.value_or("");
  const std::string local = retaking->localUrl.value_or("");
  auto found = std::find_if(materialsList_.begin(), materialsList_.end(), [&](const Material& e) {
    return (!unid.empty() && e->unid.value_or("") == unid) ||
           (!local.empty() && e->localUrl.value_or("") == local);
  });
  if (found != materialsList_.end()) {
    renew(**found);
    updateDotStates();
    reloadStrip();
  }
  const std::string tag = retaking->classTag.value_or("");
  if (Material* field = meterField(tag); field && *field) {
    renew(**field);
    Material again = *field;
    if (tag == kElectric) setElectricMaterial(again);
    if (tag == kWater) setWaterMaterial(again);
    if (tag == kGas) setGasMaterial(again);
  }
}

void PLCheckOnlineRoomViewController::addCapturedMaterial(const std::string& fileName,
                                                          CaptureType type,
                                                          const std::string& classTag) {
  auto m = std::make_shared<PLInspectMaterialModel>();
  if (roomModel_) {
    m->inspectionRoomId = roomModel_->ID;
    m->batchId = roomModel_->batch_id;
    m->roomId = roomModel_->room_id;
  }
  m->localUrl = fileName;
  m->classTag = classTag;
  m->materialsType = type == CaptureType::photo ? 0 : 1;
  m->approvalStatus = -1;
  m->setUpFlag(2);
  if (Material* field = meterField(classTag)) {
    if (*field) {
      (*field)->localUrl = fileName;
      (*field)->materialsUrl = std::string();
      return;
    }
    if (classTag == kElectric) setElectricMaterial(m);
    if (classTag == kWater) setWaterMaterial(m);
    if (classTag == kGas) setGasMaterial(m);
    return;
  }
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
        Names positions = screen->positions_;
        for (const auto& m : kept) {
          const std::string tag = m->classTag.value_or("");
          if (std::find(positions.begin(), positions.end(), tag) == positions.end())
            positions.push_back(tag);
        }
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
  const std::int64_t photos = remainPhotoCount_.value_or(0);
  const std::int64_t videos = remainVideoCount_.value_or(0);
  c.maxSelectCount = photos + videos;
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
  for (const auto& asset : assets) {
    if (asset.video && !asset.livePhoto) {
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
    os::DispatchQueue::global()->async([weak, asset] {
      const std::string name = PLString::pl_uuidWithoutHyphens() + ".jpg";
      const auto target = PLMaterialFileURL(name);
      auto image = ui::PhotoPickerViewController::fullSizeImage(asset);
      if (!target || !image) return;
      const os::Data data = image->jpegData(1.0);
      if (data.empty()) return;
      if (!os::fs::writeFileAtomically(
              *target, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()))) {
        os::logError("error saving file: %s", target->c_str());
        return;
      }
      os::MainQueue::async([weak, name] {
        if (auto screen = weak.lock()) screen->handOverPickedFile(name, CaptureType::photo);
      });
    });
  }
}

void PLCheckOnlineRoomViewController::handOverPickedFile(const std::string& fileName,
                                                         CaptureType type) {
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
  std::weak_ptr<ui::PhotoPickerViewController> weakPicker =
      picker.weakSelf<ui::PhotoPickerViewController>();
  alert->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel, [weakPicker](auto&) {
    if (auto p = weakPicker.lock()) p->dismiss(true);
  }));
  // The picker is on screen above this one, so the alert goes over it.
  picker.present(alert, true);
}

// ---- later parts of the room check, in their least form ----

void PLCheckOnlineRoomViewController::showGallery(std::int64_t index) {
  currentPreviewIndex = index;
}

bool PLCheckOnlineRoomViewController::saveMaterials(bool quietly) {
  (void)quietly;
  return false;
}
