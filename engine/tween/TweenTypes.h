#pragma once
// The small value types that tween set-ups are made of: how loops repeat, how rotations travel,
// and the id a tween can be addressed by.
#include <string>

namespace eng {

enum class LoopType {
    Restart,      // every loop plays from the start value to the end value
    Yoyo,         // odd loops play backwards, end to start
    Incremental,  // every loop continues from where the previous one ended
};

enum class RotateMode {
    Shortest,   // the shortest arc between the two orientations (never more than 180 degrees)
    Beyond360,  // Euler angles interpolated as numbers: 720 on z spins twice
    Add,        // the end angles are added to the current ones, as numbers
};

// A tween id: a string, an int, or none. Ids of the two kinds never match each other.
struct TweenId {
    enum class Kind { None, Text, Number };
    Kind kind = Kind::None;
    std::string text;
    int number = 0;

    TweenId() = default;
    TweenId(std::string s) : kind(Kind::Text), text(std::move(s)) {}
    TweenId(const char* s) : kind(Kind::Text), text(s) {}
    TweenId(int n) : kind(Kind::Number), number(n) {}

    bool isNone() const { return kind == Kind::None; }
    friend bool operator==(const TweenId& a, const TweenId& b) {
        if (a.kind != b.kind) return false;
        if (a.kind == Kind::Text) return a.text == b.text;
        return a.kind == Kind::None || a.number == b.number;
    }
};

}  // namespace eng
