#pragma once
// The personal tab ("我的"): the user's head image, masked name and role names over a card of four
// rows (personal information, the organisations served, the current organisation, settings). The
// labels and rows are filled when the screen loads and again after each organisation switch; the
// head image is read again every time the screen comes into view. Made from the storyboard
// "Personal" with the identifier "PLPersonalInformationViewController". Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/NotificationCenter.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLRootViewController.h"

// Fetches the head image of the object key and shows it in the view once it arrives; a key that
// cannot be fetched leaves the view as it is.
void PLShowFetchedHeadImage(const std::shared_ptr<ui::ImageView>& view, const std::string& key);

class PLPersonalInformationViewController final : public PLRootViewController,
                                                  public ui::TableViewDataSource,
                                                  public ui::TableViewDelegate {
 public:
  using Entry = std::map<std::string, std::string>;  // "titleName", "img"

  PLPersonalInformationViewController();
  ~PLPersonalInformationViewController() override;

  ui::ImageView& userHeaderImgView() const { return *userHeaderImgView_; }
  ui::Label& userNameLab() const { return *userNameLab_; }
  ui::Label& userTypeLab() const { return *userTypeLab_; }
  const std::shared_ptr<ui::TableView>& seetingTableView() const { return seetingTableView_; }
  ui::View& tableBGView() const { return *tableBGView_; }
  const std::vector<Entry>& leftContentArrary() const { return leftContentArrary_; }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  ui::StatusBarStyle preferredStatusBarStyle() const override {
    return ui::StatusBarStyle::LightContent;
  }

  // Fills the labels and rebuilds the rows.
  void setupDatsSeeting();

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void buildView();
  // The role placeholder, then the user's own head image once it arrives.
  void showHeadImage();

  std::shared_ptr<ui::ImageView> userHeaderImgView_;
  std::shared_ptr<ui::Label> userNameLab_;
  std::shared_ptr<ui::Label> userTypeLab_;
  std::shared_ptr<ui::TableView> seetingTableView_;
  std::shared_ptr<ui::View> tableBGView_;
  std::vector<Entry> leftContentArrary_;
  os::ObserverBag observers_;
};
