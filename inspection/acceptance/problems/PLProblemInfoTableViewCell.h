#pragma once
// One row of the check-acceptance problem form: the title at the left and either the row's value
// (or a hint) with the arrow of a choosable row, or a text field for the rows typed by hand
// ("具体位置描述" with tag 1, "其他问题" with tag 2). The row "验收部位" also offers "清除".
// Reuse identifier "PLProblemInfoTableViewCell". Main thread only.
#include <memory>
#include <string>

#include "inspection/acceptance/problems/PLUIBaseModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "ui/text/PLTextView.h"

// The form behind the rows; both calls are required.
class PLProblemInfoTableViewCellDelegate {
 public:
  virtual ~PLProblemInfoTableViewCellDelegate() = default;
  // The text of a text row changed or its editing ended; tag 1 or 2 as above.
  virtual void getCelltext(const std::string& text, long tag) = 0;
  // "清除" on the row "验收部位".
  virtual void clearModel(const std::shared_ptr<PLUIBaseModel>& model) = 0;
};

class PLProblemInfoTableViewCell final : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLProblemInfoTableViewCell";
  static constexpr double kTextRowHeight = 100;

  // The height a row needs for its value.
  static double heightWithModel(const PLUIBaseModel& model);
  // Whether the row is typed by hand rather than chosen.
  static bool isTextRow(const PLUIBaseModel& model);

  static std::shared_ptr<PLProblemInfoTableViewCell> make();
  PLProblemInfoTableViewCell();

  const std::shared_ptr<PLUIBaseModel>& model() const { return model_; }
  void setModel(const std::shared_ptr<PLUIBaseModel>& model);
  void setDelegate(std::weak_ptr<PLProblemInfoTableViewCellDelegate> d) {
    delegate_ = std::move(d);
  }

  ui::Label& titleLab() const { return *titleLab_; }
  ui::Label& detailLab() const { return *detailLab_; }
  ui::ImageView& imgView() const { return *imgView_; }
  ui::Button& clearBtn() const { return *clearBtn_; }
  PLTextView& titleTextView() const { return *titleTextView_; }

  void layoutSubviews() override;

 private:
  void build();
  void textChanged();

  std::shared_ptr<PLUIBaseModel> model_;
  std::weak_ptr<PLProblemInfoTableViewCellDelegate> delegate_;
  bool textRow_ = false;
  bool arrowShown_ = true;
  bool positionRow_ = false;

  std::shared_ptr<ui::Label> titleLab_;
  std::shared_ptr<ui::Label> detailLab_;
  std::shared_ptr<ui::ImageView> imgView_;
  std::shared_ptr<ui::Button> clearBtn_;
  std::shared_ptr<PLTextView> titleTextView_;
  std::shared_ptr<PLTextViewDelegate> textDelegate_;
  std::shared_ptr<ui::View> line_;
};
