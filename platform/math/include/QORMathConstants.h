// Numeric constants of the mathematics layer.
#pragma once

#include <limits>
#include <numbers>

inline constexpr double QORPI = std::numbers::pi;
inline constexpr double QORPIBY2 = std::numbers::pi / 2.0;
inline constexpr double QOR2PI = 2.0 * std::numbers::pi;

// Factors: an angle in radians times QORRadianToDegree is the angle in degrees.
inline constexpr double QORRadianToDegree = 180.0 / std::numbers::pi;
inline constexpr double QORDegreeToRadian = std::numbers::pi / 180.0;

// The largest representable double, used as "no value yet" by callers.
inline constexpr double QORdoubleMax = std::numeric_limits<double>::max();

// A distance larger than any distance of a model: the start value of nearest searches.
inline constexpr double QORMathInfinite = 1.0e15;
