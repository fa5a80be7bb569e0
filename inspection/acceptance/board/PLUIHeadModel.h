#pragma once
// One tile of the board: its title, its count text and the name of its background picture.
#include <string>

class PLUIHeadModel final {
 public:
  std::string titleStr;
  std::string accoudStr;
  std::string imgStr;
};
