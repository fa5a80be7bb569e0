#pragma once
// The system's share sheet: over a dimmed screen, a panel at the bottom offers the items it was
// made with to the application's activities, then to the system's own that need no other
// application and fit the items (an icon and a title each), with 取消 below it. The system's:
// 拷贝 (any text, address or picture; puts them all on the general pasteboard) and 存储图像 (a
// picture; saves every picture into the photo library, asking for access first, and completes
// the sheet as not completed when access is refused or a save fails); a sheet's excluded types
// leave them out.
// Choosing an activity runs it and completes the sheet with its type; 取消 or a tap on the dimmed
// area completes it as cancelled; either way the sheet goes away first. finish() does the same
// for a choice made without touching the sheet. Every sheet that appears records its items in a
// process-wide list, so a test can see what was offered without driving the sheet. Main thread
// only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/ViewController.h"

namespace ui {

// One thing to share: a picture, a text or an address.
struct ActivityItem {
  ImagePtr image;
  std::optional<std::string> text;
  std::optional<std::string> url;
};

// The system's own activities, as a sheet's excluded types name them.
namespace ActivityType {
inline constexpr const char* PostToFacebook = "postToFacebook";
inline constexpr const char* PostToTwitter = "postToTwitter";
inline constexpr const char* PostToWeibo = "postToWeibo";
inline constexpr const char* Message = "message";
inline constexpr const char* Mail = "mail";
inline constexpr const char* Print = "print";
inline constexpr const char* CopyToPasteboard = "copyToPasteboard";
inline constexpr const char* AssignToContact = "assignToContact";
inline constexpr const char* SaveToCameraRoll = "saveToCameraRoll";
inline constexpr const char* AddToReadingList = "addToReadingList";
inline constexpr const char* PostToFlickr = "postToFlickr";
inline constexpr const char* PostToVimeo = "postToVimeo";
inline constexpr const char* PostToTencentWeibo = "postToTencentWeibo";
}  // namespace ActivityType

// An activity the application adds to the sheet.
struct Activity {
  std::string activityType;
  std::string activityTitle;
  std::string imageName;
  std::function<void(const std::vector<ActivityItem>& items)> perform;
};

class ActivityViewController final : public ViewController {
 public:
  // (the chosen activity's type, nullopt when dismissed; completed).
  using Completion =
      std::function<void(const std::optional<std::string>& activityType, bool completed)>;

  ActivityViewController(std::vector<ActivityItem> items,
                         std::vector<std::shared_ptr<Activity>> applicationActivities);

  const std::vector<ActivityItem>& activityItems() const { return items_; }
  const std::vector<std::shared_ptr<Activity>>& applicationActivities() const {
    return activities_;
  }
  void setCompletionWithItemsHandler(Completion completion) { completion_ = std::move(completion); }
  // The system activities the sheet leaves out (ActivityType names).
  const std::vector<std::string>& excludedActivityTypes() const { return excluded_; }
  void setExcludedActivityTypes(std::vector<std::string> types) { excluded_ = std::move(types); }

  // The activities the sheet offers, in its order: the application's, then the system's that
  // fit the items and are not excluded.
  std::vector<std::shared_ptr<Activity>> offeredActivities() const;

  void loadView() override;
  void viewWillLayoutSubviews() override;
  void viewDidAppear(bool animated) override;

  // ---- the system's side ----
  // The person chose an activity (an extra one runs its perform first) or dismissed the sheet
  // (nullopt); the sheet goes away, then the completion runs. Only the first choice counts.
  void finish(const std::optional<std::string>& activityType, bool completed);

  // ---- for tests ----
  // The items of every sheet that appeared since the process started, oldest first.
  static const std::vector<std::vector<ActivityItem>>& presentedItems();

 private:
  std::vector<ActivityItem> items_;
  std::vector<std::shared_ptr<Activity>> activities_;
  std::vector<std::shared_ptr<Activity>> offered_;  // as shown, once loaded
  std::vector<std::string> excluded_;
  Completion completion_;
  bool recorded_ = false;
  bool finished_ = false;
  std::shared_ptr<View> dim_;
  std::shared_ptr<View> panel_;  // the activities; none without any
  std::shared_ptr<View> cancel_;
};

}  // namespace ui
