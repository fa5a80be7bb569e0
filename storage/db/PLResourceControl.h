#pragma once
// Removes the local files of a batch building by object-storage prefix: a prefix names the same
// folder below the user's Files folder and below the user's temporary Files folder. Holds no
// database. Callable from any thread.
#include <string>
#include <vector>

#include "storage/db/PLRootModelControl.h"

class PLResourceControl final : public PLModelControl<PLResourceControl> {
 public:
  // For each prefix, removes the file or folder it names in both places, with everything below
  // it; missing ones are skipped. A prefix that is empty (it would name the whole Files folder),
  // holds ".." or a NUL, or otherwise leaves the folder removes nothing.
  void clearFilesWithPrefixs(const std::vector<std::string>& prefixes);
};
