#pragma once
// Null normalisation of decoded server replies: every JSON null, at any depth, becomes the empty
// text "". The result has the input's shape; containers are fresh copies and no key is removed.
// It recurses once per level: replies reach it through os::parseJSON, which refuses nesting
// deeper than os::kMaxNestingDepth.
#include <string>

#include "platform/os/Value.h"

namespace PLDictionary {

// Any JSON value with every null replaced, recursively.
os::Value changeType(const os::Value& value);
// An object with each member normalised; anything other than an object gives an empty object.
os::Value nullDic(const os::Value& object);
// An array with each element normalised; anything other than an array gives an empty array.
os::Value nullArr(const os::Value& array);
// A text, unchanged.
std::string stringToString(const std::string& text);
// The empty text.
std::string nullToString();

}  // namespace PLDictionary
