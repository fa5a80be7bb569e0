#pragma once
// The web pages of the demo deployment: each file below a demo folder's "web/" is a small page
// that the demo back-end serves at its path ("web/h5/help/course" at "/h5/help/course"), for the
// page addresses the demo configuration names (the product's page host and the dashboard
// addresses of the demo answers, both on the demo server).
#include <cstddef>
#include <string>
#include <vector>

class FakeBackend;

namespace DemoWebPages {

// Serves every page of `webDir` from the back-end; returns the paths served ("h5/help/course").
std::vector<std::string> serve(FakeBackend& backend, const std::string& webDir);

}  // namespace DemoWebPages
