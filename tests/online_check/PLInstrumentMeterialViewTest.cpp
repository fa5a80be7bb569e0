// A meter's photo: the camera icon while there is none, the material's picture (the placeholder
// until it loads), and the warning mark of a material whose approval status is 2.
#include "online_check/PLInstrumentMeterialView.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/ui/widgets/WidgetScene.h"

namespace {

PLInspectMaterialModel meterMaterial(std::int64_t approvalStatus) {
  PLInspectMaterialModel m;
  m.classTag = "电表";
  m.approvalStatus = approvalStatus;
  return m;
}

TEST(PLInstrumentMeterialView, ShowsTheMaterialOrTheCameraWithTheWarningOfStatusTwo) {
  struct Step {
    std::optional<PLInspectMaterialModel> model;
    const char* image;
    ui::ContentMode mode;
    bool warning;
  };
  // One view through every change, as the room check sets it.
  const Step steps[] = {
      {std::nullopt, "phoneCamera", ui::ContentMode::Center, false},
      {meterMaterial(2), "占位图", ui::ContentMode::ScaleAspectFill, true},
      {meterMaterial(2), "占位图", ui::ContentMode::ScaleAspectFill, true},
      {meterMaterial(0), "占位图", ui::ContentMode::ScaleAspectFill, false},
      {meterMaterial(2), "占位图", ui::ContentMode::ScaleAspectFill, true},
      {std::nullopt, "phoneCamera", ui::ContentMode::Center, false},
      {meterMaterial(-1), "占位图", ui::ContentMode::ScaleAspectFill, false},
  };
  WidgetScene s;
  auto meter = s.show(std::make_shared<PLInstrumentMeterialView>(ui::Rect(20, 100, 70, 66)));
  int index = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(index++);
    if (index > 1) meter->setModel(step.model);
    s.h.pump();
    auto picture = meter->imageView();
    ASSERT_NE(meter->image(), nullptr);
    EXPECT_EQ(meter->image()->name(), step.image);
    EXPECT_EQ(picture->contentMode(), step.mode);
    EXPECT_EQ(picture->frame(), ui::Rect(0, 16, 50, 50));
    EXPECT_TRUE(s.h.isVisible(picture.get()));
    EXPECT_EQ(s.h.isVisible(meter->warningIcon().get()), step.warning);
    if (step.warning) {
      EXPECT_EQ(meter->warningIcon()->frame(), ui::Rect(54, 0, 16, 16));
      EXPECT_EQ(meter->warningIcon()->image()->name(), "icon_warning");
    }
  }
}

}  // namespace
