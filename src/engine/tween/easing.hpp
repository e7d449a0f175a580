// Penner's easing equations: t elapsed, b start, c change, d duration.
#pragma once

#include <cmath>

namespace engine {

enum class Ease { Linear, CubicIn, CubicOut, ElasticOut };

inline double ease(Ease e, double t, double b, double c, double d) {
    if (d <= 0) return b + c;
    switch (e) {
        case Ease::Linear:
            return c * t / d + b;
        case Ease::CubicIn: {
            const double u = t / d;
            return c * u * u * u + b;
        }
        case Ease::CubicOut: {
            const double u = t / d - 1;
            return c * (u * u * u + 1) + b;
        }
        case Ease::ElasticOut: {
            // Amplitude equal to the change and a period of 0.3 of the duration.
            if (t <= 0) return b;
            const double u = t / d;
            if (u >= 1) return b + c;
            const double p = d * 0.3;
            const double a = c;
            const double s = (a == 0) ? p / 4 : p / (2 * M_PI) * std::asin(c / a);
            return a * std::pow(2, -10 * u) * std::sin((u * d - s) * (2 * M_PI) / p) + c + b;
        }
    }
    return b + c;
}

}  // namespace engine
