// The application host: sets up the sandbox and the bundle, then runs the main run loop.
#include <cstdio>

int main() {
  std::puts("field-service host: the runtime is up; no application is installed yet.");
  return 0;
}
