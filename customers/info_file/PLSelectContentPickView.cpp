#include "customers/info_file/PLSelectContentPickView.h"

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kSelectContentSlideSeconds = 0.3;
constexpr double kSelectContentDimmedAlpha = 0.65;
constexpr const char* kSelectContentHairlineHex = "#E6E6E6";

}  // namespace

ui::RegisterNib<PLSelectContentPickView> PLSelectContentPickViewNib("PLSelectContentPickView");

std::shared_ptr<PLSelectContentPickView> PLSelectContentPickView::initWithFrame(const ui::Rect&) {
  auto view = std::make_shared<PLSelectContentPickView>();
  view->setupUI();
  return view;
}

PLSelectContentPickView::PLSelectContentPickView() : ui::View(ui::Screen::main().bounds()) {}

void PLSelectContentPickView::awakeFromNib() {
  ui::View::awakeFromNib();
  setupUI();
}

void PLSelectContentPickView::setupUI() {
  OS_ASSERT_MAIN_THREAD();
  setFrame(ui::Screen::main().bounds());
  setBackgroundColor(ui::Color::clear());
  const double w = bounds().width(), h = bounds().height();
  const double screenWidth = ui::Screen::main().bounds().width();
  auto self = std::static_pointer_cast<PLSelectContentPickView>(shared_from_this());
  std::weak_ptr<PLSelectContentPickView> weak = self;

  backView_ = std::make_shared<ui::View>(ui::Rect(0, 0, screenWidth, h));
  backView_->setBackgroundColor(ui::Color::black());
  backView_->setAlpha(0);
  backView_->addGestureRecognizer(
      std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto view = weak.lock()) view->dismissClick();
      }));
  addSubview(backView_);

  contentView_ = std::make_shared<ui::View>(ui::Rect(0, h, w, contentHeight_));
  contentView_->setBackgroundColor(ui::Color::whiteColor());
  addSubview(contentView_);

  auto header = std::make_shared<ui::View>(ui::Rect(0, 0, w, kHeaderHeight));
  header->setBackgroundColor(ui::Color::whiteColor());
  auto hairline = std::make_shared<ui::View>(ui::Rect(0, kHeaderHeight - 0.5, w, 0.5));
  hairline->setBackgroundColor(PLColorFromHex(kSelectContentHairlineHex));
  header->addSubview(hairline);
  contentView_->addSubview(header);

  auto makeButton = [&](double x, const char* title, const char* hex,
                        void (PLSelectContentPickView::*action)()) {
    auto button =
        std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(x, 0, 60, kHeaderHeight));
    button->setBackgroundColor(ui::Color::clear());
    button->setTitle(title, ui::StateNormal);
    button->setTitleColor(PLColorFromHex(hex), ui::StateNormal);
    button->titleLabel().setFont(PLSemiboldFont(14));
    button->titleLabel().setNumberOfLines(1);
    button->titleLabel().setTextAlignment(ui::TextAlignment::Center);
    button->addAction(
        [weak, action](ui::Control&) {
          if (auto view = weak.lock()) ((*view).*action)();
        },
        ui::TouchUpInside);
    header->addSubview(button);
    return button;
  };
  cancelButton_ = makeButton(12, "取消", PLGray666Hex, &PLSelectContentPickView::dismissClick);

  const double titleWidth = screenWidth - 180;
  titleLabel_ =
      std::make_shared<ui::Label>(ui::Rect((w - titleWidth) / 2, 0, titleWidth, kHeaderHeight));
  titleLabel_->setTextAlignment(ui::TextAlignment::Center);
  titleLabel_->setFont(PLSemiboldFont(18));
  titleLabel_->setTextColor(ui::Color::black());
  titleLabel_->setText("请选择内容");
  header->addSubview(titleLabel_);

  confirmButton_ =
      makeButton(w - 72, "完成", PLMainGreenHex, &PLSelectContentPickView::certainButtonClick);

  pickView_ = std::make_shared<ui::PickerView>(
      ui::Rect(0, kHeaderHeight, w, contentHeight_ - kHeaderHeight));
  pickView_->setSelectionBandColor(PLColorFromHex(kSelectContentHairlineHex));
  pickView_->setDataSource(std::shared_ptr<ui::PickerViewDataSource>(
      self, static_cast<ui::PickerViewDataSource*>(this)));
  pickView_->setDelegate(
      std::shared_ptr<ui::PickerViewDelegate>(self, static_cast<ui::PickerViewDelegate*>(this)));
  contentView_->addSubview(pickView_);
}

// ---- State ----

const std::vector<std::string>& PLSelectContentPickView::contentAray() const {
  static const std::vector<std::string> none;
  return dataArray_ ? *dataArray_ : none;
}

void PLSelectContentPickView::setContentAray(std::vector<std::string> rows) {
  OS_ASSERT_MAIN_THREAD();
  dataArray_ = std::move(rows);
  pickView_->reloadAllComponents();
  if (dataArray_->empty()) return;
  selectString_ = dataArray_->front();
  pickView_->selectRow(0, 0, false);
}

void PLSelectContentPickView::setTitleText(const std::optional<std::string>& title) {
  titleLabel_->setText("选择" + PLStringOrDefault(title, std::string("内容")));
}

void PLSelectContentPickView::selectedRowWithIndex(int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  auto text = textAt(index);
  if (!text) return;
  pickView_->selectRow(index, 0, false);
  selectString_ = std::move(text);
}

std::optional<std::string> PLSelectContentPickView::textAt(int64_t row) const {
  if (!dataArray_ || row < 0 || row >= static_cast<int64_t>(dataArray_->size()))
    return std::nullopt;
  return (*dataArray_)[static_cast<size_t>(row)];
}

// ---- Showing and hiding ----

void PLSelectContentPickView::show() {
  OS_ASSERT_MAIN_THREAD();
  ui::Window* window = ui::Application::shared().keyWindow();
  if (!window) return;
  ++shows_;
  window->addSubview(self<ui::View>());
  const double h = bounds().height(), w = bounds().width();
  ui::View::animate(kSelectContentSlideSeconds, [this, h, w] {
    setBackgroundColor(ui::Color::clear());
    contentView_->setFrame(ui::Rect(0, h - contentHeight_, w, contentHeight_));
    backView_->setAlpha(kSelectContentDimmedAlpha);
  });
}

void PLSelectContentPickView::hide() {
  OS_ASSERT_MAIN_THREAD();
  auto keep = self<PLSelectContentPickView>();
  const uint64_t shown = shows_;
  const double h = bounds().height();
  ui::View::animate(
      kSelectContentSlideSeconds,
      [this, h] {
        contentView_->setFrame(ui::Rect(0, h, contentView_->frame().width(), contentHeight_));
        backView_->setAlpha(0);
      },
      [keep, shown](bool) {
        if (keep->shows_ == shown) keep->removeFromSuperview();
      });
}

// ---- Reactions ----

void PLSelectContentPickView::dismissClick() {
  OS_ASSERT_MAIN_THREAD();
  endEditing(true);
  hide();
}

void PLSelectContentPickView::certainButtonClick() {
  OS_ASSERT_MAIN_THREAD();
  auto keep = self<PLSelectContentPickView>();
  endEditing(true);
  if (resultCallBack_) {
    auto block = resultCallBack_;
    block(selectString_.value_or("无"));
  }
  hide();
}

// ---- The wheel ----

int64_t PLSelectContentPickView::numberOfComponentsInPickerView(ui::PickerView&) {
  return 1;
}

int64_t PLSelectContentPickView::numberOfRowsInComponent(ui::PickerView&, int64_t) {
  return static_cast<int64_t>(contentAray().size());
}

std::optional<double> PLSelectContentPickView::rowHeightForComponent(ui::PickerView&, int64_t) {
  return kRowHeight;
}

std::shared_ptr<ui::View> PLSelectContentPickView::viewForRow(ui::PickerView&, int64_t row, int64_t,
                                                              std::shared_ptr<ui::View>) {
  auto label = std::make_shared<ui::Label>();
  label->setTextAlignment(ui::TextAlignment::Center);
  label->setFont(PLSemiboldFont(16));
  label->setText(textAt(row).value_or(""));
  return label;
}

void PLSelectContentPickView::didSelectRow(ui::PickerView&, int64_t row, int64_t) {
  if (auto text = textAt(row)) selectString_ = std::move(text);
}
