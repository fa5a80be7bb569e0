/*
 * Checks that values attached to a view under a string key stay apart by view and key, and are
 * released when their view is destroyed, even when a value is itself a view.
 */
#include "platform/ui/ViewValues.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace {

TEST(ViewValues, ValuesLiveAsLongAsTheirViewAndApart) {
  auto view = std::make_shared<ui::View>();
  auto other = std::make_shared<ui::View>();
  auto value = std::make_shared<std::string>("placeholder");
  std::weak_ptr<std::string> watch = value;
  // The move leaves the view's attachment as the only strong reference, so the weak pointer can
  // show when it is let go.
  ui::setAttachedValue(*view, "placeholder", std::move(value));
  ui::setAttachedValue(*view, "limit", std::make_shared<int>(300));

  EXPECT_EQ(*ui::attachedValueAs<std::string>(*view, "placeholder"), "placeholder");
  EXPECT_EQ(*ui::attachedValueAs<int>(*view, "limit"), 300);
  EXPECT_EQ(ui::attachedValue(*other, "placeholder"), nullptr);

  // Attaching null clears the key: it then reads as null, like one never set.
  ui::setAttachedValue(*view, "limit", nullptr);
  EXPECT_EQ(ui::attachedValue(*view, "limit"), nullptr);

  view.reset();
  EXPECT_TRUE(watch.expired());
  // A new view at the same address starts without values.
  auto fresh = std::make_shared<ui::View>();
  EXPECT_EQ(ui::attachedValue(*fresh, "placeholder"), nullptr);
}

TEST(ViewValues, AValueThatOwnsAViewMayBeReleasedWithItsOwner) {
  auto owner = std::make_shared<ui::View>();
  auto inner = std::make_shared<ui::View>();
  // The inner view carries a value too, so destroying the owner releases one view's values while
  // another's are being released.
  ui::setAttachedValue(*inner, "tag", std::make_shared<int>(1));
  std::weak_ptr<ui::View> watch = inner;
  ui::setAttachedValue(*owner, "label", std::move(inner));
  owner.reset();
  EXPECT_TRUE(watch.expired());
}

}  // namespace
