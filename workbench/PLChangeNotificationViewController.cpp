/*
 * Builds the whole screen once on load: a white card with two rows, each a fixed caption and a
 * text from the message. Constraints chain downwards from the card's top through the captions to
 * the long text, and the card's bottom is tied to that text last, so the text's height decides the
 * card's.
 */
#include "workbench/PLChangeNotificationViewController.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

namespace {

std::shared_ptr<ui::Label> caption(const std::string& text) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLSemiboldFont(14));
  label->setText(text);
  return label;
}

// A line count of 0 means no limit, which lets the label grow with its text.
std::shared_ptr<ui::Label> detail(const std::string& text, int64_t lines) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLRegularFont(14));
  label->setTextColor(PLRGBColor(153, 153, 153));
  label->setNumberOfLines(lines);
  label->setText(text);
  return label;
}

}  // namespace

void PLChangeNotificationViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("变更通知");
  auto content = plView();
  content->setBackgroundColor(PLRGBColor(245, 245, 245));

  cardView_ = std::make_shared<ui::View>();
  cardView_->setBackgroundColor(ui::Color::whiteColor());
  view()->addSubview(cardView_);
  // Only three edges are fixed here; the bottom has to wait until the label it depends on exists.
  cardView_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.left().top().right().equalTo(*content); });

  subjectTitleLb_ = caption("主题");
  cardView_->addSubview(subjectTitleLb_);
  subjectTitleLb_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(*cardView_).offset(15);
    make.top().equalTo(*cardView_).offset(15);
    make.size().equalTo(ui::Size{28, 20});
  });

  contentTitleLb_ = caption("内容");
  cardView_->addSubview(contentTitleLb_);
  contentTitleLb_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(*cardView_).offset(15);
    // The second caption starts at 15 + 20 + 8 = 43 below the card's top.
    make.top().equalTo(subjectTitleLb_->bottomAnchor()).offset(8);
    make.size().equalTo(ui::Size{28, 20});
  });

  const PLHomeMessageListModel none;
  // Without a message the empty model takes its place, so both texts come out empty. The reference
  // is valid only within this method, where none lives.
  const PLHomeMessageListModel& message = detailModel_ ? *detailModel_ : none;

  subjectDetailLb_ = detail(message.orderTitle.value_or(""), 1);
  cardView_->addSubview(subjectDetailLb_);
  subjectDetailLb_->makeConstraints([&](ui::ConstraintMaker& make) {
    // The texts start at 15 + 28 + 15 = 58 from the card's left edge; the long text below takes
    // over the same left and right edges.
    make.left().equalTo(subjectTitleLb_->rightAnchor()).offset(15);
    make.top().equalTo(*cardView_).offset(15);
    make.right().equalTo(*cardView_).offset(-15);
    make.height().equalTo(20);
  });

  contentDetailLb_ = detail(message.information.value_or(""), 0);
  cardView_->addSubview(contentDetailLb_);
  contentDetailLb_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(*subjectDetailLb_);
    make.top().equalTo(contentTitleLb_->topAnchor());
    // The minimum keeps the row as high as its caption when the text is empty; the card is then 43
    // + 20 + 10 = 73 high.
    make.height().greaterThanOrEqualTo(20);
  });

  cardView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.bottom().equalTo(contentDetailLb_->bottomAnchor()).offset(10);
  });
}
