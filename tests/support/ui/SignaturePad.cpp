#include "tests/support/ui/SignaturePad.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/capture/PLSignatureViewController.h"

void signOnPad(ScreenHarness& h) {
  auto* pad = h.visibleControllerAs<PLSignatureViewController>();
  ASSERT_NE(pad, nullptr) << "no signature pad is shown";
  auto* area = pad->signatureView();
  std::vector<ui::Point> finger;
  for (ui::Point p : {ui::Point{40, 40}, ui::Point{60, 50}, ui::Point{100, 60}, ui::Point{140, 50},
                      ui::Point{140, 50}})
    finger.push_back(area->convertPointTo(p, nullptr));
  h.strokes({finger});
  h.tap(h.button("完成"));
  h.advance(1);
}
