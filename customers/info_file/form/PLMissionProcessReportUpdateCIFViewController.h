#pragma once
// The customer information form: one table whose rows edit the current customer's tags in six
// parts (basic, work, assets, family, character, preferences). Rows that only make sense after
// another row's value (the spouse's occupation, the elders' health, the children's schooling,
// the kind of pet, the vehicle grade) come and go with that value. Every edit writes into the
// service's editable copy of the current customer's tags; nothing is sent before a submit.
//
// One form edits several customers in turn: the title shows the current one and, with two or
// more, opens a chooser to switch; edits stay with their customer across switches. The form asks
// for the tag definitions and the customers' tags 0.1 s after it loads, and its save sends every
// customer's changed tags at once (with the visit or progress-report id).
//
// "关闭" leaves at once when nothing changed, else after a confirming alert: only the form when
// `isPopLast` is set, else back past the screen below it (the visit form). A successful save runs
// `updateStatusResult` and pops only the form, or without that callback returns past the screen
// below. Shows personal data, so it answers screenshots. Created with its plain constructor and
// registered under its class name. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "customers/info_file/PLUpdateCIFInfoHandle.h"
#include "customers/info_file/records/PLAddressModel.h"
#include "customers/info_file/records/UpdateCIFEnum.h"
#include "customers/portrait/PLScreenshotBlockViewController.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "property_files/PLPropertyFileSearchKeywordOwnerListModel.h"
#include "ui/widgets/PLMenuView.h"
#include "ui/widgets/PLShadowButton.h"

class PLUpDateCIFSelectCustomerView;

class PLMissionProcessReportUpdateCIFViewController : public PLScreenshotBlockViewController,
                                                      public ui::TableViewDataSource,
                                                      public ui::TableViewDelegate {
 public:
  using Owners = std::vector<PLPropertyFileSearchKeywordOwnerListModel>;
  using Addresses = std::vector<std::shared_ptr<PLAddressModel>>;
  using Texts = std::vector<std::string>;

  // How a row shows and edits its tags.
  enum class RowKind {
    Select,    // a value from the bottom picker
    Address,   // four tags through the address chooser
    ReadOnly,  // a select row without arrow or placeholder
    TextView,
    Switcher,
    Marks,       // the three relationship marks
    Tags,        // chips, always open
    FoldedTags,  // chips behind a fold triangle
    Spacer,      // a 10-point gap
    LastSpacer,  // lets the last part scroll to the top
  };
  // One row as the layout shows it.
  struct Row {
    std::string title;
    RowKind kind;
    std::vector<UpdateCIFEnum> tags;  // the address rows: country, province, city, district
    std::string leftText;             // a switcher's sides
    std::string rightText;
  };

  PLMissionProcessReportUpdateCIFViewController();
  ~PLMissionProcessReportUpdateCIFViewController() override;

  const Owners& customers() const { return customers_; }
  void setCustomers(Owners owners) { customers_ = std::move(owners); }
  const std::string& submitButtonTitle() const { return submitButtonTitle_; }
  void setSubmitButtonTitle(std::string title) { submitButtonTitle_ = std::move(title); }
  const std::optional<std::string>& visitId() const { return visitId_; }
  void setVisitId(std::optional<std::string> id) { visitId_ = std::move(id); }
  bool isPopLast() const { return isPopLast_; }
  void setIsPopLast(bool popLast) { isPopLast_ = popLast; }
  const std::function<void()>& updateStatusResult() const { return updateStatusResult_; }
  void setUpdateStatusResult(std::function<void()> callback) {
    updateStatusResult_ = std::move(callback);
  }
  const std::optional<std::string>& progressId() const { return progressId_; }
  void setProgressId(std::optional<std::string> id) { progressId_ = std::move(id); }
  const std::optional<PLPropertyFileSearchKeywordOwnerListModel>& selectedCustomer() const {
    return selectedCustomer_;
  }
  int64_t selectedInt() const { return selectedInt_; }
  bool showSelectCI() const { return showSelectCI_; }
  // Made on first use and kept.
  const std::shared_ptr<PLUpDateCIFSelectCustomerView>& selectCIView();
  // Null until the view is built (never without customers).
  const std::shared_ptr<PLMenuView>& menuView() const { return menuView_; }
  const std::shared_ptr<PLShadowButton>& submitButton() const { return submitButton_; }
  const std::shared_ptr<ui::View>& navTitleView() const { return navTitleView_; }
  const std::shared_ptr<ui::Label>& navTitleLabel() const { return navTitleLabel_; }
  const std::shared_ptr<ui::ImageView>& navTitleArrowImg() const { return navTitleArrowImg_; }
  const std::shared_ptr<PLUpdateCIFInfoHandle>& handel() const { return handel_; }
  // Null until the view loads.
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }

  // ---- the row layout ----
  const Texts& titleList() const { return titleList_; }
  const std::vector<Row>& rows() const { return rows_; }
  int64_t b() const { return b_; }
  int64_t bj() const { return bj_; }
  int64_t bjm() const { return bjm_; }
  int64_t bjmf() const { return bjmf_; }
  int64_t bjmfc() const { return bjmfc_; }
  int64_t bjmfch() const { return bjmfch_; }
  const std::vector<int64_t>& numbersArraty() const { return numbersArraty_; }
  int64_t text_basic() const { return text_basic_; }
  int64_t text_job_1() const { return text_job_1_; }
  int64_t text_job_2() const { return text_job_2_; }
  int64_t switcher_family_thereTheOld() const { return switcher_family_thereTheOld_; }
  int64_t switcher_family_theOldBody() const { return switcher_family_theOldBody_; }
  int64_t switcher_family_nanny() const { return switcher_family_nanny_; }
  bool isthereTheChild() const { return isthereTheChild_; }
  bool istherePet() const { return istherePet_; }
  const std::vector<double>& hobbyPartHeights() const { return hobbyPartHeights_; }
  const std::vector<Addresses>& addressCunrrentModles() const { return addressCunrrentModles_; }
  const std::vector<Addresses>& addressWorkModles() const { return addressWorkModles_; }
  const std::string& firstCurrentAddress() const { return firstCurrentAddress_; }
  const std::string& firstJobAddress() const { return firstJobAddress_; }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidLayoutSubviews() override;
  // The title's tap: opens the customer chooser, or closes it when it is open.
  void anotherPerson();
  // "关闭": leaves, after asking when something changed.
  void backViewController();
  // The save button.
  void submitReportInfo();
  // The base's back action: returns past the screen below the form.
  void popWhereFrom() override;

  // Rebuilds every layout property from the current customer's values.
  virtual void setupTitleList();
  // Rebuilds the loaded home and work addresses from the current customer's values.
  virtual void setupFirstAddress();
  // What the form does once the customers' tags are in the service: rows, addresses, table.
  void customerInfosLoaded();

  // The current customer's value of the tag; "" when there is none or nothing is loaded.
  std::string tagValue(UpdateCIFEnum tag) const;
  // Stores the value in the current customer's editable record; nothing while none is loaded.
  void setTagValue(const std::string& value, UpdateCIFEnum tag);
  // The values the server allows for the tag; the last matching definition wins.
  Texts tagOptions(UpdateCIFEnum tag) const;

  // ---- editing ----
  // A select row's tap: the address chooser for the two address rows, else the picker.
  void selectRowTapped(const ui::IndexPath& indexPath, std::optional<UpdateCIFEnum> tag);
  void showContentPicker(UpdateCIFEnum tag);
  void showAddressSelection(int64_t row);
  // Writes a chosen path into the four tags (country, province, city, district).
  void setAddressTags(UpdateCIFEnum country, UpdateCIFEnum province, UpdateCIFEnum city,
                      UpdateCIFEnum area, const Addresses& path);

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  std::optional<double> estimatedHeightForRowAtIndexPath(ui::TableView& tableView,
                                                         const ui::IndexPath& indexPath) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;

 private:
  // Pops back to the screen two below the form (to the root when there is none).
  void popTwo();
  // Leaves as "关闭" does: only the form, or past the screen below it.
  void leave();
  void setupNavTitleView();
  void layoutNavTitle();
  void setupSubViews();
  void loadCustomerInfos();
  void tagValuesAnswered(const std::optional<std::string>& failure);
  void customerTagsAnswered(const std::optional<std::string>& failure);
  // Pairs the service's records with the customers when the server answered another number.
  void pairRecordsWithCustomers();
  void customerChosen(const PLPropertyFileSearchKeywordOwnerListModel& owner, int64_t index);
  void menuChose(int64_t tag);
  // Moves the menu to the part at the top of the table.
  void followTable();
  void submitSucceeded();
  // The current customer's editable record; null while none is loaded.
  std::shared_ptr<PLDownCIFCustomerInfoModel> currentRecord() const;
  void pickerChose(UpdateCIFEnum tag, const std::string& text);
  void addressChose(int64_t row, const Addresses& path);
  void switcherChose(UpdateCIFEnum tag, const std::string& text);
  void markTapped(long index, bool selected);
  void foldChanged(size_t position, bool open);
  void remeasureRows();
  // What an address row shows: the chosen path's names, else the loaded address.
  std::string addressText(int64_t row) const;

  Owners customers_;
  std::string submitButtonTitle_ = "提交";
  std::optional<std::string> visitId_;
  bool isPopLast_ = false;
  std::function<void()> updateStatusResult_;
  std::optional<std::string> progressId_;
  std::optional<PLPropertyFileSearchKeywordOwnerListModel> selectedCustomer_;
  int64_t selectedInt_ = 0;
  bool showSelectCI_ = false;
  std::shared_ptr<PLUpDateCIFSelectCustomerView> selectCIView_;
  std::shared_ptr<PLMenuView> menuView_;
  std::shared_ptr<PLShadowButton> submitButton_;
  std::shared_ptr<ui::View> navTitleView_;
  std::shared_ptr<ui::Label> navTitleLabel_;
  std::shared_ptr<ui::ImageView> navTitleArrowImg_;
  // Which of the two loading answers came.
  bool tagValuesLoaded_ = false;
  bool customerTagsLoaded_ = false;

  Texts titleList_;
  std::vector<Row> rows_;
  int64_t text_basic_ = 2;
  int64_t text_job_1_ = 4;
  int64_t text_job_2_ = 6;
  int64_t switcher_family_thereTheOld_ = 4;
  int64_t switcher_family_theOldBody_ = 5;
  int64_t switcher_family_nanny_ = 6;
  bool isthereTheChild_ = true;
  bool istherePet_ = true;
  int64_t b_ = 0;
  int64_t bj_ = 0;
  int64_t bjm_ = 0;
  int64_t bjmf_ = 0;
  int64_t bjmfc_ = 0;
  int64_t bjmfch_ = 0;
  std::vector<int64_t> numbersArraty_;
  std::vector<double> hobbyPartHeights_;
  // Which preference rows are open. Kept per row, not in the reused cells, so that a reload
  // never hands one row's open triangle to another.
  std::array<bool, 4> unfoldedPreferences_{};

  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<PLUpdateCIFInfoHandle> handel_ = std::make_shared<PLUpdateCIFInfoHandle>();
  std::vector<Addresses> addressCunrrentModles_;
  std::vector<Addresses> addressWorkModles_;
  std::string firstCurrentAddress_;
  std::string firstJobAddress_;
};
