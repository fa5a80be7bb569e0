#include "quotes/PLApprovalClassifyViewController.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"

void PLApprovalClassifyViewController::setDataAry(Rows rows) {
  OS_ASSERT_MAIN_THREAD();
  dataAry_ = std::move(rows);
  if (isViewLoaded()) showRows();
}

void PLApprovalClassifyViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
  showRows();
}

void PLApprovalClassifyViewController::showRows() {
  const auto children = view()->subviews();
  for (const auto& child : children) child->removeFromSuperview();
  double top = 10;
  for (const auto& row : dataAry_) {
    auto label = std::make_shared<ui::Label>();
    label->setText(row ? row->title.value_or("") : "");
    label->setFrame({15, top, 300, 20});
    view()->addSubview(label);
    top += 30;
  }
}
