#include "workbench/ranking/PLTargitExplainCell.h"

#include <utility>
#include <vector>

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Label.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLTargitExplainCell> PLTargitExplainCellNib("PLTargitExplainCell");

// The explanation texts of the interface file: an indicator, then what it counts.
const std::vector<std::pair<const char*, const char*>>& explanations() {
  static const std::vector<std::pair<const char*, const char*>> texts = {
      {"得分", "统计周期内各项考核指标的综合得分。"},
      {"周榜", "按自然周统计的排名。"},
      {"月榜", "按自然月统计的排名。"},
      {"点赞", "统计周期内收到的点赞次数。"},
  };
  return texts;
}
}  // namespace

PLTargitExplainCell::PLTargitExplainCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, "PLTargitExplainCell") {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setFrame(ui::Rect(0, 0, PLScreenWidth(), kContentHeight));
  ui::View& content = contentView();
  std::shared_ptr<ui::Label> above;
  for (const auto& [title, text] : explanations()) {
    auto heading = std::make_shared<ui::Label>();
    heading->setFont(PLSemiboldFont(14));
    heading->setTextColor(PLColorFromHex("#333333"));
    heading->setText(title);
    content.addSubview(heading);
    heading->makeConstraints([&](ui::ConstraintMaker& make) {
      make.left().equalTo(content).offset(15);
      make.right().equalTo(content).offset(-15);
      if (above)
        make.top().equalTo(above->bottomAnchor()).offset(16);
      else
        make.top().equalTo(content).offset(15);
      make.height().equalTo(20);
    });
    auto body = std::make_shared<ui::Label>();
    body->setFont(PLRegularFont(13));
    body->setTextColor(PLColorFromHex("#666666"));
    body->setNumberOfLines(0);
    body->setText(text);
    content.addSubview(body);
    body->makeConstraints([&](ui::ConstraintMaker& make) {
      make.left().right().equalTo(*heading);
      make.top().equalTo(heading->bottomAnchor()).offset(6);
    });
    above = body;
  }
}

PLTargitExplainCell::~PLTargitExplainCell() = default;
