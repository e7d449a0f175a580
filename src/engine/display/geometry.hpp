// Small 2D affine transforms for placing pictures on the stage.
#pragma once

#include <cmath>

namespace engine {

struct Point {
    double x = 0, y = 0;
};

// [a c e; b d f]: x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Affine place(double x, double y, double rot_deg, double sx, double sy) {
        const double r = rot_deg * M_PI / 180.0;
        const double cs = std::cos(r), sn = std::sin(r);
        return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,     a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.e + c * o.f + e, b * o.e + d * o.f + f};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    double det() const { return a * d - b * c; }
    Affine inverse() const {
        const double k = det();
        if (k == 0) return {0, 0, 0, 0, 0, 0};
        return {d / k, -b / k, -c / k, a / k, (c * f - d * e) / k, (b * e - a * f) / k};
    }
    // Rotation (degrees) and scales of a transform without skew.
    double angle_deg() const { return std::atan2(b, a) * 180.0 / M_PI; }
    double scale_x() const { return std::hypot(a, b); }
    double scale_y() const {
        const double sx = scale_x();
        return sx == 0 ? 0 : det() / sx;
    }
};

// Degrees into (-180, 180].
inline double normalise_degrees(double deg) {
    double r = std::fmod(deg, 360.0);
    if (r <= -180.0) r += 360.0;
    if (r > 180.0) r -= 360.0;
    return r;
}

}  // namespace engine
