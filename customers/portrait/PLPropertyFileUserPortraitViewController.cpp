#include "customers/portrait/PLPropertyFileUserPortraitViewController.h"

#include "customers/portrait/PLCustomerPortraitPreviewViewController.h"
#include "customers/portrait/PLHomePockertZUserInfoRequestModel.h"
#include "customers/portrait/PLMoreContactViewController.h"
#include "customers/portrait/PLPropertyFileUserPhotoHandel.h"
#include "customers/portrait/PLPropertyFileUserPortraitListHeaderView.h"
#include "customers/portrait/PLUserPortraitListContactTableViewCell.h"
#include "customers/portrait/PLUserPortraitListShareRecommendTableViewCell.h"
#include "customers/portrait/PLUserPortraitListTagTableViewCell.h"
#include "customers/portrait/PLUserPortraitListtrendsTableViewCell.h"
#include "customers/portrait/PLUserPortraitRecommendViewController.h"
#include "customers/portrait/PLUserportraitListCustomerInteractionTableViewCell.h"
#include "foundation/text/PLString.h"
#include "missions/detail/screen/PLMissionDetailViewController.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/Application.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Window.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

os::RegisterClass<PLPropertyFileUserPortraitViewController>
    PLPropertyFileUserPortraitViewControllerRegistration(
        "PLPropertyFileUserPortraitViewController");

constexpr double kPortraitEmptyRowHeight = 173;
constexpr size_t kPortraitShownContacts = 4;

// A label of the header by its view tag.
void portraitHeaderText(PLPropertyFileUserPortrayHeaderView& header, long tag,
                        const std::string& text, const char* unknown) {
  if (auto* label = dynamic_cast<ui::Label*>(header.viewWithTag(tag)))
    label->setText(text.empty() ? std::string(unknown) : text);
}

}  // namespace

class PLPropertyFileUserPortraitViewController::Table final : public ui::TableViewDataSource,
                                                              public ui::TableViewDelegate {
 public:
  explicit Table(PLPropertyFileUserPortraitViewController& owner) : owner_(owner) {}

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 5; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override {
    if (section != 1) return 1;
    const size_t n = owner_.contacts().size();
    return static_cast<int64_t>(n == 0 ? 1 : std::min(n, kPortraitShownContacts));
  }
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& p) override {
    switch (p.section) {
      case 0:
        return owner_.userInforModel_.tags.empty() ? kPortraitEmptyRowHeight : 40;
      case 1:
        return owner_.contacts().empty() ? kPortraitEmptyRowHeight : 60;
      case 2:
        return owner_.wechatModel_->complaint || owner_.wechatModel_->cuse
                   ? 125
                   : kPortraitEmptyRowHeight;
      case 3:
        return 152;
      default:
        return 169;
    }
  }
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return 35; }
  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& table, int64_t section) override {
    auto header = std::dynamic_pointer_cast<PLPropertyFileUserPortraitListHeaderView>(
        table.dequeueReusableHeaderFooterViewWithIdentifier("header"));
    if (!header) return nullptr;
    const auto& titles = owner_.headerDatas_;
    if (section >= 0 && section < static_cast<int64_t>(titles.size()))
      header->titleNameLab().setText(titles[static_cast<size_t>(section)]);
    auto& more = header->contentLab();
    more.removeTarget(&owner_);
    more.setHidden(!(section == 1 && owner_.contacts().size() > kPortraitShownContacts));
    if (section == 1) {
      std::weak_ptr<PLPropertyFileUserPortraitViewController> weak =
          owner_.weakSelf<PLPropertyFileUserPortraitViewController>();
      more.addTarget(
          &owner_,
          [weak](ui::Control&) {
            if (auto self = weak.lock()) self->didSelectMoreContact();
          },
          ui::TouchUpInside);
    }
    return header;
  }
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& table,
                                                           const ui::IndexPath& p) override {
    std::weak_ptr<PLPropertyFileUserPortraitViewController> weak =
        owner_.weakSelf<PLPropertyFileUserPortraitViewController>();
    switch (p.section) {
      case 0: {
        auto cell = std::dynamic_pointer_cast<PLUserPortraitListTagTableViewCell>(
            table.dequeueReusableCellWithIdentifier("tagCell", p));
        cell->setTags(owner_.userInforModel_.tags);
        return cell;
      }
      case 1: {
        auto cell = std::dynamic_pointer_cast<PLUserPortraitListContactTableViewCell>(
            table.dequeueReusableCellWithIdentifier("contactCell", p));
        cell->setContacts(owner_.contacts(), p.row);
        return cell;
      }
      case 2: {
        auto cell = std::dynamic_pointer_cast<PLUserPortraitListtrendsTableViewCell>(
            table.dequeueReusableCellWithIdentifier("listtrendsCell", p));
        cell->setItems(owner_.trends());
        cell->setSelectIndexItem([weak](int64_t index) {
          if (auto self = weak.lock()) self->openMission(index);
        });
        return cell;
      }
      case 3: {
        auto cell = std::dynamic_pointer_cast<PLUserPortraitListShareRecommendTableViewCell>(
            table.dequeueReusableCellWithIdentifier("shareCell", p));
        const auto& shares = owner_.wechatModel_->portrait.qbiSharere;
        cell->setShareModel(shares.empty() ? std::nullopt
                                           : std::optional<PLQBIShareModel>(shares.front()));
        cell->arrowBtn().removeTarget(&owner_);
        cell->arrowBtn().addTarget(
            &owner_,
            [weak](ui::Control&) {
              if (auto self = weak.lock()) self->recommendShare();
            },
            ui::TouchUpInside);
        return cell;
      }
      default: {
        auto cell = table.dequeueReusableCellWithIdentifier("customerCell", p);
        const auto& act = owner_.wechatModel_->custAct;
        const int64_t values[] = {act.wechatPraiseNum, act.wechatRegisterNum, act.wechatCommentNum};
        for (long tag = 1; tag <= 3; ++tag)
          if (auto* label = dynamic_cast<ui::Label*>(cell->contentView().viewWithTag(tag)))
            label->setText(std::to_string(values[tag - 1]));
        return cell;
      }
    }
  }

 private:
  PLPropertyFileUserPortraitViewController& owner_;
};

PLPropertyFileUserPortraitViewController::PLPropertyFileUserPortraitViewController() {
  listTableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Grouped);
  headerView_ =
      std::make_shared<PLPropertyFileUserPortrayHeaderView>(ui::Rect(0, 0, PLScreenWidth(), 164));
  headerDatas_ = {"Ta的标签", "Ta与佩洛触点", "Ta的动态", "分享推荐情况", "客户互动情况"};
  titleLab_ = std::make_shared<ui::Label>();
  wechatModel_ = PLUserPhotoWechatModel::model();
}

PLPropertyFileUserPortraitViewController::~PLPropertyFileUserPortraitViewController() = default;

std::shared_ptr<PLPropertyFileUserPortraitViewController>
PLPropertyFileUserPortraitViewController::forRoom(const PLPropertyFileSearchKeywordModel& room) {
  auto portrait = std::make_shared<PLPropertyFileUserPortraitViewController>();
  portrait->setPersonLists(room.ownerList.value_or(Owners()));
  if (room.roomId) portrait->setRoomIds({std::to_string(*room.roomId)});
  return portrait;
}

const PLPropertyFileSearchKeywordOwnerListModel* PLPropertyFileUserPortraitViewController::chosen()
    const {
  if (lastSelectIndex_ < 0 || lastSelectIndex_ >= static_cast<int64_t>(personLists_.size()))
    return nullptr;
  return &personLists_[static_cast<size_t>(lastSelectIndex_)];
}

const std::vector<PLMoreContactListModel>& PLPropertyFileUserPortraitViewController::contacts()
    const {
  return wechatModel_->portrait.qbiPelorContact;
}

std::vector<PLHomePhotoCuseModel> PLPropertyFileUserPortraitViewController::trends() const {
  std::vector<PLHomePhotoCuseModel> items;
  if (wechatModel_->cuse) items.push_back(*wechatModel_->cuse);
  if (wechatModel_->complaint) items.push_back(*wechatModel_->complaint);
  return items;
}

// ---- Building the view ----

void PLPropertyFileUserPortraitViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLScreenshotBlockViewController::viewDidLoad();
  userInforModel_.userName =
      personLists_.empty() ? std::string() : personLists_.front().ownerName.value_or("");
  showMaskedName();

  auto titleView = std::make_shared<ui::View>(ui::Rect(0, 0, 120, 44));
  arrowView_ = std::make_shared<ui::ImageView>();
  titleView->addSubview(arrowView_);
  arrowView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(*titleView);
    make.centerY().equalTo(*titleView);
  });
  titleLab_->setFont(PLFont(PLFontNameType::semibold, 20));
  titleLab_->setText("客户画像");
  titleView->addSubview(titleLab_);
  titleLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(*titleView);
    make.right().equalTo(arrowView_->leftAnchor()).offset(-3);
    make.centerY().equalTo(arrowView_->centerYAnchor());
    make.height().equalTo(23);
  });
  if (personLists_.size() >= 2) {
    arrowView_->setImage(ui::Image::named("pl_home_house_room_change_user_arrow"));
    titleButton_ = ui::Button::make(ui::ButtonType::Custom);
    titleView->addSubview(titleButton_);
    titleButton_->makeConstraints(
        [&](ui::ConstraintMaker& make) { make.edges().equalTo(*titleView); });
    std::weak_ptr<PLPropertyFileUserPortraitViewController> weak =
        weakSelf<PLPropertyFileUserPortraitViewController>();
    titleButton_->addAction(
        [weak](ui::Control&) {
          if (auto self = weak.lock()) self->changeUserItem();
        },
        ui::TouchUpInside);
  }
  navigationItem().setTitleView(titleView);

  setupListTableView();
  requestRound();
}

void PLPropertyFileUserPortraitViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLScreenshotBlockViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, true);
}

void PLPropertyFileUserPortraitViewController::setupListTableView() {
  table_ = std::make_shared<Table>(*this);
  listTableView_->setDelegate(table_);
  listTableView_->setDataSource(table_);
  listTableView_->setSectionHeaderHeight(35);
  listTableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  listTableView_->setBackgroundColor(ui::Color::whiteColor());
  listTableView_->registerHeaderFooterClass<PLPropertyFileUserPortraitListHeaderView>("header");
  listTableView_->registerClass<PLUserPortraitListTagTableViewCell>("tagCell");
  listTableView_->registerClass<PLUserPortraitListContactTableViewCell>("contactCell");
  listTableView_->registerClass<PLUserPortraitListtrendsTableViewCell>("listtrendsCell");
  listTableView_->registerClass<PLUserPortraitListShareRecommendTableViewCell>("shareCell");
  listTableView_->registerClass<PLUserportraitListCustomerInteractionTableViewCell>("customerCell");
  std::weak_ptr<PLPropertyFileUserPortraitViewController> weak =
      weakSelf<PLPropertyFileUserPortraitViewController>();
  headerView_->setDidSelectItem([weak] {
    if (auto self = weak.lock()) self->openPreview();
  });
  listTableView_->setTableHeaderView(headerView_);
  auto root = view();
  root->addSubview(listTableView_);
  listTableView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*root); });
  if (os::UserDefaults::standard().boolForKey(kPreviewOpenedKey))
    if (auto point = headerView_->pointUpdatePoint()) point->setHidden(true);
}

void PLPropertyFileUserPortraitViewController::showMaskedName() {
  headerView_->userNameLab().setText(PLString::nameOrPhoneEncryption(userInforModel_.userName));
}

// ---- Reactions ----

void PLPropertyFileUserPortraitViewController::changeUserItem() {
  OS_ASSERT_MAIN_THREAD();
  auto* window = ui::Application::shared().keyWindow();
  auto root = view();
  double top = 0;
  if (window && root->superview())
    top = root->convertRectTo(root->superview()->frame(), window).y();
  if (!siftView_)
    siftView_ =
        std::make_shared<PLHomeScambleRankListSiftView>(ui::Rect(), static_cast<float>(top));
  siftView_->setLastSelectIndex(lastSelectIndex_);
  std::vector<std::string> names;
  for (const auto& person : personLists_) names.push_back(person.ownerName.value_or(""));
  std::weak_ptr<PLPropertyFileUserPortraitViewController> weak =
      weakSelf<PLPropertyFileUserPortraitViewController>();
  siftView_->setSiftData(std::move(names), [weak](int64_t index) {
    if (auto self = weak.lock()) self->selectPerson(index);
  });
  siftView_->show();
}

void PLPropertyFileUserPortraitViewController::selectPerson(int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  if (index < 0 || index >= static_cast<int64_t>(personLists_.size())) return;
  lastSelectIndex_ = index;
  userInforModel_ = PLHomePocketZUserInforResultModel();
  userInforModel_.userName = personLists_[static_cast<size_t>(index)].ownerName.value_or("");
  showMaskedName();
  requestRound();
}

void PLPropertyFileUserPortraitViewController::didSelectMoreContact() {
  OS_ASSERT_MAIN_THREAD();
  auto more = std::make_shared<PLMoreContactViewController>();
  more->setListDatas(contacts());
  if (auto* nav = navigationController()) nav->pushViewController(more, true);
}

void PLPropertyFileUserPortraitViewController::recommendShare() {
  OS_ASSERT_MAIN_THREAD();
  const auto* person = chosen();
  if (!person) return;
  auto recommendations = std::make_shared<PLUserPortraitRecommendViewController>();
  recommendations->setCustomId(person->customerId.value_or(""));
  if (auto* nav = navigationController()) nav->pushViewController(recommendations, true);
}

void PLPropertyFileUserPortraitViewController::openMission(int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  const auto items = trends();
  if (index < 0 || index >= static_cast<int64_t>(items.size())) return;
  const auto& item = items[static_cast<size_t>(index)];
  if (item.taskId.empty()) {
    PLToast::shareInstance().showMessage("该任务ID不存在");
    return;
  }
  auto board = ui::Storyboard::storyboardWithName("MissionDetail");
  auto detail =
      board ? std::dynamic_pointer_cast<PLMissionDetailViewController>(
                  board->instantiateViewControllerWithIdentifier("PLMissionDetailViewController"))
            : nullptr;
  if (!detail) return;
  detail->setTaskID(item.taskId);
  if (auto* nav = navigationController()) nav->pushViewController(detail, true);
}

void PLPropertyFileUserPortraitViewController::showUserInfor(
    const PLHomePocketZUserInforResultModel& r) {
  OS_ASSERT_MAIN_THREAD();
  userInforModel_.genderStr = r.genderStr;
  userInforModel_.birthdayStr = r.birthdayStr;
  userInforModel_.constellationStr = r.constellationStr;
  userInforModel_.marriageStr = r.marriageStr;
  userInforModel_.tags.insert(userInforModel_.tags.begin(), r.tags.begin(), r.tags.end());
  showMaskedName();

  std::string address;
  for (const auto* part :
       {&r.addressCountryName, &r.addressProvinceName, &r.addressCityName, &r.addressRegionName}) {
    const std::string text = part->value_or("");
    if (text.empty()) continue;
    address += (address.empty() ? "" : "-") + text;
  }
  headerView_->userAddressLab().setText(address.empty() ? std::string("地址未知") : address);
  portraitHeaderText(*headerView_, 5, r.birthdayStr, "生日未知");
  portraitHeaderText(*headerView_, 7, r.constellationStr, "星座未知");
  portraitHeaderText(*headerView_, 8, r.marriageStr, "婚姻未知");
  headerView_->setGender(r.genderStr);
  headerView_->userTypeLab().setText(r.customerTypeName);
  headerView_->userTypeLab().setHidden(r.customerTypeName.empty());
  listTableView_->reloadData();
}

void PLPropertyFileUserPortraitViewController::openPreview() {
  OS_ASSERT_MAIN_THREAD();
  const auto* person = chosen();
  if (!person) return;
  os::UserDefaults::standard().setBool(kPreviewOpenedKey, true);
  auto preview = std::make_shared<PLCustomerPortraitPreviewViewController>();
  preview->setPersonLists(*person);
  preview->setUserId(person->customerId.value_or(""));
  std::weak_ptr<PLPropertyFileUserPortraitViewController> weak =
      weakSelf<PLPropertyFileUserPortraitViewController>();
  preview->setUpdateSuccessBlock([weak] {
    auto self = weak.lock();
    if (!self) return;
    self->userInforModel_.tags.clear();
    self->requestRound();
  });
  if (auto* nav = navigationController()) nav->pushViewController(preview, true);
}

// ---- Requests ----

void PLPropertyFileUserPortraitViewController::requestRound() {
  // The portrait needs a person: without one there is nothing to ask.
  if (!chosen()) return;
  const std::uint64_t round = ++round_;
  requestUserTags(round);
  requestUserProfile(round);
}

void PLPropertyFileUserPortraitViewController::requestUserTags(std::uint64_t round) {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLHomePockertZUserInfoRequestModel::model();
  body->objIds = std::vector<std::string>{chosen()->customerId.value_or("")};
  PLLoading::showLoadingHUD(std::string(), 1);
  std::weak_ptr<PLPropertyFileUserPortraitViewController> weak =
      weakSelf<PLPropertyFileUserPortraitViewController>();
  PLPropertyFileUserPhotoHandel().request(
      body, PLPropertyFileUserPhotoHandel::photoType::userInfor,
      [weak, round](const PLPropertyFileUserPhotoHandel::Values& values) {
        auto self = weak.lock();
        if (!self || round != self->round_) return;
        PLLoading::dismissLoadingHUD();
        const auto record =
            values.empty() ? nullptr
                           : std::dynamic_pointer_cast<PLHomePocketZUserInforResult>(values[0]);
        if (record) self->showUserInfor(record->record);
      },
      [weak, round](const std::string& message) {
        auto self = weak.lock();
        if (self && round == self->round_) self->failed(message);
      });
}

void PLPropertyFileUserPortraitViewController::requestUserProfile(std::uint64_t round) {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLHomePockertZUserInfoRequestModel::model();
  if (roomIds_.size() == 1)
    body->id = roomIds_.front();
  else if (lastSelectIndex_ < static_cast<int64_t>(roomIds_.size()))
    body->id = roomIds_[static_cast<size_t>(lastSelectIndex_)];
  body->customerId = chosen()->customerId.value_or("");
  PLLoading::showLoadingHUD(std::string(), 1);
  std::weak_ptr<PLPropertyFileUserPortraitViewController> weak =
      weakSelf<PLPropertyFileUserPortraitViewController>();
  PLPropertyFileUserPhotoHandel().request(
      body, PLPropertyFileUserPhotoHandel::photoType::userPhoto,
      [weak, round](const PLPropertyFileUserPhotoHandel::Values& values) {
        auto self = weak.lock();
        if (!self || round != self->round_) return;
        PLLoading::dismissLoadingHUD();
        if (!values.empty())
          if (auto profile = std::dynamic_pointer_cast<PLUserPhotoWechatModel>(values[0]))
            self->showProfile(std::move(profile));
      },
      [weak, round](const std::string& message) {
        auto self = weak.lock();
        if (self && round == self->round_) self->failed(message);
      });
}

void PLPropertyFileUserPortraitViewController::showProfile(
    std::shared_ptr<PLUserPhotoWechatModel> profile) {
  wechatModel_ = std::move(profile);
  const auto& pocketTags = wechatModel_->portrait.qbiPocketzTag;
  std::string age;
  if (!pocketTags.empty()) {
    const auto& first = pocketTags.front();
    userInforModel_.tags.insert(userInforModel_.tags.end(), first.allTagNames.begin(),
                                first.allTagNames.end());
    if (!first.custAge.empty()) age = first.custAge + "岁";
  }
  portraitHeaderText(*headerView_, 6, age, "年龄未知");
  listTableView_->reloadData();
}

void PLPropertyFileUserPortraitViewController::failed(const std::string& message) {
  PLLoading::dismissLoadingHUD();
  if (!message.empty()) PLToast::shareInstance().showMessage(message);
}
