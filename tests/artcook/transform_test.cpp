/*
 * Feeds transform strings to artcook::parse_placement and compares the outcome with two tables,
 * one of exact placements and one of fragments of the error text. Each table row becomes a gtest
 * case of its own through ValuesIn, so a new row needs no further code. Two plain tests cover what
 * the tables cannot: that to_matrix, multiply and invert agree with one another, and that a parse
 * failure met while building a tree starts with the id of its element.
 */
#include "transform.hpp"
#include "cook_error.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

namespace {

using artcook::Placement;

struct GoodCase {
    const char* text;
    Placement want;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of GoodCase; a
// failing row then shows its text, not raw bytes.
void PrintTo(const GoodCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

// The wanted values run x, y, rotation in degrees, scaleX, scaleY. In matrix(0 2 -3 0 0 0) the
// first column (0, 2) has length 2 and points at 90 degrees, and the determinant 6 divided by 2
// gives scaleY 3.
const GoodCase kGood[] = {
    {"", {0, 0, 0, 1, 1}},
    {"translate(312 401)", {312, 401, 0, 1, 1}},
    {"translate(312,401)", {312, 401, 0, 1, 1}},
    {"  translate( -3.5 , +7 )  ", {-3.5, 7, 0, 1, 1}},
    {"translate(5)", {5, 0, 0, 1, 1}},
    {"translate(1e2 -2.5e1)", {100, -25, 0, 1, 1}},
    {"translate(.5 -.25)", {0.5, -0.25, 0, 1, 1}},
    {"translate(312 401) rotate(-12)", {312, 401, -12, 1, 1}},
    {"translate(10 20),rotate(30),scale(2)", {10, 20, 30, 2, 2}},
    {"translate(10 20) scale(2 -3)", {10, 20, 0, 2, -3}},
    {"rotate(45)", {0, 0, 45, 1, 1}},
    {"scale(0.5)", {0, 0, 0, 0.5, 0.5}},
    {"matrix(1 0 0 1 10 20)", {10, 20, 0, 1, 1}},
    {"matrix(1.7320508075688772,1,-1,1.7320508075688772,4,5)",
     {4, 5, 30, 2, 2}},  // rotate(30) scale(2)
    {"matrix(0 2 -3 0 0 0)", {0, 0, 90, 2, 3}},
    {"matrix(-1 0 0 1 7 8)", {7, 8, 180, 1, -1}},  // a mirror reads back as a half turn and a flip
};

class GoodTransform : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodTransform, ReadsPlacement) {
    const GoodCase& c = GetParam();
    Placement p = artcook::parse_placement(c.text);
    EXPECT_DOUBLE_EQ(p.x, c.want.x) << c.text;
    EXPECT_DOUBLE_EQ(p.y, c.want.y) << c.text;
    EXPECT_DOUBLE_EQ(p.rotation, c.want.rotation) << c.text;
    EXPECT_DOUBLE_EQ(p.scaleX, c.want.scaleX) << c.text;
    EXPECT_DOUBLE_EQ(p.scaleY, c.want.scaleY) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Table, GoodTransform, ::testing::ValuesIn(kGood));

struct BadCase {
    const char* text;
    const char* reason;  // part of the message
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

// A repeated translate gives the same message as a wrong order, since each step may appear once at
// most.
const BadCase kBad[] = {
    {"translate(1 2 3)", "translate takes 1 or 2"},
    {"translate()", "translate takes 1 or 2"},
    {"rotate(10 5 5)", "rotate takes one angle"},
    {"scale(1 2 3)", "scale takes 1 or 2"},
    {"scale(2) translate(1 2)", "in that order"},
    {"rotate(3) translate(1 2)", "in that order"},
    {"translate(1 2) translate(3 4)", "in that order"},
    {"skewX(10)", "skewX is not supported"},
    {"matrix(1 0 0.5 1 0 0)", "skew"},
    {"matrix(0 0 0 0 1 1)", "singular"},
    {"matrix(1 2 3)", "6 numbers"},
    {"translate(1 2) matrix(1 0 0 1 0 0)", "cannot be combined"},
    {"translate(1 2", "missing ')'"},
    {"translate(a b)", "bad number"},
    {"translate 1 2", "expected '('"},
    {"translate(1 2);", "unexpected character"},
};

class BadTransform : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadTransform, FailsWithReason) {
    const BadCase& c = GetParam();
    std::string msg = artcook_test::error_of([&] { artcook::parse_placement(c.text); });
    EXPECT_NE(msg.find("malformed transform"), std::string::npos) << msg;
    EXPECT_NE(msg.find(c.reason), std::string::npos) << c.text << " -> " << msg;
}

INSTANTIATE_TEST_SUITE_P(Table, BadTransform, ::testing::ValuesIn(kBad));

TEST(Transform, InverseUndoesPlacement) {
    // The scales differ and one is negative, so a swapped factor or a lost sign would show.
    artcook::Matrix m = artcook::to_matrix({12, -7, 33, 1.5, -0.5});
    artcook::Matrix id = artcook::multiply(m, artcook::invert(m));
    EXPECT_NEAR(id.a, 1, 1e-12);
    EXPECT_NEAR(id.b, 0, 1e-12);
    EXPECT_NEAR(id.c, 0, 1e-12);
    EXPECT_NEAR(id.d, 1, 1e-12);
    EXPECT_NEAR(id.e, 0, 1e-12);
    EXPECT_NEAR(id.f, 0, 1e-12);
}

TEST(Transform, ErrorNamesTheInstance) {
    std::string msg = artcook_test::error_of([] {
        artcook_test::structure(
            artcook_test::svg(R"~(<g id="s01_Lever" transform="scale(2) translate(1 2)"/>)~"));
    });
    // Searching backwards from position 0 can match at the very start alone, which makes this a
    // prefix check.
    EXPECT_EQ(msg.rfind("instance s01_Lever: malformed transform", 0), 0u) << msg;
}

}  // namespace
