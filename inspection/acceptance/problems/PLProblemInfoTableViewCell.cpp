/*
 * Shows one form row with a single set of subviews that switches between typed text and a chosen
 * value. make() creates the cell and then its subviews; setModel() decides from the row's title
 * what is visible and records that in flags, and layoutSubviews() places the views by the same
 * flags. Typed text and taps on "清除" go to a weakly held delegate, and the cell itself does not
 * write them into the model.
 */
#include "inspection/acceptance/problems/PLProblemInfoTableViewCell.h"

#include <cmath>

#include "foundation/media/PLColor.h"
#include "platform/ui/Font.h"
#include "platform/ui/Screen.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLLabelFactory.h"

namespace {

// These titles are compared with baseTitle as whole strings and select how a row behaves, so they
// must equal the titles the form puts into its models.
constexpr const char* kLocationRow = "具体位置描述";
constexpr const char* kOtherProblemRow = "其他问题";
constexpr const char* kPositionRow = "验收部位";
constexpr const char* kStandardRow = "标准依据";
constexpr const char* kDegreeRow = "问题程度";
constexpr const char* kChoose = "请选择";

}  // namespace

double PLProblemInfoTableViewCell::heightWithModel(const PLUIBaseModel& model) {
  const double width = ui::Screen::main().bounds().width() - 100;
  const double text = std::ceil(PLLabelFactory::getHeightByWidth(
      width, model.baseDetail.value_or(""), ui::Font::systemFont(14)));
  return text == 0 ? 58 : text + 40;
}

bool PLProblemInfoTableViewCell::isTextRow(const PLUIBaseModel& model) {
  return model.baseTitle == kLocationRow || model.baseTitle == kOtherProblemRow;
}

// build() hands out weak pointers to the cell, which needs a shared_ptr that already owns it, so
// this work cannot move into the constructor.
std::shared_ptr<PLProblemInfoTableViewCell> PLProblemInfoTableViewCell::make() {
  auto cell = std::make_shared<PLProblemInfoTableViewCell>();
  cell->build();
  return cell;
}

PLProblemInfoTableViewCell::PLProblemInfoTableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {}

void PLProblemInfoTableViewCell::build() {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  const ui::Font regular14 = PLFontNamed("PingFangSC-Regular", 14);

  titleLab_ = std::make_shared<ui::Label>();
  titleLab_->setFont(regular14);
  titleLab_->setTextColor(PLColorFromHex(std::string("#333333")));
  contentView().addSubview(titleLab_);

  detailLab_ = std::make_shared<ui::Label>();
  detailLab_->setFont(regular14);
  detailLab_->setTextColor(PLColorFromHex(std::string("#999999")));
  detailLab_->setTextAlignment(ui::TextAlignment::Right);
  detailLab_->setNumberOfLines(0);
  contentView().addSubview(detailLab_);

  imgView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_next"));
  contentView().addSubview(imgView_);

  clearBtn_ = std::make_shared<ui::Button>();
  clearBtn_->setTitle(std::string("清除"));
  clearBtn_->setTitleColor(PLColorFromHex(PLMainGreenHex));
  clearBtn_->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 13));
  // The cell owns the button and the text delegate whose closures refer back to it; a strong
  // pointer here would form a cycle and keep the cell alive.
  std::weak_ptr<PLProblemInfoTableViewCell> weak = weakSelf<PLProblemInfoTableViewCell>();
  clearBtn_->addAction(
      [weak](ui::Control&) {
        auto cell = weak.lock();
        if (!cell || !cell->model_) return;
        if (auto receiver = cell->delegate_.lock()) receiver->clearModel(cell->model_);
      },
      ui::TouchDown);
  contentView().addSubview(clearBtn_);

  titleTextView_ = std::make_shared<PLTextView>();
  titleTextView_->configLeftTitle(std::nullopt, std::nullopt, std::nullopt,
                                  std::string("请输入..."), 48, 60);
  textDelegate_ = std::make_shared<PLTextViewDelegate>();
  textDelegate_->plTextViewDidChange = [weak](long) {
    if (auto cell = weak.lock()) cell->textChanged();
  };
  // Ending the edit reports the text again even if the last change already did, so the receiver
  // has to accept repeats.
  textDelegate_->plTextViewResignFirstResponderWithTag = [weak](long) {
    if (auto cell = weak.lock()) cell->textChanged();
  };
  titleTextView_->setPlTXDelegate(textDelegate_);
  contentView().addSubview(titleTextView_);

  line_ = std::make_shared<ui::View>();
  line_->setBackgroundColor(PLColorFromHex(std::string("#f5f5f5")));
  contentView().addSubview(line_);
  // Starts with an empty row, so the flags and hidden states agree before the form sets a real
  // one.
  setModel(PLUIBaseModel::model());
}

void PLProblemInfoTableViewCell::textChanged() {
  if (auto receiver = delegate_.lock())
    receiver->getCelltext(titleTextView_->remarks().value_or(""), titleTextView_->tag());
}

// A reused cell still carries the state of its last row, so the flags and hidden states are all
// written on each call. The frames depend on those flags, hence the new layout at the end. Null
// counts as an empty row.
void PLProblemInfoTableViewCell::setModel(const std::shared_ptr<PLUIBaseModel>& model) {
  model_ = model ? model : PLUIBaseModel::model();
  const PLUIBaseModel& row = *model_;
  titleLab_->setText(row.baseTitle.value_or(""));
  textRow_ = isTextRow(row);
  positionRow_ = row.baseTitle == kPositionRow;
  const std::string value = row.baseDetail.value_or("");
  std::string hint = kChoose;
  arrowShown_ = true;
  // In these two cases the value is filled in automatically, so the arrow goes even when a value
  // is present. With baseTitleID -1 the row keeps the arrow and the usual hint.
  if (row.baseTitle == kStandardRow && row.type != kStandardRow && row.baseTitleID != -1) {
    hint = "标准问题自动带出";
    arrowShown_ = false;
  } else if (row.baseTitle == kDegreeRow && row.baseTitleID != -1) {
    hint = "ABC风险等级自动带出";
    arrowShown_ = false;
  }
  detailLab_->setText(value.empty() ? hint : value);
  if (textRow_) {
    titleTextView_->setTag(row.baseTitle == kLocationRow ? 1 : 2);
    titleTextView_->setRemarks(value);
    arrowShown_ = false;
  }
  titleTextView_->setHidden(!textRow_);
  detailLab_->setHidden(textRow_);
  imgView_->setHidden(!arrowShown_);
  clearBtn_->setHidden(!positionRow_);
  setNeedsLayout();
}

void PLProblemInfoTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const double w = contentView().bounds().width();
  const double h = contentView().bounds().height();
  if (textRow_) {
    titleLab_->setFrame(ui::Rect(20, 15, 85, 30));
    // In a row 100 points high the field gets 100 - 45 - 1 = 54 points; the last point is left for
    // the separator line.
    titleTextView_->setFrame(ui::Rect(5, 45, std::max(0.0, w - 5), std::max(0.0, h - 45 - 1)));
  } else {
    titleLab_->setFrame(ui::Rect(20, (h - 20) / 2, 85, 20));
  }
  // "清除" takes the right edge on its row, so the arrow moves left: with w = 375 it starts at 319
  // instead of 349.
  const double arrowRight = positionRow_ ? 50 : 20;
  imgView_->setFrame(ui::Rect(w - arrowRight - 6, (h - 11) / 2, 6, 11));
  clearBtn_->sizeToFit();
  const ui::Size clear = clearBtn_->bounds().size;
  clearBtn_->setFrame(
      ui::Rect(w - 20 - clear.width, (h - clear.height) / 2, clear.width, clear.height));
  // The value ends before whatever stands to its right: with w = 375 it is 200 points wide beside
  // "清除", 220 beside an arrow and 240 with neither.
  const double detailRight = positionRow_ ? 60 : arrowShown_ ? 40 : 20;
  const double detailLeft = 20 + 85 + 10;
  detailLab_->setFrame(
      ui::Rect(detailLeft, 5, std::max(0.0, w - detailRight - detailLeft), std::max(0.0, h - 10)));
  line_->setFrame(ui::Rect(20, h - 1, std::max(0.0, w - 40), 1));
}
