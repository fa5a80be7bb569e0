/*
 * Builds one contact row in code, a green dot with a grey line under it beside three stacked
 * labels, and setModel writes the advice and the late remark into the lower two.
 */
#include "missions/detail/views/PLMissionContactCell.h"

#include "foundation/media/PLColor.h"
#include "missions/detail/views/PLMissionActionCellParts.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Nib.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLMissionContactCell> PLMissionContactCellNib("PLMissionContactCell");
namespace parts = PLMissionActionCellParts;
}  // namespace

PLMissionContactCell::PLMissionContactCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, "PLMissionContactCell") {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  ui::View& content = contentView();
  auto dot = std::make_shared<ui::View>();
  dot->setBackgroundColor(PLThemeGreenColor());
  dot->layer().setCornerRadius(4);
  content.addSubview(dot);
  dot->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(PLCommonMargin);
    make.top().equalTo(content).offset(16);
    make.width().height().equalTo(8);
  });
  vline_ = std::make_shared<ui::View>();
  vline_->setBackgroundColor(PLColorFromHex("#E5E5E5"));
  content.addSubview(vline_);
  vline_->makeConstraints([&](ui::ConstraintMaker& make) {
    // Tied to the dot above and the content below, the line grows with the height of the texts.
    make.top().equalTo(dot->bottomAnchor());
    make.centerX().equalTo(*dot);
    make.width().equalTo(1);
    make.bottom().equalTo(content);
  });
  // Each label hangs 8 below the one before it, so the calls must follow the order on screen; a
  // null above marks the first label, 12 from the top. The left edge, PLCommonMargin + 24, keeps
  // the texts clear of the dot and the line.
  auto line = [&](std::shared_ptr<ui::Label>& label, const ui::View* above) {
    label = parts::addValue(content);
    label->setNumberOfLines(0);
    label->makeConstraints([&](ui::ConstraintMaker& make) {
      if (above)
        make.top().equalTo(above->bottomAnchor()).offset(8);
      else
        make.top().equalTo(content).offset(12);
      make.left().equalTo(content).offset(PLCommonMargin + 24);
      make.right().equalTo(content).offset(-PLCommonMargin);
    });
  };
  line(timeLabel_, nullptr);
  timeLabel_->setTextColor(PLColorFromHex(PLGray999Hex));
  line(contentLabel_, timeLabel_.get());
  line(outTimeLabel_, contentLabel_.get());
}

PLMissionContactCell::~PLMissionContactCell() = default;

void PLMissionContactCell::setModel(std::shared_ptr<PLMissionActionContactModel> model) {
  OS_ASSERT_MAIN_THREAD();
  model_ = std::move(model);
  // A null model leaves the texts as they are.
  if (!model_) return;
  // Missing and empty advice both show the localized text for none.
  const std::string advice = model_->adviseDescrible.value_or("");
  contentLabel_->setText(advice.empty() ? PLLocalizedText("pl_common_None") : advice);
  const std::string late = model_->overTimeRemark.value_or("");
  // An empty text is written when there is no remark, so that a reused cell does not keep the
  // remark of the record it showed before.
  outTimeLabel_->setText(
      late.empty()
          ? ""
          : os::format(PLLocalizedText("pl_mission_detail_progressCell_contact_outTime%@"), late));
}
