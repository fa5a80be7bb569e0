/*
 * Builds the share sheet's view, works out which activities fit its items, and turns the first
 * choice into a single completion. loadView freezes the offered list and makes a tile for each
 * entry; tile taps, the cancel button and the dimmed area lead to finish, which runs the chosen
 * activity and dismisses the sheet before the completion handler is called. Saving pictures takes
 * its own path there, since its result arrives through callbacks. Appearing also copies the items
 * into a process-wide list that a process reset empties.
 */
#include "platform/ui/ActivityViewController.h"

#include <algorithm>

#include "platform/device/PhotoLibrary.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"

namespace ui {

namespace {

// The phone's sheet: two rounded panels 8 pt from the screen's edges, the activities in a row of
// tiles above the cancel button.
constexpr double kMargin = 8;
constexpr double kCornerRadius = 13;
constexpr double kCancelHeight = 57;
constexpr double kPanelHeight = 120;
constexpr double kTileWidth = 76;
constexpr double kIconSize = 60;
constexpr double kRowInset = 8;

// The list is created on first use, and that same first call registers the clearing hook. The
// static flag makes sure later calls do not register it again.
std::vector<std::vector<ActivityItem>>& presented() {
  static std::vector<std::vector<ActivityItem>> items;
  static const bool registered = [] {
    os::onEveryProcessReset([] { presented().clear(); });
    return true;
  }();
  (void)registered;
  return items;
}

bool anyImage(const std::vector<ActivityItem>& items) {
  for (const auto& item : items)
    if (item.image) return true;
  return false;
}

// Copy: every text, address and picture of the items replaces what the pasteboard held.
void copyToPasteboard(const std::vector<ActivityItem>& items) {
  std::vector<std::string> texts;
  std::optional<std::string> url;
  ImagePtr image;
  for (const auto& item : items) {
    if (item.text) texts.push_back(*item.text);
    // Texts accumulate, but the first address and the first picture win: items with addresses A
    // and B leave A on the pasteboard.
    if (item.url && !url) url = item.url;
    if (item.image && !image) image = item.image;
  }
  Pasteboard::general().setItems(std::move(texts), std::move(url), std::move(image));
}

// Save image: the pictures go into the saved photos, once the person allows it; `done` hears
// whether they were stored, so a refusal does not complete the sheet as if it had saved.
void saveToCameraRoll(const std::vector<ActivityItem>& items, std::function<void(bool)> done) {
  std::vector<ImagePtr> images;
  for (const auto& item : items)
    if (item.image) images.push_back(item.image);
  // Without this answer the caller would wait for good, because with no pictures there is no write
  // whose callback could report back.
  if (images.empty()) {
    done(false);
    return;
  }
  os::PhotoLibrary::requestAuthorization([images, done](os::PhotoAuthorization status) {
    if (status != os::PhotoAuthorization::Authorized) {
      done(false);
      return;
    }
    auto library = os::PhotoLibrary::make();
    // Shared by the write callbacks, which outlive this scope. It is set to the full count before
    // the first write, so a write that answers at once cannot end the batch early. With three
    // pictures it falls 3, 2, 1, 0 and the last callback reports; one failed write turns the
    // shared result false for the whole batch.
    auto left = std::make_shared<size_t>(images.size());
    auto stored = std::make_shared<bool>(true);
    for (const auto& image : images)
      library->writeImage(
          image->pngData(), 0,
          [left, stored, done](const std::string&, os::PhotoLibrary::ErrorText error) {
            if (error) *stored = false;
            if (--*left == 0) done(*stored);
          });
  });
}

}  // namespace

ActivityViewController::ActivityViewController(
    std::vector<ActivityItem> items, std::vector<std::shared_ptr<Activity>> applicationActivities)
    : items_(std::move(items)), activities_(std::move(applicationActivities)) {
  setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
}

std::vector<std::shared_ptr<Activity>> ActivityViewController::offeredActivities() const {
  std::vector<std::shared_ptr<Activity>> out;
  // Null entries are dropped here, so the code that builds tiles can use each activity without
  // checking. The exclusion list is not applied to the application's own activities.
  for (const auto& activity : activities_)
    if (activity) out.push_back(activity);
  auto excluded = [this](const char* type) {
    return std::find(excluded_.begin(), excluded_.end(), type) != excluded_.end();
  };
  const bool copyable = std::any_of(items_.begin(), items_.end(), [](const ActivityItem& i) {
    return i.image || i.text || i.url;
  });
  if (copyable && !excluded(ActivityType::CopyToPasteboard))
    out.push_back(std::make_shared<Activity>(
        Activity{ActivityType::CopyToPasteboard, "拷贝", "activity_copy", copyToPasteboard}));
  // The null perform is what sends this activity to the separate save branch in finish, where the
  // outcome can be awaited.
  if (anyImage(items_) && !excluded(ActivityType::SaveToCameraRoll))
    out.push_back(std::make_shared<Activity>(
        Activity{ActivityType::SaveToCameraRoll, "存储图像", "activity_save_image", nullptr}));
  return out;
}

void ActivityViewController::loadView() {
  OS_ASSERT_MAIN_THREAD();
  // Taken once, so the tiles and a later finish agree even if the excluded types change after
  // loading.
  offered_ = offeredActivities();
  auto root = std::make_shared<View>(Screen::main().bounds());
  setView(root);
  // The handlers below are held by views that this controller owns, so a strong pointer would form
  // a cycle and keep both alive. The controller must already be owned by a shared_ptr here;
  // otherwise the weak pointer is empty and taps do nothing.
  std::weak_ptr<ActivityViewController> weak =
      std::static_pointer_cast<ActivityViewController>(weak_from_this().lock());
  auto cancel = [weak] {
    if (auto self = weak.lock()) self->finish(std::nullopt, false);
  };
  dim_ = std::make_shared<View>();
  dim_->setBackgroundColor(Color(0, 0, 0, 0.4));
  dim_->addGestureRecognizer(
      std::make_shared<TapGestureRecognizer>([cancel](GestureRecognizer&) { cancel(); }));
  root->addSubview(dim_);

  if (!offered_.empty()) {
    panel_ = std::make_shared<View>();
    panel_->setBackgroundColor(Color::white(0.97));
    panel_->layer().setCornerRadius(kCornerRadius);
    panel_->setClipsToBounds(true);
    auto row = std::make_shared<ScrollView>();
    row->setShowsHorizontalScrollIndicator(false);
    row->setAlwaysBounceHorizontal(true);
    // Tiles stand edge to edge after the inset: three of them start at 8, 84 and 160, leave x at
    // 236, and give a content width of 244 once the right inset is added.
    double x = kRowInset;
    for (const auto& activity : offered_) {
      auto tile = std::make_shared<Button>(ButtonType::Custom);
      tile->setFrame(Rect(x, 0, kTileWidth, kPanelHeight));
      auto icon = std::make_shared<ImageView>(
          activity->imageName.empty() ? nullptr : Image::named(activity->imageName));
      icon->setFrame(Rect((kTileWidth - kIconSize) / 2, 16, kIconSize, kIconSize));
      icon->setBackgroundColor(Color::whiteColor());
      // A picture smaller than the tile stands in its middle at its own size, unblurred.
      const bool small = icon->image() && icon->image()->size().width <= kIconSize &&
                         icon->image()->size().height <= kIconSize;
      icon->setContentMode(small ? ContentMode::Center : ContentMode::ScaleAspectFit);
      icon->layer().setCornerRadius(kCornerRadius);
      icon->setClipsToBounds(true);
      tile->addSubview(icon);
      // The title starts at 82, six points below the icon, and ends at 112, inside the 120-point
      // panel.
      auto title = std::make_shared<Label>(Rect(0, 16 + kIconSize + 6, kTileWidth, 30));
      title->setText(activity->activityTitle);
      title->setFont(Font::systemFont(11));
      title->setTextColor(Color::darkGray());
      title->setTextAlignment(TextAlignment::Center);
      title->setNumberOfLines(2);
      tile->addSubview(title);
      // The offered list keeps the activity alive, so the tile needs only a weak pointer to it.
      std::weak_ptr<Activity> chosen = activity;
      tile->addAction(
          [weak, chosen](Control&) {
            auto self = weak.lock();
            auto a = chosen.lock();
            if (self && a) self->finish(a->activityType, true);
          },
          TouchUpInside);
      row->addSubview(tile);
      x += kTileWidth;
    }
    row->setContentSize({x + kRowInset, kPanelHeight});
    panel_->addSubview(row);
    root->addSubview(panel_);
  }

  auto cancelButton = std::make_shared<Button>(ButtonType::System);
  cancelButton->setTitle(std::string("取消"));
  cancelButton->titleLabel().setFont(Font::systemFont(17, FontWeight::Semibold));
  cancelButton->setBackgroundColor(Color::whiteColor());
  cancelButton->layer().setCornerRadius(kCornerRadius);
  cancelButton->setClipsToBounds(true);
  cancelButton->addAction([cancel](Control&) { cancel(); }, TouchUpInside);
  cancel_ = cancelButton;
  root->addSubview(cancel_);
}

void ActivityViewController::viewWillLayoutSubviews() {
  View* root = viewIfLoaded();
  // A layout pass can do nothing until loadView has run; the cancel button is made there too, so
  // checking the dimmed view covers both.
  if (!root || !dim_) return;
  const Rect b = root->bounds();
  dim_->setFrame(b);
  const double width = b.width() - 2 * kMargin;
  // The panels are stacked upwards from this edge. On a root 667 points high with no bottom inset
  // it is 659, which puts the cancel button at 602 and the activity panel at 474.
  const double bottom =
      b.maxY() - kMargin - (root->window() ? root->window()->safeAreaInsets().bottom : 0);
  cancel_->setFrame(Rect(kMargin, bottom - kCancelHeight, width, kCancelHeight));
  if (panel_) {
    panel_->setFrame(
        Rect(kMargin, bottom - kCancelHeight - kMargin - kPanelHeight, width, kPanelHeight));
    for (const auto& row : panel_->subviews()) row->setFrame(panel_->bounds());
  }
}

void ActivityViewController::viewDidAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  ViewController::viewDidAppear(animated);
  // The view can appear again, for instance after something covering it goes away, and must not be
  // recorded twice.
  if (recorded_) return;
  recorded_ = true;
  presented().push_back(items_);
}

void ActivityViewController::finish(const std::optional<std::string>& activityType,
                                    bool completed) {
  OS_ASSERT_MAIN_THREAD();
  // A second tap while the sheet is still going away would otherwise run an activity and the
  // completion again.
  if (finished_) return;
  finished_ = true;
  // Copied so that the callbacks can report without capturing the controller, which may be gone by
  // the time they run.
  auto completion = completion_;
  if (activityType && completed) {
    // A choice made before the sheet was shown is among what it would have offered.
    const auto offered = offered_.empty() ? offeredActivities() : offered_;
    // A type that matches nothing runs no activity, yet still reaches the plain dismissal below
    // and is reported with the given completed flag.
    for (const auto& activity : offered) {
      if (!activity || activity->activityType != *activityType) continue;
      if (activity->perform) {
        // Runs before the dismissal starts, so the activity acts while the sheet is still
        // presented.
        activity->perform(items_);
      } else if (*activityType == ActivityType::SaveToCameraRoll) {
        // The sheet goes at once; it completes once the library has answered, saved or not.
        auto items = items_;
        dismiss(true, [completion, activityType, items] {
          saveToCameraRoll(items, [completion, activityType](bool saved) {
            if (completion) completion(activityType, saved);
          });
        });
        // Leaving here keeps the dismissal below from completing the sheet a second time, before
        // the save result is known.
        return;
      }
    }
  }
  dismiss(true, [completion, activityType, completed] {
    if (completion) completion(activityType, completed);
  });
}

const std::vector<std::vector<ActivityItem>>& ActivityViewController::presentedItems() {
  return presented();
}

}  // namespace ui
