/*
 * Lays a container out at two trial extents and works out, from how each visible subview's frame
 * grew or moved between them, the extent that subview needs; the largest of these is the answer.
 */
#include "platform/ui/Fitting.h"

#include <algorithm>
#include <vector>

namespace ui {

double fittingExtent(View& container, bool horizontal, double across) {
  Rect saved = container.frame();
  const auto& subs = container.subviews();
  constexpr double kLow = 1000, kHigh = 2000;
  auto placeAt = [&](double extent, std::vector<Rect>& out) {
    container.setFrame(
        Rect(saved.origin, horizontal ? Size{extent, across} : Size{across, extent}));
    container.layoutSubviews();
    out.clear();
    for (auto& s : subs) out.push_back(s->frame());
  };
  auto start = [horizontal](const Rect& r) { return horizontal ? r.minX() : r.minY(); };
  auto end = [horizontal](const Rect& r) { return horizontal ? r.maxX() : r.maxY(); };
  auto length = [horizontal](const Rect& r) { return horizontal ? r.width() : r.height(); };
  std::vector<Rect> low, high;
  placeAt(kLow, low);
  placeAt(kHigh, high);
  double need = 0;
  for (size_t i = 0; i < subs.size() && i < low.size(); ++i) {
    const View& s = *subs[i];
    if (s.isHidden()) continue;
    const Rect& a = low[i];
    const Rect& b = high[i];
    double lengthSlope = (length(b) - length(a)) / (kHigh - kLow);
    double startSlope = (start(b) - start(a)) / (kHigh - kLow);
    if (lengthSlope > 0.01) {
      double natural = horizontal ? s.intrinsicContentSize().width
                                  : s.intrinsicContentSizeForWidth(a.width()).height;
      double minimum = natural == kNoIntrinsicMetric ? 0 : natural;
      // With margins of 16 on both sides, a natural length of 50 measures 968 at 1000, slope 1:
      // 1000 + (50 - 968) / 1 = 82.
      need = std::max(need, kLow + (minimum - length(a)) / lengthSlope);
    } else if (startSlope > 0.01) {
      // A view that starts at 960 when the extent is 1000 touches the near edge at 1000 - 960 =
      // 40.
      need = std::max(need, kLow - start(a) / startSlope);
    } else {
      need = std::max(need, end(a));
    }
  }
  container.setFrame(saved);
  // The trial layouts moved the subviews, so they need another pass at the saved size.
  container.setNeedsLayout();
  return std::max(0.0, need);
}

}  // namespace ui
