// What a play script may ask the game about its state; the game answers, the runner compares.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

class DisplayObject;

class GameProbe {
  public:
    virtual ~GameProbe() = default;
    // The screen shown ("title" for the title screen).
    virtual std::string shown_scene() const = 0;
    virtual std::string recorded_scene() const = 0;
    virtual std::optional<std::string> item_word(const std::string& id) const = 0;
    virtual std::optional<std::string> puzzle_word(const std::string& id) const = 0;
    virtual std::vector<std::string> inventory() const = 0;
    virtual std::string selected() const = 0;
    // The label of the bar icon's frame and the text of the bar's label.
    virtual std::string bar_frame_label() const = 0;
    virtual std::string bar_text() const = 0;
    virtual std::optional<std::string> display_name(const std::string& item) const = 0;
    virtual std::optional<std::string> message_text(const std::string& id) const = 0;
    // Open panels, oldest first.
    struct Panel {
        DisplayObject* object;
        bool is_message;
        std::string content;  // the message text, or the item id of a pick-up panel
    };
    virtual std::vector<Panel> panels() const = 0;
};

}  // namespace engine
