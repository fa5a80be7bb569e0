#pragma once
// Waiting for the application's work to end, in real time, without a fixed pause.

class FakeBackend;

// Main thread: pumps the main queue until nothing is on its way (no request or object-storage
// transfer in flight, no block queued or running on a threaded dispatch queue) and a last pump
// runs nothing, so whatever a finished piece of work would still report has been reported.
// Virtual time does not move. Returns false when that did not happen within `limitSeconds` of
// real time.
bool waitUntilQuiet(double limitSeconds = 10);
// The same, where the requests whose answers the fake back-end holds back (holdOnce, a hanging
// reply) may stay on their way: everything else has ended.
bool waitUntilQuiet(const FakeBackend& backend, double limitSeconds = 10);
