/*
 * Plays an opening sequence as four frames of one clip, with time alone carrying it forward.
 * enter() moves the clip to a frame, then builds and runs that frame's actions; the last of them
 * ends by calling goto_next_frame, or remove_intro on frame 4. In frame 1 the end of each
 * caption's fade also brings up the next picture and caption.
 */
#include "game/shell/intro.hpp"

#include "game/shell/game_root.hpp"

namespace game {

using engine::Ease;
using engine::Prop;

engine::DisplayPtr Intro::part(const char* name) {
    // Tweens take shared pointers while find gives a reference; this joins the ownership that
    // already exists instead of starting a second one.
    return intro->find(name).shared_from_this();
}

void Intro::begin() {
    intro = root_.art().symbol("INTRO");
    intro->set_name("intro");
    root_.add_overlay(intro);
    enter(1);
}

void Intro::goto_next_frame() {
    enter(intro->current_frame() + 1);
}

void Intro::enter(int frame) {
    intro->goto_frame(frame);
    auto& tweens = root_.app().tweens();
    switch (frame) {
        case 1: {
            for (const char* n :
                 {"amulet", "eyes", "tm", "letterText", "amuletText", "eyesText", "tmText"})
                intro->find(n).set_visible(false);
            auto letter = part("letter");
            letter->set_visible(true);
            letter->set_alpha(0);  // held at 0 until its fade begins
            auto fade_in = [](engine::DisplayPtr p, double secs, std::function<void()> done) {
                return engine::tween(std::move(p), secs, {{Prop::Alpha, 1, 0.0}}, Ease::Linear,
                                     std::move(done));
            };
            a1 = fade_in(letter, 1, [this] { show_letter(); });
            a2 = fade_in(part("letterText"), 4, [this] { show_amulet(); });
            a3 = fade_in(part("amuletText"), 4, [this] { show_eyes(); });
            a4 = fade_in(part("eyesText"), 4, [this] { show_tm(); });
            a5 = fade_in(part("tmText"), 4, [this] { goto_next_frame(); });
            // 1 s of waiting, 1 s for the letter and four captions of 4 s make 18 s. Each step's
            // completion shows what the next one fades, so this order and the callbacks above must
            // agree.
            a0 = engine::sequence({engine::wait(1), a1, a2, a3, a4, a5});
            tweens.run(a0);
            break;
        }
        case 2: {
            auto fit = part("fitamulet");
            // Set before the chain starts, because b2 turns it only after the 2 s fade; otherwise
            // it would fade in upright and then jump to 180.
            fit->set_rotation(180);
            b1 = engine::tween(fit, 2, {{Prop::Alpha, 1, 0.0}});
            b2 = engine::tween(fit, 1, {{Prop::Rotation, 0, 180.0}});
            b3 = engine::sequence({b1, b2, engine::call([this] { goto_next_frame(); })});
            tweens.run(b3);
            break;
        }
        case 3: {
            c1 = engine::tween(part("qText"), 3, {{Prop::ScaleX, 3, 1.0}, {Prop::ScaleY, 3, 1.0}},
                               Ease::Linear, [this] { goto_next_frame(); });
            tweens.run(c1);
            break;
        }
        case 4: {
            d1 = engine::wait(2);
            // Fades the whole clip, not one part. With the 2 s wait this frame takes 4 s, after
            // 18, 3 and 3 s for the others.
            d2 = engine::tween(intro, 2, {{Prop::Alpha, 0, 1.0}}, Ease::Linear,
                               [this] { remove_intro(); });
            tweens.run(engine::sequence({d1, d2}));
            break;
        }
        default:
            break;
    }
}

void Intro::show_letter() {
    intro->find("letter").set_visible(true);
    intro->find("letterText").set_visible(true);
}

void Intro::show_picture(const char* picture, const char* previous_caption, const char* caption,
                         engine::ActionPtr& fade) {
    auto p = part(picture);
    p->set_visible(true);
    // Runs beside the main chain, not in it. The three pictures can share one handle: a fade lasts
    // 1 s and the next picture comes 4 s later.
    fade = engine::tween(p, 1, {{Prop::Alpha, 1, 0.0}});
    root_.app().tweens().run(fade);
    intro->find(previous_caption).set_visible(false);
    intro->find(caption).set_visible(true);
}

void Intro::show_amulet() {
    show_picture("amulet", "letterText", "amuletText", a6);
}
void Intro::show_eyes() {
    show_picture("eyes", "amuletText", "eyesText", a6);
}
void Intro::show_tm() {
    show_picture("tm", "eyesText", "tmText", a6);
}

void Intro::remove_intro() {
    // The interface is set up while the faded clip still lies on top; the clip itself is held
    // until the next begin() replaces it.
    root_.initialise_gui();
    root_.set_frame_rate(15);
    root_.remove_overlay(intro.get());
}

}  // namespace game
