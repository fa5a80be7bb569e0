#include "platform/ui/Animation.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
constexpr double kSettledFraction = 0.001;
}

double SpringAnimation::settlingDuration() const {
  if (!(mass > 0) || !(stiffness > 0) || !(damping > 0))
    return std::numeric_limits<double>::infinity();
  // Displacement from the target, in distances: x(0) = -1, x'(0) = initialVelocity.
  const double omega = std::sqrt(stiffness / mass);
  const double zeta = damping / (2 * std::sqrt(stiffness * mass));
  const double x0 = -1;
  const double v0 = initialVelocity;
  if (zeta < 1) {
    // Under-damped: the oscillation lies inside an exponential envelope; it has settled once the
    // envelope has.
    const double decay = zeta * omega;
    const double omegaD = omega * std::sqrt(1 - zeta * zeta);
    const double b = (v0 + decay * x0) / omegaD;
    const double amplitude = std::sqrt(x0 * x0 + b * b);
    return std::max(0.0, std::log(amplitude / kSettledFraction) / decay);
  }
  // Critically or over-damped: no oscillation; follow the motion until it stays close. It
  // crosses the target at most once, so the last time it was far is the settling time.
  auto displacement = [&](double t) {
    if (zeta == 1) return (x0 + (v0 + omega * x0) * t) * std::exp(-omega * t);
    const double root = omega * std::sqrt(zeta * zeta - 1);
    const double r1 = -zeta * omega + root;
    const double r2 = -zeta * omega - root;
    const double c2 = (v0 - r1 * x0) / (r2 - r1);
    const double c1 = x0 - c2;
    return c1 * std::exp(r1 * t) + c2 * std::exp(r2 * t);
  };
  const double slowest = zeta == 1 ? omega : zeta * omega - omega * std::sqrt(zeta * zeta - 1);
  const double horizon = 50 / slowest + 1;
  const double step = horizon / 200000;
  double lastFar = 0;
  for (double t = 0; t <= horizon; t += step)
    if (std::fabs(displacement(t)) > kSettledFraction) lastFar = t;
  return lastFar;
}

}  // namespace ui
