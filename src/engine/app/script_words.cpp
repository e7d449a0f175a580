/*
 * Turns one line of a play script into a checked call on the runner. A line is split at blanks,
 * its leading words are matched to a table row, the words after them are checked against that
 * row's argument shapes, and the row's own function then gets the host and the checked arguments.
 * Errors travel as an optional string: an empty optional means the line held, a string says why it
 * did not. The same rows also produce the text of the word reference. The host's defaults refuse
 * or do nothing, so a runner overrides just what it supports.
 */
#include "engine/app/script_words.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/display/stage.hpp"

namespace engine {

// A runner offers only what its words need: the rest is never called there.
std::optional<std::string> ScriptHost::tap(const std::string&) {
    return "no taps here";
}
// False is also the answer for an app that has stopped, so a word that asks here first has to end
// its taps rather than go on.
bool ScriptHost::before_tap() {
    return false;
}
std::optional<std::string> ScriptHost::tap_now(const DisplayObject&) {
    return "no taps here";
}
std::optional<std::string> ScriptHost::tap_at(double, double) {
    return "no taps here";
}
std::optional<std::string> ScriptHost::hold_at(double, double, double) {
    return "no holds here";
}
std::optional<std::string> ScriptHost::key_press(KeyPress) {
    return "no keys here";
}
void ScriptHost::advance(double) {}
void ScriptHost::restart() {}
void ScriptHost::set_random(std::vector<double>) {}
void ScriptHost::send(AppEvent) {}
bool ScriptHost::screenshot(const std::string&) {
    return false;
}
std::optional<std::string> ScriptHost::same_image(const std::string&) {
    return "no pictures here";
}
std::vector<std::string> ScriptHost::new_sounds() {
    return {};
}
std::string ScriptHost::last_url() {
    return "none";
}
int ScriptHost::taps() const {
    return 0;
}

// Runs of blanks count as one separator and blanks at either end vanish, so a blank line gives an
// empty list, which callers must test before reading the first word.
std::vector<std::string> split_words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::optional<double> parse_number(const std::string& s) {
    // stod would skip leading blanks and read hex such as "0x10": only plain decimals here.
    if (s.empty() || s.find_first_not_of("0123456789+-.eE") != std::string::npos)
        return std::nullopt;
    // The character filter still lets through shapes that are not numbers. stod throws on "e5"
    // (nothing to convert) and on "1e999" (out of range), and stops early on "3-4" with one
    // character used of three; all of them end as no number.
    try {
        std::size_t used = 0;
        const double v = std::stod(s, &used);
        if (used == s.size() && std::isfinite(v)) return v;
    } catch (...) {
    }
    return std::nullopt;
}

namespace {

// %g drops trailing zeros, so a limit of 3600 reads "3600" in a message where std::to_string would
// give "3600.000000".
std::string fmt(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// The text after the first `skip` words, as written, without the blanks around it.
std::string rest_after(const std::string& line, std::size_t skip) {
    std::size_t i = 0;
    // std::isspace is undefined for negative values, which a plain char can hold for bytes outside
    // ASCII; hence the cast.
    auto blank = [&](std::size_t k) { return std::isspace(static_cast<unsigned char>(line[k])); };
    for (std::size_t k = 0; k < skip; ++k) {
        while (i < line.size() && blank(i)) ++i;
        while (i < line.size() && !blank(i)) ++i;
    }
    while (i < line.size() && blank(i)) ++i;
    // When nothing follows the skipped words, i equals the line's size, for which substr gives an
    // empty string instead of throwing.
    std::string r = line.substr(i);
    while (!r.empty() && std::isspace(static_cast<unsigned char>(r.back()))) r.pop_back();
    return r;
}

// Counts spaces, so a table name must have exactly one between its words: "expect scene" has one
// space and counts as two.
std::size_t words_in(std::string_view word) {
    return static_cast<std::size_t>(std::count(word.begin(), word.end(), ' ')) + 1;
}

// Checks one written word against its shape; the number it stands for, if any.
std::optional<std::string> check(const ArgShape& shape, const std::string& after,
                                 const std::string& w, std::optional<double>& value) {
    // Word, Text and YesNo return before a value is set, so the caller stores no number for them;
    // the numeric kinds break out of the switch to reach the assignment at the end.
    value.reset();
    const auto n = parse_number(w);
    switch (shape.kind) {
        case ArgKind::Word:
        case ArgKind::Text:
            return std::nullopt;
        case ArgKind::YesNo:
            if (w == "yes" || w == "no") return std::nullopt;
            return "expected yes or no after " + after + ", got " + w;
        case ArgKind::Taps:
            // Judged by value and not by spelling: "3", "3.0" and "1e2" pass, while "2.5" differs
            // from its floor and is refused.
            if (n && *n >= 1 && *n <= kMaxTaps && *n == std::floor(*n)) break;
            return "expected a count of taps from 1 to " + std::to_string(kMaxTaps) + ", got " + w;
        case ArgKind::Seconds:
            if (n && *n >= 0 && *n <= kMaxWait) break;
            return "expected seconds from 0 to " + fmt(kMaxWait) + " after " + after + ", got " + w;
        case ArgKind::Unit:
            if (n && *n >= 0 && *n < 1) break;
            return "expected values in [0, 1), got " + w;
        case ArgKind::Number:
            if (n) break;
            return "expected a number for " + std::string(shape.name) + " after " + after +
                   ", got " + w;
        case ArgKind::Whole:
            if (n && *n >= 0 && *n <= 1e9 && *n == std::floor(*n)) break;
            return "expected a whole number for " + std::string(shape.name) + " after " + after +
                   ", got " + w;
        case ArgKind::Point:
            break;  // checked as a pair
    }
    value = n;
    return std::nullopt;
}

std::string point_error(const std::string& after, const std::string& got) {
    return "expected a point on the stage after " + after + " (x from 0 to under " +
           fmt(kStageWidth) + ", y from 0 to under " + fmt(kStageHeight) + "), got " + got;
}

}  // namespace

// An absent optional argument reads as an empty string. That string is static because a reference
// is returned; an index beyond the row's shapes throws from at().
const std::string& ScriptArgs::word(std::size_t i) const {
    static const std::string none;
    const auto& w = words_.at(i);
    return w.empty() ? none : w.front();
}

std::string ScriptWord::form() const {
    std::string out(word);
    for (const auto& a : args) {
        out += ' ';
        if (a.count == ArgCount::Optional)
            out += "[" + std::string(a.name) + "]";
        else if (a.count == ArgCount::Many)
            out += std::string(a.name) + " ...";
        else
            out += a.name;
    }
    return out;
}

// Only pointers to the rows are kept, so the tables must outlive this object and must not grow or
// move. Order matters too: when two tables hold the same word, the row from the earlier one is
// found.
ScriptWords::ScriptWords(std::vector<const std::vector<ScriptWord>*> parts) {
    for (const auto* part : parts)
        for (const auto& row : *part) rows_.push_back(&row);
}

// Tries at most three leading words, so a row with a longer name would never match. An empty list
// starts n at 0, which skips the loop before w[0] is read.
const ScriptWord* ScriptWords::find(const std::vector<std::string>& w) const {
    // The longest name first: "expect every item" before "expect every".
    for (std::size_t n = std::min<std::size_t>(w.size(), 3); n >= 1; --n) {
        std::string key = w[0];
        for (std::size_t i = 1; i < n; ++i) key += " " + w[i];
        for (const auto* row : rows_)
            if (row->word == key) return row;
    }
    return nullptr;
}

// Expects a line that begins with the row's own words, as find has established. The output is
// overwritten from the start, and after an error it may be partly filled, so it is usable only
// when nothing is returned.
std::optional<std::string> ScriptWords::parse(const ScriptWord& row, const std::string& line,
                                              ScriptArgs& out) {
    const auto w = split_words(line);
    const std::string after(row.word);
    std::size_t at = words_in(row.word);
    // One entry per shape, filled or not, keeps indexes equal to the row's argument positions even
    // when an optional argument is left out.
    out.words_.assign(row.args.size(), {});
    out.numbers_.assign(row.args.size(), {});
    out.text_.clear();
    for (std::size_t i = 0; i < row.args.size(); ++i) {
        const ArgShape& shape = row.args[i];
        auto& words = out.words_[i];
        auto& numbers = out.numbers_[i];
        if (shape.kind == ArgKind::Text) {
            out.text_ = rest_after(line, at);
            // The words are kept beside the raw text, so given() works for a Text shape as well.
            // Moving to the end of the line leaves nothing for shapes after it.
            words.assign(w.begin() + static_cast<std::ptrdiff_t>(at), w.end());
            at = w.size();
            continue;
        }
        if (shape.kind == ArgKind::Point) {
            if (at >= w.size()) return point_error(after, "nothing");
            // A missing Y becomes an empty string, which parse_number refuses, so a lone X ends in
            // the same point error as a bad pair.
            const std::string x = w[at], y = at + 1 < w.size() ? w[at + 1] : std::string();
            const auto px = parse_number(x), py = parse_number(y);
            if (!px || !py || *px < 0 || *py < 0 || *px >= kStageWidth || *py >= kStageHeight)
                return point_error(after, x + (y.empty() ? "" : " " + y));
            words = {x, y};
            numbers = {*px, *py};
            at += 2;
            continue;
        }
        // A list leaves the words that the single shapes after it need.
        std::size_t after_it = 0;
        for (std::size_t k = i + 1; k < row.args.size(); ++k)
            after_it += row.args[k].count == ArgCount::One;
        // The index just past the last word this shape may take. With 5 words, a list starting at
        // 1 and one single shape after it, most is 4: the list takes words 1 to 3 and word 4
        // remains. The comparison comes first because the sizes are unsigned; when too few words
        // are left the list takes none, and the single shape gets them.
        const std::size_t most = shape.count != ArgCount::Many ? at + 1
                                 : w.size() > at + after_it    ? w.size() - after_it
                                                               : at;
        if (at >= w.size() && shape.count == ArgCount::One)
            return "expected " + std::string(shape.name) + " after " + after + " (" + row.form() +
                   ")";
        for (; at < std::min(most, w.size()); ++at) {
            std::optional<double> v;
            if (auto e = check(shape, after, w[at], v)) return e;
            words.push_back(w[at]);
            if (v) numbers.push_back(*v);
        }
    }
    // Words that no shape took are an error, so a surplus argument cannot pass unnoticed.
    if (at < w.size())
        return "expected nothing after " + row.form() + ", got " + rest_after(line, at);
    return std::nullopt;
}

// The checks run from the general to the particular: known word, right runner, app running,
// arguments. A line with several faults reports the first of these, so bad arguments go
// unmentioned while the app is stopped.
std::optional<std::string> ScriptWords::run(const std::string& line, ScriptHost& host,
                                            ScriptRunners runner) const {
    const auto w = split_words(line);
    if (w.empty()) return "an empty line";
    const ScriptWord* row = find(w);
    const bool expectation = w[0] == "expect" && w.size() > 1;
    if (!row) {
        // Comes before the unknown-word messages, so that after a stop any unrecognised expect
        // line reports the stopped app.
        if (w[0] == "expect" && !host.running()) return "the app is not running";
        if (expectation) return "unknown expectation " + w[1];
        if (w[0] == "given" && w.size() > 1) return "unknown given " + w[1];
        return "unknown command " + w[0];
    }
    // The runners are bits: kRunsBoth is 3 and shares a bit with either runner, while 1 and 2
    // share none.
    if (!(row->runners & runner))
        return std::string(row->word) + (runner == kRunsInBrowser
                                             ? " is not offered in the browser"
                                             : " is offered only in the browser");
    if (row->needs_running && !host.running()) return "the app is not running";
    ScriptArgs args;
    if (auto e = parse(*row, line, args)) return e;
    return row->run(host, args);
}

// Two passes: the longest form sets the width of the first column, then each form is padded to it
// plus two blanks so the later columns line up.
std::string ScriptWords::reference() const {
    std::size_t width = 0;
    for (const auto* row : rows_) width = std::max(width, row->form().size());
    std::string out;
    for (const auto* row : rows_) {
        std::string form = row->form();
        form.resize(width + 2, ' ');
        std::string where = row->runners == kRunsBoth        ? "both"
                            : row->runners == kRunsInBrowser ? "browser"
                                                             : "script";
        where.resize(9, ' ');
        out += form + where + std::string(row->about) + "\n";
    }
    return out;
}

}  // namespace engine
