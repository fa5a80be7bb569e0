#include "account/PLPersonalCacheManageViewController.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLViewController.h"
#include "platform/os/Bundle.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PopupPresenter.h"
#include "platform/ui/Storyboard.h"
#include "storage/db/PLDBManager.h"
#include "storage/db/PLInfoListControl.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"
#include "storage/db/cka/PLUIInfoListControl.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"
#include "storage/sync/PLSyncManagerBase.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLTipsLabelPopView.h"

namespace {

ui::RegisterScene<PLPersonalCacheManageViewController> PLPersonalCacheManageViewControllerScene(
    "Personal", "PLPersonalCacheManageViewController");

constexpr long kFirstTag = 10;
constexpr size_t kKinds = 4;
constexpr double kRowHeight = 60;
constexpr double kBarHeight = 70;
constexpr const char* kCompaniesTable = "MissionCompanys";
constexpr const char* kBatchFolders[] = {"APPDB", "Project", "cka", "outer"};
constexpr const char* kImagesFolder = "new";
constexpr const char* kLabelFormats[] = {"责任方缓存  (%.1fM)", "批次缓存  (%.1fM)",
                                         "图片缓存  (%.1fM)", "线上验房素材  (%.1fM)"};
constexpr const char* kCleaned = "缓存清除成功";
constexpr const char* kNotCleaned = "缓存清除失败";
// Kinds were kept because the server still lacks some of their work: why, and what to do.
constexpr const char* kKeptUnsent = "缓存清除失败，有未上传的数据，请先上传后再清除";

enum Kind : size_t { Companies = 0, Batches = 1, Images = 2, Materials = 3 };

std::string listDatabasePath(const char* name) {
  return os::fs::join(PLCurrentUserDBPath(), name);
}

// Opens a list database only when its file is there, so that measuring creates nothing.
std::shared_ptr<PLDBManager> existingListDatabase(const char* name) {
  const std::string path = listDatabasePath(name);
  if (!os::fs::exists(path)) return nullptr;
  return PLDBManager::openDBManagerAtPath(path, true);
}

bool companiesTableExists() {
  auto db = existingListDatabase(PLDBManager::kHouseListDatabase);
  if (!db) return false;
  const bool exists = db->tableExists(kCompaniesTable);
  db->close();
  return exists;
}

// Whether a batch list row still carries local changes that were never uploaded.
bool listHasUnsentRows(const char* database, const char* table) {
  auto db = existingListDatabase(database);
  if (!db) return false;
  bool unsent = false;
  if (db->tableExists(table)) {
    // Table names are our own constants; nothing from outside reaches the statement.
    db->query(os::format("SELECT 1 FROM \"%@\" WHERE (upflag & 2) != 0 LIMIT 1", table),
              [&](PLResultSet& rows) { unsent = rows.next(); });
  }
  db->close();
  return unsent;
}

// Batches, images and materials may hold work the server has not got yet.
bool holdsUnsentWork() {
  return PLSyncManagerBase::anyDataSyncing() ||
         listHasUnsentRows(PLDBManager::kHouseListDatabase, kPLInfoListTable) ||
         listHasUnsentRows(PLDBManager::kCheckListDatabase, kPLUIInfoListTable) ||
         listHasUnsentRows(PLDBManager::kRXListDatabase, kPLRXInfoListTable);
}

// The sync managers drop their list controls (and so their connections) on this notice.
void closeListConnections() {
  os::NotificationCenter::defaultCenter().post(kPLWillRemoveCurrentUserFilesNotification);
}

bool dropTable(const std::shared_ptr<PLDBManager>& db, const char* table) {
  return db && db->dropTable(table);
}

bool removeMaterials() {
  return PLSingleton::shareInstance().removeFiles(os::fs::join(PLDocumentsPath(), "materials"));
}

bool removeKind(size_t kind) {
  switch (kind) {
    case Companies:
      return dropTable(PLInfoListControl::modelControl()->dbm(), kCompaniesTable);
    case Batches: {
      bool gone = dropTable(PLInfoListControl::modelControl()->dbm(), kPLInfoListTable);
      gone = dropTable(PLUIInfoListControl::modelControl()->dbm(), kPLUIInfoListTable) && gone;
      gone = dropTable(PLRXInfoListControl::modelControl()->dbm(), kPLRXInfoListTable) && gone;
      for (const char* folder : kBatchFolders)
        gone = PLRemoveCurrentUserFile(os::format("/Files/%@", folder)) && gone;
      return gone;
    }
    case Images:
      return PLRemoveCurrentUserFile(os::format("/Files/%@", kImagesFolder));
    case Materials:
      return removeMaterials();
    default:
      return true;
  }
}

}  // namespace

PLPersonalCacheManageViewController::PLPersonalCacheManageViewController() = default;
PLPersonalCacheManageViewController::~PLPersonalCacheManageViewController() = default;

// ---- Building the view ----

void PLPersonalCacheManageViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("清除缓存");
  buildView();
  configCacheSize();
  std::weak_ptr<PLPersonalCacheManageViewController> weak =
      weakSelf<PLPersonalCacheManageViewController>();
  for (const auto& row : cacheView_) {
    std::weak_ptr<ui::View> tapped = row;
    row->setUserInteractionEnabled(true);
    row->addGestureRecognizer(
        std::make_shared<ui::TapGestureRecognizer>([weak, tapped](ui::GestureRecognizer&) {
          auto self = weak.lock();
          auto view = tapped.lock();
          if (self && view) self->tapClick(*view);
        }));
    flagArray_.push_back(0);
  }
  judgeCleanButtonState();
}

void PLPersonalCacheManageViewController::buildView() {
  auto content = plView();
  content->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  for (size_t i = 0; i < kKinds; ++i) {
    const long tag = kFirstTag + static_cast<long>(i);
    auto row = std::make_shared<ui::View>();
    row->setTag(tag);
    row->setBackgroundColor(ui::Color::whiteColor());
    content->addSubview(row);
    row->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(content).offset(10 + static_cast<double>(i) * (kRowHeight + 1));
      make.left().right().equalTo(content);
      make.height().equalTo(kRowHeight);
    });
    // The row takes the touch; the check mark only shows the state.
    auto check =
        std::make_shared<PLRightAnimationButton>(ui::Rect(15, (kRowHeight - 20) / 2, 20, 20));
    check->setUserInteractionEnabled(false);
    row->addSubview(check);
    auto label = std::make_shared<ui::Label>();
    label->setTag(tag);
    label->setFont(PLRegularFont(15));
    label->setTextColor(PLColorFromHex("#333333"));
    row->addSubview(label);
    label->makeConstraints([&](ui::ConstraintMaker& make) {
      make.left().equalTo(row).offset(50);
      make.right().equalTo(row).offset(-15);
      make.top().bottom().equalTo(row);
    });
    cacheView_.push_back(row);
    selectBtn_.push_back(check);
    cacheLabel_.push_back(label);
  }

  bottomView_ = std::make_shared<ui::View>();
  bottomView_->setBackgroundColor(ui::Color::whiteColor());
  bottomView_->layer().setShadowColor(ui::Color::black());
  bottomView_->layer().setShadowOffset({0, -10});
  bottomView_->layer().setShadowOpacity(0.04);
  content->addSubview(bottomView_);
  bottomView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(content);
    make.height().equalTo(kBarHeight);
  });
  cleanBtn_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  cleanBtn_->setTitle(std::string("清除"));
  cleanBtn_->titleLabel().setFont(PLRegularFont(16));
  cleanBtn_->setAdjustsImageWhenHighlighted(false);
  std::weak_ptr<PLPersonalCacheManageViewController> weak =
      weakSelf<PLPersonalCacheManageViewController>();
  cleanBtn_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->cleanBtnClick();
      },
      ui::TouchUpInside);
  bottomView_->addSubview(cleanBtn_);
  cleanBtn_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.center().equalTo(bottomView_);
    make.width().equalTo(160);
    make.height().equalTo(44);
  });
}

void PLPersonalCacheManageViewController::configCacheSize() {
  OS_ASSERT_MAIN_THREAD();
  const std::string files = PLCurrentUserFilesPath();
  double sizes[kKinds] = {};
  // The whole database folder counts, but only while the builder-company table is there.
  sizes[Companies] = companiesTableExists() ? PLFilesSizeAtPath(PLCurrentUserDBPath()) : 0;
  for (const char* folder : kBatchFolders)
    sizes[Batches] += PLFilesSizeAtPath(os::fs::join(files, folder));
  sizes[Images] = PLFilesSizeAtPath(os::fs::join(files, kImagesFolder));
  sizes[Materials] = PLFilesSizeAtPath(PLSingleton::shareInstance().plMaterialPath());
  for (const auto& label : cacheLabel_) {
    const long index = label->tag() - kFirstTag;
    if (index < 0 || static_cast<size_t>(index) >= kKinds) continue;
    label->setText(os::format(kLabelFormats[index], sizes[index]));
  }
}

// ---- Reactions ----

void PLPersonalCacheManageViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, true);
}

void PLPersonalCacheManageViewController::tapClick(const ui::View& row) {
  OS_ASSERT_MAIN_THREAD();
  const long index = row.tag() - kFirstTag;
  if (index < 0 || static_cast<size_t>(index) >= flagArray_.size()) return;
  auto& flag = flagArray_[static_cast<size_t>(index)];
  auto& check = *selectBtn_[static_cast<size_t>(index)];
  if (flag == 1) {
    flag = 0;
  } else {
    flag = 1;
    check.showAnimation();
  }
  check.setSelected(flag == 1);
  judgeCleanButtonState();
}

void PLPersonalCacheManageViewController::judgeCleanButtonState() {
  OS_ASSERT_MAIN_THREAD();
  const bool any = std::find(flagArray_.begin(), flagArray_.end(), 1) != flagArray_.end();
  cleanBtn_->setUserInteractionEnabled(any);
  cleanBtn_->setImage(
      ui::Image::named(any ? "pl_personal_delete_green" : "pl_personal_delete_gray"));
  cleanBtn_->setTitleColor(PLColorFromHex(any ? PLMainGreenHex : PLGrayC8Hex));
}

void PLPersonalCacheManageViewController::cleanBtnClick() {
  OS_ASSERT_MAIN_THREAD();
  const std::string confirm = os::Bundle::main().localizedString("pl_task_edite_sure");
  auto presenter = std::make_shared<std::weak_ptr<ui::PopupPresenter>>();
  std::weak_ptr<PLPersonalCacheManageViewController> weak =
      weakSelf<PLPersonalCacheManageViewController>();
  auto box =
      std::make_shared<PLTipsLabelPopView>(ui::Rect(0, 0, 272, 140), "确定清除缓存？",
                                           [weak, presenter, confirm](const std::string& title) {
                                             if (title == confirm)
                                               if (auto self = weak.lock()) self->cleanMemory();
                                             if (auto shown = presenter->lock()) shown->dismiss();
                                           });
  auto popup = ui::PopupPresenter::make(box);
  popup->layout = ui::PopupLayout::Center;
  popup->slideStyle = ui::PopupSlideStyle::Shrink;
  popup->dismissOnMaskTouched = false;
  *presenter = popup;
  popup->show(nullptr, 0.28, true);
}

void PLPersonalCacheManageViewController::cleanMemory() {
  OS_ASSERT_MAIN_THREAD();
  // Removing batches, images or materials while the server still lacks their changes would lose
  // the user's work: those stay, and the user is told the cleaning failed, why, and to upload.
  const bool keepWork = holdsUnsentWork();
  const bool everyKind = !flagArray_.empty() && std::all_of(flagArray_.begin(), flagArray_.end(),
                                                            [](int64_t flag) { return flag == 1; });
  bool allGone = true;
  bool keptUnsent = false;
  if (everyKind && !keepWork) {
    closeListConnections();
    allGone = PLRemoveCurrentUserFiles();
    allGone = removeMaterials() && allGone;
    resetZero();
  } else {
    for (size_t i = 0; i < flagArray_.size(); ++i) {
      if (flagArray_[i] != 1) continue;
      if (i != Companies && keepWork) {
        keptUnsent = true;
        continue;
      }
      if (i == Batches) closeListConnections();
      allGone = removeKind(i) && allGone;
      if (i == Companies) resetZero();
    }
  }
  configCacheSize();
  PLToast::shareInstance().showMessage(keptUnsent ? kKeptUnsent : allGone ? kCleaned : kNotCleaned);
}

void PLPersonalCacheManageViewController::resetZero() {
  OS_ASSERT_MAIN_THREAD();
  saveUserDefaultsForKey(kPLMissionResponserUptimeKey, "0");
  saveUserDefaultsForKey(kPLMissionResponserDBTotalKey, "false");
}

void PLPersonalCacheManageViewController::saveUserDefaultsForKey(const std::string& key,
                                                                 const std::string& value) {
  auto& defaults = os::UserDefaults::standard();
  os::Value markers = defaults.objectForKey(key);
  if (!markers.is_object()) markers = os::Value::object();
  auto user = PLSingleton::shareInstance().user();
  markers[user ? user->accountId.value_or("") : ""] = value;
  defaults.setObject(key, markers);
  defaults.synchronize();
}
