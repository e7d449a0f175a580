/*
 * Converts between SVG transform text, the Placement of an instance and a 2D matrix.
 * parse_placement splits the text into calls with parse_calls, then either decomposes a lone
 * matrix or accepts translate, rotate and scale in that order, the one order a Placement can
 * express. to_matrix composes the same order back, so both directions must change together.
 * Failures surface as CookError, and those from parsing quote the whole transform text.
 */
#include "transform.hpp"

#include "cook_error.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

namespace artcook {
namespace {

struct Call {
    std::string name;
    std::vector<double> args;
};

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Holds only a view, so the text must outlive the lexer. peek gives '\0' at the end, which lets
// callers test for a bracket without a bounds check; advance does not check, so call it only after
// peek has matched.
class Lexer {
  public:
    explicit Lexer(std::string_view s) : s_(s) {}

    void skip_separators() {
        while (pos_ < s_.size() && (is_space(s_[pos_]) || s_[pos_] == ',')) ++pos_;
    }
    void skip_spaces() {
        while (pos_ < s_.size() && is_space(s_[pos_])) ++pos_;
    }
    bool at_end() const { return pos_ >= s_.size(); }
    char peek() const { return at_end() ? '\0' : s_[pos_]; }
    void advance() { ++pos_; }

    std::string name() {
        std::size_t start = pos_;
        while (pos_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[pos_]))) ++pos_;
        return std::string(s_.substr(start, pos_ - start));
    }

    // An SVG number; from_chars rejects a leading '+', so that is handled here.
    bool number(double& out) {
        std::size_t start = pos_;
        if (peek() == '+') ++pos_;
        const char* first = s_.data() + pos_;
        const char* last = s_.data() + s_.size();
        auto [ptr, ec] = std::from_chars(first, last, out, std::chars_format::general);
        // from_chars also accepts "inf" and "nan", hence the finite test. On failure the position
        // goes back to before any '+'. Parsing stops at the first character that cannot continue
        // the number, so "10-5" reads as 10 and then -5.
        if (ec != std::errc() || !std::isfinite(out)) {
            pos_ = start;
            return false;
        }
        pos_ = static_cast<std::size_t>(ptr - s_.data());
        return true;
    }

  private:
    std::string_view s_;
    std::size_t pos_ = 0;
};

// Empty or blank text gives no calls, which parse_placement turns into the default Placement.
std::vector<Call> parse_calls(std::string_view text) {
    std::vector<Call> calls;
    Lexer lx(text);
    lx.skip_separators();
    while (!lx.at_end()) {
        Call call;
        call.name = lx.name();
        if (call.name.empty())
            throw CookError("unexpected character '" + std::string(1, lx.peek()) + "'");
        lx.skip_spaces();
        if (lx.peek() != '(') throw CookError("expected '(' after " + call.name);
        lx.advance();
        lx.skip_spaces();
        // At the end of the text peek is '\0', not ')', so the loop body is entered and reports
        // the missing bracket. Each pass reads a number or throws, so the loop always ends.
        while (lx.peek() != ')') {
            if (lx.at_end()) throw CookError("missing ')' after " + call.name);
            double v = 0;
            if (!lx.number(v)) throw CookError("bad number in " + call.name + "(...)");
            call.args.push_back(v);
            lx.skip_separators();
        }
        lx.advance();
        calls.push_back(std::move(call));
        lx.skip_separators();
    }
    return calls;
}

// Decomposed values are rounded so that matrix(cos 30, ...) reads back as 30, not 29.999...
double tidy(double v) {
    double r = std::round(v * 1e6) / 1e6;
    // Negative zero compares equal to 0 and is replaced, so "-0" never reaches the output.
    return r == 0 ? 0.0 : r;
}

// Needs six numbers, which the caller checks. The length of the first column is scaleX, so it is
// never negative and a mirror shows up in scaleY through the determinant. For matrix(0 2 -3 0 5
// 7), scaleX is 2, rotation is atan2(2, 0) or 90, and scaleY is (0 + 6) / 2 = 3. A horizontal
// flip, matrix(-1 0 0 1 0 0), reads as rotation 180 with scaleY -1.
Placement decompose(const std::vector<double>& m) {
    double a = m[0], b = m[1], c = m[2], d = m[3];
    double sx = std::hypot(a, b);
    double col2 = std::hypot(c, d);
    if (sx == 0 || col2 == 0) throw CookError("matrix is singular");
    // Dividing the dot product by both lengths would give the cosine between the columns, so the
    // tolerance does not depend on scale.
    if (std::abs(a * c + b * d) > 1e-6 * sx * col2) throw CookError("matrix has skew");
    Placement p;
    p.x = m[4];
    p.y = m[5];
    p.rotation = tidy(std::atan2(b, a) * 180.0 / std::numbers::pi);
    p.scaleX = tidy(sx);
    p.scaleY = tidy((a * d - b * c) / sx);
    return p;
}

}  // namespace

Placement parse_placement(std::string_view text) {
    std::vector<Call> calls;
    try {
        calls = parse_calls(text);
    } catch (const CookError& e) {
        throw CookError("malformed transform \"" + std::string(text) + "\": " + e.what());
    }
    auto fail = [&](const std::string& why) {
        throw CookError("malformed transform \"" + std::string(text) + "\": " + why);
    };

    Placement p;
    if (calls.size() == 1 && calls[0].name == "matrix") {
        if (calls[0].args.size() != 6) fail("matrix takes 6 numbers");
        try {
            return decompose(calls[0].args);
        } catch (const CookError& e) {
            // fail always throws, so a lone matrix never goes on to the loop below.
            fail(e.what());
        }
    }
    // Each step must come after the previous one: translate, rotate, scale.
    int last_step = -1;
    for (const Call& call : calls) {
        const auto n = call.args.size();
        int step = 0;
        if (call.name == "translate") {
            step = 0;
            if (n < 1 || n > 2) fail("translate takes 1 or 2 numbers");
            p.x = call.args[0];
            p.y = n == 2 ? call.args[1] : 0.0;
        } else if (call.name == "rotate") {
            step = 1;
            if (n != 1)
                fail(
                    "rotate takes one angle (rotate about a point is not supported; move the "
                    "registration point instead)");
            p.rotation = call.args[0];
        } else if (call.name == "scale") {
            step = 2;
            if (n < 1 || n > 2) fail("scale takes 1 or 2 numbers");
            p.scaleX = call.args[0];
            // A single scale number applies to both axes, whereas a single translate number leaves
            // y at 0.
            p.scaleY = n == 2 ? call.args[1] : call.args[0];
        } else if (call.name == "matrix") {
            fail("matrix cannot be combined with other transforms");
        } else {
            fail(call.name + " is not supported (use translate, rotate, scale)");
        }
        // An equal step is a repeat and a smaller one is out of order: "rotate(30) translate(5)"
        // gives 1 and then 0 and fails. Starting from -1 lets translate come first.
        if (step <= last_step)
            fail("expected translate, rotate, scale in that order, each at most once");
        last_step = step;
    }
    return p;
}

// Scale is applied first, then rotation, then translation, so x and y are not affected by the
// other values.
Matrix to_matrix(const Placement& p) {
    double rad = p.rotation * std::numbers::pi / 180.0;
    double cs = std::cos(rad), sn = std::sin(rad);
    return {cs * p.scaleX, sn * p.scaleX, -sn * p.scaleY, cs * p.scaleY, p.x, p.y};
}

// Order matters: the translation of r passes through the linear part of l before that of l is
// added.
Matrix multiply(const Matrix& l, const Matrix& r) {
    return {l.a * r.a + l.c * r.b, l.b * r.a + l.d * r.b,       l.a * r.c + l.c * r.d,
            l.b * r.c + l.d * r.d, l.a * r.e + l.c * r.f + l.e, l.b * r.e + l.d * r.f + l.f};
}

Matrix invert(const Matrix& m) {
    double det = m.a * m.d - m.b * m.c;
    if (det == 0) throw CookError("transform is singular (zero scale)");
    Matrix r;
    r.a = m.d / det;
    r.b = -m.b / det;
    r.c = -m.c / det;
    r.d = m.a / det;
    // The new offset is the old one sent through the inverted linear part and negated. For scale 2
    // with x offset 10, det is 4 and e is (0 - 20) / 4 = -5, undoing 2x + 10 as 0.5x - 5.
    r.e = (m.c * m.f - m.d * m.e) / det;
    r.f = (m.b * m.e - m.a * m.f) / det;
    return r;
}

std::string to_svg(const Matrix& m) {
    std::string out = "matrix(";
    const double v[6] = {m.a, m.b, m.c, m.d, m.e, m.f};
    for (int i = 0; i < 6; ++i) {
        char buf[32];
        // Without a precision, to_chars writes the shortest text that reads back to the same
        // double, whatever the locale. It adds no terminator, so the end pointer sets the length.
        auto res = std::to_chars(buf, buf + sizeof buf, v[i]);
        if (i) out += ' ';
        out.append(buf, res.ptr);
    }
    return out + ")";
}

}  // namespace artcook
