/*
 * Builds a title with two lines under it, each a caption with its value beside it. All texts are
 * written once in the constructor, and of the labels only the title has an accessor, nameLab().
 */
#include "customers/portrait/PLUserPortraitPreviewCategoryTableViewCell.h"

#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

PLUserPortraitPreviewCategoryTableViewCell::PLUserPortraitPreviewCategoryTableViewCell(
    ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  nameLab_ = std::make_shared<ui::Label>();
  nameLab_->setFont(PLFont(PLFontNameType::semibold, 14));
  nameLab_->setText("中国公民类别");
  contentView().addSubview(nameLab_);
  nameLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(contentView()).offset(15);
    make.top().equalTo(contentView()).offset(15);
  });
  const char* const pairs[][2] = {{"军人证：", "-"}, {"身份证：", "-"}};
  // Starts at the title and moves to the caption just placed, so the first pair hangs 8 points
  // below the title and the second 8 below the first caption; one more entry in pairs would follow
  // on the same way.
  std::shared_ptr<ui::View> above = nameLab_;
  for (const auto& pair : pairs) {
    auto caption = std::make_shared<ui::Label>();
    caption->setFont(PLFont(PLFontNameType::regular, 12));
    caption->setText(pair[0]);
    contentView().addSubview(caption);
    caption->makeConstraints([&](ui::ConstraintMaker& make) {
      make.left().equalTo(contentView()).offset(15);
      make.top().equalTo(above->bottomAnchor()).offset(8);
    });
    auto value = std::make_shared<ui::Label>();
    value->setFont(PLFont(PLFontNameType::regular, 12));
    value->setText(pair[1]);
    contentView().addSubview(value);
    value->makeConstraints([&](ui::ConstraintMaker& make) {
      make.left().equalTo(caption->rightAnchor()).offset(4);
      make.top().equalTo(caption->topAnchor());
    });
    above = caption;
  }
}
