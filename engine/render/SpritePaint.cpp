/*
 * Reads a colour or gradient from JSON into a list of stops and later answers what colour a point
 * of the box has. at() reduces the point to one number according to the kind, and along() blends
 * the two stops around that number. Both need a list that is not empty, and along() also needs it
 * sorted. parse() fills a local paint and hands it over at the end, so a failed read leaves the
 * caller's paint as it was.
 */
#include "engine/render/SpritePaint.h"

#include <algorithm>
#include <cmath>

namespace eng {

using Json = nlohmann::json;

bool SpritePaint::parseColour(const Json& value, const std::string& key, Color& out, std::string& error) {
    if (value.is_string() && Color::tryParseHex(value.get<std::string>(), out)) return true;
    if (value.is_array() && value.size() >= 3 && value.size() <= 4) {
        // Alpha starts at 1, so [1, 0, 0] is an opaque red.
        float c[4] = {0, 0, 0, 1};
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) {
                error = "'" + key + "' must be \"#RRGGBB[AA]\" or [r, g, b, a] with numbers";
                return false;
            }
            c[i] = value[i].get<float>();
        }
        out = Color(c[0], c[1], c[2], c[3]);
        return true;
    }
    error = "'" + key + "' must be \"#RRGGBB[AA]\" or [r, g, b, a]";
    return false;
}

bool SpritePaint::parse(const Json& value, const std::string& key, SpritePaint& out, std::string& error) {
    if (!value.is_object()) {
        Color c;
        if (!parseColour(value, key, c, error)) return false;
        out = SpritePaint(c);
        return true;
    }
    const bool linear = value.contains("linear"), radial = value.contains("radial");
    // Equal means neither or both were given, and both cases are refused.
    if (linear == radial) {
        error = "'" + key + "' as a gradient needs one of \"linear\" or \"radial\"";
        return false;
    }
    const Json& list = value[linear ? "linear" : "radial"];
    if (!list.is_array() || list.size() < 2 || list.size() > 16) {
        error = "'" + key + "' gradient needs 2 to 16 colours";
        return false;
    }
    SpritePaint p;
    p.kind_ = linear ? Kind::Linear : Kind::Radial;
    p.stops_.clear();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& stop = list[i];
        // Stops without a place are spread evenly: three colours sit at 0, 0.5 and 1. The size
        // check above keeps the divisor at 1 or more.
        float t = static_cast<float>(i) / static_cast<float>(list.size() - 1);
        Color c;
        // A stop is a colour, or [place, colour].
        if (stop.is_array() && stop.size() == 2 && stop[0].is_number()) {
            // Two entries cannot be mistaken for a colour, since a colour array has three or four.
            t = std::clamp(stop[0].get<float>(), 0.0f, 1.0f);
            if (!parseColour(stop[1], key, c, error)) return false;
        } else if (!parseColour(stop, key, c, error)) {
            return false;
        }
        p.stops_.emplace_back(t, c);
    }
    // A stable sort keeps stops at the same place in their written order, which makes a hard edge:
    // with red then blue at 0.5, the colour is red up to 0.5 and continues from blue after it.
    std::stable_sort(p.stops_.begin(), p.stops_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    if (linear) {
        const float angle = value.value("angle", 270.0f) * 3.14159265358979f / 180.0f;
        p.direction_ = Vector2(std::cos(angle), std::sin(angle));
    } else {
        if (auto it = value.find("center"); it != value.end()) {
            if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
                error = "'" + key + "' gradient 'center' must be [x, y] within the box";
                return false;
            }
            p.centre_ = Vector2((*it)[0].get<float>(), (*it)[1].get<float>());
        }
        // The lower limit keeps at() from dividing by zero.
        p.radius_ = std::max(0.01f, value.value("radius", 0.5f));
    }
    out = std::move(p);
    return true;
}

// Values before the first stop or after the last hold that stop's colour.
Color SpritePaint::along(float t) const {
    if (t <= stops_.front().first) return stops_.front().second;
    for (std::size_t i = 1; i < stops_.size(); ++i)
        if (t <= stops_[i].first) {
            const float span = stops_[i].first - stops_[i - 1].first;
            // Stops almost on top of each other take the later colour instead of dividing by
            // nearly zero.
            const float k = span > 1e-6f ? (t - stops_[i - 1].first) / span : 1.0f;
            return Color::lerp(stops_[i - 1].second, stops_[i].second, k);
        }
    return stops_.back().second;
}

Color SpritePaint::at(Vector2 uv) const {
    switch (kind_) {
        case Kind::Solid:
            return stops_.front().second;
        case Kind::Linear: {
            // 0 where the direction enters the box, 1 where it leaves it.
            const float reach = 0.5f * (std::abs(direction_.x) + std::abs(direction_.y));
            // At angle 270 the direction is (0, -1) and reach is 0.5, so the middle of the top
            // edge gives 0.5 - 0.5 = 0, the first colour. At 45 degrees reach grows to about
            // 0.707, which puts the top right corner at 1.
            return along(0.5f + glm::dot(uv - Vector2(0.5f), direction_) / (2.0f * reach));
        }
        case Kind::Radial:
            // With the default centre and radius, 1 falls at the middle of each side, and the
            // corners beyond it keep the last colour.
            return along(glm::length(uv - centre_) / radius_);
    }
    return stops_.front().second;
}

}  // namespace eng
