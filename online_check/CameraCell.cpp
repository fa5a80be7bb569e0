#include "online_check/CameraCell.h"

#include <memory>

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/ImageView.h"
#include "ui/style/PLConstants.h"

CameraCell::CameraCell(const ui::Rect& frame) : ui::CollectionViewCell(frame) {
  auto& content = contentView();
  auto box = std::make_shared<ui::View>();
  box->layer().setBorderWidth(0.5);
  box->layer().setBorderColor(PLColorFromHex(std::string(PLGrayE6Hex)));
  box->layer().setCornerRadius(2);
  content.addSubview(box);
  box->makeConstraints([&](ui::ConstraintMaker& make) {
    make.edges().equalTo(content).insets(ui::EdgeInsets{10, 0, 0, 10});
  });
  auto camera = std::make_shared<ui::ImageView>(ui::Image::named("phoneCamera"));
  box->addSubview(camera);
  camera->makeConstraints([&](ui::ConstraintMaker& make) { make.center().equalTo(*box); });
}
