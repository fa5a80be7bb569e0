#pragma once
// For now a stand-in for the party selection screen: an empty screen that keeps its set-up (the
// ids shown as chosen, the choice mode, the kind of party, the search placeholder and the result
// block), for the mission screens that open it. handBack() does what a tap on a row will do in
// single choice: hands the chosen rows to the result block and pops the screen. The screen itself
// comes with its feature. Registered in the class registry as "PLSelectionWithNetViewController".
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "missions/detail/records/PLMissionCompanysDBModel.h"
#include "ui/base/PLRootBackViewController.h"

class PLSelectionWithNetViewController : public PLRootBackViewController {
 public:
  using Records = std::vector<std::shared_ptr<PLMissionCompanysDBModel>>;
  using ResultBlock = std::function<void(const Records& chosen)>;

  // The company ids shown as chosen, multiple choice, and the block that gets the chosen rows.
  void setMarkInfo(std::vector<std::string> markInfo, bool isSupportMuiltple,
                   ResultBlock lastBlockBack);
  const std::vector<std::string>& selectedArray() const { return selectedArray_; }
  bool muiltpleSelectAble() const { return muiltpleSelectAble_; }
  const std::string& placeHolder() const { return placeHolder_; }
  void setPlaceHolder(std::string value) { placeHolder_ = std::move(value); }
  // The kind of party, which picks the empty-list text; 0 when not set.
  std::int64_t type() const { return type_; }
  void setType(std::int64_t value) { type_ = value; }

  // The choice: the block gets the rows, then the screen pops.
  void handBack(const Records& chosen);

  void viewDidLoad() override;

 private:
  std::vector<std::string> selectedArray_;
  bool muiltpleSelectAble_ = false;
  std::string placeHolder_;
  std::int64_t type_ = 0;
  ResultBlock resultBlock_;
};
