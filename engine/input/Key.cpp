/*
 * Translates between SDL key codes, the app's Key values and key names, in both directions.
 * Letters and digits are converted by arithmetic over contiguous ranges, the remaining keys by
 * linear scans of a constant table. A scan returns its first match, so table order decides which
 * code and name represent a key that has several rows. The alias list is read only when a platform
 * code comes in, so it never affects the code or name given back for a key. The functions share
 * only constant data and can be called in any order.
 */
#include "engine/input/Key.h"

#include <array>
#include <utility>

namespace eng {

namespace {

// One row ties a key to a code and a name. A key may have more than one row: Return precedes its
// KeypadEnter row, so it converts back to SDLK_RETURN and "Return", while the later row still
// accepts the keypad code and name.
struct KeyEntry {
    Key key;
    SDL_Keycode code;
    std::string_view name;
};

// Keys with one platform code each; letters and digits are handled by range below.
constexpr std::array<KeyEntry, 34> kTable{{
    {Key::Space, SDLK_SPACE, "Space"},
    {Key::Return, SDLK_RETURN, "Return"},
    {Key::Escape, SDLK_ESCAPE, "Escape"},
    {Key::Backspace, SDLK_BACKSPACE, "Backspace"},
    {Key::Tab, SDLK_TAB, "Tab"},
    {Key::Delete, SDLK_DELETE, "Delete"},
    {Key::Insert, SDLK_INSERT, "Insert"},
    {Key::UpArrow, SDLK_UP, "UpArrow"},
    {Key::DownArrow, SDLK_DOWN, "DownArrow"},
    {Key::LeftArrow, SDLK_LEFT, "LeftArrow"},
    {Key::RightArrow, SDLK_RIGHT, "RightArrow"},
    {Key::LeftShift, SDLK_LSHIFT, "LeftShift"},
    {Key::RightShift, SDLK_RSHIFT, "RightShift"},
    {Key::LeftControl, SDLK_LCTRL, "LeftControl"},
    {Key::RightControl, SDLK_RCTRL, "RightControl"},
    {Key::LeftAlt, SDLK_LALT, "LeftAlt"},
    {Key::RightAlt, SDLK_RALT, "RightAlt"},
    {Key::Home, SDLK_HOME, "Home"},
    {Key::End, SDLK_END, "End"},
    {Key::PageUp, SDLK_PAGEUP, "PageUp"},
    {Key::PageDown, SDLK_PAGEDOWN, "PageDown"},
    {Key::Menu, SDLK_MENU, "Menu"},
    {Key::F2, SDLK_F2, "F2"},
    {Key::F3, SDLK_F3, "F3"},
    {Key::F4, SDLK_F4, "F4"},
    {Key::F5, SDLK_F5, "F5"},
    {Key::F6, SDLK_F6, "F6"},
    {Key::F7, SDLK_F7, "F7"},
    {Key::F8, SDLK_F8, "F8"},
    {Key::F9, SDLK_F9, "F9"},
    {Key::F10, SDLK_F10, "F10"},
    {Key::F11, SDLK_F11, "F11"},
    {Key::F12, SDLK_F12, "F12"},
    {Key::Return, SDLK_KP_ENTER, "KeypadEnter"},
}};

// Further platform codes that stand for the phone's system keys.
constexpr std::array<std::pair<SDL_Keycode, Key>, 5> kAliases{{
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_AC_HOME, Key::Home},
    {SDLK_APPLICATION, Key::Menu},
    {SDLK_F1, Key::Menu},
    {SDLK_MENU, Key::Menu},
}};

// Indexed by distance from Key::A, so the order must match the enum.
constexpr std::string_view kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                         "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
constexpr std::string_view kDigits[] = {"Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4",
                                        "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9"};

}  // namespace

// Relies on A to Z and Alpha0 to Alpha9 being consecutive in the enum, as the SDL codes are:
// SDLK_c is 2 past SDLK_a and gives Key::C.
Key keyFromSdl(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
    for (const auto& [alias, key] : kAliases)
        if (alias == code) return key;
    for (const auto& e : kTable)
        if (e.code == code) return e.key;
    return Key::None;
}

SDL_Keycode sdlFromKey(Key key) {
    const int k = static_cast<int>(key);
    if (key >= Key::A && key <= Key::Z) return SDLK_a + (k - static_cast<int>(Key::A));
    if (key >= Key::Alpha0 && key <= Key::Alpha9) return SDLK_0 + (k - static_cast<int>(Key::Alpha0));
    // Menu yields SDLK_MENU here, although F1 and the application key also arrive as Menu.
    for (const auto& e : kTable)
        if (e.key == key) return e.code;
    return SDLK_UNKNOWN;
}

// Matching is exact and case-sensitive. "None" is not accepted and gives nullopt.
std::optional<Key> keyFromName(std::string_view name) {
    // "Back" has no table row, so it is matched here; "Home" and "Menu" are found in the table.
    // The name does not survive a round trip, as keyName gives "Escape" for this key.
    if (name == "Back") return BackKey;
    for (int i = 0; i < 26; ++i)
        if (name == kLetters[i]) return static_cast<Key>(static_cast<int>(Key::A) + i);
    for (int i = 0; i < 10; ++i)
        if (name == kDigits[i]) return static_cast<Key>(static_cast<int>(Key::Alpha0) + i);
    for (const auto& e : kTable)
        if (e.name == name) return e.key;
    return std::nullopt;
}

// The views refer to string literals and stay valid for the whole run.
std::string_view keyName(Key key) {
    const int k = static_cast<int>(key);
    if (key >= Key::A && key <= Key::Z) return kLetters[k - static_cast<int>(Key::A)];
    if (key >= Key::Alpha0 && key <= Key::Alpha9) return kDigits[k - static_cast<int>(Key::Alpha0)];
    for (const auto& e : kTable)
        if (e.key == key) return e.name;
    return "None";
}

}  // namespace eng
