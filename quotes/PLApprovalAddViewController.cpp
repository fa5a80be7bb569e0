/*
 * Runs the screen where a mission's quote is put together from classified parts with prices, proof
 * photos and approvers. loadData starts from a stored quote or from the mission's own position and
 * part; the replies fill filteredArray_ (the quote's content) and dataArray_ (the project's flow
 * nodes). Price changes and new choices meet in changeApproval, which recomputes totalValue_ and
 * has matchingapprovalMan pick the nodes for that sum. buttonClick gathers it all, uploads photos
 * where needed and sends; saved then leaves the screen or goes on to preview or share.
 */
#include "quotes/PLApprovalAddViewController.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "missions/detail/dispatch/PLMissionEnginnerSelectionViewController.h"
#include "missions/process/PLMissonRequestModel.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/ActivityViewController.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Application.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "quotes/PLApprovalEnterViewController.h"
#include "quotes/PLApprovalFlow.h"
#include "quotes/PLApprovalProcessTableViewCell.h"
#include "quotes/PLApprovePeopleNameModel.h"
#include "quotes/PLProjectClassifyModel.h"
#include "quotes/PLQuoteBottomBar.h"
#include "quotes/PLQuoteLinePricing.h"
#include "shell/web/PLWebViewController.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "workbench/PLWorkBenchViewController.h"

namespace {

os::RegisterClass<PLApprovalAddViewController> PLApprovalAddViewControllerRegistration(
    "PLApprovalAddViewController");

constexpr const char* kAddSubCellId = "PLApprovalAddSubCell";
// Shown when a recomputed total meets no node, and again when a quote is submitted without one.
constexpr const char* kNoFlowToast = "请联系管理员配置金额区间审批流程";
constexpr double kAddTableBottomGap = 72;
constexpr double kAddTableHeaderHeight = 80;
constexpr double kAddSectionHeaderHeight = 35;
constexpr double kAddProofHeaderHeight = 160;
constexpr double kAddChooserGap = 54;
constexpr double kAddSlideDuration = 0.3;
constexpr double kAddRecomputeDelay = 1;

// A sub-classification of the quote: its title on the left, its price (or the invitation to
// price it) on the right.
class PLApprovalAddSubCell : public ui::TableViewCell {
 public:
  explicit PLApprovalAddSubCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                                const std::string& reuseIdentifier = kAddSubCellId)
      : ui::TableViewCell(style, reuseIdentifier) {
    setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    setAccessoryType(ui::TableViewCellAccessoryType::DisclosureIndicator);
    title = std::make_shared<ui::Label>();
    title->setFont(PLRegularFont(15));
    title->setTextColor(PLColorFromHex("#666666"));
    price = std::make_shared<ui::Label>();
    price->setFont(PLRegularFont(15));
    price->setTextAlignment(ui::TextAlignment::Right);
    line = std::make_shared<ui::View>();
    line->setBackgroundColor(PLColorFromHex("#F0F0F0"));
    for (const auto& v : std::vector<std::shared_ptr<ui::View>>{title, price, line})
      contentView().addSubview(v);
  }
  // Both branches set the colour as well as the text, because cells are reused: a priced row could
  // otherwise keep the grey of an unpriced one.
  void fill(const PLSubEngineeringModel& sub) {
    title->setText(sub.title.value_or(""));
    if (sub.priceTotal) {
      price->setText(*sub.priceTotal + "元");
      price->setTextColor(PLColorFromHex("#333333"));
    } else {
      price->setText("填写报价");
      price->setTextColor(PLColorFromHex("#999999"));
    }
  }
  void layoutSubviews() override {
    ui::TableViewCell::layoutSubviews();
    const auto b = contentView().bounds();
    title->setFrame({15, 0, b.width() * 0.55, b.height()});
    // The price ends 5 short of the content's right edge. At a content width of 345 the title
    // takes 189.75 from 15, and the price starts at 204.75 and is 135.25 wide, ending at 340. The
    // max keeps a very narrow cell from getting a negative width.
    price->setFrame({b.width() * 0.55 + 15, 0, std::max(0.0, b.width() * 0.45 - 20), b.height()});
    line->setFrame({15, b.height() - 1, std::max(0.0, PLScreenWidth() - 30), 1});
  }
  std::shared_ptr<ui::Label> title, price;
  std::shared_ptr<ui::View> line;
};

// Parses afresh on each call, so btnClickWithSender can change its tree while engineeringDic_
// stays as it is. A reply that is not an array gives an empty tree, and entries that are not
// objects are skipped.
PLApprovalAddViewController::Tree plAddTreeOf(const os::Value& list) {
  PLApprovalAddViewController::Tree tree;
  if (!list.is_array()) return tree;
  for (const auto& entry : list)
    if (entry.is_object()) tree.push_back(PLEngineeringModel::fromDictionary(entry));
  return tree;
}

// The way back from plAddTreeOf: turns the nodes into plain data that later edits of those nodes
// do not reach.
os::Value plAddDictionaryOf(const PLApprovalAddViewController::Tree& tree) {
  os::Value list = os::Value::array();
  for (const auto& node : tree)
    if (node) list.push_back(node->toDictionary());
  return list;
}

// Cuts a classification's sub-classifications to the ticked ones; false (and left as it was)
// when none is ticked.
bool plAddKeepTicked(PLEngineeringModel& classification) {
  std::vector<std::shared_ptr<PLSubEngineeringModel>> kept;
  for (const auto& sub : classification.children)
    if (sub && sub->isSelect) kept.push_back(sub);
  if (kept.empty()) return false;
  // The classification is changed in place, so other holders of the same object see the shortened
  // list too.
  classification.children = std::move(kept);
  return true;
}

// The grid shows the named placeholder picture for a remote photo until its image arrives.
bool plAddIsPlaceholder(const ui::ImagePtr& photo) {
  // A null photo counts as a placeholder as well, so a stored slot without a picture keeps its key
  // in buttonClick.
  return !photo || photo->name() == "占位图";
}

}  // namespace

PLApprovalAddViewController::PLApprovalAddViewController() = default;

// The overlay and the chooser hang in the window and under its root controller, not in this
// screen's view. They would stay on the display after the screen is gone if they were not taken
// down here.
PLApprovalAddViewController::~PLApprovalAddViewController() {
  if (BGView_) BGView_->removeFromSuperview();
  if (classifyView_) {
    classifyView_->view()->removeFromSuperview();
    classifyView_->removeFromParentViewController();
  }
}

PLMissionProcessHandle& PLApprovalAddViewController::missionProcessHandle() {
  if (!missionProcessHandle_) missionProcessHandle_ = std::make_shared<PLMissionProcessHandle>();
  return *missionProcessHandle_;
}

// The same handle serves the whole life of the screen, which matters because buttonClick reads the
// uploaded keys back from the handle that did the upload.
PLMissionOSSHandle& PLApprovalAddViewController::missionOSSHandel() {
  if (!missionOSSHandel_) missionOSSHandel_ = std::make_shared<PLMissionOSSHandle>();
  return *missionOSSHandel_;
}

// Made on first use, by the table's header or by a save, whichever comes first. Keeping one grid
// lets the photos survive table reloads.
PLhandleImageView& PLApprovalAddViewController::approveImageView() {
  if (!approveImageView_) {
    approveImageView_ =
        PLhandleImageView::initWithFrame({0, 0, PLScreenWidth(), kAddProofHeaderHeight});
    approveImageView_->setBackgroundColor(ui::Color::whiteColor());
    // The limit of 4 is repeated in the hint below; the two have to change together.
    approveImageView_->setImgCount(4);
    approveImageView_->setInfoStr(
        std::string("可上传明细的费用清单,或特殊维修凭证,最多可上传4张图片"));
    approveImageView_->canfigSelfViewController(self<PLApprovalAddViewController>(), true, true,
                                                std::string("2.报价审批凭证"), 15, false,
                                                std::vector<ui::ImagePtr>{});
  }
  return *approveImageView_;
}

// The address ends in the quote's ID, so it points to a quote once a save has returned one. saved
// stores the ID before it calls previewAndShare.
std::string PLApprovalAddViewController::quotationAddress() const {
  return os::format("%@%@", PLWorkBenchViewController::pageHost() + kQuotationPage,
                    detailModel_ ? detailModel_->ID : std::nullopt);
}

// ---- building the view ----

void PLApprovalAddViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("方案与报价编辑");
  // The views come before the requests, because the replies reload tableView_ and write into
  // saveBtn_, both of which setupUI creates.
  setupUI();
  loadData();
  auto weak = weakSelf<PLApprovalAddViewController>();
  observers_.observe(PLMissionApprovalChangedNotification, [weak](const os::Notification&) {
    if (auto self = weak.lock()) self->changeApproval();
  });
  observers_.observe(PLMissionApprovalClassifyChangedNotification,
                     [weak](const os::Notification& note) {
                       auto self = weak.lock();
                       // Only this screen's own chooser edits its quote.
                       if (self && self->classifyView_ && note.sender == self->classifyView_.get())
                         self->changeClassify();
                     });
}

void PLApprovalAddViewController::viewWillAppear(bool animated) {
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController())
    if (nav->isNavigationBarHidden()) nav->setNavigationBarHidden(false, animated);
}

void PLApprovalAddViewController::viewDidAppear(bool animated) {
  PLRootBackViewController::viewDidAppear(animated);
  // Taken on each appearance, so that the swipe back asks gestureRecognizerShouldBegin below,
  // which refuses it.
  if (auto* nav = navigationController())
    nav->interactivePopGestureRecognizer().setDelegate(
        std::static_pointer_cast<ui::GestureRecognizerDelegate>(
            self<PLApprovalAddViewController>()));
}

bool PLApprovalAddViewController::gestureRecognizerShouldBegin(ui::GestureRecognizer&) {
  // Leaving goes through the prompt of the back button only.
  return false;
}

void PLApprovalAddViewController::touchesBegan(const ui::Touches&, const ui::Event&) {
  view()->endEditing(true);
}

void PLApprovalAddViewController::setupUI() {
  auto content = plView();
  content->setBackgroundColor(PLColorFromHex("#f5f5f5"));
  const double width = PLScreenWidth();
  auto weak = weakSelf<PLApprovalAddViewController>();

  std::vector<ui::BarButtonItemPtr> items;
  // Preview and share go through buttonClick like the bottom buttons: both show the quote by its
  // address, so it is saved first.
  for (long tag : {kShare, kPreview}) {
    auto item = std::make_shared<ui::BarButtonItem>(
        ui::Image::named(tag == kShare ? "shareBtn" : "previewBtn"), ui::BarButtonItemStyle::Plain,
        [weak, tag](ui::BarButtonItem&) {
          if (auto self = weak.lock()) self->buttonClick(tag);
        });
    item->setTag(tag);
    items.push_back(item);
  }
  navigationItem().setRightBarButtonItems(items);

  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Grouped);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setRowHeight(ui::kTableViewAutomaticDimension);
  tableView_->setEstimatedRowHeight(44);
  // cellForRowAtIndexPath casts the dequeued cells without a check, so the class registered under
  // each identifier must be the one it casts to.
  tableView_->registerClass<PLApprovalAddSubCell>(kAddSubCellId);
  tableView_->registerClass<PLApprovalProcessTableViewCell>(
      PLApprovalProcessTableViewCell::kIdentifier);
  auto me = self<PLApprovalAddViewController>();
  tableView_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(me));
  tableView_->setDelegate(std::static_pointer_cast<ui::TableViewDelegate>(me));
  content->addSubview(tableView_);
  tableView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(*content);
    make.bottom().equalTo(*content).offset(-kAddTableBottomGap);
  });

  auto header = std::make_shared<ui::View>(ui::Rect(0, 0, width, kAddTableHeaderHeight));
  header->setBackgroundColor(ui::Color::whiteColor());
  auto title = std::make_shared<ui::Label>(ui::Rect(15, 25, 160, 30));
  title->setFont(PLSemiboldFont(16));
  title->setTextColor(PLColorFromHex("#333333"));
  title->setText("1.工程分类报价");
  header->addSubview(title);
  auto edit = std::make_shared<ui::Button>();
  edit->setFrame({width - 125, 23, 110, 34});
  edit->setTitle("编辑工程类型");
  edit->setTitleColor(PLColorFromHex(PLMainGreenHex));
  edit->titleLabel().setFont(PLRegularFont(14));
  edit->layer().setBorderWidth(1);
  edit->layer().setBorderColor(PLColorFromHex(PLMainGreenHex));
  edit->layer().setCornerRadius(17);
  edit->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->btnClickWithSender();
      },
      ui::TouchUpInside);
  header->addSubview(edit);
  tableView_->setTableHeaderView(header);

  auto bar = PLQuoteBottomBar::add(*content, "暂存", "提交报价", ui::TouchUpInside,
                                   [weak](ui::Button& sender) {
                                     if (auto self = weak.lock()) self->buttonClick(sender.tag());
                                   });
  // The submit button is kept because changeApproval writes the total into its title, on a line
  // above the caption; hence the two lines allowed below.
  for (const auto& view : bar->subviews()) {
    auto button = std::dynamic_pointer_cast<ui::Button>(view);
    if (button && button->tag() == kSubmit) saveBtn_ = button;
  }
  saveBtn_->titleLabel().setNumberOfLines(2);
  saveBtn_->titleLabel().setTextAlignment(ui::TextAlignment::Center);
}

// ---- loading ----

void PLApprovalAddViewController::loadData() {
  approvalManArray_.clear();
  auto weak = weakSelf<PLApprovalAddViewController>();
  // With a stored quote the flow is asked for later, in loadStoredQuote, because choosing its
  // nodes needs the stored price. Without one the flow can be fetched right away.
  if (isNeedOffer) {
    missionProcessHandle().fetchMissionOrderOfferDetail(
        approvalId.value_or(""),
        [weak](const os::Value& reply) {
          if (auto self = weak.lock()) self->loadStoredQuote(reply);
        },
        [](const std::optional<std::string>& message) {
          if (message) PLToast::shareInstance().showMessage(*message);
        });
  } else {
    auto body = PLApprovePeopleNameModel::model();
    body->projectId = projectId;
    missionProcessHandle().fetchMissionQueryFlowsByProjectWithModel(
        body,
        [weak](const os::Value& reply) {
          auto self = weak.lock();
          if (!self) return;
          self->dataArray_ = PLApprovalFlow::nodesFromReply(reply);
          // With no stored quote there is no total yet, so the list starts with the nodes that
          // serve an amount of 0.
          if (!self->approvalId) self->firstApprovalMan();
        },
        nullptr);
  }
  // Takes over what the opener handed in, cut to its ticked parts; a classification without a
  // ticked part is left out. Later replies can replace the result: loadStoredQuote assigns
  // filteredArray_ and chooiceType clears it.
  for (const auto& classification : engineeringArray)
    if (classification && plAddKeepTicked(*classification))
      filteredArray_.push_back(classification);

  // Asked for in both cases, since the chooser opened by btnClickWithSender is built from this
  // reply.
  auto body = std::make_shared<PLMissonRequestModel>();
  body->projectId = projectId;
  body->type = "1";
  body->specialClass = "措施费";
  missionProcessHandle().fetchMissionGetProjectClassify(
      body,
      [weak](const os::Value& reply) {
        if (auto self = weak.lock()) self->classificationsArrived(reply);
      },
      nullptr);
}

void PLApprovalAddViewController::loadStoredQuote(const os::Value& reply) {
  // A reply that is not an object is read as an empty one, so the steps below run on a detail
  // without values.
  detailModel_ =
      PLMissonOfferDetailModel::fromDictionary(reply.is_object() ? reply : os::Value::object());
  imageArray_.clear();
  if (!PLString::isNilOrEmpty(detailModel_->approveCredentials)) {
    const std::string& keys = *detailModel_->approveCredentials;
    size_t start = 0;
    // Splits at the commas: "a,b" gives "a" from 0 to 1 and "b" from 2 to 3, then start is 4 and
    // the loop ends. Because of the <=, an empty last part is kept, so "a," gives "a" and "".
    while (start <= keys.size()) {
      const size_t end = std::min(keys.find(',', start), keys.size());
      imageArray_.push_back(keys.substr(start, end - start));
      start = end + 1;
    }
  }
  filteredArray_ =
      PLEngineeringModel::treeFromOfferDetailJson(detailModel_->offerDetailJson.value_or(""));
  tableView_->reloadData();
  auto weak = weakSelf<PLApprovalAddViewController>();
  auto body = PLApprovePeopleNameModel::model();
  body->projectId = projectId;
  // Sent only now, because loadMoneyArray compares the nodes with the price in detailModel_.
  missionProcessHandle().fetchMissionQueryFlowsByProjectWithModel(
      body,
      [weak](const os::Value& flow) {
        if (auto self = weak.lock()) self->loadMoneyArray(flow);
      },
      nullptr);
  // Loading the tree does not compute anything by itself: the total, the button's title and the
  // two price flags that a submit relies on are set by changeApproval.
  os::MainQueue::after(kAddRecomputeDelay, [weak] {
    if (auto self = weak.lock()) self->changeApproval();
  });
}

// Appends without clearing, so it counts on loadData having emptied approvalManArray_. The nodes
// are shared with dataArray_, not copied: what is written to one here shows there.
void PLApprovalAddViewController::firstApprovalMan() {
  for (const auto& node : dataArray_) {
    if (!node || !PLApprovalFlow::serves(*node, PLDecimal())) continue;
    PLApprovalFlow::take(*node);
    approvalManArray_.push_back(node);
  }
}

void PLApprovalAddViewController::loadMoneyArray(const os::Value& reply) {
  dataArray_ = PLApprovalFlow::nodesFromReply(reply);
  if (!approvalId) firstApprovalMan();
  // A detail without an ID is no stored quote, so there are no approvers to restore. A stored
  // price that cannot be read counts as 0 in the choice of nodes.
  if (detailModel_ && detailModel_->ID) {
    const PLDecimal price = PLQuoteLine::amount(detailModel_->price).value_or(PLDecimal());
    for (const auto& node : dataArray_) {
      if (!node || !PLApprovalFlow::serves(*node, price)) continue;
      node->approveOrder = node->orderBy;
      // The stored quote's choice on that node comes back with it.
      for (const auto& record : detailModel_->orderOfferApproveRecords) {
        // Records and nodes are paired by order: a record whose approveOrder equals the node's
        // orderBy fills in that node's approver. The loop does not stop at a match, so of several
        // the last one remains.
        if (!record || record->approveOrder != node->orderBy) continue;
        node->approvePeopleName = record->approvePeopleName;
        node->approvePeople = record->approvePeople;
        node->approveOrder = record->approveOrder;
      }
      approvalManArray_.push_back(node);
    }
  }
  tableView_->reloadData();
}

void PLApprovalAddViewController::classificationsArrived(const os::Value& reply) {
  Tree tree = plAddTreeOf(reply);
  // The mission's position and part exist in the tree, so that they can be chosen. Without the
  // names (the processing screen's way in) nothing is made up.
  if (!PLString::isNilOrEmpty(positionName)) {
    // The name serves as the key too. btnClickWithSender pairs parts by key, and a key taken from
    // the name comes out the same each time.
    auto newSub = [this] {
      auto sub = PLSubEngineeringModel::model();
      sub->title = posProductionName;
      sub->key = posProductionName;
      return sub;
    };
    bool found = false;
    // Three cases: position and part are both there and nothing is added; the position lacks the
    // part and gets it at its end; the position is missing and is created with the part. Without a
    // part name, only the position is looked after.
    for (const auto& classification : tree) {
      if (!classification || classification->title != positionName) continue;
      found = true;
      if (PLString::isNilOrEmpty(posProductionName)) continue;
      const bool hasPart =
          std::any_of(classification->children.begin(), classification->children.end(),
                      [this](const auto& sub) { return sub && sub->title == posProductionName; });
      if (!hasPart) classification->children.push_back(newSub());
    }
    if (!found) {
      auto classification = PLEngineeringModel::model();
      classification->title = positionName;
      classification->key = positionName;
      if (!PLString::isNilOrEmpty(posProductionName)) classification->children.push_back(newSub());
      // Goes to the front, so the mission's own position comes before the fetched ones.
      tree.insert(tree.begin(), classification);
    }
  }
  // The moment matters: after the position and part were added, and before chooiceType cuts the
  // nodes down. Taken later, the chooser would lose the other parts of that position.
  engineeringDic_ = plAddDictionaryOf(tree);
  // Only a new quote with a known position is prefilled. A stored quote gets its content from
  // loadStoredQuote, which this would overwrite.
  if (!isNeedOffer && !PLString::isNilOrEmpty(positionName)) chooiceType(tree);
}

void PLApprovalAddViewController::chooiceType(const Tree& tree) {
  filteredArray_.clear();
  for (const auto& classification : tree) {
    if (!classification || classification->title != positionName) continue;
    std::vector<std::shared_ptr<PLSubEngineeringModel>> kept;
    for (const auto& sub : classification->children) {
      if (!sub || sub->title != posProductionName) continue;
      // The tick is what makes a part count: the table rows, the total and the saved quote skip
      // parts without it.
      sub->isSelect = true;
      kept.push_back(sub);
    }
    // Assigned even when no part matched, so the position then stays in the quote as a section
    // without rows.
    classification->children = std::move(kept);
    filteredArray_.push_back(classification);
  }
  tableView_->reloadData();
  // Asks for the agreed work lines for exactly this position, part and problem, with which
  // agreementArrived prices the part.
  auto body = std::make_shared<PLMissonRequestModel>();
  body->projectId = projectId;
  body->projectClassifyNames = positionName;
  body->subClassifyNames = posProductionName;
  body->repairTitle = problemName;
  auto weak = weakSelf<PLApprovalAddViewController>();
  missionProcessHandle().fetchMissionGetAgreementDetailList(
      body,
      [weak](const os::Value& reply) {
        if (auto self = weak.lock()) self->agreementArrived(reply);
      },
      nullptr);
}

void PLApprovalAddViewController::agreementArrived(const os::Value& reply) {
  std::vector<std::shared_ptr<PLProjectClassifyModel>> groups;
  if (reply.is_array())
    for (const auto& entry : reply)
      if (entry.is_object()) groups.push_back(PLProjectClassifyModel::fromDictionary(entry));
  for (const auto& classification : filteredArray_) {
    if (!classification) continue;
    for (const auto& sub : classification->children) {
      if (!sub) continue;
      sub->isSelect = true;
      // Each group is priced afresh; with several groups the last one's items and sum remain.
      for (const auto& group : groups) {
        // Lines with totals of 30 and 12.5 give "42.50". Once sum has lost its value it stays
        // empty for the rest of the group.
        std::optional<PLDecimal> sum = PLDecimal();
        for (const auto& line : group->children) {
          if (!line) continue;
          const bool byLabour = PLQuoteLine::pricedByLabour(*line);
          // The default count has to be filled in before the total is worked out from the line.
          if (byLabour && PLString::isNilOrEmpty(line->engineeringAmount))
            line->engineeringAmount = line->defaultCount;
          const auto total = PLQuoteLine::total(
              *line, byLabour ? PLLinePricing::LabourOnly : PLLinePricing::Plain);
          PLQuoteLine::applyTotal(*line, total);
          // A line without a total leaves the group unpriced rather than summing a made-up 0.
          sum = total && sum ? sum + *total : std::nullopt;
        }
        // A part left without a price shows the invitation to price it, and changeApproval marks
        // the quote as incomplete.
        sub->priceTotal = sum ? std::optional<std::string>(sum->toString(2)) : std::nullopt;
        sub->workItemsDataArray = group->children;
      }
    }
  }
  // Runs for a reply without groups as well, so the button's total and the flow fit the prefilled
  // tree either way.
  changeApproval();
}

// ---- totals and the flow ----

void PLApprovalAddViewController::changeApproval() {
  OS_ASSERT_MAIN_THREAD();
  total_.clear();
  // allTotalCalculation_ stays true while each ticked part has a readable price; allPriceNotNull_
  // turns true as soon as some part has a price. With ticked parts at "100" and without a price,
  // the total is 100.00 and approvers are matched, but a submit is refused as incomplete.
  allTotalCalculation_ = true;
  allPriceNotNull_ = false;
  std::optional<PLDecimal> sum = PLDecimal();
  for (const auto& classification : filteredArray_) {
    if (!classification) continue;
    for (const auto& sub : classification->children) {
      if (!sub) continue;
      const bool priced = !PLString::isNilOrEmpty(sub->priceTotal);
      // Comes before the tick test, so a price on an unticked part sets this flag too, although it
      // is left out of the total.
      if (priced) allPriceNotNull_ = true;
      if (!sub->isSelect) continue;
      // A missing price counts as 0 in the sum, while a price that cannot be read is not added.
      // Both mark the quote as incomplete.
      const auto price = priced ? PLQuoteLine::amount(sub->priceTotal) : std::optional(PLDecimal());
      if (!priced || !price) allTotalCalculation_ = false;
      if (price) sum = sum + *price;
    }
  }
  totalValue_ = sum.value_or(PLDecimal());
  total_ = totalValue_.toString(2);
  ui::TextAttributes amountLine;
  amountLine.font = PLRegularFont(13);
  ui::AttributedString title("总报价￥" + total_ + "\n", amountLine);
  title.append("提交报价");
  saveBtn_->setAttributedTitle(title);
  tableView_->reloadData();
  // Comes last because it picks the nodes by the totalValue_ set above.
  matchingapprovalMan();
}

void PLApprovalAddViewController::matchingapprovalMan() {
  // While no part has a price, the list stays as it was, for instance as firstApprovalMan filled
  // it.
  if (!allPriceNotNull_) return;
  approvalManArray_.clear();
  for (const auto& node : dataArray_) {
    if (!node || !PLApprovalFlow::serves(*node, totalValue_)) continue;
    PLApprovalFlow::take(*node);
    // Pushes the shared node itself, so an approver chosen later in chooseApprover is written to
    // the object in dataArray_ as well.
    approvalManArray_.push_back(node);
  }
  if (approvalManArray_.empty()) PLToast::shareInstance().showMessage(kNoFlowToast);
  tableView_->reloadData();
}

// ---- the classification chooser ----

void PLApprovalAddViewController::btnClickWithSender() {
  OS_ASSERT_MAIN_THREAD();
  auto window = ui::Application::shared().keyWindowPtr();
  // classifyView_ doubles as the sign that the chooser is open: exitClick empties it, and until
  // then a second tap does nothing.
  if (!window || classifyView_) return;
  const auto bounds = window->bounds();
  BGView_ = std::make_shared<ui::View>(bounds);
  BGView_->setTag(kOverlayTag);
  BGView_->setBackgroundColor(PLColorFromHex("#000000"));
  BGView_->setAlpha(0);
  auto weak = weakSelf<PLApprovalAddViewController>();
  BGView_->addGestureRecognizer(
      std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto self = weak.lock()) self->exitClick();
      }));
  // Put into the window and not into this screen's view, so that the dimming covers the navigation
  // bar too.
  window->addSubview(BGView_);
  ui::View::animate(kAddSlideDuration, [bg = BGView_] { bg->setAlpha(0.2); });

  classifyView_ = std::make_shared<PLApprovalClassifyViewController>();
  auto root = window->rootViewController();
  if (root) root->addChildViewController(classifyView_);
  // With a status bar of 20 and a navigation bar of 44, top is 20 + 54 + 44 = 118. In a window 667
  // high the chooser is 549 high, starts at 785, below the visible edge, and slides up to 118.
  double top = ui::Application::shared().statusBarFrame().height() + kAddChooserGap;
  if (auto* nav = navigationController()) top += nav->navigationBar().frame().height();
  const double height = std::max(0.0, bounds.height() - top);
  classifyView_->view()->setFrame({0, top + bounds.height(), bounds.width(), height});
  window->addSubview(classifyView_->view());
  // Completes the step begun by addChildViewController, once the chooser's view is in the window.
  if (root) classifyView_->didMoveToParentViewController(root.get());

  // The chooser works on a fresh tree in which the quote's own sub-classifications stand in for
  // the fresh ones of the same key, so their items and prices survive it.
  Tree tree = plAddTreeOf(engineeringDic_);
  for (const auto& chosen : filteredArray_) {
    if (!chosen) continue;
    for (const auto& sub : chosen->children) {
      if (!sub) continue;
      sub->selectedStatus = true;
      // fresh refers to the pointer inside the tree, so the assignment puts the quote's own object
      // there. The search covers all classifications, since the key alone decides.
      for (const auto& classification : tree)
        for (auto& fresh : classification->children)
          if (fresh && fresh->key == sub->key) fresh = sub;
    }
  }
  classifyView_->setEngineeringDic(engineeringDic_);
  classifyView_->setDataAry(std::move(tree));
  ui::View::animate(kAddSlideDuration, [view = classifyView_->view(), top, bounds, height] {
    view->setFrame({0, top, bounds.width(), height});
  });
}

void PLApprovalAddViewController::changeClassify() {
  if (!classifyView_) return;
  filteredArray_.clear();
  // The tree has to be read before exitClick, which empties classifyView_. Classifications in
  // which nothing is ticked drop out of the quote here.
  for (const auto& classification : classifyView_->dataAry())
    if (classification && plAddKeepTicked(*classification))
      filteredArray_.push_back(classification);
  tableView_->reloadData();
  exitClick();
  // The new choice changes the sum, and with it possibly the approvers, so both are worked out
  // again.
  changeApproval();
}

void PLApprovalAddViewController::exitClick() {
  OS_ASSERT_MAIN_THREAD();
  if (!classifyView_) return;
  // Moved out at once and not after the animation: a second tap meanwhile finds nothing to close,
  // and the chooser can be opened anew. The animation's blocks now keep both views alive until
  // they are removed.
  auto chooser = std::move(classifyView_);
  auto overlay = std::move(BGView_);
  const double drop = ui::Screen::main().bounds().height();
  ui::View::animate(
      kAddSlideDuration,
      [chooser, overlay, drop] {
        auto frame = chooser->view()->frame();
        chooser->view()->setFrame({frame.x(), frame.y() + drop, frame.width(), frame.height()});
        chooser->view()->setAlpha(0.2);
        if (overlay) overlay->setAlpha(0);
      },
      [chooser, overlay](bool) {
        if (overlay) overlay->removeFromSuperview();
        // Announced before the removal, the mirror image of the order used when the chooser was
        // added.
        chooser->willMoveToParentViewController(nullptr);
        chooser->view()->removeFromSuperview();
        chooser->removeFromParentViewController();
      });
}

// ---- leaving ----

void PLApprovalAddViewController::popWhereFrom() {
  auto alert = ui::AlertController::make(
      std::string("注意"), std::string("当前页面有未保存数据，退出将丢失数据，确认退出吗?"),
      ui::AlertControllerStyle::Alert);
  auto weak = weakSelf<PLApprovalAddViewController>();
  alert->addAction(
      ui::AlertAction::make("退出", ui::AlertActionStyle::Destructive, [weak](auto&&...) {
        auto self = weak.lock();
        if (!self) return;
        // Comes before the pop, as it does in saved.
        self->prepareToLeave();
        if (auto* nav = self->navigationController()) nav->popViewController(true);
      }));
  alert->addAction(
      ui::AlertAction::make("暂存并退出", ui::AlertActionStyle::Default, [weak](auto&&...) {
        // Does not pop here. saved does that after the draft has been accepted, so a failed save
        // leaves the screen and its data in place.
        if (auto self = weak.lock()) self->buttonClick(kDraft);
      }));
  present(alert, true);
}

// ---- saving ----

void PLApprovalAddViewController::buttonClick(long tag) {
  OS_ASSERT_MAIN_THREAD();
  // Stays up across the upload and the request; a failed check, a failed upload, a failed request
  // or saved takes it down.
  PLLoading::showLoadingHUD(std::string("保存中..."), 0);
  auto body = PLMissonOfferModel::model();
  // Only a submit sends "2"; a draft, a preview and a share are stored as "1".
  body->status = tag == kSubmit ? "2" : "1";
  // A new quote has no detail yet, but saved needs one to keep the returned ID in.
  if (!detailModel_) detailModel_ = PLMissonOfferDetailModel::model();
  if (isEditAgain) {
    // The disagreed quote stays as it was: this and every later save make one new quote.
    detailModel_->ID = "";
    // Cleared even if a check below refuses the submit. The ID stays empty in that case, so the
    // next attempt still makes a new quote.
    isEditAgain = false;
  }
  // Carries the ID that an earlier save brought back, so saving again after a preview refers to
  // the same quote.
  body->ID = detailModel_->ID;
  body->orderId = orderId;
  if (tag == kSubmit) {
    const char* failed = nullptr;
    // The order of the tests decides which message appears, as the first failure wins. For an
    // empty list any_of is false, so it falls through to its own message. The other tags skip
    // these checks, which lets an unfinished quote be stored.
    if (std::any_of(approvalManArray_.begin(), approvalManArray_.end(), [](const auto& node) {
          return !node || PLString::isNilOrEmpty(node->approvePeople);
        }))
      failed = "请选择审批人";
    else if (approvalManArray_.empty())
      failed = kNoFlowToast;
    else if (filteredArray_.empty())
      failed = "请选择工程类型";
    else if (!allTotalCalculation_)
      failed = "请填写完整报价";
    if (failed) {
      PLLoading::dismissLoadingHUD();
      PLToast::shareInstance().showMessage(failed);
      return;
    }
  }
  body->approveRecordList = approvalManArray_;
  for (const auto& classification : filteredArray_) {
    if (!classification) continue;
    auto& subs = classification->children;
    // Unticked parts are removed from the tree itself, not from a copy, so after a preview or
    // share the screen goes on with the shortened lists.
    subs.erase(std::remove_if(subs.begin(), subs.end(),
                              [](const auto& sub) { return !sub || !sub->isSelect; }),
               subs.end());
  }
  body->offerDetailJson = PLEngineeringModel::offerDetailJson(filteredArray_);
  body->price = totalValue_;

  auto& grid = approveImageView();
  const auto& photos = grid.photosArray();
  if (photos.empty()) {
    send(tag, body);
    return;
  }
  // A stored proof whose image never arrived is still its placeholder: it keeps its stored key
  // instead of being replaced by the placeholder's picture.
  std::vector<ui::ImagePtr> upload;
  // One slot for each photo, in grid order: a stored key, or nothing for a photo to upload. With a
  // placeholder for the stored key k1 followed by a new picture, the slots are k1 and empty, and
  // the result is "k1," plus the new key. A stored photo whose image did arrive is uploaded again
  // and gets a new key.
  std::vector<std::optional<std::string>> slots;
  const auto& stored = grid.paths();
  for (size_t i = 0; i < photos.size(); ++i) {
    if (i < stored.size() && plAddIsPlaceholder(photos[i])) {
      slots.push_back(stored[i]);
    } else {
      slots.push_back(std::nullopt);
      upload.push_back(photos[i]);
    }
  }
  // Takes the slots by value, because the upload's callback runs after this method has returned.
  // Empty slots are filled in the order in which the photos were put into upload.
  auto joinKeys = [slots](const std::vector<std::string>& uploaded) {
    std::string joined;
    size_t next = 0;
    for (const auto& slot : slots) {
      if (!joined.empty()) joined += ",";
      // If fewer keys come back than photos were sent, the slot becomes an empty text instead of
      // reading past the end.
      joined += slot ? *slot : next < uploaded.size() ? uploaded[next++] : std::string();
    }
    return joined;
  };
  // With nothing but stored placeholders in the grid, the old keys are sent as they are and no
  // upload is started.
  if (upload.empty()) {
    body->approveCredentials = joinKeys({});
    send(tag, body);
    return;
  }
  auto weak = weakSelf<PLApprovalAddViewController>();
  // body is shared with the callback, which keeps it alive until the upload ends. The quote is
  // sent only from there, since it has to name the keys of its photos.
  missionOSSHandel().uploadMissionImageToOSS(
      upload, kProofPath, true, [weak, body, tag, joinKeys](bool succeeded) {
        auto self = weak.lock();
        if (!self) return;
        if (!succeeded) {
          PLLoading::dismissLoadingHUD();
          PLToast::shareInstance().showMessage("图片上传失败，请重试");
          return;
        }
        body->approveCredentials = joinKeys(
            self->missionOSSHandel().ossSideImageArray().value_or(std::vector<std::string>{}));
        self->send(tag, body);
      });
}

void PLApprovalAddViewController::send(long tag, std::shared_ptr<PLMissonOfferModel> body) {
  auto weak = weakSelf<PLApprovalAddViewController>();
  missionProcessHandle().fetchMissionOrderOfferAdd(
      body,
      [weak, tag](const os::Value& reply) {
        if (auto self = weak.lock()) self->saved(tag, reply);
      },
      [](const std::optional<std::string>& message) {
        // Captures nothing, so the loading sign goes away even if the screen has gone in the
        // meantime.
        PLLoading::dismissLoadingHUD();
        if (message) PLToast::shareInstance().showMessage(*message);
      });
}

void PLApprovalAddViewController::saved(long tag, const os::Value& reply) {
  // Posted for each successful save, a preview or share included, and before the screen is popped.
  os::NotificationCenter::defaultCenter().post(PLMissionSomethingChangedNotification);
  if (tag == kDraft || tag == kSubmit) {
    PLLoading::dismissLoadingHUD();
    prepareToLeave();
    if (auto* nav = navigationController()) nav->popViewController(true);
    return;
  }
  // The reply is the quote's ID. It is stored first, because quotationAddress and the next save
  // read it from here.
  detailModel_->ID = os::stringValue(reply);
  PLToast::shareInstance().showMessage("方案报价已暂存，可在任务详情中查看");
  previewAndShare(tag);
  PLLoading::dismissLoadingHUD();
}

void PLApprovalAddViewController::previewAndShare(long tag) {
  const std::string address = quotationAddress();
  // saved has already dealt with draft and submit, so what is not a preview here is a share.
  if (tag == kPreview) {
    auto page = std::make_shared<PLWebViewController>();
    page->setURLString(address);
    if (auto* nav = navigationController()) nav->pushViewController(page, true);
    return;
  }
  ui::ActivityItem text;
  text.text = "生成了一份报价清单,邀请您查看";
  ui::ActivityItem link;
  link.url = address;
  present(
      std::make_shared<ui::ActivityViewController>(std::vector<ui::ActivityItem>{text, link},
                                                   std::vector<std::shared_ptr<ui::Activity>>{}),
      true);
}

// ---- the table ----

int64_t PLApprovalAddViewController::numberOfSectionsInTableView(ui::TableView&) {
  // With n classifications, sections 0 to n - 1 list their parts, section n shows the photo grid
  // and n + 1 lists the approvers. Two classifications make four sections, with the grid in 2 and
  // the approvers in 3. The table methods below rely on this layout.
  return static_cast<int64_t>(filteredArray_.size()) + 2;
}

namespace {
// A row is the position among the ticked parts, not among the children: with A and C ticked and B
// not, row 1 is C. Counting, filling and selecting go through this one list, so that a tap opens
// the part that is shown.
std::vector<std::shared_ptr<PLSubEngineeringModel>> plAddTicked(
    const std::shared_ptr<PLEngineeringModel>& classification) {
  std::vector<std::shared_ptr<PLSubEngineeringModel>> rows;
  if (classification)
    for (const auto& sub : classification->children)
      if (sub && sub->isSelect) rows.push_back(sub);
  return rows;
}
}  // namespace

int64_t PLApprovalAddViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  const auto n = static_cast<int64_t>(filteredArray_.size());
  if (section < n) return static_cast<int64_t>(plAddTicked(filteredArray_[section]).size());
  // The grid is the header of this section, which therefore needs no rows.
  if (section == n) return 0;
  return static_cast<int64_t>(approvalManArray_.size());
}

std::shared_ptr<ui::TableViewCell> PLApprovalAddViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  const auto n = static_cast<int64_t>(filteredArray_.size());
  const auto row = static_cast<size_t>(indexPath.row);
  if (indexPath.section < n) {
    auto cell = std::static_pointer_cast<PLApprovalAddSubCell>(
        tableView.dequeueReusableCellWithIdentifier(kAddSubCellId, indexPath));
    const auto rows = plAddTicked(filteredArray_[static_cast<size_t>(indexPath.section)]);
    // Reused or not, the cell is filled only when the row still exists in the current list.
    if (row < rows.size()) cell->fill(*rows[row]);
    return cell;
  }
  auto cell = std::static_pointer_cast<PLApprovalProcessTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(PLApprovalProcessTableViewCell::kIdentifier,
                                                  indexPath));
  cell->isDetailModel = false;
  cell->setModel(row < approvalManArray_.size() ? approvalManArray_[row] : nullptr);
  return cell;
}

std::optional<double> PLApprovalAddViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  // Part rows have a fixed height. Approver rows get none here, as setupUI set the table's row
  // height to automatic.
  if (indexPath.section < static_cast<int64_t>(filteredArray_.size())) return 50;
  return std::nullopt;
}

std::optional<double> PLApprovalAddViewController::heightForHeaderInSection(ui::TableView&,
                                                                            int64_t section) {
  if (section == static_cast<int64_t>(filteredArray_.size())) return kAddProofHeaderHeight;
  return kAddSectionHeaderHeight;
}

std::optional<double> PLApprovalAddViewController::heightForFooterInSection(ui::TableView&,
                                                                            int64_t) {
  // A grouped table answers a footer height of 0 with its default gap, so a tiny positive one is
  // given to close it.
  return 0.01;
}

std::shared_ptr<ui::View> PLApprovalAddViewController::viewForHeaderInSection(ui::TableView&,
                                                                              int64_t section) {
  const auto n = static_cast<int64_t>(filteredArray_.size());
  if (section == n) {
    auto& grid = approveImageView();
    // The stored proofs come back whenever the grid is empty, also after every photo was removed.
    if (grid.photosArray().empty() && !imageArray_.empty()) grid.setPaths(imageArray_);
    return approveImageView_;
  }
  auto header =
      std::make_shared<ui::View>(ui::Rect(0, 0, PLScreenWidth(), kAddSectionHeaderHeight));
  header->setBackgroundColor(ui::Color::whiteColor());
  auto label =
      std::make_shared<ui::Label>(ui::Rect(0, 0, PLScreenWidth() - 15, kAddSectionHeaderHeight));
  if (section < n) {
    const auto& classification = filteredArray_[static_cast<size_t>(section)];
    label->setText(
        os::format("    %@(%ld)", classification ? classification->title : std::nullopt,
                   static_cast<long>(classification ? classification->children.size() : 0)));
    label->setFont(PLRegularFont(12));
    label->setTextColor(PLColorFromHex(PLMainGreenHex));
  } else {
    label->setText("    3.报价审批流程");
    label->setFont(PLSemiboldFont(15));
    label->setTextColor(PLColorFromHex("#333333"));
  }
  header->addSubview(label);
  return header;
}

std::shared_ptr<ui::View> PLApprovalAddViewController::viewForFooterInSection(ui::TableView&,
                                                                              int64_t) {
  return std::make_shared<ui::View>();
}

void PLApprovalAddViewController::didSelectRowAtIndexPath(ui::TableView&,
                                                          const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  const auto n = static_cast<int64_t>(filteredArray_.size());
  const auto row = static_cast<size_t>(indexPath.row);
  if (indexPath.section < n) {
    const auto& classification = filteredArray_[static_cast<size_t>(indexPath.section)];
    const auto rows = plAddTicked(classification);
    if (row >= rows.size()) return;
    auto entry = std::make_shared<PLApprovalEnterViewController>();
    // Handed over as shared objects, not copies, so a price written to the part there is found
    // here by the next changeApproval.
    entry->model = classification;
    entry->subModel = rows[row];
    entry->projectId = projectId;
    if (auto* nav = navigationController()) nav->pushViewController(entry, true);
    return;
  }
  if (indexPath.section > n) chooseApprover(row);
}

void PLApprovalAddViewController::chooseApprover(size_t row) {
  if (row >= approvalManArray_.size()) return;
  auto chooser = std::make_shared<PLMissionEnginnerSelectionViewController>();
  chooser->type = 6;
  auto weak = weakSelf<PLApprovalAddViewController>();
  chooser->resultBack = [weak, row](const PLMissionEnginnerSelectionViewController::Row& choice) {
    auto self = weak.lock();
    // The list may have been rebuilt while the chooser was open, so the row is checked again. The
    // choice goes to the node that holds this row now.
    if (!self || !choice || row >= self->approvalManArray_.size()) return;
    // This account is what the submit check looks for; a node without one stops the submit.
    self->approvalManArray_[row]->approvePeople = choice->accountId;
    self->tableView_->reloadData();
  };
  std::optional<std::vector<std::shared_ptr<PLApprovePeopleNameModel>>> people =
      approvalManArray_[row] ? approvalManArray_[row]->approvePeopleNameList : std::nullopt;
  // A node without people of its own borrows the list from the flow: the nodes serving the present
  // total are gathered again, and the one at the same row supplies its people. matchingapprovalMan
  // uses the same filter and order, so for an unchanged total the rows correspond.
  if (!people || people->empty()) {
    sendApprovalArray_.clear();
    for (const auto& node : dataArray_) {
      if (!node || !PLApprovalFlow::serves(*node, totalValue_)) continue;
      PLApprovalFlow::take(*node);
      sendApprovalArray_.push_back(node);
    }
    people = row < sendApprovalArray_.size() ? sendApprovalArray_[row]->approvePeopleNameList
                                             : std::nullopt;
  }
  // The chooser works with another model type, so each person is passed through a dictionary.
  // Without people it opens with an empty list.
  PLMissionEnginnerSelectionViewController::Rows rows;
  if (people)
    for (const auto& person : *people)
      if (person)
        rows.push_back(PLMissionPropertyInfoModel::fromDictionary(person->toDictionary()));
  chooser->setSendDataArray(std::move(rows));
  if (auto* nav = navigationController()) nav->pushViewController(chooser, true);
}
