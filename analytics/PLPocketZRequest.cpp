#include "analytics/PLPocketZRequest.h"

#include <algorithm>

#include "analytics/PLHomePocketZServerOwnerHandel.h"

namespace {

using Verb = PLRequestVerb;
using Style = PLBodyStyle;

constexpr PLRequestKind kPocketZKinds[] = {
    {0, PLPocketZViewInfoPath, Verb::Post, Style::Json},
    {1, PLPocketZViewInfoPath, Verb::Post, Style::Json},
    {2, PLPocketZViewInfoPath, Verb::Post, Style::Json},
    {3, PLPocketZViewInfoPath, Verb::Post, Style::Json},
    {4, PLPocketZViewInfoPath, Verb::Post, Style::Json},
    {5, PLPocketZPropertyInfoPath, Verb::Post, Style::Json},
    {6, PLPocketZDetailInfoPath, Verb::Post, Style::Json},
    {7, PLPocketZDetailInfoPath, Verb::Post, Style::Json},
    {8, PLPocketZDetailInfoPath, Verb::Post, Style::Json},
    {9, PLPocketZDetailInfoPath, Verb::Post, Style::Json},
    {10, PLPocketZDetailInfoPath, Verb::Post, Style::Json},
    {11, PLPocketZDetailInfoPath, Verb::Post, Style::Json},
    {12, PLPocketZDetailInfoPath, Verb::Post, Style::Json},
    {13, PLPocketZDetailInfoPath, Verb::Post, Style::Json},
    {14, PLPocketZDetailInfoPath, Verb::Post, Style::Json},
    {15, PLPocketZViewInfoPath, Verb::Post, Style::Json},
    {PLPocketZRequest::kOwnerDetailKind, PLPocketZDetailInfoPath, Verb::Post, Style::Json},
    {PLPocketZRequest::kProjectKind, PLPocketZProjectInfoPath, Verb::Post, Style::Json},
};

}  // namespace

PLPocketZRequest::PLPocketZRequest(std::shared_ptr<PLRequestRootModel> body, std::int64_t kind)
    : PLRequest(std::move(body)) {
  setupKind(kPocketZKinds, kind);
}
