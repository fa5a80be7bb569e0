// The thread that runs a cpp-httplib server's accept loop, and a stop that does not wait for its
// clients. Only sources compiled with cpp-httplib's flags include this (see the top
// CMakeLists.txt).
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace servers {

// Shuts down (without closing) every connection of this process whose own end is on `port` of
// 127.0.0.1: the connections a server on that port accepted. The pool thread serving one then
// stops waiting for its client at once. Linux: the connections are found in /proc/self/fd.
void shutDownAccepted(int port);

class ListenThread {
 public:
  ListenThread() = default;
  ListenThread(const ListenThread&) = delete;
  ListenThread& operator=(const ListenThread&) = delete;
  ~ListenThread() {
    if (thread_.joinable()) thread_.join();
  }

  // Runs the accept loop of a server already bound.
  void start(httplib::Server& server) {
    thread_ = std::thread([this, &server] {
      server.listen_after_bind();
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
      ended_.notify_all();
    });
  }

  // Stops the server on `port` and returns once its threads have ended. cpp-httplib's stop
  // lets every connection it accepted finish, and a client that stops sending in the middle of a
  // request (a stalled upload) or a request that is answered late (a long poll) would hold the
  // stop for as long: their connections are shut down instead, again for any connection that
  // was still queued, until the pool is empty.
  void stop(httplib::Server& server, int port) {
    if (!thread_.joinable()) return;
    server.stop();
    std::unique_lock<std::mutex> lock(mutex_);
    while (!done_) {
      lock.unlock();
      shutDownAccepted(port);
      lock.lock();
      ended_.wait_for(lock, std::chrono::milliseconds(20), [this] { return done_; });
    }
    lock.unlock();
    thread_.join();
  }

 private:
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
};

}  // namespace servers
