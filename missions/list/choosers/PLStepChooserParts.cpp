#include "missions/list/choosers/PLStepChooserParts.h"

#include "foundation/media/PLColor.h"

#include "platform/ui/Application.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Window.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"

namespace PLStepChooserParts {

List addList(ui::View& content, double stepWidth) {
  List list;
  list.middleLine = std::make_shared<ui::View>();
  list.middleLine->setBackgroundColor(PLColorFromHex("#F0F0F0"));
  content.addSubview(list.middleLine);
  list.tableView = std::make_shared<ui::TableView>();
  list.tableView->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  list.tableView->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  list.tableView->setRowHeight(48);
  content.addSubview(list.tableView);
  list.middleLine->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(stepWidth);
    make.top().bottom().equalTo(content);
    make.width().equalTo(0.5);
  });
  list.tableView->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(list.middleLine->rightAnchor());
    make.top().bottom().right().equalTo(content);
  });
  return list;
}

void show(const std::string& text, double stepWidth, bool besideSteps) {
  PLLoading::showLoadingHUD(text, 1);
  if (!besideSteps) return;
  auto back = PLLoading::sharedInstance().backView();
  auto* window = ui::Application::shared().keyWindow();
  if (!back || !window || back->superview() != window) return;
  back->updateConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(window->safeAreaLayoutGuide()).offset(stepWidth);
  });
}

std::function<void(const std::optional<std::string>&)> toastFailure() {
  return [](const std::optional<std::string>& message) {
    PLLoading::dismissLoadingHUD();
    PLToast::shareInstance().showMessage(message.value_or(""));
  };
}

}  // namespace PLStepChooserParts
