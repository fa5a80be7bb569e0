#pragma once
// Which documents may receive the session: the product's own web pages (HTTPS on a host of the
// Config setting "ProductWebHosts", the hosts the features' page addresses are built on) and
// files of the application bundle. Any thread.
#include <optional>
#include <string>

// HTTPS on one of the product's web hosts (host names compare without regard to case) and on its
// port (the default one unless the setting names another), read as a browser reads the address.
bool PLIsProductWebPage(const std::string& url);
// A "file://" address of a file inside the application bundle (not of the bundle's folder).
bool PLIsBundleFileURL(const std::string& url);
// The "file://" address of a path inside the application bundle (a relative path is taken from
// the bundle's folder); nullopt for a path that leads outside it or names the folder itself.
std::optional<std::string> PLBundleFileURL(const std::string& path);
