#include "approvals/PLHomeApproveResultInforHeaderView.h"

#include <iterator>
#include <string>

#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kTrailHeaderCaptions[] = {
    "任务编号", "楼盘名称", "房产名称", "责任单位", "费用发生原因", "费用结算日期", "审批状态"};
constexpr double kTrailHeaderItemHeight = 15;
constexpr double kTrailHeaderLeading = 15;
constexpr double kTrailHeaderTrailing = 25;
constexpr double kTrailHeaderCaptionWidth = 84;
constexpr double kTrailHeaderValueLeft = 109;
constexpr double kTrailHeaderBandHeight = 10;

}  // namespace

PLHomeApproveResultInforHeaderView::PLHomeApproveResultInforHeaderView(const ui::Rect& frame)
    : ui::View(frame) {
  setBackgroundColor(PLRGBColor(255, 255, 255));
  constexpr int count = static_cast<int>(std::size(kTrailHeaderCaptions));
  // The rows share the height left between the leading and trailing space evenly.
  const double spacing = (frame.height() - kTrailHeaderLeading - kTrailHeaderTrailing -
                          count * kTrailHeaderItemHeight) /
                         (count - 1);
  const ui::Label* lastCaption = nullptr;
  for (int i = 0; i < count; ++i) {
    const double top = kTrailHeaderLeading + i * (kTrailHeaderItemHeight + spacing);
    auto caption = std::make_shared<ui::Label>();
    caption->setText(kTrailHeaderCaptions[i]);
    caption->setFont(PLFont(PLFontNameType::semibold, 14));
    addSubview(caption);
    caption->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(*this).offset(top);
      make.left().equalTo(*this).offset(PLCommonMargin);
      make.width().equalTo(kTrailHeaderCaptionWidth);
      make.height().equalTo(kTrailHeaderItemHeight);
    });
    auto value = std::make_shared<ui::Label>();
    value->setTag(i + 1);
    value->setText(kPendingValue);
    value->setFont(PLFont(PLFontNameType::regular, 14));
    value->setTextColor(PLRGBColor(102, 102, 102));
    value->setLineBreakMode(ui::LineBreakMode::TruncatingMiddle);
    addSubview(value);
    value->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(*this).offset(top);
      make.left().equalTo(*this).offset(kTrailHeaderValueLeft);
      make.right().equalTo(*this).offset(-PLCommonMargin);
      make.height().equalTo(kTrailHeaderItemHeight);
    });
    values_.push_back(value);
    lastCaption = caption.get();
  }
  auto band = std::make_shared<ui::View>();
  band->setBackgroundColor(PLRGBColor(245, 245, 245));
  addSubview(band);
  band->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(lastCaption->bottomAnchor()).offset(PLCommonMargin);
    make.left().right().bottom().equalTo(*this);
    make.height().equalTo(kTrailHeaderBandHeight);
  });
}

PLHomeApproveResultInforHeaderView::~PLHomeApproveResultInforHeaderView() = default;

ui::Label* PLHomeApproveResultInforHeaderView::valueLabel(long tag) const {
  if (tag < kFirstValueTag || tag > kLastValueTag) return nullptr;
  return values_[static_cast<size_t>(tag - kFirstValueTag)].get();
}
