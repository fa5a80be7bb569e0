/*
 * Maps each request kind to its path and each survey statistic to its kind. A caller holding a
 * statistic's name asks surveyKindOf() first and constructs the request with the result; the
 * constructor then hands the kind table to the base class, and send() starts it.
 */
#include "analytics/PLPocketZRequest.h"

#include <algorithm>

#include "analytics/PLHomePocketZServerOwnerHandel.h"

namespace {

using Verb = PLRequestVerb;
using Style = PLBodyStyle;

// Kinds 0 to 4 and 15 share the view path, 5 has its own, and 6 to 14 share the detail path with
// kOwnerDetailKind.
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

// The survey statistics (body field `dimName`) and the kinds above that answer them.
struct SurveyDimension {
  std::string_view dimName;
  std::int64_t kind;
};
// "province" and "city" share kind 4, so a kind alone does not tell which statistic was asked for.
constexpr SurveyDimension kSurveyDimensions[] = {
    {"owner", 0},    {"zmwl", 1}, {"gender", 2},  {"age", 3},
    {"province", 4}, {"city", 4}, {"cusNum", 15},
};

}  // namespace

PLPocketZRequest::PLPocketZRequest(std::shared_ptr<PLRequestRootModel> body, std::int64_t kind)
    : PLRequest(std::move(body)) {
  // The kind is passed on unchanged, so turning an owner kind above 15 into kOwnerDetailKind is
  // left to the caller.
  setupKind(kPocketZKinds, kind);
}

// The match is exact and case-sensitive. "owner" yields kind 0, so test the optional itself, not
// the number in it.
std::optional<std::int64_t> PLPocketZRequest::surveyKindOf(std::string_view dimName) {
  for (const auto& dimension : kSurveyDimensions)
    if (dimension.dimName == dimName) return dimension.kind;
  return std::nullopt;
}
