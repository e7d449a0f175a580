// Hand-made pictures and clips for hit tests: no cooked art and no renderer needed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/clip.hpp"
#include "engine/display/picture.hpp"

namespace test_pictures {

// A w x h rectangle of one alpha, its top-left corner at local (ox, oy).
inline std::shared_ptr<engine::Picture> rect(double ox, double oy, int w, int h,
                                             std::uint8_t a = 255) {
    auto p = std::make_shared<engine::Picture>();
    p->ox = ox;
    p->oy = oy;
    p->w = w;
    p->h = h;
    p->mask_w = w;
    p->mask_h = h;
    p->alpha.assign(static_cast<std::size_t>(w) * h, a);
    return p;
}

// A one-frame clip showing `pic`, placed at (x, y) in its parent.
inline engine::ClipPtr clip(const std::string& name, std::shared_ptr<const engine::Picture> pic,
                            double x = 0, double y = 0) {
    auto c = std::make_shared<engine::Clip>(name);
    engine::Clip::Frame f;
    f.image = std::move(pic);
    c->set_frames({f});
    c->set_pos(x, y);
    return c;
}

// A clip of n frames without pictures, labelled by `labels` where given.
inline engine::ClipPtr frames(const std::string& name, int n,
                              const std::vector<std::string>& labels = {}) {
    auto c = std::make_shared<engine::Clip>(name);
    std::vector<engine::Clip::Frame> fs(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < labels.size() && i < fs.size(); ++i) fs[i].label = labels[i];
    c->set_frames(std::move(fs));
    return c;
}

}  // namespace test_pictures
