#pragma once
// The one time source of the request layer and the offline engine.

// The current wall-clock time in seconds since 1970, fraction kept (milliseconds: times 1000).
double PLCurrentTimeInterval();
