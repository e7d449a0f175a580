// Placement transforms of instances: parsing SVG transform lists into x, y, rotation, scale.
#pragma once

#include <string>
#include <string_view>

namespace artcook {

// Position of an instance in its parent, as the game reads it back.
struct Placement {
    double x = 0, y = 0;
    double rotation = 0;  // degrees, clockwise on screen
    double scaleX = 1, scaleY = 1;
};

// 2D affine matrix in SVG order: [a c e; b d f].
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};

// Accepts translate(x [y]), rotate(deg), scale(s [sy]) in that order (any subset), or a
// single matrix(a b c d e f) without skew. Throws CookError describing what is wrong.
Placement parse_placement(std::string_view text);

Matrix to_matrix(const Placement& p);
Matrix multiply(const Matrix& l, const Matrix& r);  // l applied after r
Matrix invert(const Matrix& m);                     // throws CookError when singular
std::string to_svg(const Matrix& m);                // "matrix(a b c d e f)"

}  // namespace artcook
