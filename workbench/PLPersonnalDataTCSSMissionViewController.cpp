/*
 * Fills the satisfaction screen: a radar and nine rows built once in viewDidLoad, then filled from
 * a request that answers with a company list and an account list. The lists are joined by
 * position, not by name, so the entry at index i feeds axis i and row i. handleData stores both
 * lists, fills a missing one with zeros and calls refreshingDataView, which hands percent texts to
 * the radar and then updates the rows. An answer without values and a failed request both end in
 * showEmptyState, which hides the scroll view until a later answer brings values.
 */
#include "workbench/PLPersonnalDataTCSSMissionViewController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "missions/list/records/PLMissionGetBuildingBlockRequestModel.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "workbench/home/PLHomeHandel.h"

namespace {

// An object at namespace scope, so the class is registered during static initialisation, before
// any screen can ask for it by this string.
os::RegisterClass<PLPersonnalDataTCSSMissionViewController>
    PLPersonnalDataTCSSMissionViewControllerRegistration(
        "PLPersonnalDataTCSSMissionViewController");

constexpr double kPi = 3.14159265358979323846;
constexpr double kReferenceWidth = 375;
// Chart width on a screen 375 points wide; viewDidLoad scales it in proportion, so a 320 point
// screen gets 320 x 224 / 375, about 191 points.
constexpr double kChartWidthAtReference = 224;
constexpr double kNarrowEdge = -25;
constexpr double kRowHeight = 40;
// The captions of the nine indicators, in row order (and axis order around the radar).
constexpr const char* kCaptions[] = {"总体印象", "诚实守信", "物有所值", "维修总体评价", "报修便捷",
                                     "响应及时", "维修讲解", "成品保护", "完工清洁"};
// Both constants are indexes into kCaptions (8 is 完工清洁, 6 is 维修讲解). If the captions are reordered,
// these must move with them, or buildLayout ties the wrong captions to the radar's left edge.
constexpr size_t kCompletionClean = 8;
constexpr size_t kExplainOfMaintain = 6;

// The score as a fraction, not a percentage. A null entry, an absent text and an empty text all
// count as 0, so callers can pass list entries unchecked.
double satisfactionOf(const std::shared_ptr<PLHomeSatisfactionModel>& index) {
  if (!index || !index->satisfaction || index->satisfaction->empty()) return 0;
  return os::textDoubleValue(*index->satisfaction);
}

// "%.2f" of the fraction in percent.
std::string percentText(const std::shared_ptr<PLHomeSatisfactionModel>& index) {
  // Keeps two decimals for the radar, unlike the rows: "0.8523" becomes "85.23" here and "85%" in
  // wholePercent.
  return os::format("%.2f", satisfactionOf(index) * 100);
}

// The whole percent of a fraction text, rounded down on its decimal digits: "0.29" is 29, where
// the binary 0.29 x 100 would floor to 28. Other forms ("1e-2") go through the number.
double wholePercentOf(const std::string& text) {
  // Splits the text into sign, whole part and fraction, then moves the decimal point two places by
  // joining digits, so no binary multiplication is involved: "0.29" gives "0" and "29", joined to
  // "029", which reads as 29.
  size_t at = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) at = 1;
  const size_t point = text.find('.', at);
  const std::string whole =
      text.substr(at, point == std::string::npos ? std::string::npos : point - at);
  std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  const auto digits = [](const std::string& t) {
    return std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); });
  };
  // Anything but plain digits around one point falls back to the number. The limit of 12 whole
  // digits keeps the joined text within 14 digits, which a double holds exactly.
  if ((whole.empty() && fraction.empty()) || !digits(whole) || !digits(fraction) ||
      whole.size() > 12)
    return std::floor(os::textDoubleValue(text) * 100);
  // The padding supplies missing decimals: "0.5" gives "50", and "1" has no fraction, gives "00"
  // and ends as 100.
  const std::string hundredths = (fraction + "00").substr(0, 2);
  // True when a non-zero digit follows the hundredths. Cutting those digits already rounds a
  // positive value down, so this matters for negative ones alone.
  const bool rest = fraction.size() > 2 && fraction.find_first_not_of('0', 2) != std::string::npos;
  double value = std::stod((whole.empty() ? "0" : whole) + hundredths);
  // Cutting digits moves a negative value towards zero, so one more is taken off to round down:
  // "-0.291" is cut to 29 and becomes -30, the floor of -29.1.
  if (negative) value = -value - (rest ? 1 : 0);
  return value;
}

// "%.0f" of the whole percent followed by "%": 0.8523 shows "85%"; no value shows "0%".
std::string wholePercent(const std::shared_ptr<PLHomeSatisfactionModel>& index) {
  // wholePercentOf expects a text, so the missing cases are sorted out here before the pointer and
  // the optional are dereferenced.
  const bool empty = !index || !index->satisfaction || index->satisfaction->empty();
  return os::format("%@%%", os::format("%.0f", empty ? 0.0 : wholePercentOf(*index->satisfaction)));
}

// Stands in for a list the answer lacks, at the length of the list that did come. Without it
// giveLabelsAndImageView, which stops at the shorter list, would fill no rows.
PLPersonnalDataTCSSMissionViewController::Indexes zeros(size_t count) {
  PLPersonnalDataTCSSMissionViewController::Indexes list;
  for (size_t i = 0; i < count; ++i) {
    auto index = PLHomeSatisfactionModel::model();
    index->satisfaction = "0";
    list.push_back(index);
  }
  return list;
}

std::shared_ptr<ui::Label> label(const std::string& text, double size, const char* hex,
                                 ui::TextAlignment alignment = ui::TextAlignment::Center) {
  auto made = std::make_shared<ui::Label>();
  made->setText(text);
  made->setFont(PLRegularFont(size));
  made->setTextColor(PLColorFromHex(hex));
  made->setTextAlignment(alignment);
  return made;
}

}  // namespace

PLPersonnalDataTCSSMissionViewController::PLPersonnalDataTCSSMissionViewController() = default;
PLPersonnalDataTCSSMissionViewController::~PLPersonnalDataTCSSMissionViewController() = default;

// ---- Building the view ----

void PLPersonnalDataTCSSMissionViewController::viewDidLoad() {
  // The order matters: buildLayout creates the label, constraints and rows that the rest of this
  // method and the request's callbacks use without null checks, so it has to run before
  // handleData.
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("客户满意度");
  buildLayout();
  handleData();
  auto user = PLSingleton::shareInstance().user();
  companyName_->setText(
      os::format("%@均值", user ? user->companyName() : std::optional<std::string>()));
  const double screenWidth = ui::Screen::main().bounds().width();
  chartViewWidth_->setConstant(screenWidth * kChartWidthAtReference / kReferenceWidth);
  if (screenWidth < kReferenceWidth) {
    // The radar's left edge 25 points left of the captions' right edges: the captions held by
    // their right edges reach 25 points into the radar.
    completionCleanRight_->setConstant(-kNarrowEdge);
    planExplainLeft_->setConstant(-kNarrowEdge);
  }
}

void PLPersonnalDataTCSSMissionViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  // The navigation controller can be null, and a bar that is already visible is left alone.
  if (auto* nav = navigationController(); nav && nav->isNavigationBarHidden())
    nav->setNavigationBarHidden(false, true);
}

// The views of the screen's interface file: in the scroll view, the radar with the nine captions
// around it, then a header and the nine rows.
void PLPersonnalDataTCSSMissionViewController::buildLayout() {
  auto root = plView();
  chartRootView_ = std::make_shared<ui::ScrollView>();
  root->addSubview(chartRootView_);
  chartRootView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(root); });
  auto content = std::make_shared<ui::View>();
  chartRootView_->addSubview(content);

  chartView_ = std::make_shared<PLPersonnalDataTCSSRadarChartView>();
  content->addSubview(chartView_);
  chartView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(50);
    make.centerX().equalTo(content);
  });
  // Kept as a member because viewDidLoad sets the constant again for the real screen width. The
  // height follows the width, so the radar stays square.
  chartViewWidth_ = chartView_->widthAnchor().equalToConstant(kChartWidthAtReference);
  chartViewWidth_->setActive(true);
  chartView_->heightAnchor().equalTo(chartView_->widthAnchor(), 0)->setActive(true);

  // Captions around the radar, each beyond the end of its axis; the two at the sides keep to the
  // radar's edges, nearer on narrow screens.
  const double reach = kChartWidthAtReference / 2 + 14;
  // Uses the same angles as the radar's axes: index 0 points straight up, and since y grows
  // downwards each further caption lies 40 degrees clockwise. Caption 6 is at 270 + 240 = 510,
  // that is 150 degrees, so its centre is 126 x 0.5 = 63 points below the radar's centre, on the
  // left.
  for (size_t i = 0; i < kIndicators; ++i) {
    auto caption = label(kCaptions[i], 11, PLGray666Hex);
    content->addSubview(caption);
    const double angle = 3 * kPi / 2 + 2 * kPi * static_cast<double>(i) / kIndicators;
    if (i == kCompletionClean) {
      // Held from the caption's side: a radar held by a caption's edge loses its centring.
      completionCleanRight_ = caption->rightAnchor().equalTo(chartView_->leftAnchor(), 0);
      completionCleanRight_->setActive(true);
    } else if (i == kExplainOfMaintain) {
      planExplainLeft_ = caption->rightAnchor().equalTo(chartView_->leftAnchor(), 0);
      planExplainLeft_->setActive(true);
    } else {
      caption->centerXAnchor()
          .equalTo(chartView_->centerXAnchor(), reach * std::cos(angle))
          ->setActive(true);
    }
    caption->centerYAnchor()
        .equalTo(chartView_->centerYAnchor(), reach * std::sin(angle))
        ->setActive(true);
  }

  auto header = label("指标", 13, "#333333", ui::TextAlignment::Left);
  companyName_ = label("", 13, "#333333");
  // A company's name rarely fits its column on one line: the row's height holds two.
  companyName_->setNumberOfLines(2);
  auto mine = label("我的", 13, "#333333");
  const double third = 1.0 / 3;
  // The view the next row hangs under. It starts as the radar, moves to each row's name label as
  // that row is placed, and finally marks the end of the content.
  ui::View* above = chartView_.get();
  auto placeRow = [&](const std::shared_ptr<ui::Label>& name, const std::shared_ptr<ui::View>& a,
                      const std::shared_ptr<ui::View>& b, double topGap) {
    // The views join the content before they are constrained, because their constraints refer to
    // the content, to the row above and to one another.
    for (const auto& v : {std::static_pointer_cast<ui::View>(name), a, b}) content->addSubview(v);
    name->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(above->bottomAnchor()).offset(topGap);
      make.left().equalTo(content).offset(PLCommonMargin);
      make.height().equalTo(kRowHeight);
      make.width().equalTo(content).multipliedBy(third);
    });
    a->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().bottom().equalTo(*name);
      make.left().equalTo(name->rightAnchor());
      // The columns take 1/3, 0.8/3 and 0.8/3 of the width. At 375 points that is 125 + 100 + 100
      // = 325, which leaves 50 for the left margin and the 12 point mark after the last column.
      make.width().equalTo(content).multipliedBy(third * 0.8);
    });
    b->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().bottom().equalTo(*name);
      make.left().equalTo(a->rightAnchor());
      make.width().equalTo(content).multipliedBy(third * 0.8);
    });
    above = name.get();
  };
  placeRow(header, companyName_, mine, 40);
  for (size_t i = 0; i < kIndicators; ++i) {
    IndicatorRow row{label("", 13, PLGray666Hex), label("", 13, "999999"),
                     std::make_shared<ui::ImageView>()};
    placeRow(label(kCaptions[i], 13, "#333333", ui::TextAlignment::Left), row.company, row.me, 0);
    content->addSubview(row.image);
    row.image->makeConstraints([&](ui::ConstraintMaker& make) {
      make.centerY().equalTo(*row.me);
      make.left().equalTo(row.me->rightAnchor());
      make.size().equalTo(ui::Size{12, 12});
    });
    // Moved only after the constraints are made, since they still read row.me and row.image.
    rows_.push_back(std::move(row));
  }

  // Equal widths keep the scroll view from scrolling sideways. Tying the content's bottom both to
  // the last row and to the scroll view gives the scrollable height, with 20 points spare under
  // the last row.
  content->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(chartRootView_);
    make.width().equalTo(chartRootView_);
    make.bottom().equalTo(above->bottomAnchor()).offset(20);
    make.bottom().equalTo(chartRootView_);
  });
}

// The failure path passes true, so that a tap runs handleData again; an answer without values
// passes false and installs no tap handler. The handler holds the screen weakly, so it doesn't
// keep the screen alive.
void PLPersonnalDataTCSSMissionViewController::showEmptyState(bool retry) {
  std::weak_ptr<PLPersonnalDataTCSSMissionViewController> weak =
      weakSelf<PLPersonnalDataTCSSMissionViewController>();
  if (retry)
    noContentView()->setClicked([weak] {
      if (auto self = weak.lock()) self->handleData();
    });
  setHiddenNoContentView(false);
  view()->bringSubviewToFront(noContentView().get());
  chartRootView_->setHidden(true);
}

// ---- Reactions ----

void PLPersonnalDataTCSSMissionViewController::refreshingDataView() {
  // Builds one record per engineer entry and then writes the company's rates into the records by
  // position. If the engineer's list is longer, its last records get no company rate; if the
  // company's is longer, its surplus entries are dropped.
  OS_ASSERT_MAIN_THREAD();
  std::vector<std::shared_ptr<PLPersonnalTCSSRadarChartDataModel>> records;
  for (const auto& index : accountArrary_) {
    auto record = PLPersonnalTCSSRadarChartDataModel::model();
    record->questionName = index ? index->indexName : std::nullopt;
    record->myRate = percentText(index);
    records.push_back(record);
  }
  // Taken before the loop because records can't answer this later: the first company record pushed
  // would make it non-empty, and the following entries would take the other branch.
  const bool engineerWasEmpty = accountArrary_.empty();
  for (size_t i = 0; i < companyArrary_.size(); ++i) {
    if (engineerWasEmpty) {
      auto record = PLPersonnalTCSSRadarChartDataModel::model();
      record->compRate = percentText(companyArrary_[i]);
      records.push_back(record);
    } else if (i < records.size()) {
      records[i]->compRate = percentText(companyArrary_[i]);
    }
  }
  // setChartData only stores the records. strokeChart computes the points from them, so it must
  // come second.
  chartView_->setChartData(std::move(records));
  chartView_->strokeChart();
  giveLabelsAndImageView();
}

void PLPersonnalDataTCSSMissionViewController::giveLabelsAndImageView() {
  OS_ASSERT_MAIN_THREAD();
  // The shortest of the three sizes bounds every index below. Rows past it keep the text and mark
  // they had.
  const size_t n = std::min({companyArrary_.size(), accountArrary_.size(), rows_.size()});
  for (size_t i = 0; i < n; ++i) {
    const auto& row = rows_[i];
    row.company->setText(wholePercent(companyArrary_[i]));
    row.me->setText(wholePercent(accountArrary_[i]));
    // The mark compares the unrounded fractions, so two equal texts can still differ: 0.853 for
    // the company and 0.857 for the engineer both show "85%", yet the row gets the up mark.
    const double company = satisfactionOf(companyArrary_[i]);
    const double me = satisfactionOf(accountArrary_[i]);
    const char* image = "home_satis_showMiddle";
    const char* colour = "999999";
    if (company > me) {
      image = "home_satis_showDown";
      colour = "00ba91";
    } else if (company < me) {
      image = "home_satis_showUp";
      colour = "ff755f";
    }
    row.image->setImage(ui::Image::named(image));
    row.me->setTextColor(PLColorFromHex(colour));
  }
}

// ---- Requests ----

void PLPersonnalDataTCSSMissionViewController::handleData() {
  OS_ASSERT_MAIN_THREAD();
  PLLoading::showLoadingHUD(std::string(), 1);
  auto body = PLMissionGetBuildingBlockRequestModel::model();
  if (auto user = PLSingleton::shareInstance().user()) body->companyId = user->companyCode();
  std::weak_ptr<PLPersonnalDataTCSSMissionViewController> weak =
      weakSelf<PLPersonnalDataTCSSMissionViewController>();
  PLHomeHandel::homeDegreeOfSatisfaction(
      body,
      [weak](const std::optional<PLHomeHandel::SatisfactionLists>& lists) {
        // Dismissed before the screen is checked, so the loading display also goes away when the
        // screen was released during the request.
        PLLoading::dismissLoadingHUD();
        auto self = weak.lock();
        if (!self) return;
        // An absent answer and a missing key both read as an empty list, which leaves the padding
        // below as the one place that handles gaps.
        auto list = [&](const char* key) {
          if (!lists) return Indexes();
          auto it = lists->find(key);
          return it == lists->end() ? Indexes() : it->second;
        };
        self->companyArrary_ = list("company");
        self->accountArrary_ = list("account");
        if (!self->companyArrary_.empty() && self->accountArrary_.empty())
          self->accountArrary_ = zeros(self->companyArrary_.size());
        else if (!self->accountArrary_.empty() && self->companyArrary_.empty())
          self->companyArrary_ = zeros(self->accountArrary_.size());
        // After the padding both lists are empty only if neither had values; one filled list is
        // enough to show the chart.
        if (self->companyArrary_.empty() && self->accountArrary_.empty()) {
          self->showEmptyState(false);
          return;
        }
        // Undoes showEmptyState, which matters when a retry succeeds after a failure.
        self->setHiddenNoContentView(true);
        self->chartRootView_->setHidden(false);
        self->refreshingDataView();
      },
      [weak](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
        if (auto self = weak.lock()) self->showEmptyState(true);
      });
}
