#include "customers/info_file/PLSelectContentPickView.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr double kPickBarHeight = 44;
}  // namespace

std::shared_ptr<PLSelectContentPickView> PLSelectContentPickView::initWithFrame(
    const ui::Rect& frame) {
  auto view = std::make_shared<PLSelectContentPickView>(frame);
  view->build();
  return view;
}

PLSelectContentPickView::PLSelectContentPickView(const ui::Rect& frame) : ui::View(frame) {}

void PLSelectContentPickView::build() {
  setBackgroundColor(PLColorFromHex("#FFFFFF"));
  const double w = frame().size.width;
  const double h = frame().size.height;
  cancelButton_ =
      std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(0, 0, 70, kPickBarHeight));
  cancelButton_->setTitle("取消", ui::StateNormal);
  cancelButton_->setTitleColor(PLColorFromHex("#999999"), ui::StateNormal);
  confirmButton_ =
      std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(w - 70, 0, 70, kPickBarHeight));
  confirmButton_->setTitle("确定", ui::StateNormal);
  confirmButton_->setTitleColor(PLColorFromHex("#00BA91"), ui::StateNormal);
  titleLabel_ = std::make_shared<ui::Label>(ui::Rect(70, 0, w - 140, kPickBarHeight));
  titleLabel_->setText("请选择内容");
  titleLabel_->setTextAlignment(ui::TextAlignment::Center);
  titleLabel_->setFont(PLRegularFont(16));
  pickerView_ =
      std::make_shared<ui::PickerView>(ui::Rect(0, kPickBarHeight, w, h - kPickBarHeight));
  auto self = std::static_pointer_cast<PLSelectContentPickView>(shared_from_this());
  pickerView_->setDataSource(self);
  pickerView_->setDelegate(self);
  std::weak_ptr<PLSelectContentPickView> weak = self;
  cancelButton_->addAction(
      [weak](ui::Control&) {
        if (auto s = weak.lock()) s->dismiss();
      },
      ui::TouchUpInside);
  confirmButton_->addAction(
      [weak](ui::Control&) {
        if (auto s = weak.lock()) s->confirm();
      },
      ui::TouchUpInside);
  for (const auto& v : std::vector<std::shared_ptr<ui::View>>{cancelButton_, confirmButton_,
                                                              titleLabel_, pickerView_})
    addSubview(v);
}

void PLSelectContentPickView::setContentAray(std::vector<std::string> rows) {
  contentAray_ = std::move(rows);
  pickerView_->reloadAllComponents();
  pickerView_->selectRow(0, 0, false);
}

void PLSelectContentPickView::setTitleText(const std::string& title) {
  titleLabel_->setText(title);
}

void PLSelectContentPickView::selectedRowWithIndex(int64_t index) {
  if (index < 0 || index >= static_cast<int64_t>(contentAray_.size())) return;
  pickerView_->selectRow(index, 0, false);
}

void PLSelectContentPickView::show() {
  OS_ASSERT_MAIN_THREAD();
  auto* window = ui::Application::shared().keyWindow();
  if (!window) return;
  backgroundView_ = std::make_shared<ui::View>(window->bounds());
  backgroundView_->setBackgroundColor(ui::Color(0, 0, 0, 0.4));
  window->addSubview(backgroundView_);
  window->addSubview(std::static_pointer_cast<ui::View>(shared_from_this()));
}

void PLSelectContentPickView::dismiss() {
  if (backgroundView_) backgroundView_->removeFromSuperview();
  backgroundView_ = nullptr;
  removeFromSuperview();
}

void PLSelectContentPickView::confirm() {
  const int64_t row = pickerView_->selectedRowInComponent(0);
  const std::string text = row >= 0 && row < static_cast<int64_t>(contentAray_.size())
                               ? contentAray_[static_cast<std::size_t>(row)]
                               : std::string("无");
  auto block = resultCallBack_;
  dismiss();
  if (block) block(text);
}

int64_t PLSelectContentPickView::numberOfComponentsInPickerView(ui::PickerView&) {
  return 1;
}

int64_t PLSelectContentPickView::numberOfRowsInComponent(ui::PickerView&, int64_t) {
  return static_cast<int64_t>(contentAray_.size());
}

std::optional<std::string> PLSelectContentPickView::titleForRow(ui::PickerView&, int64_t row,
                                                                int64_t) {
  if (row < 0 || row >= static_cast<int64_t>(contentAray_.size())) return std::nullopt;
  return contentAray_[static_cast<std::size_t>(row)];
}
