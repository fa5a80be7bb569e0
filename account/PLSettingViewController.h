#pragma once
// The settings screen: feedback, password change, cache management, about and version, the two
// pages on personal data, the push-sound switch and the shake switch, and below them the sign-out
// button. Sign-out tells the server (the request is sent once, its outcome never shown), then ends
// the session on the device whatever the network does. Created with a plain initialiser. Main
// thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLRootBackViewController.h"

class PLSettingViewController final : public PLRootBackViewController,
                                      public ui::TableViewDataSource,
                                      public ui::TableViewDelegate {
 public:
  using Entry = std::map<std::string, std::string>;  // "titleName", "img"

  PLSettingViewController();
  ~PLSettingViewController() override;

  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::vector<Entry>& leftContentArrary() const { return leftContentArrary_; }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  ui::StatusBarStyle preferredStatusBarStyle() const override {
    return ui::StatusBarStyle::LightContent;
  }

  void setupUI();
  void loadData();
  // Stores the switch setting of a row: row 7 the shake switch, any other the push sound.
  void didSelectCellIndexPath(uint64_t row, bool isOpenCurrent);
  // Asks whether to sign out.
  void signOutUserInformation();
  // The confirmed sign-out: the server request, then the clean-up on the device.
  void userLoginOut();
  // Ends the session on the device: token, user info and settings, object-storage credential and
  // push alias gone, the sign-in screen as the window's root, badges 0, then the sign-out notice.
  static void logOut();

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::Button> signOutButton_;
  std::vector<Entry> leftContentArrary_;
};
