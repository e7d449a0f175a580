// artcook: cooks the game's SVG art into PNG and WebP atlas pages and a JSON manifest per file.
//
//   artcook --out OUTDIR [--symbols SYMBOLDIR] [--fonts FONTDIR] [--root SRCDIR]
//           [--depfile FILE] [--stamp FILE] FILE.svg [FILE2.svg ...]
//
// Each FILE.svg becomes OUTDIR/FILE.json, OUTDIR/FILE.N.png and the pages' other sizes and WebP
// copies (docs/COOKED_FORMAT.md), read as described in docs/ART_FORMAT.md. data-use="CLASS"
// takes SYMBOLDIR/CLASS.svg.
// --fonts makes librsvg see only the bundled fonts, so captions look the same everywhere.
// --root makes the manifest's "source" relative to SRCDIR (the project folder).
// --depfile writes a make-style list of every SVG read, so a changed symbol re-cooks its
// users; its target is the --stamp file if given, else the first manifest. --stamp is
// touched after every file cooked.
// Errors print "FILE: message" and exit with status 1; nothing is written for that file.

#include "cook.hpp"
#include "cook_error.hpp"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>

namespace fs = std::filesystem;
using artcook::CookError;

namespace {

struct Args {
    fs::path out, symbols, fonts, root, depfile, stamp;
    std::vector<fs::path> files;
};

std::optional<Args> parse_args(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](fs::path& dst) {
            if (i + 1 >= argc) throw CookError(arg + " needs a value");
            dst = argv[++i];
        };
        if (arg == "--out")
            value(a.out);
        else if (arg == "--symbols")
            value(a.symbols);
        else if (arg == "--fonts")
            value(a.fonts);
        else if (arg == "--root")
            value(a.root);
        else if (arg == "--depfile")
            value(a.depfile);
        else if (arg == "--stamp")
            value(a.stamp);
        else if (arg.rfind("--", 0) == 0)
            throw CookError("unknown option " + arg);
        else
            a.files.emplace_back(arg);
    }
    if (a.out.empty() || a.files.empty()) return std::nullopt;
    return a;
}

std::string make_escape(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#' || c == '\\') out += '\\';
        if (c == '$') out += '$';
        out += c;
    }
    return out;
}

void write_depfile(const fs::path& path, const std::string& target,
                   const std::vector<std::string>& deps) {
    std::ofstream out(path);
    out << make_escape(target) << ":";
    for (const std::string& d : deps) out << " \\\n  " << make_escape(d);
    out << "\n";
    if (!out) throw CookError("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<Args> args;
    try {
        args = parse_args(argc, argv);
    } catch (const CookError& e) {
        std::cerr << "artcook: " << e.what() << "\n";
        return 1;
    }
    if (!args) {
        std::cerr << "usage: artcook --out OUTDIR [--symbols DIR] [--fonts DIR] [--root DIR] "
                     "[--depfile FILE] "
                     "[--stamp FILE] FILE.svg...\n";
        return 1;
    }

    std::optional<artcook::BundledFonts> fonts;
    try {
        if (!args->fonts.empty()) fonts.emplace(args->fonts);
    } catch (const CookError& e) {
        std::cerr << "artcook: " << e.what() << "\n";
        return 1;
    }

    artcook::SymbolLibrary symbols(args->symbols);
    std::vector<std::string> deps;
    std::set<std::string> stems;
    bool ok = true;
    for (const fs::path& file : args->files) {
        try {
            std::string stem = file.stem().string();
            if (!stems.insert(stem).second)
                throw CookError("another input has the same name " + stem);
            artcook::Cooked cooked = artcook::cook_svg(artcook::read_file(file), symbols);
            artcook::write_cooked(cooked, args->out, stem, artcook::source_name(file, args->root));
            std::vector<std::string> used{file.string()};
            used.insert(used.end(), cooked.files.begin(), cooked.files.end());
            for (const std::string& f : used)
                if (std::find(deps.begin(), deps.end(), f) == deps.end()) deps.push_back(f);
        } catch (const CookError& e) {
            std::cerr << file.string() << ": " << e.what() << "\n";
            ok = false;
        } catch (const std::exception& e) {
            std::cerr << file.string() << ": " << e.what() << "\n";
            ok = false;
        }
    }
    if (!ok) return 1;

    try {
        if (!args->depfile.empty()) {
            std::string target =
                !args->stamp.empty()
                    ? args->stamp.string()
                    : (args->out / (args->files.front().stem().string() + ".json")).string();
            write_depfile(args->depfile, target, deps);
        }
        if (!args->stamp.empty()) {
            std::ofstream touch(args->stamp, std::ios::app);
            if (!touch) throw CookError("cannot write " + args->stamp.string());
            touch.close();
            fs::last_write_time(args->stamp, fs::file_time_type::clock::now());
        }
    } catch (const std::exception& e) {
        std::cerr << "artcook: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
