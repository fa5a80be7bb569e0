#include "ui/widgets/PLStepChooserFrame.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

PLStepChooserFrame PLStepChooserFrame::build(ui::View& host, const PLStepChooserLook& look,
                                             std::weak_ptr<ui::TableViewDelegate> delegate,
                                             std::weak_ptr<ui::TableViewDataSource> dataSource,
                                             std::function<void(int64_t step)> onStep,
                                             std::function<void()> onReset,
                                             std::function<void()> onConfirm) {
  PLStepChooserFrame f;
  f.leftView = PLFloorButoonView::make(
      ui::Rect(0, 0, look.stepWidth, look.stepHeight), look.stepTitles, look.whiteImages,
      look.greyImages, look.blackImages, "online_selectbackground",
      [onStep = std::move(onStep)](int64_t index, PLFloorButoonView&) { onStep(index); });
  f.leftView->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  f.leftView->setSelectFromIndex(0);
  host.addSubview(f.leftView);

  f.middleLine = std::make_shared<ui::View>();
  f.middleLine->setBackgroundColor(PLColorFromHex("#F0F0F0"));
  host.addSubview(f.middleLine);

  f.tableView = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  f.tableView->setDelegate(std::move(delegate));
  f.tableView->setDataSource(std::move(dataSource));
  f.tableView->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  f.tableView->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  host.addSubview(f.tableView);

  const double width = ui::Screen::main().bounds().width();
  f.cancelBtn = PLShadowButton::filterButton(
      ui::Rect(0, 0, width * 0.4, look.buttonHeight), PLLocalizedText("pl_common_reset"),
      "house_reset", PLColorFromHex(PLMainGreenHex), PLColorFromHex(PLWhiteHex));
  f.cancelBtn->setTag(look.resetTag);
  f.cancelBtn->setAdjustsImageWhenHighlighted(false);
  f.cancelBtn->addAction([onReset = std::move(onReset)](ui::Control&) { onReset(); },
                         ui::TouchUpInside);
  host.addSubview(f.cancelBtn);

  f.certainBtn = PLShadowButton::filterButton(
      ui::Rect(0, 0, width * 0.6, look.buttonHeight), PLLocalizedText("pl_task_edite_sure"),
      "online_confirmgrey", PLColorFromHex("#C8C8C8"), PLColorFromHex(PLWhiteHex));
  f.certainBtn->setTag(look.confirmTag);
  f.certainBtn->setTitleColor(PLColorFromHex(PLWhiteHex), ui::StateSelected);
  f.certainBtn->setImage(ui::Image::named("online_confirmwhite"), ui::StateSelected);
  f.certainBtn->setAdjustsImageWhenHighlighted(false);
  f.certainBtn->addAction([onConfirm = std::move(onConfirm)](ui::Control&) { onConfirm(); },
                          ui::TouchUpInside);
  host.addSubview(f.certainBtn);

  f.leftView->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().top().equalTo(host);
    make.width().equalTo(look.stepWidth);
    make.height().equalTo(look.stepHeight);
  });
  f.cancelBtn->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().bottom().equalTo(host);
    make.width().equalTo(host).multipliedBy(0.4);
    make.height().equalTo(look.buttonHeight);
  });
  f.certainBtn->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().bottom().equalTo(host);
    make.width().equalTo(host).multipliedBy(0.6);
    make.height().equalTo(look.buttonHeight);
  });
  f.middleLine->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(f.leftView->rightAnchor());
    make.top().equalTo(host);
    make.width().equalTo(0.5);
    make.bottom().equalTo(f.cancelBtn->topAnchor());
  });
  f.tableView->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(f.middleLine->rightAnchor());
    make.top().right().equalTo(host);
    make.bottom().equalTo(f.cancelBtn->topAnchor());
  });
  return f;
}
