#include "game/interaction/messages.hpp"

namespace game {

// "\n" is a line break; a space after it is part of the text.
const std::array<MessageRow, 47> kMessages{{
    {"already_done", "I have already got what I need from here"},
    {"use_flask", "A strange plant!\nSome kind of weird acidic stuff is dripping from it!"},
    {"use_frog",
     "A curious arrangement of stones!\nI think I need to place something on these stones"},
    {"use_weights",
     "Various colored candles are placed over stands.\n Some stands are empty. I think I need to "
     "place something on those stands"},
    {"use_sword", "The Angel appears to be pointing something towards the ground"},
    {"use_lamp",
     "Something is missing in here.\n I think the Angel must have been holding something"},
    {"use_torch", "The fire is nicely lighting up this area"},
    {"use_littorch", "It is too dark in here.\n I need more light in this corner"},
    {"use_copperkey", "It requires a key"},
    {"use_block", "The picture is missing a piece\n I will have to search for it"},
    {"use_octkey", "I need to find something that fits here\n Maybe that will open the gate"},
    {"use_chart",
     "I remember my grandfather telling me about these magical boats which could take you places "
     "if you knew where to go!"},
    {"use_crystal",
     "This looks like some kind of holder.\n Maybe this is what will power up the machine"},
    {"use_helmet",
     "I think this machine was used to forge specially designed metal objects.\n I can try putting "
     "in something metallic"},
    {"machine_not_ready",
     "I don't think the machine is ready to operate yet.\n I guess both the indicators have to "
     "turn green"},
    {"use_rustykey", "The boat is chained and locked!\n I will need a key to open this"},
    {"use_head", "This statue is missing its head"},
    {"use_book", "I can place a book here"},
    {"use_lever",
     "This is some kind of control mechanism.\n But it looks like it is missing a handle"},
    {"use_smallkey", "I notice that there is a small keyhole right in the center"},
    {"use_acid",
     "I can't see what is on the wall behind all this dirt and grime.\n If only I could find "
     "something to clean this."},
    {"use_doorpart",
     "Finally! The door to the Lost Tomb!\n I should be able to open this but I think a part is "
     "missing!"},
    {"use_starkey",
     "More locks! I need a star-shaped key!\nI am sure there must be something of value behind "
     "these doors!"},
    {"crystal_used",
     "The machine is powered up with the energy from the crystal!\n One of the indicators has "
     "turned green"},
    {"helmet_used",
     "The machine made some weird sounds and threw out a metal object studded with colored gems"},
    {"p01_hint",
     "Tap the stones in the correct order\n If the correct stone is tapped it will disappear"},
    {"p02_hint",
     "I am sure I have seen these symbols somewhere else.\nThey must represent some numbers"},
    {"p03_hint",
     "The pointer symbols and the corner symbols are definitely linked in some way. I should make "
     "the pointers point to the correct corner symbols"},
    {"p04_hint",
     "The colored weights change on tapping on them.\nThe candles will rise once all the weights "
     "are correct"},
    {"p05_show_keyhole", "As the tiles slid into the correct pattern a keyhole appeared!"},
    {"p06_jumble",
     "On placing the missing block, the picture got scrambled\n I guess I need to restore it"},
    {"p08_hint",
     "The colored gems appear scrambled\n I think they need to be aligned into order by rotating "
     "the four frames"},
    {"p09_hint",
     "Tapping on these plungers will adjust the pressure in the machine.\nThe colored liquid "
     "inside will indicate the pressure level"},
    {"p10_hint",
     "I need to press these buttons in the correct order.\n The designs on the buttons remind me "
     "of a map I have seen somewhere"},
    {"p11_hint",
     "I need to tap the buttons in the right order to get the frog.\n Maybe there is a clue in "
     "this room itself"},
    {"p13_hint",
     "The discs will slide on tapping on them.\nI notice that there is a sun on the left"},
    {"p15_hint",
     "The part fits perfectly.\n Now I guess I need to rotate these to match the center keys."},
    {"p03_solved", "The stone tile slid aside to reveal a secret underground passage"},
    {"p04_solved", "Once the candles were balanced correctly, a hidden compartment opened"},
    {"p05_solved", "The copper key fits!\nI can hear a door opening somewhere"},
    {"p06_solved", "The picture of the Lion is complete!\n I can hear a door opening somewhere"},
    {"p07_solved", "All the pieces are correctly aligned\n I can hear a door opening somewhere"},
    {"p08_solved",
     "The gems were aligned to form the correct pattern.\n The gate to the lake opened!"},
    {"p09_solved",
     "The pressure balance for the machine was correctly achieved.\n One of the indicators has "
     "turned green"},
    {"p10_solved", "The machine turned on and plotted a navigation chart of some kind"},
    {"p12_solved",
     "The shield colors arranged in the correct pattern opened the door to the Shrine"},
    {"cannot_save",
     "The game cannot be saved on this device.\n You can play on, but your progress may be lost"},
}};

}  // namespace game
