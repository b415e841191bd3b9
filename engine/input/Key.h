#pragma once
// Keyboard keys as the app names them, independent of the platform layer. The phone's system keys
// map onto desktop keys: back is Escape (also the platform's "AC Back" key), home is the Home key
// (also "AC Home"), and menu is the Menu/Application key or F1.
#include <optional>
#include <string_view>

#include <SDL_keycode.h>

namespace eng {

enum class Key {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    Delete,
    Insert,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Home,
    End,
    PageUp,
    PageDown,
    Menu,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

// The phone's system keys.
inline constexpr Key BackKey = Key::Escape;
inline constexpr Key HomeKey = Key::Home;
inline constexpr Key MenuKey = Key::Menu;

// Key::None for keys the app does not know.
Key keyFromSdl(SDL_Keycode code);
// The platform key code that produces `key` (its first one when several do); SDLK_UNKNOWN for None.
SDL_Keycode sdlFromKey(Key key);
// Names as scripts write them ("Escape", "Space", "A", "Alpha1", "Back", "Home", "Menu").
std::optional<Key> keyFromName(std::string_view name);
std::string_view keyName(Key key);

}  // namespace eng
