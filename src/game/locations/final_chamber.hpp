// The final chamber: the lion's five questions answered in numeral symbols (puzzle p14, played
// in the location itself) and the chamber doors that open the way to the star door.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/tween/tween.hpp"
#include "game/shell/registry.hpp"

namespace game {

// One question of the lion: asked in `state`, answered right by `code` (the symbols' codes in
// tap order), which moves the quiz on to `next` and the lion to `lion_frame`.
struct LionQuestion {
    std::string_view state, text, code, next;
    int lion_frame;
};

inline constexpr std::array<LionQuestion, 5> kLionQuestions{{
    {"access",
     "Tap the symbols to answer my five questions\nHere is the first one!\nThe Epic War was fought "
     "over how many years?",
     "xl3", "solved1", 2},
    {"solved1", "This is the second Question\nHow many dragons marched on the city?", "dclxv1",
     "solved2", 3},
    {"solved2", "You are doing well!\n How many kings were known as the Protectors Of The Realm?",
     "xv2", "solved3", 4},
    {"solved3", "How old was Emperor Markshnun when the War commenced?", "xc4", "solved4", 5},
    {"solved4",
     "This is your final question!\n How many years have passed since the Epic War ended? ", "cmlx",
     "solved", 0},
}};

class FinalChamber : public Part {
  public:
    struct Visit {
        std::string s12_answer;
        std::size_t s12_answerCount = 0;
        engine::ActionPtr s12_QIntween, s12_QOuttween, s12_Door1Tween, s12_Door2Tween;
    };
    using VisitPtr = std::shared_ptr<Visit>;

    explicit FinalChamber(GameRoot& root);

    // The entry's own steps: the lion armed once the wall is clean, the symbols untappable
    // while the dust covers them, the doors opened again once the quiz is solved.
    void initialise_scene12(Visit& v);
    // The lion asks the question of the quiz's current state; the symbols are armed once it
    // has slid in.
    void s12_ask_question(const VisitPtr& v, const engine::Tap& tap);
    // Clears the answer and arms the ten symbols, all shown.
    void s12_addListeners(const VisitPtr& v);
    // A tapped symbol hides and adds its code to the answer.
    void s12_action(const VisitPtr& v, const engine::Tap& tap);
    // At the expected length the answer is judged, exactly and in tap order.
    void check_s12_success(const VisitPtr& v);
    // The doors slide 300 apart from where they stand and the way out is armed.
    void s12_open_doors(Visit& v);

    struct Button {
        const char* area;
        const char* picture;
        const char* code;
    };
    static constexpr std::array<Button, 10> s12_button_array{{
        {"hs_s12_1", "s12_1", "1"},
        {"hs_s12_2", "s12_2", "2"},
        {"hs_s12_3", "s12_3", "3"},
        {"hs_s12_4", "s12_4", "4"},
        {"hs_s12_5", "s12_5", "v"},
        {"hs_s12_10", "s12_10", "x"},
        {"hs_s12_50", "s12_50", "l"},
        {"hs_s12_100", "s12_100", "c"},
        {"hs_s12_500", "s12_500", "d"},
        {"hs_s12_1000", "s12_1000", "m"},
    }};
};

}  // namespace game
