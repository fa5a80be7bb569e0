// Laying out a paragraph of mixed Chinese, Latin, digits and punctuation in lines: each character
// measured by the face's advance (read once, then kept) and the lines broken where the Unicode
// rules allow. The baseline breaks the same paragraph greedily with a fixed advance per
// character, the cost of the text's decoding and a line walk alone.
#include <benchmark/benchmark.h>

#include <string>

#include "Baseline.h"
#include "platform/os/Utf16.h"
#include "platform/ui/TextLayout.h"

namespace {

std::string paragraph() {
  std::string text;
  for (int i = 0; i < 4; ++i)
    text +=
        "本批次查验范围包含二次加压水泵房、地下室消防管道，以及全部阀门。订单编号 PL20240518-0042 "
        "已于 2024-05-18 10:30 完成验收，评分4.5分（满分5分）。Please check the inspection "
        "report before 18:00！";
  return text;
}

constexpr double kWidth = 300;
constexpr double kSize = 14;

void BM_TextLayoutParagraph(benchmark::State& state) {
  const ui::AttributedString text(paragraph());
  const ui::Font font = ui::Font::systemFont(kSize);
  size_t lines = 0;
  for (auto _ : state) {
    const ui::TextLayoutResult laid = ui::layoutText(text, font, kWidth);
    lines = laid.lines.size();
    benchmark::DoNotOptimize(laid.size.height);
  }
  state.counters["lines"] = static_cast<double>(lines);
}

void BM_PlainParagraphBreak(benchmark::State& state) {
  const ui::AttributedString text(paragraph());
  size_t lines = 0;
  for (auto _ : state) {
    lines = 1;
    double x = 0;
    for (char32_t c : os::toUtf32(text.string())) {
      const double advance = (c < 0x80 ? 0.5 : 1.0) * kSize;
      if (x + advance > kWidth) {
        ++lines;
        x = 0;
      }
      x += advance;
    }
    benchmark::DoNotOptimize(x);
  }
  state.counters["lines"] = static_cast<double>(lines);
}

[[maybe_unused]] const bool kCompared =
    plbench::compareWithBaseline("BM_TextLayoutParagraph", "BM_PlainParagraphBreak", 20.0);

}  // namespace

BENCHMARK(BM_PlainParagraphBreak)->UseRealTime()->Repetitions(plbench::kPairRepetitions);
BENCHMARK(BM_TextLayoutParagraph)->UseRealTime()->Repetitions(plbench::kPairRepetitions);
