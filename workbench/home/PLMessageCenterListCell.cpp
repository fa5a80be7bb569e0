/*
 * Builds the views of a message row once and refills them for each message. buildLayout chains
 * them downwards: title, mission line, message text, separator, approval line and grey band, so a
 * taller message text pushes down all that follows it. setListModel writes the texts, picks the
 * title from the type code, opens or collapses the approval line and shifts the title for the
 * unread mark. The codes arrive as text and go through codeOf.
 */
#include "workbench/home/PLMessageCenterListCell.h"

#include "foundation/media/PLColor.h"
#include "foundation/media/PLImage.h"
#include "platform/os/Bundle.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

namespace {

// The unread mark (24 points from 8.5) ends at 32.5: the title starts clear of it.
constexpr double kUnreadTitleLeft = 33;

// A missing code reads as 0, and 0 has its own effect: without a type the row gets the default
// title and no approval line, and without a status it counts as unread.
int codeOf(const std::optional<std::string>& text) {
  return text ? os::textIntValue(*text) : 0;
}

// The types named here are the same three that get an approval line in setListModel; a new type of
// that kind has to be added in both places.
std::string titleForType(int type) {
  switch (type) {
    case 6:
      return "收益变更审批结果";
    case 2:
      return "非正常关闭";
    case 1:
      // The bundle shows the key itself when the strings table has no entry.
      return os::Bundle::main().localizedString("pl_home_house_information_not_processed_yet");
    default:
      return "变更通知";
  }
}

}  // namespace

PLMessageCenterListCell::PLMessageCenterListCell(ui::TableViewCellStyle style,
                                                 const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setClipsToBounds(true);
  contentView().setClipsToBounds(true);
  buildLayout();
}

// The order matters: constraints refer to views made earlier, which is why the time label comes
// before the title that ends at it. Each view is added to the content before it is constrained.
// The chain hangs from the content's top and isn't tied to its bottom.
void PLMessageCenterListCell::buildLayout() {
  ui::View& content = contentView();
  const ui::Color grey = PLColorFromRGBA(153, 153, 153, 1);

  flagImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("home_newmessage"));
  content.addSubview(flagImgView_);
  flagImgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(14);
    make.left().equalTo(content).offset(8.5);
    make.size().equalTo(ui::Size{24, 24});
  });

  timeLabel_ = std::make_shared<ui::Label>();
  timeLabel_->setFont(PLRegularFont(12));
  timeLabel_->setTextColor(grey);
  timeLabel_->setTextAlignment(ui::TextAlignment::Right);
  content.addSubview(timeLabel_);
  timeLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(17.5);
    make.right().equalTo(content).offset(-15);
    make.size().equalTo(ui::Size{125, 17});
  });

  titleLabel_ = std::make_shared<ui::Label>();
  titleLabel_->setFont(PLRegularFont(14));
  content.addSubview(titleLabel_);
  titleLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(16);
    make.left().equalTo(content).offset(kUnreadTitleLeft);
    // The time column is a fixed 125 points wide, so a long title stops there instead of running
    // under the time.
    make.right().equalTo(timeLabel_->leftAnchor());
    make.height().equalTo(20);
  });

  // Kept in no field, since its picture is the same for every message; the content view holds it.
  // The same goes for messageIcon below.
  auto missionIcon = std::make_shared<ui::ImageView>(ui::Image::named("home_problem"));
  content.addSubview(missionIcon);
  missionIcon->makeConstraints([&](ui::ConstraintMaker& make) {
    // Measured from the flag, which keeps its place in the layout while hidden. Read and unread
    // rows thus have the icon at the same height, 14 + 24 + 8 = 46.
    make.top().equalTo(flagImgView_->bottomAnchor()).offset(8);
    make.left().equalTo(content).offset(15);
    make.size().equalTo(ui::Size{16, 16});
  });

  problemLabel_ = std::make_shared<ui::Label>();
  problemLabel_->setFont(PLRegularFont(12));
  problemLabel_->setTextColor(grey);
  content.addSubview(problemLabel_);
  problemLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    // 16 + 20 + 10 = 46, level with the icon although the two hang from different views.
    make.top().equalTo(titleLabel_->bottomAnchor()).offset(10);
    make.left().equalTo(missionIcon->rightAnchor()).offset(4);
    make.right().equalTo(content).offset(-15);
    make.height().equalTo(16.5);
  });

  auto messageIcon = std::make_shared<ui::ImageView>(ui::Image::named("mission_houseProject"));
  content.addSubview(messageIcon);
  messageIcon->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(missionIcon->bottomAnchor()).offset(7);
    make.left().equalTo(missionIcon->leftAnchor());
    make.size().equalTo(ui::Size{16, 16});
  });

  commonLabel_ = std::make_shared<ui::Label>();
  commonLabel_->setFont(PLRegularFont(12));
  commonLabel_->setTextColor(grey);
  // Zero lifts the limit on lines. Together with the height below, which is only a minimum, it
  // lets a long message wrap and grow.
  commonLabel_->setNumberOfLines(0);
  content.addSubview(commonLabel_);
  commonLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(*problemLabel_);
    make.top().equalTo(problemLabel_->bottomAnchor()).offset(6);
    make.height().greaterThanOrEqualTo(17);
  });

  seperateLine_ = std::make_shared<ui::Label>();
  seperateLine_->setBackgroundColor(PLColorFromRGBA(230, 230, 230, 1));
  content.addSubview(seperateLine_);
  seperateLine_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(15);
    make.right().equalTo(content).offset(-15);
    make.height().equalTo(0.5);
    make.top().equalTo(commonLabel_->bottomAnchor()).offset(10);
  });

  approvalImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("home_approval_green"));
  content.addSubview(approvalImgView_);
  approvalImgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(15);
    make.top().equalTo(seperateLine_->bottomAnchor()).offset(11);
    make.width().equalTo(16);
    make.height().equalTo(16);
  });

  approvalLabel_ = std::make_shared<ui::Label>();
  approvalLabel_->setFont(PLRegularFont(12));
  content.addSubview(approvalLabel_);
  approvalLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(seperateLine_->bottomAnchor()).offset(10.5);
    make.left().equalTo(approvalImgView_->rightAnchor()).offset(3.5);
    make.height().equalTo(16.5);
  });

  botomView_ = std::make_shared<ui::View>();
  botomView_->setBackgroundColor(PLColorFromRGBA(245, 245, 245, 1));
  content.addSubview(botomView_);
  botomView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(approvalLabel_->bottomAnchor()).offset(10);
    make.left().right().equalTo(content);
    make.height().equalTo(10);
  });
}

void PLMessageCenterListCell::setListModel(std::shared_ptr<PLHomeMessageListModel> model) {
  OS_ASSERT_MAIN_THREAD();
  listModel_ = std::move(model);
  // Used for a null message: the texts become empty and the codes read as 0, which gives the
  // default title, a collapsed approval line and the unread mark.
  const PLHomeMessageListModel empty;
  const PLHomeMessageListModel& m = listModel_ ? *listModel_ : empty;

  problemLabel_->setText(m.orderTitle.value_or(""));
  timeLabel_->setText(m.sendTime.value_or(""));
  commonLabel_->setText(m.information.value_or(""));

  const int type = codeOf(m.msgType);
  titleLabel_->setText(titleForType(type));

  // Full size first, so that a reused row that collapsed the line gets it back.
  approvalLabel_->updateConstraints([&](ui::ConstraintMaker& make) { make.height().equalTo(16); });
  approvalImgView_->updateConstraints(
      [&](ui::ConstraintMaker& make) { make.height().equalTo(16); });
  botomView_->updateConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(approvalLabel_->bottomAnchor()).offset(10);
  });

  if (type == 1 || type == 2 || type == 6) {
    // Starts from the refusal, so a missing approval code, or one other than 1, shows as not
    // approved.
    std::string text = "审批不通过";
    std::string colour = "FF755F";
    if (codeOf(m.isApprove) == 1) {
      text = "审批通过";
      colour = "00BA91";
      // Replaces the plain approval for type 1 only. With both codes "1", type 1 reads as
      // activated automatically in blue, while types 2 and 6 read as approved in green.
      if (codeOf(m.autoActivate) == 1 && type == 1) {
        text = "自动激活";
        colour = "47A7F3";
      }
    }
    approvalLabel_->setText(text);
    approvalLabel_->setTextColor(PLColorFromHex(colour));
    // The tint starts from the named image each time and not from the one on show, which may carry
    // the colour of a former message. If the image isn't found, the view shows none.
    auto mark = ui::Image::named("home_approval_green");
    approvalImgView_->setImage(mark ? PLImage::imageWithColor(*mark, PLColorFromHex(colour))
                                    : nullptr);
  } else {
    approvalLabel_->updateConstraints([&](ui::ConstraintMaker& make) { make.height().equalTo(0); });
    approvalImgView_->updateConstraints(
        [&](ui::ConstraintMaker& make) { make.height().equalTo(0); });
    // The label's top lies 10.5 below the separator and its height is now 0, so -13 puts the band
    // 2.5 points above the separator's lower edge. Added later and opaque, the band covers the
    // line.
    botomView_->updateConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(approvalLabel_->bottomAnchor()).offset(-13);
    });
  }

  const bool unread = codeOf(m.msgStatus) == 0;
  flagImgView_->setHidden(!unread);
  // Without the mark the title moves back to 15, in line with the icons below it. Both cases set
  // the offset, because a reused row may come from the other one.
  titleLabel_->updateConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(contentView()).offset(unread ? kUnreadTitleLeft : 15);
  });
}
