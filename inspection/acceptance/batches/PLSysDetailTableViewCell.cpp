/*
 * Fills and draws one signature row and handles the zoom of its picture. setModel derives
 * everything the row shows from the marker, `signString`, `engineer_DC` and the signed-in user, so
 * those fields must hold their new values before it runs. It sets texts, colours and the picture,
 * and layoutSubviews then places them. A tap on a signed picture makes tapImageView lay a
 * full-window layer with an enlarged copy over the window, and a tap on that layer runs closeZoom.
 * The two share `lastFrame_` and `imagView_`.
 */
#include "inspection/acceptance/batches/PLSysDetailTableViewCell.h"

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/storage_client/PLFetchImageHandle.h"
#include "platform/os/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Window.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kPictureWidth = 105;
constexpr double kPictureHeight = 65;
// setModel compares the finished hint with this text to decide on the button look, so wording and
// look change together.
constexpr const char* kGoSign = "去签字";

// These two markers stand for a whole side without engineers, so the row has no signature to show
// or open.
bool isPlaceholder(const std::string& marker) {
  return marker == "地产" || marker == "物业";
}

}  // namespace

PLSysDetailTableViewCell::PLSysDetailTableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  nameLab_ = std::make_shared<ui::Label>();
  nameLab_->setFont(PLFontNamed("PingFangSC-Regular", 16));
  nameLab_->setTextColor(PLColorFromHex(std::string("#333333")));
  contentView().addSubview(nameLab_);

  signLab_ = std::make_shared<ui::Label>();
  signLab_->setFont(PLFontNamed("PingFangSC-Regular", 12));
  signLab_->setTextAlignment(ui::TextAlignment::Center);
  contentView().addSubview(signLab_);

  signImgView_ = std::make_shared<ui::ImageView>();
  signImgView_->setContentMode(ui::ContentMode::ScaleAspectFit);
  // The recognizer lives inside the cell, so it never outlives it.
  signImgView_->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(
      [this](ui::GestureRecognizer&) { tapImageView(); }));
  contentView().addSubview(signImgView_);
}

void PLSysDetailTableViewCell::setModel(std::shared_ptr<PLCkaBatchEngineerSysModel> model) {
  OS_ASSERT_MAIN_THREAD();
  model_ = model ? std::move(model) : PLCkaBatchEngineerSysModel::model();
  const auto user = PLSingleton::shareInstance().user();
  const std::string identity = user ? user->identity.value_or("") : "";
  const std::string account = user ? user->accountId.value_or("") : "";
  const std::string path = model_->sign_path.value_or("");
  const bool signedRow = !path.empty();
  // Compared as text because the session keeps the account id as a string. Without a signed-in
  // account no row counts as the user's own.
  const bool own = !account.empty() && os::format("%ld", model_->account_id) == account;

  placeholder_ = isPlaceholder(engineer_owner);
  // A reused cell may still carry the border and round corners of an earlier "去签字" row.
  signLab_->layer().setBorderWidth(0);
  signLab_->layer().setCornerRadius(0);
  if (placeholder_) {
    nameLab_->setText(os::format("%@签字", engineer_owner == "物业" ? "物业" : "地产工程组"));
    signLab_->setText(os::format("暂未配置%@工程师", engineer_owner.c_str()));
    signLab_->setTextColor(ui::Color::redColor());
    signImgView_->setHidden(true);
    signImgView_->setUserInteractionEnabled(false);
    setNeedsLayout();
    return;
  }

  nameLab_->setText(engineer_owner == "0"
                        ? os::format("%@%@签字", "物业", model_->engineer_name.value_or("").c_str())
                        : os::format("%@%@签字", "地产工程组", ""));
  // A non-empty `signString` leaves just two hints, "已签字" or that string, whoever is signed in.
  // Otherwise an unsigned row offers "去签字" to its own account, to identity "UI01" on a "0" row,
  // and to "UI02" or `engineer_DC` "1" on the developer row.
  std::string hint;
  if (!signString.empty()) {
    hint = signedRow ? "已签字" : signString;
  } else if (engineer_owner == "0") {
    hint = signedRow ? "已签字" : own || identity == "UI01" ? kGoSign : "未签字";
  } else {
    hint = signedRow                                         ? "已签字"
           : own || identity == "UI02" || engineer_DC == "1" ? kGoSign
                                                             : "未签字";
  }
  signLab_->setText(hint);
  if (hint == kGoSign) {
    signLab_->setTextColor(PLColorFromHex(std::string("#FF755F")));
    signLab_->layer().setBorderWidth(1);
    signLab_->layer().setBorderColor(PLColorFromHex(std::string("#FF755F")));
    // Half the label height of 30 set in layoutSubviews, which rounds the ends fully.
    signLab_->layer().setCornerRadius(15);
  } else {
    signLab_->setTextColor(PLColorFromHex(std::string("#666666")));
  }

  // Undoes the hiding done when this cell last served as a placeholder row. The stock image goes
  // in before the download, so the previous row's signature does not stay visible meanwhile.
  signImgView_->setHidden(false);
  signImgView_->setImage(ui::Image::named("signImg"));
  signImgView_->setUserInteractionEnabled(signedRow);
  if (signedRow) {
    std::weak_ptr<PLSysDetailTableViewCell> weak = weakSelf<PLSysDetailTableViewCell>();
    PLFetchImageHandle::downLoadImageWithImagePaths(
        {path},
        [weak, path](const ui::ImagePtr& image, std::int64_t, const std::optional<std::string>&) {
          auto self = weak.lock();
          // A reused row may show another signature by now.
          if (!self || !image || self->model_->sign_path.value_or("") != path) return;
          self->signImgView_->setImage(image);
        });
  }
  setNeedsLayout();
}

void PLSysDetailTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const ui::Rect bounds = contentView().bounds();
  nameLab_->setFrame(ui::Rect(20, 15, std::max(0.0, bounds.width() - 40 - kPictureWidth), 22));
  // The placeholder hint "暂未配置…工程师" is longer than the other hints and gets twice the width.
  const double hintWidth = placeholder_ ? 120 : 60;
  signLab_->setFrame(ui::Rect(20, 15 + 22 + 8, hintWidth, 30));
  // Right-aligned with a margin of 20 and centred vertically: a content height of 88 puts the top
  // at (88 - 65) / 2 = 11.5.
  signImgView_->setFrame(ui::Rect(bounds.width() - 20 - kPictureWidth,
                                  (bounds.height() - kPictureHeight) / 2, kPictureWidth,
                                  kPictureHeight));
}

// ---- the picture zoom ----

void PLSysDetailTableViewCell::tapImageView() {
  OS_ASSERT_MAIN_THREAD();
  ui::Window* window = ui::Application::shared().keyWindow();
  const ui::ImagePtr image = signImgView_->image();
  if (!window || !image) return;
  auto layer = std::make_shared<ui::View>(window->bounds());
  layer->setBackgroundColor(ui::Color::clear());
  // Taken in window coordinates, since the copy lies in the window and not in the cell. closeZoom
  // shrinks the copy back to this frame.
  lastFrame_ = signImgView_->convertRectTo(signImgView_->bounds(), window);
  auto copy = std::make_shared<ui::ImageView>(lastFrame_);
  copy->setImage(image);
  copy->setContentMode(ui::ContentMode::ScaleAspectFit);
  layer->addSubview(copy);
  window->addSubview(layer);
  imagView_ = copy;

  std::weak_ptr<PLSysDetailTableViewCell> weak = weakSelf<PLSysDetailTableViewCell>();
  std::weak_ptr<ui::View> weakLayer = layer;
  // The layer owns this recognizer, so a strong reference to the layer in its closure would keep
  // both alive for good.
  layer->addGestureRecognizer(
      std::make_shared<ui::TapGestureRecognizer>([weak, weakLayer](ui::GestureRecognizer&) {
        auto self = weak.lock();
        auto shown = weakLayer.lock();
        if (self && shown) self->closeZoom(shown);
      }));
  const ui::Size size = image->size();
  const double width = layer->bounds().width();
  // Scales the picture to the full window width. A 200 x 100 image in a 400 x 800 window becomes
  // 400 x 200 and starts at y = 300. An image of zero width gets height 0 instead of a division by
  // zero.
  const double height = size.width > 0 ? size.height * width / size.width : 0;
  const ui::Rect grown(0, (layer->bounds().height() - height) / 2, width, height);
  ui::View::animate(0.3, [layer, copy, grown] {
    layer->setBackgroundColor(ui::Color(0, 0, 0, 0.8));
    copy->setFrame(grown);
  });
}

// Plays the zoom backwards. The layer leaves the window in the completion handler, because
// removing it earlier would cut the animation off.
void PLSysDetailTableViewCell::closeZoom(const std::shared_ptr<ui::View>& layer) {
  auto copy = imagView_.lock();
  const ui::Rect back = lastFrame_;
  ui::View::animate(
      0.3,
      [layer, copy, back] {
        layer->setBackgroundColor(ui::Color::clear());
        if (copy) copy->setFrame(back);
      },
      [layer](bool) { layer->removeFromSuperview(); });
}
