#include "engine/render/SpriteDescriptor.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/render/Raster.h"
#include "engine/render/TextRasterizer.h"

namespace eng {
namespace {

using Json = nlohmann::json;
using Distance = std::function<float(Vector2)>;  // signed, in pixels, negative inside

bool readColour(const Json& d, const char* key, Color& out, std::string& error) {
    auto it = d.find(key);
    if (it == d.end()) return true;
    if (it->is_string() && Color::tryParseHex(it->get<std::string>(), out)) return true;
    if (it->is_array() && it->size() >= 3 && it->size() <= 4) {
        float c[4] = {0, 0, 0, 1};
        for (std::size_t i = 0; i < it->size(); ++i) {
            if (!(*it)[i].is_number()) break;
            c[i] = (*it)[i].get<float>();
        }
        out = Color(c[0], c[1], c[2], c[3]);
        return true;
    }
    error = std::string("'") + key + "' must be \"#RRGGBB[AA]\" or [r, g, b, a]";
    return false;
}

float boxDistance(Vector2 p, Vector2 half, float radius) {
    const Vector2 q = glm::abs(p) - half + Vector2(radius);
    return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float polygonDistance(Vector2 p, const std::vector<Vector2>& v) {
    float d = glm::dot(p - v[0], p - v[0]);
    bool inside = false;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const Vector2 e = v[j] - v[i], w = p - v[i];
        const Vector2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return inside ? -std::sqrt(d) : std::sqrt(d);
}

std::vector<Vector2> regular(Vector2 c, Vector2 r, int n, float startDeg) {
    std::vector<Vector2> pts;
    for (int i = 0; i < n; ++i) {
        const float a = (startDeg + 360.0f * static_cast<float>(i) / static_cast<float>(n)) * Mathf::Deg2Rad;
        pts.push_back(c + Vector2(std::cos(a) * r.x, std::sin(a) * r.y));
    }
    return pts;
}

bool shapeDistance(const std::string& shape, const Json& d, Vector2 size, Distance& out, std::string& error) {
    const Vector2 c = size * 0.5f;
    // Box edges sit on the picture's edges, so a rect fills every pixel.
    const Vector2 half = size * 0.5f;
    if (shape == "rect") {
        out = [c, half](Vector2 p) { return boxDistance(p - c, half, 0.0f); };
    } else if (shape == "roundrect") {
        const float r =
            std::clamp(d.value("radius", std::min(size.x, size.y) * 0.2f), 0.0f, std::min(half.x, half.y));
        out = [c, half, r](Vector2 p) { return boxDistance(p - c, half, r); };
    } else if (shape == "circle") {
        const float r = std::min(half.x, half.y);
        out = [c, r](Vector2 p) { return glm::length(p - c) - r; };
    } else if (shape == "ellipse") {
        out = [c, half](Vector2 p) {
            const Vector2 q = (p - c) / half;
            return (glm::length(q) - 1.0f) * std::min(half.x, half.y);
        };
    } else if (shape == "triangle") {
        const std::vector<Vector2> v{{0.5f, 0.5f}, {size.x - 0.5f, 0.5f}, {c.x, size.y - 0.5f}};
        out = [v](Vector2 p) { return polygonDistance(p, v); };
    } else if (shape == "diamond") {
        const std::vector<Vector2> v{{c.x, 0.5f}, {size.x - 0.5f, c.y}, {c.x, size.y - 0.5f}, {0.5f, c.y}};
        out = [v](Vector2 p) { return polygonDistance(p, v); };
    } else if (shape == "hexagon") {
        const std::vector<Vector2> v = regular(c, half, 6, 0.0f);
        out = [v](Vector2 p) { return polygonDistance(p, v); };
    } else if (shape == "star") {
        const int points = std::clamp(d.value("points", 5), 3, 32);
        const float inner = std::clamp(d.value("innerRatio", 0.45f), 0.05f, 1.0f);
        std::vector<Vector2> v;
        for (int i = 0; i < points * 2; ++i) {
            const float a =
                (90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * Mathf::Deg2Rad;
            const float k = i % 2 == 0 ? 1.0f : inner;
            v.push_back(c + Vector2(std::cos(a) * half.x * k, std::sin(a) * half.y * k));
        }
        out = [v](Vector2 p) { return polygonDistance(p, v); };
    } else {
        error = "unknown shape '" + shape +
                "' (rect, roundrect, circle, ellipse, triangle, diamond, star, hexagon)";
        return false;
    }
    return true;
}

}  // namespace

std::optional<Image> SpriteDescriptor::draw(const Json& d, std::string& error, bool drawLabel) {
    if (!d.is_object()) {
        error = "a sprite description is a JSON object";
        return std::nullopt;
    }
    const Json size = d.value("size", Json::array({100, 100}));
    if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number()) {
        error = "'size' must be [width, height] in pixels";
        return std::nullopt;
    }
    // Checked as written, before it becomes an int: a huge number would not fit one.
    const double dw = size[0].get<double>(), dh = size[1].get<double>();
    if (!(dw >= 1 && dh >= 1 && dw < 4097 && dh < 4097)) {
        error = "'size' must be within 1..4096 pixels";
        return std::nullopt;
    }
    const int w = static_cast<int>(dw), h = static_cast<int>(dh);
    Color fill = Color::white, outline = Color::black, labelColour = Color::black;
    if (!readColour(d, "fill", fill, error) || !readColour(d, "outline", outline, error) ||
        !readColour(d, "labelColor", labelColour, error))
        return std::nullopt;
    const float outlineWidth = std::max(0.0f, d.value("outlineWidth", d.contains("outline") ? 3.0f : 0.0f));
    Distance dist;
    if (!shapeDistance(d.value("shape", std::string("rect")), d, Vector2(w, h), dist, error))
        return std::nullopt;

    Image image = Image::filled(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float sd = dist(Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            const float coverage = std::clamp(0.5f - sd, 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            Color c = fill;
            if (outlineWidth > 0.0f) {
                const float inner = std::clamp(0.5f - (sd + outlineWidth), 0.0f, 1.0f);
                c = Color::lerp(outline, fill, inner);
            }
            c.a *= coverage;
            image.set(x, h - 1 - y, c.toColor32());
        }

    const std::string label = d.value("label", std::string());
    if (drawLabel && !label.empty() && Engine::exists()) {
        const int fontSize = std::clamp(d.value("fontSize", std::max(8, h / 3)), 4, 512);
        const Image text = TextRasterizer::get().draw(TextMarkup::parse(label, labelColour), fontSize,
                                                      TextAlignment::Center);
        if (text.valid()) {
            const int ox = (w - text.width) / 2, oy = (h - text.height) / 2;
            for (int ty = 0; ty < text.height; ++ty)
                for (int tx = 0; tx < text.width; ++tx) {
                    const Color32 p = text.at(tx, ty);
                    if (p.a == 0 || !image.inside(ox + tx, oy + ty)) continue;
                    Raster::blend(image.data(ox + tx, oy + ty), Color::fromColor32(p));
                }
        }
    }
    return image;
}

std::shared_ptr<Sprite> SpriteDescriptor::build(const Json& d, std::string& error) {
    auto image = draw(d, error);
    if (!image) return nullptr;
    Vector2 pivot(0.5f, 0.5f);
    if (auto it = d.find("pivot"); it != d.end() && it->is_array() && it->size() == 2)
        pivot = Vector2((*it)[0].get<float>(), (*it)[1].get<float>());
    Vector4 border(0.0f);
    if (auto it = d.find("border"); it != d.end() && it->is_array() && it->size() == 4)
        for (int i = 0; i < 4; ++i) border[i] = (*it)[static_cast<std::size_t>(i)].get<float>();
    const float ppu = d.value("pixelsPerUnit", 100.0f);
    if (!(ppu > 0.0f)) {
        error = "'pixelsPerUnit' must be above 0";
        return nullptr;
    }
    auto texture = Texture::fromImage(std::move(*image));
    const Rect rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return Sprite::create(std::move(texture), rect, pivot, ppu, border);
}

}  // namespace eng
