#pragma once
// Who is signed in, as far as the request layer needs to know: the token and company that every
// request carries in its headers and the login phone of the head record.
//
// The session sits above this layer and installs the readers (the session's own source does so
// when it is part of the program), so that requests never reach up into it. Until readers are
// installed, or for a reader left empty, the request layer sees nobody: an empty token, no company
// and no phone.
//
// Any thread: the readers are read under a lock and called outside it.
#include <functional>
#include <optional>
#include <string>

struct PLRequestIdentity {
  std::function<std::string()> token;
  std::function<std::optional<std::string>()> companyCode;
  std::function<std::optional<std::string>()> loginPhone;

  // Replaces the installed readers. Survives a process reset: the readers look the session up
  // each time they run.
  static void install(PLRequestIdentity readers);

  static std::string currentToken();
  static std::optional<std::string> currentCompanyCode();
  static std::optional<std::string> currentLoginPhone();
};
