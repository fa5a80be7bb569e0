#include "platform/ui/PickerView.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Label.h"

namespace ui {

PickerView::PickerView() : PickerView(Rect(0, 0, 320, kDefaultHeight)) {}

PickerView::PickerView(const Rect& frame) : View(frame) {}

void PickerView::setDataSource(std::weak_ptr<PickerViewDataSource> d) {
  dataSource_ = std::move(d);
  reloadAllComponents();
}

void PickerView::setDelegate(std::weak_ptr<PickerViewDelegate> d) {
  delegate_ = std::move(d);
  reloadAllComponents();
}

void PickerView::loadIfNeeded() {
  if (loaded_) return;
  loaded_ = true;
  auto ds = dataSource_.lock();
  int64_t n = ds ? std::max<int64_t>(0, ds->numberOfComponentsInPickerView(*this)) : 0;
  std::vector<Component> next(static_cast<size_t>(n));
  for (int64_t c = 0; c < n; ++c) {
    auto& comp = next[c];
    comp.rows = std::max<int64_t>(0, ds->numberOfRowsInComponent(*this, c));
    if (c < static_cast<int64_t>(components_.size())) {
      comp.selected = components_[c].selected;
      comp.shown = std::move(components_[c].shown);
    }
    comp.selected = std::clamp<int64_t>(comp.selected, 0, std::max<int64_t>(0, comp.rows - 1));
  }
  for (size_t c = next.size(); c < components_.size(); ++c)
    for (auto& [row, view] : components_[c].shown) view->removeFromSuperview();
  components_ = std::move(next);
}

void PickerView::reloadAllComponents() {
  loaded_ = false;
  for (auto& comp : components_) comp.shown.clear();
  for (auto& s : std::vector<std::shared_ptr<View>>(subviews())) s->removeFromSuperview();
  setNeedsLayout();
}

void PickerView::reloadComponent(int64_t component) {
  loaded_ = false;
  if (component >= 0 && component < static_cast<int64_t>(components_.size())) {
    for (auto& [row, view] : components_[component].shown) view->removeFromSuperview();
    components_[component].shown.clear();
  }
  setNeedsLayout();
}

int64_t PickerView::numberOfComponents() {
  loadIfNeeded();
  return static_cast<int64_t>(components_.size());
}

int64_t PickerView::numberOfRowsInComponent(int64_t component) {
  loadIfNeeded();
  if (component < 0 || component >= static_cast<int64_t>(components_.size())) return 0;
  return components_[component].rows;
}

Size PickerView::rowSizeForComponent(int64_t component) {
  loadIfNeeded();
  auto d = delegate_.lock();
  int64_t n = static_cast<int64_t>(components_.size());
  double height = kDefaultRowHeight;
  if (d)
    if (auto h = d->rowHeightForComponent(*this, component)) height = *h;
  if (d)
    if (auto w = d->widthForComponent(*this, component)) return {*w, height};
  // Components without a width share what the others leave.
  double fixed = 0;
  int64_t free = 0;
  for (int64_t c = 0; c < n; ++c) {
    std::optional<double> w = d ? d->widthForComponent(*this, c) : std::nullopt;
    if (w)
      fixed += *w;
    else
      ++free;
  }
  double spare = bounds().width() - fixed - kComponentSpacing * std::max<int64_t>(0, n - 1);
  return {free > 0 ? std::max(0.0, spare / static_cast<double>(free)) : 0, height};
}

void PickerView::selectRow(int64_t row, int64_t component, bool) {
  loadIfNeeded();
  if (component < 0 || component >= static_cast<int64_t>(components_.size())) return;
  auto& comp = components_[component];
  comp.selected = std::clamp<int64_t>(row, 0, std::max<int64_t>(0, comp.rows - 1));
  setNeedsLayout();
}

int64_t PickerView::selectedRowInComponent(int64_t component) {
  loadIfNeeded();
  if (component < 0 || component >= static_cast<int64_t>(components_.size())) return -1;
  const auto& comp = components_[component];
  return comp.rows == 0 ? -1 : comp.selected;
}

void PickerView::selectRowAsUser(int64_t row, int64_t component) {
  loadIfNeeded();
  if (component < 0 || component >= static_cast<int64_t>(components_.size())) return;
  if (components_[component].rows == 0) return;
  selectRow(row, component, true);
  auto keep = weak_from_this().lock();
  if (auto d = delegate_.lock()) d->didSelectRow(*this, components_[component].selected, component);
}

std::shared_ptr<View> PickerView::makeRowView(int64_t row, int64_t component,
                                              std::shared_ptr<View> reusing) {
  auto d = delegate_.lock();
  if (!d) return nullptr;
  if (auto v = d->viewForRow(*this, row, component, std::move(reusing))) return v;
  auto label = std::make_shared<Label>();
  label->setTextAlignment(TextAlignment::Center);
  label->setFont(Font::systemFont(21));
  if (auto a = d->attributedTitleForRow(*this, row, component))
    label->setAttributedText(*a);
  else if (auto t = d->titleForRow(*this, row, component))
    label->setText(*t);
  else
    return nullptr;
  return label;
}

void PickerView::layoutSubviews() {
  loadIfNeeded();
  int64_t n = static_cast<int64_t>(components_.size());
  double total = 0;
  std::vector<Size> sizes;
  for (int64_t c = 0; c < n; ++c) {
    sizes.push_back(rowSizeForComponent(c));
    total += sizes.back().width;
  }
  total += kComponentSpacing * std::max<int64_t>(0, n - 1);
  double x = (bounds().width() - total) / 2;
  double middle = bounds().height() / 2;
  for (int64_t c = 0; c < n; ++c) {
    auto& comp = components_[c];
    Size size = sizes[c];
    // The rows the wheel shows: as many as fit above and below the selected one.
    int64_t reach = size.height > 0
                        ? static_cast<int64_t>(std::ceil((middle - size.height / 2) / size.height))
                        : 0;
    int64_t first = std::max<int64_t>(0, comp.selected - reach);
    int64_t last = std::min<int64_t>(comp.rows - 1, comp.selected + reach);
    std::vector<std::pair<int64_t, std::shared_ptr<View>>> kept, spare;
    for (auto& entry : comp.shown)
      (entry.first >= first && entry.first <= last ? kept : spare).push_back(entry);
    for (auto& [row, view] : spare) view->removeFromSuperview();
    std::vector<std::pair<int64_t, std::shared_ptr<View>>> shown;
    for (int64_t r = first; r <= last; ++r) {
      auto it = std::find_if(kept.begin(), kept.end(), [r](const auto& e) { return e.first == r; });
      std::shared_ptr<View> view;
      if (it != kept.end()) {
        view = it->second;
      } else {
        std::shared_ptr<View> reusing;
        if (!spare.empty()) {
          reusing = spare.back().second;
          spare.pop_back();
        }
        view = makeRowView(r, c, reusing);
        if (!view) continue;
      }
      view->setFrame(
          Rect(x, middle - size.height / 2 + static_cast<double>(r - comp.selected) * size.height,
               size.width, size.height));
      if (view->superview() != this) addSubview(view);
      shown.push_back({r, view});
    }
    comp.shown = std::move(shown);
    x += size.width + kComponentSpacing;
  }
  View::layoutSubviews();
}

View* PickerView::viewForRow(int64_t row, int64_t component) {
  layoutIfNeeded();
  if (component < 0 || component >= static_cast<int64_t>(components_.size())) return nullptr;
  for (auto& [r, view] : components_[component].shown)
    if (r == row) return view.get();
  return nullptr;
}

std::optional<std::string> PickerView::titleForRow(int64_t row, int64_t component) {
  auto d = delegate_.lock();
  if (!d) return std::nullopt;
  if (auto t = d->titleForRow(*this, row, component)) return t;
  if (auto a = d->attributedTitleForRow(*this, row, component)) return a->string();
  auto view = makeRowView(row, component, nullptr);
  if (!view) return std::nullopt;
  if (View* found =
          view->findView([](const View& v) { return dynamic_cast<const Label*>(&v) != nullptr; }))
    return static_cast<Label*>(found)->text();
  return std::nullopt;
}

}  // namespace ui
