/*
 * Builds the row's views once in the constructor and refills them each time a record is assigned.
 * Texts are written at once, while the head image may arrive later from a download, so its
 * callback first checks which record the cell holds by then. The medal frame and the badge number
 * are left alone by refilling.
 */
#include "order_centre/PLHomeScambleRankListTableViewCell.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/storage_client/PLMissionOSSHandle.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr double kRankHeadSize = 42;
}  // namespace

PLHomeScambleRankListTableViewCell::PLHomeScambleRankListTableViewCell(
    ui::TableViewCellStyle style, const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  buildLayout();
}

void PLHomeScambleRankListTableViewCell::buildLayout() {
  ui::View& content = contentView();

  cellImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("pl_user_header_admin"));
  cellImgView_->layer().setBorderColor(ui::Color::whiteColor());
  cellImgView_->layer().setBorderWidth(2);
  // A radius of 21 on a 42-point square makes a circle; the image follows it only because clipping
  // is switched on below.
  cellImgView_->layer().setCornerRadius(kRankHeadSize / 2);
  cellImgView_->setClipsToBounds(true);
  content.addSubview(cellImgView_);
  cellImgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(15);
    make.centerY().equalTo(content);
    make.size().equalTo(ui::Size{kRankHeadSize, kRankHeadSize});
  });

  // The badge takes its width from the number inside it.
  auto badge = std::make_shared<ui::View>();
  badge->setBackgroundColor(PLRGBColor(136, 136, 136));
  // Half the badge's height of 14, which rounds its ends fully.
  badge->layer().setCornerRadius(7);
  badge->setClipsToBounds(true);
  content.addSubview(badge);
  cellUserRankLab_ = std::make_shared<ui::Label>();
  cellUserRankLab_->setFont(PLRegularFont(9));
  cellUserRankLab_->setTextColor(ui::Color::whiteColor());
  badge->addSubview(cellUserRankLab_);
  cellUserRankLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().bottom().equalTo(*badge).inset(0.5);
    make.left().equalTo(*badge).offset(4);
  });
  // The width runs from the label to the badge: a number 10 points wide gives a badge of 18. Its
  // lower edge lies 7 points, half its height, below the image's, so the badge straddles the
  // image's rim.
  badge->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(*cellImgView_);
    make.bottom().equalTo(*cellImgView_).offset(7);
    make.height().equalTo(14);
    make.width().equalTo(cellUserRankLab_->widthAnchor()).offset(8);  // 4 either side
  });

  // Added after the head image and the badge, so it is drawn over both. At 72 points around a
  // 42-point image it reaches 15 beyond each side; as the image starts 15 from the content's left
  // edge, the frame begins exactly at that edge.
  cellUserHeaderRankImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("ranklist_gold"));
  content.addSubview(cellUserHeaderRankImgView_);
  cellUserHeaderRankImgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.center().equalTo(*cellImgView_);
    make.size().equalTo(ui::Size{72, 72});
  });

  cellUserNameLab_ = std::make_shared<ui::Label>();
  cellUserNameLab_->setFont(PLRegularFont(14));
  content.addSubview(cellUserNameLab_);
  cellUserNameLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerY().equalTo(*cellImgView_);
    make.left().equalTo(cellImgView_->rightAnchor()).offset(15);
  });

  cellUserOrderLab_ = std::make_shared<ui::Label>();
  cellUserOrderLab_->setFont(PLRegularFont(12));
  cellUserOrderLab_->setTextColor(PLRGBColor(153, 153, 153));
  cellUserOrderLab_->setTextAlignment(ui::TextAlignment::Right);
  content.addSubview(cellUserOrderLab_);
  cellUserOrderLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(content).offset(-15);
    make.centerY().equalTo(content);
  });

  auto separator = std::make_shared<ui::View>();
  separator->setBackgroundColor(PLRGBColor(230, 230, 230));
  content.addSubview(separator);
  separator->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(content).inset(15);
    make.bottom().equalTo(content);
    make.height().equalTo(0.5);
  });
}

void PLHomeScambleRankListTableViewCell::setCellData(
    std::shared_ptr<PLOrderCenterScrambleRankingResultModel> record) {
  OS_ASSERT_MAIN_THREAD();
  // Stored before the refill, because updateContent and the check in a pending download both read
  // cellData_.
  cellData_ = std::move(record);
  updateContent();
}

void PLHomeScambleRankListTableViewCell::updateContent() {
  // A null record is allowed: it gives an empty name, a count of 0 and the start image.
  const auto& record = cellData_;
  cellUserNameLab_->setText(record ? record->engineerName.value_or("") : std::string());
  cellUserOrderLab_->setText(std::to_string(record ? record->scrambleCount : 0) + "单");
  const std::string key = record ? record->headImg.value_or("") : std::string();
  if (key.empty()) {
    cellImgView_->setImage(ui::Image::named("pl_user_header_admin"));
    return;
  }
  auto weak = weakSelf<PLHomeScambleRankListTableViewCell>();
  // Held weakly, so a slow download keeps neither the cell nor the record alive.
  std::weak_ptr<PLOrderCenterScrambleRankingResultModel> shownFor = record;
  PLMissionOSSHandle::downloadMissionImageFromOSSByPath(
      {key},
      [weak, shownFor](const std::vector<ui::ImagePtr>& images) {
        auto cell = weak.lock();
        auto wanted = shownFor.lock();
        // Compares record objects, not keys. If the cell went from record A to record B while A's
        // image was loading, cellData_ is B and A's image is dropped; the same happens if A no
        // longer exists.
        if (!cell || !wanted || cell->cellData_ != wanted) return;
        // An answer without images clears the view, since front() must not be called on an empty
        // list.
        cell->cellImgView_->setImage(images.empty() ? nullptr : images.front());
      },
      [](const std::optional<std::string>&) {});
}
