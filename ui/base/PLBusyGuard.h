#pragma once
// Keeps an action from being sent twice: a screen holds one guard, and a handler that sends a
// request or starts an upload begins it at the tap. While the action runs the guard is busy and
// a second tap does nothing; the action ends when its ticket ends, which every answer does by
// calling done() and which the ticket's last copy does when it goes (an answer that never comes,
// such as a session ended under the request, drops the callbacks that held it). A ticket that
// outlives its guard does nothing. Main thread only, except that a ticket may go on any thread.
//
//   auto ticket = busy_.begin();
//   if (!ticket) return;  // the first tap's action is still on its way
//   request->start([ticket](...) { ticket->done(); ... }, [ticket](...) { ticket->done(); ... });
#include <memory>
#include <utility>

class PLBusyGuard final {
 public:
  class Ticket final {
   public:
    explicit Ticket(std::weak_ptr<bool> busy) : busy_(std::move(busy)) {}
    // Any thread: off the main thread the end is passed to the main queue.
    ~Ticket();
    Ticket(const Ticket&) = delete;
    Ticket& operator=(const Ticket&) = delete;
    // Ends the action; later calls do nothing.
    void done();

   private:
    std::weak_ptr<bool> busy_;
  };
  using TicketPtr = std::shared_ptr<Ticket>;

  PLBusyGuard() = default;
  PLBusyGuard(const PLBusyGuard&) = delete;
  PLBusyGuard& operator=(const PLBusyGuard&) = delete;

  // A ticket for a new action, or nullptr while one is running.
  TicketPtr begin();
  // The answer `callback`, ending the ticket's action before it runs.
  template <typename Callback>
  static auto ending(TicketPtr ticket, Callback callback) {
    return [ticket = std::move(ticket), callback = std::move(callback)](auto&&... args) {
      ticket->done();
      callback(std::forward<decltype(args)>(args)...);
    };
  }
  bool busy() const { return *busy_; }

 private:
  std::shared_ptr<bool> busy_ = std::make_shared<bool>(false);
};
