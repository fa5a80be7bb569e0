/*
 * Builds the upload card and keeps its texts and progress in step with the child views: a setter
 * stores the value and hands it straight to the view that shows it. The labels and the ring are
 * made on first use by their getters, so setters and layout share the same objects. The cancel
 * button is different: it exists once setupSubviews has run, which the constructor sees to. A tap
 * on it goes through cancelPressed to the owner's block.
 */
#include "online_check/PLUploadingPopView.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

namespace {
std::shared_ptr<ui::Label> uploadingLabel(PLFontNameType type, double size, const char* colour) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLFont(type, size));
  label->setTextColor(PLColorFromHex(std::string(colour)));
  return label;
}
}  // namespace

PLUploadingPopView::PLUploadingPopView(const ui::Rect& frame) : ui::View(frame) {
  // Runs this class's own setupSubviews even when a subclass overrides it, as virtual calls do
  // during construction.
  setupSubviews();
}

// ---- state ----

void PLUploadingPopView::setProgress(double progress) {
  OS_ASSERT_MAIN_THREAD();
  progress_ = progress;
  // The ring writes the percentage itself, so 0.5 reads "50%" in its middle; the separate progress
  // text is not touched and has to be set by the caller.
  uploadingView()->setProgress(progress);
}

void PLUploadingPopView::setTitle(std::optional<std::string> text) {
  title_ = std::move(text);
  // No title shows as empty text, yet title() still returns nothing, so a caller can tell "none"
  // from an empty string. The message and the progress text work alike.
  titleLabel()->setText(title_.value_or(""));
}

void PLUploadingPopView::setMessage(std::optional<std::string> text) {
  message_ = std::move(text);
  messageLabel()->setText(message_.value_or(""));
}

void PLUploadingPopView::setProgressText(std::optional<std::string> text) {
  progressText_ = std::move(text);
  progressLabel()->setText(progressText_.value_or(""));
}

const std::shared_ptr<PLUploadingView>& PLUploadingPopView::uploadingView() {
  if (!uploadingView_) uploadingView_ = std::make_shared<PLUploadingView>();
  return uploadingView_;
}

const std::shared_ptr<ui::Label>& PLUploadingPopView::titleLabel() {
  if (!titleLabel_) titleLabel_ = uploadingLabel(PLFontNameType::semibold, 18, "#000000");
  return titleLabel_;
}

const std::shared_ptr<ui::Label>& PLUploadingPopView::messageLabel() {
  if (!messageLabel_) messageLabel_ = uploadingLabel(PLFontNameType::regular, 14, "#999999");
  return messageLabel_;
}

const std::shared_ptr<ui::Label>& PLUploadingPopView::progressLabel() {
  if (!progressLabel_) progressLabel_ = uploadingLabel(PLFontNameType::regular, 15, "#000000");
  return progressLabel_;
}

// ---- building the view ----

void PLUploadingPopView::setupSubviews() {
  layer().setCornerRadius(6);
  setBackgroundColor(PLColorFromHex(std::string("#FFFFFF")));
  setClipsToBounds(true);

  auto title = titleLabel();
  auto message = messageLabel();
  auto ring = uploadingView();
  auto progress = progressLabel();
  auto line = std::make_shared<ui::View>();
  line->setBackgroundColor(PLColorFromHex(std::string("#E6E6E6")));
  cancelButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  cancelButton_->setBackgroundColor(PLColorFromHex(std::string("#FFFFFF")));
  cancelButton_->setTitle(std::string("取消"));
  cancelButton_->setTitleColor(PLColorFromHex(std::string(PLMainGreenHex)));
  cancelButton_->titleLabel().setFont(PLFont(PLFontNameType::regular, 16));
  // The action holds a bare pointer to the card, which relies on the button living no longer than
  // the card that owns it.
  cancelButton_->addAction([this](ui::Control&) { cancelPressed(); }, ui::TouchUpInside);
  // The views are added before any constraint is made, because the constraints below tie them to
  // one another as well as to the card.
  for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{
           title, message, ring, progress, line, cancelButton_})
    addSubview(view);

  // The column hangs from the top: gaps of 15, 8, 20 and 8 plus the 140 ring make 191 points, and
  // the button and line take 50.5 at the bottom. The card therefore needs 241.5 points plus the
  // height of its three texts, or the progress text runs into the line. Its height is not set
  // here, so the owner has to allow for this when a font or gap changes.
  title->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(*this).offset(15);
    make.centerX().equalTo(*this);
  });
  message->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(title->bottomAnchor()).offset(8);
    make.centerX().equalTo(*this);
  });
  ring->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(message->bottomAnchor()).offset(20);
    make.centerX().equalTo(*this);
    make.size().equalTo(ui::Size{140, 140});
  });
  progress->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(ring->bottomAnchor()).offset(8);
    make.centerX().equalTo(*this);
  });
  // The button keeps its 50 points at the bottom and the line sits on it; what the texts leave
  // free stays between the progress text and the line.
  cancelButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(*this);
    make.height().equalTo(50);
  });
  line->makeConstraints([&](ui::ConstraintMaker& make) {
    make.bottom().equalTo(cancelButton_->topAnchor());
    make.left().right().equalTo(*this);
    make.height().equalTo(0.5);
  });
}

// ---- reactions ----

void PLUploadingPopView::cancelPressed() {
  OS_ASSERT_MAIN_THREAD();
  // Without a block the tap has no effect.
  if (cancelPressBlock) cancelPressBlock();
}
