/*
 * Turns a JSON sprite description into a flat list of placed items, then paints that list into an
 * image. Reader walks the description: picture() handles a whole one, item() unfolds repeats,
 * one() picks group, use, text or shape, and layer() works out a shape's paint. Placement and
 * opacity are multiplied down through the levels, and the results end in add(), which caps the
 * list. Nothing is painted while reading; draw() later walks the items in order and needs neither
 * the JSON nor the resolver.
 */
#include "engine/render/SpriteArt.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Engine.h"
#include "engine/render/Raster.h"
#include "engine/render/TextMarkup.h"

namespace eng {
namespace {

using Json = nlohmann::json;

// The error message for "size" spells this limit out as 4096, so the two have to change together.
constexpr int kMaxSide = 4096;
constexpr std::size_t kMaxItems = 20000;
// Each nested "use" recurses through picture(), so this also bounds the call depth.
constexpr int kMaxUseDepth = 8;

// These tables are closed lists: a key outside them fails the whole read, so a misspelt key is
// reported instead of being ignored. A new key read in layer() has to be added here as well.
const std::set<std::string>& layerKeys() {
    static const std::set<std::string> keys{
        "shape",         "box",          "at",      "size",   "points",     "smooth",    "radius",
        "width",         "closed",       "from",    "to",     "innerRatio", "rotate",    "fill",
        "outline",       "outlineWidth", "shade",   "rim",    "rimWidth",   "highlight", "highlightAt",
        "highlightSize", "shadow",       "opacity", "repeat", "step",       "name"};
    return keys;
}
const std::set<std::string>& placementKeys() {
    static const std::set<std::string> keys{"at",      "scale",  "rotate", "flipX", "flipY",
                                            "opacity", "repeat", "step",   "name"};
    return keys;
}
const std::set<std::string>& groupKeys() {
    static const std::set<std::string> keys{"at",      "scale",  "rotate", "flipX", "flipY",
                                            "opacity", "repeat", "step",   "name",  "clip"};
    return keys;
}
const std::set<std::string>& textKeys() {
    static const std::set<std::string> keys{"text",    "at",     "fontSize", "color", "font",
                                            "opacity", "repeat", "step",     "name"};
    return keys;
}
// The top level accepts these and the layer keys together, because the base shape is written
// directly among the picture's own keys.
const std::set<std::string>& pictureKeys() {
    static const std::set<std::string> keys{"size",        "label", "labelColor",    "fontSize", "font",
                                            "labelOffset", "pivot", "pixelsPerUnit", "border",   "layers"};
    return keys;
}

// Keys starting with two slashes pass every key check, which lets a description carry notes.
bool isComment(const std::string& key) {
    return key.rfind("//", 0) == 0;
}

// A single number fills both components, so "scale": 2 means (2, 2) and "repeat": 3 means a grid
// of 3 by 3, nine copies. On failure out may already have been overwritten, so callers give up
// instead of using it.
bool readVec(const Json& v, Vector2& out) {
    if (v.is_number()) {
        out = Vector2(v.get<float>());
        return std::isfinite(out.x);
    }
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    out = Vector2(v[0].get<float>(), v[1].get<float>());
    return std::isfinite(out.x) && std::isfinite(out.y);
}

bool readFont(const Json& d, TextFont& font, std::string& error) {
    const std::string name = d.value("font", std::string("latin"));
    if (name == "latin") {
        font = TextFont::Latin;
    } else if (name == "cjk") {
        font = TextFont::Cjk;
    } else {
        error = "'font' must be \"latin\" or \"cjk\"";
        return false;
    }
    return true;
}

}  // namespace

// Walks a description and the ones it uses, placing every item in picture pixels.
class SpriteArt::Reader {
public:
    using Clips = std::vector<std::shared_ptr<const SpriteShape>>;

    Reader(SpriteArt& art, const Resolver& resolve) : art_(art), resolve_(resolve) {}

    bool picture(const Json& d, const Affine2& place, float opacity, std::string& error) {
        return picture(d, place, opacity, Clips(), error);
    }

    // Runs for the outermost description and again for each used one; place maps this picture's
    // pixels to those of the outermost picture, and clips are the shapes of the groups around it.
    bool picture(const Json& d, const Affine2& place, float opacity, const Clips& clips, std::string& error) {
        if (!d.is_object()) return fail("a sprite description is a JSON object", error);
        Vector2 size(100.0f);
        if (auto it = d.find("size"); it != d.end()) {
            if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
                return fail("'size' must be [width, height] in pixels", error);
            // Checked as written, before it narrows: a huge number does not fit a float.
            const double w = (*it)[0].get<double>(), h = (*it)[1].get<double>();
            // Written as a negated range so that NaN fails too. The lower bound of 1 keeps the
            // floored size below from reaching zero: [64.9, 32] becomes 64 by 32.
            if (!(w >= 1.0 && h >= 1.0 && w <= kMaxSide && h <= kMaxSide))
                return fail("'size' must be within 1..4096 pixels", error);
            size = Vector2(static_cast<float>(w), static_cast<float>(h));
        }
        for (auto it = d.begin(); it != d.end(); ++it)
            if (!isComment(it.key()) && !pictureKeys().count(it.key()) && !layerKeys().count(it.key()))
                return fail("unknown key '" + it.key() + "'", error);
        const Rect whole(0, 0, std::floor(size.x), std::floor(size.y));
        // Only the outermost description sets the image size; used ones are painted into it at
        // their own placement.
        if (depth_ == 0) {
            art_.width_ = static_cast<int>(whole.width);
            art_.height_ = static_cast<int>(whole.height);
        }

        // The base shape: always without layers (a plain rect by default), else when named.
        const auto layers = d.find("layers");
        // With "layers" but no "shape" there is no base at all. With both, the base goes in first
        // and so lies beneath the layers.
        if (layers == d.end() || d.contains("shape")) {
            Layer base;
            // Works on a copy so that defaults can be filled in: a white fill, and an outline 3
            // pixels wide only when an outline colour is given.
            Json legacy = d;
            if (!legacy.contains("fill")) legacy["fill"] = "#FFFFFF";
            if (!legacy.contains("outlineWidth"))
                legacy["outlineWidth"] = d.contains("outline") ? 3.0f : 0.0f;
            if (!layer(legacy, d.value("shape", std::string("rect")), whole, place, opacity, base, error))
                return false;
            base.clips = clips;
            if (!add(std::move(base), error)) return false;
        }
        if (layers != d.end()) {
            if (!layers->is_array()) return fail("'layers' must be a list", error);
            for (std::size_t i = 0; i < layers->size(); ++i) {
                if (!item((*layers)[i], whole, place, opacity, clips, error)) {
                    // Each level puts its index in front on the way out, so a message reads like a
                    // path: "layers[2]: group[0]: unknown key ...".
                    error = "layers[" + std::to_string(i) + "]: " + error;
                    return false;
                }
            }
        }
        const std::string label = d.value("label", std::string());
        if (!label.empty()) {
            Text t;
            t.text = label;
            Vector2 offset(0.0f);
            if (d.contains("labelOffset") && !readVec(d["labelOffset"], offset))
                return fail("'labelOffset' must be [dx, dy]", error);
            t.at = place.apply(Vector2(whole.width * 0.5f, whole.height * 0.5f) + offset);
            // The default is a third of the height but at least 8: a picture 100 pixels high gets
            // 33, one 20 pixels high gets 8. The placement's scale is applied afterwards, then the
            // limits of 4 and 512.
            const float fontSize =
                static_cast<float>(d.value("fontSize", std::max(8, static_cast<int>(whole.height) / 3)));
            t.fontSize = std::clamp(static_cast<int>(std::lround(fontSize * place.lengthScale())), 4, 512);
            if (d.contains("labelColor") &&
                !SpritePaint::parseColour(d["labelColor"], "labelColor", t.colour, error))
                return false;
            if (!readFont(d, t.font, error)) return false;
            t.opacity = opacity;
            if (!add(std::move(t), error)) return false;
        }
        return true;
    }

private:
    static bool fail(const std::string& message, std::string& error) {
        error = message;
        return false;
    }

    // Counts items after unfolding, over the whole description. The limit on a single "repeat" is
    // not enough, since nested ones multiply: 200 copies of a group whose layer repeats 200 times
    // would make 40000 items, and reading stops here at 20000.
    bool add(Item item, std::string& error) {
        if (art_.items_.size() >= kMaxItems)
            return fail("too many layers (more than " + std::to_string(kMaxItems) + " after repeats)", error);
        art_.items_.push_back(std::move(item));
        return true;
    }

    // Copies in a grid, then the item itself at each place.
    bool item(const Json& j, const Rect& box, const Affine2& place, float opacity, const Clips& clips,
              std::string& error) {
        if (!j.is_object()) return fail("an item is a JSON object", error);
        Vector2 count(1.0f), step(0.0f);
        if (j.contains("repeat")) {
            if (!readVec(j["repeat"], count) || count.x < 1.0f || count.y < 1.0f ||
                count.x * count.y > 4096.0f)
                return fail("'repeat' must be n or [nx, ny], at most 4096 copies", error);
            if (!j.contains("step") || !readVec(j["step"], step))
                return fail("'repeat' needs 'step': [dx, dy]", error);
        }
        // Fractions are cut off, so 2.7 gives two copies. The x index runs fastest, which fixes
        // the painting order where copies overlap.
        for (int yi = 0; yi < static_cast<int>(count.y); ++yi)
            for (int xi = 0; xi < static_cast<int>(count.x); ++xi) {
                // The step is multiplied in on the right of place, so it is measured in the
                // surrounding coordinates and turns and scales with an enclosing group.
                const Affine2 at = place * Affine2::translate(Vector2(step.x * xi, step.y * yi));
                if (!one(j, box, at, opacity, clips, error)) return false;
            }
        return true;
    }

    // A point is scaled (with flips), then rotated, then moved: with "at" [10, 0], scale 2 and no
    // rotation, (3, 1) lands on (16, 2). The opacity is multiplied into the caller's value, so 0.5
    // inside 0.5 gives 0.25.
    bool placement(const Json& j, Affine2& out, float& opacity, std::string& error) {
        Vector2 at(0.0f), scale(1.0f);
        if (j.contains("at") && !readVec(j["at"], at)) return fail("'at' must be [x, y]", error);
        if (j.contains("scale") && !readVec(j["scale"], scale))
            return fail("'scale' must be s or [sx, sy]", error);
        if (j.value("flipX", false)) scale.x = -scale.x;
        if (j.value("flipY", false)) scale.y = -scale.y;
        out = Affine2::translate(at) * Affine2::rotate(j.value("rotate", 0.0f)) * Affine2::scale(scale);
        opacity *= std::clamp(j.value("opacity", 1.0f), 0.0f, 1.0f);
        return true;
    }

    bool checkKeys(const Json& j, const std::set<std::string>& allowed, const char* kind,
                   std::string& error) {
        for (auto it = j.begin(); it != j.end(); ++it)
            if (!isComment(it.key()) && !allowed.count(it.key()) && it.key() != kind)
                return fail(std::string("unknown key '") + it.key() + "' in a " + kind, error);
        return true;
    }

    // The first of group, use, text and shape that is present decides the kind. Two kinds in one
    // item do not mix: a group that also holds "use" fails its key check. Opacity comes in by
    // value, so a change made here does not leak to sibling items or further copies.
    bool one(const Json& j, const Rect& box, const Affine2& place, float opacity, const Clips& clips,
             std::string& error) {
        if (auto g = j.find("group"); g != j.end()) {
            if (!checkKeys(j, groupKeys(), "group", error)) return false;
            if (!g->is_array()) return fail("'group' must be a list of items", error);
            Affine2 local;
            if (!placement(j, local, opacity, error)) return false;
            // A copy, so that a new clip holds for this group's items only. Clips from outer
            // groups stay in the list, and an item shows only where all of them overlap.
            Clips inner = clips;
            if (auto c = j.find("clip"); c != j.end()) {
                if (!c->is_object() || !c->contains("shape") || !(*c)["shape"].is_string())
                    return fail("'clip' must be a shape: {\"shape\": ..., ...}", error);
                auto clip = std::make_shared<SpriteShape>();
                Rect clipBox;
                // Parsed with the same placement as the items, so the clip moves, turns and scales
                // along with its group. The shape is shared by pointer among the layers inside.
                if (!SpriteShape::parse(*c, (*c)["shape"].get<std::string>(), box, place * local, *clip,
                                        clipBox, error)) {
                    error = "clip: " + error;
                    return false;
                }
                inner.push_back(std::move(clip));
            }
            for (std::size_t i = 0; i < g->size(); ++i)
                if (!item((*g)[i], box, place * local, opacity, inner, error)) {
                    error = "group[" + std::to_string(i) + "]: " + error;
                    return false;
                }
            return true;
        }
        if (auto u = j.find("use"); u != j.end()) {
            if (!checkKeys(j, placementKeys(), "use", error)) return false;
            if (!u->is_string()) return fail("'use' must be a resource path", error);
            const std::string path = u->get<std::string>();
            // using_ holds only the paths being read right now, so a descriptor may appear twice
            // side by side but not inside itself. The outermost description has no path here; if
            // it uses itself, that is caught one level further down.
            if (depth_ >= kMaxUseDepth || using_.count(path))
                return fail("'" + path + "' uses itself, or uses nest too deep", error);
            const Json* used = resolve_ ? resolve_(path, error) : nullptr;
            if (!used)
                return fail("'use' of '" + path + "': " + (error.empty() ? "not found" : error), error);
            Affine2 local;
            if (!placement(j, local, opacity, error)) return false;
            Vector2 size(100.0f);
            // The size is needed before picture() reads it, to shift the used picture by half and
            // put its centre on "at": 40 by 20 pixels at [50, 50] cover 30..70 by 40..60. The
            // default must match the one in picture(), which also does the checking of the value.
            readVec(used->value("size", Json::array({100, 100})), size);
            using_.insert(path);
            ++depth_;
            const bool ok =
                picture(*used, place * local * Affine2::translate(-size * 0.5f), opacity, clips, error);
            --depth_;
            using_.erase(path);
            if (!ok) error = "in '" + path + "': " + error;
            return ok;
        }
        if (auto t = j.find("text"); t != j.end()) {
            if (!checkKeys(j, textKeys(), "text", error)) return false;
            if (!t->is_string()) return fail("'text' must be a string", error);
            Text text;
            text.text = t->get<std::string>();
            Vector2 at(box.x + box.width * 0.5f, box.y + box.height * 0.5f);
            if (j.contains("at") && !readVec(j["at"], at)) return fail("'at' must be [x, y]", error);
            text.at = place.apply(at);
            // Only the position and the size of a text follow the placement. A rotated or flipped
            // group moves its texts but leaves the lettering upright.
            text.fontSize = std::clamp(
                static_cast<int>(std::lround(j.value("fontSize", 24.0f) * place.lengthScale())), 4, 512);
            if (j.contains("color") && !SpritePaint::parseColour(j["color"], "color", text.colour, error))
                return false;
            if (!readFont(j, text.font, error)) return false;
            text.opacity = opacity * std::clamp(j.value("opacity", 1.0f), 0.0f, 1.0f);
            return add(std::move(text), error);
        }
        if (!checkKeys(j, layerKeys(), "layer", error)) return false;
        auto s = j.find("shape");
        if (s == j.end() || !s->is_string())
            return fail("a layer needs a \"shape\" (or is a group, use or text)", error);
        Layer l;
        if (!layer(j, s->get<std::string>(), box, place, opacity, l, error)) return false;
        l.clips = clips;
        return add(std::move(l), error);
    }

    // Fills in everything but the clips, which the callers set. Lengths in pixels are clamped as
    // written and then multiplied by the placement's scale; fractions such as shade, rim and
    // highlight are not scaled.
    bool layer(const Json& j, const std::string& shape, const Rect& defaultBox, const Affine2& place,
               float opacity, Layer& out, std::string& error) {
        Rect box;
        if (!SpriteShape::parse(j, shape, defaultBox, place, out.shape, box, error)) return false;
        if (j.contains("fill") && !SpritePaint::parse(j["fill"], "fill", out.fill, error)) return false;
        if (j.contains("outline") && !SpritePaint::parseColour(j["outline"], "outline", out.outline, error))
            return false;
        const float scale = place.lengthScale();
        out.outlineWidth =
            std::clamp(j.value("outlineWidth", j.contains("outline") ? 3.0f : 0.0f), 0.0f, 1024.0f) * scale;
        out.shade = std::clamp(j.value("shade", 0.0f), 0.0f, 1.0f);
        out.rim = std::clamp(j.value("rim", 0.0f), 0.0f, 1.0f);
        // Defaults to 12% of the shorter box side, 3.6 pixels for a box of 50 by 30. The lower
        // limit is above zero because drawLayer() divides by this width.
        out.rimWidth =
            std::clamp(j.value("rimWidth", std::min(box.width, box.height) * 0.12f), 0.5f, 1024.0f) * scale;
        out.highlight = std::clamp(j.value("highlight", 0.0f), 0.0f, 1.0f);
        if (j.contains("highlightAt") && !readVec(j["highlightAt"], out.highlightAt))
            return fail("'highlightAt' must be [u, v] within the box", error);
        // Must be above zero because drawLayer() divides by it.
        if (j.contains("highlightSize") && (!readVec(j["highlightSize"], out.highlightSize) ||
                                            out.highlightSize.x <= 0 || out.highlightSize.y <= 0))
            return fail("'highlightSize' must be [su, sv] above 0", error);
        out.opacity = opacity * std::clamp(j.value("opacity", 1.0f), 0.0f, 1.0f);
        if (auto sh = j.find("shadow"); sh != j.end()) {
            if (!sh->is_object())
                return fail("'shadow' must be {\"offset\": [dx, dy], \"color\": c, \"blur\": px}", error);
            out.shadow = true;
            Vector2 offset(0.0f, -6.0f);
            if (sh->contains("offset") && !readVec((*sh)["offset"], offset))
                return fail("'shadow' 'offset' must be [dx, dy]", error);
            // An offset is a direction and not a point, hence applyLinear() where positions go
            // through apply().
            out.shadowOffset = place.applyLinear(offset);
            if (sh->contains("color") &&
                !SpritePaint::parseColour((*sh)["color"], "shadow color", out.shadowColour, error))
                return false;
            out.shadowBlur = std::clamp(sh->value("blur", 0.0f), 0.0f, 256.0f) * scale;
        }
        // Picture pixels to the box's own (0, 0)..(1, 1): undo the placement, then the box.
        Affine2 turn = Affine2();
        const float degrees = j.value("rotate", 0.0f);
        if (degrees != 0.0f) {
            const Vector2 c(box.x + box.width * 0.5f, box.y + box.height * 0.5f);
            turn = Affine2::translate(c) * Affine2::rotate(degrees) * Affine2::translate(-c);
        }
        // Read from right to left. With no placement or rotation and a box of 40 by 20 at (20,
        // 10), the point (40, 20) becomes (20, 10) and then (0.5, 0.5). Working this out once here
        // leaves drawLayer() a single transform per pixel.
        out.toBox = Affine2::scale(Vector2(1.0f / box.width, 1.0f / box.height)) *
                    Affine2::translate(Vector2(-box.x, -box.y)) * (place * turn).inverse();
        return true;
    }

    SpriteArt& art_;
    const Resolver& resolve_;
    std::set<std::string> using_;
    int depth_ = 0;
};

std::optional<SpriteArt> SpriteArt::read(const Json& description, const Resolver& resolve,
                                         std::string& error) {
    // Filled step by step by the reader and dropped on failure, so the caller gets a whole picture
    // or none.
    SpriteArt art;
    Reader reader(art, resolve);
    try {
        if (!reader.picture(description, Affine2(), 1.0f, error)) return std::nullopt;
    } catch (const nlohmann::json::exception& e) {
        // A key holding the wrong kind of value ("radius": "big") is a broken description too.
        error = std::string("a value has the wrong type (") + e.what() + ")";
        return std::nullopt;
    }
    return art;
}

Image SpriteArt::draw(bool withText) const {
    Image image = Image::filled(width_, height_);
    // Later items are blended over earlier ones, so the order of the list is the order of depth.
    for (const Item& item : items_) {
        if (const Layer* l = std::get_if<Layer>(&item))
            drawLayer(image, *l);
        else if (withText)
            drawText(image, std::get<Text>(item));
    }
    return image;
}

void SpriteArt::drawLayer(Image& image, const Layer& l) const {
    // The farthest distance from the edge that the steps below look at, with 2 pixels to spare.
    // The rim width counts only when there is a rim: outline 3, no rim and blur 6 give 8.
    const float band = std::max({l.outlineWidth, l.rim > 0.0f ? l.rimWidth : 0.0f, l.shadowBlur}) + 2.0f;
    SpriteShape::Sampler sampler(l.shape, band);
    std::vector<SpriteShape::Sampler> clipSamplers;
    for (const auto& clip : l.clips) clipSamplers.emplace_back(*clip, 2.0f);
    std::vector<float> row, clipRow, inside;
    // How much of each pixel of a row the clips leave (1 without clips).
    auto clipCover = [&](int y, int x0, int x1) {
        inside.assign(static_cast<std::size_t>(std::max(0, x1 - x0)), 1.0f);
        clipRow.resize(inside.size());
        for (auto& c : clipSamplers) {
            c.row(y, x0, x1, clipRow.data());
            // Distances are negative inside a shape. Half a pixel inside gives 1, the edge itself
            // 0.5, half a pixel outside 0, which smooths the border over one pixel. Several clips
            // multiply.
            for (std::size_t i = 0; i < inside.size(); ++i)
                inside[i] *= std::clamp(0.5f - clipRow[i], 0.0f, 1.0f);
        }
    };
    // Pixel range of a rect grown on each side and cut to the picture; x1 and y1 are exclusive. A
    // left edge at 10.3 with width 20 and grow 1 gives 9 to 32. For a rect outside the picture the
    // range comes out empty or reversed.
    auto span = [&](const Rect& r, float grow, int& x0, int& x1, int& y0, int& y1) {
        x0 = std::max(0, static_cast<int>(std::floor(r.x - grow)));
        x1 = std::min(width_, static_cast<int>(std::ceil(r.x + r.width + grow)));
        y0 = std::max(0, static_cast<int>(std::floor(r.y - grow)));
        y1 = std::min(height_, static_cast<int>(std::ceil(r.y + r.height + grow)));
    };
    int x0, x1, y0, y1;

    if (l.shadow) {
        // Rounded to whole pixels so that the shadow can reuse the shape's sampler at shifted
        // positions: with an offset of (5, -6), pixel (30, 20) reads the shape at (25, 26). The
        // clips are sampled unshifted, so a shadow is cut off where its group's clip ends.
        const int ox = static_cast<int>(std::lround(l.shadowOffset.x));
        const int oy = static_cast<int>(std::lround(l.shadowOffset.y));
        Rect r = l.shape.bounds();
        r.x += static_cast<float>(ox);
        r.y += static_cast<float>(oy);
        span(r, l.shadowBlur + 1.0f, x0, x1, y0, y1);
        // The blur is the full width of the fade, centred on the edge: with 8, the shadow is solid
        // 4 pixels inside and gone 4 pixels outside. The minimum of 1 avoids a division by zero
        // and keeps an unblurred edge smooth.
        const float soft = std::max(1.0f, l.shadowBlur);
        for (int y = y0; y < y1; ++y) {
            if (x1 <= x0) break;
            row.resize(static_cast<std::size_t>(x1 - x0));
            sampler.row(y - oy, x0 - ox, x1 - ox, row.data());
            clipCover(y, x0, x1);
            for (int x = x0; x < x1; ++x) {
                const float cover =
                    std::clamp(0.5f - row[static_cast<std::size_t>(x - x0)] / soft, 0.0f, 1.0f) *
                    inside[static_cast<std::size_t>(x - x0)];
                if (cover <= 0.0f) continue;
                Color c = l.shadowColour;
                c.a *= cover * l.opacity;
                // Shapes count y upward from the bottom while image rows run downward, so in a
                // picture 100 high y = 0 goes to row 99.
                Raster::blend(image.data(x, height_ - 1 - y), c);
            }
        }
    }

    // One pixel of growth is enough here, because outline and rim lie inside the edge.
    span(l.shape.bounds(), 1.0f, x0, x1, y0, y1);
    // Has to come before the resize below, where a negative width cast to size_t would ask for an
    // enormous row.
    if (x1 <= x0) return;
    // A solid fill without shade or highlight looks the same anywhere in the box, so the transform
    // to box coordinates is skipped for each pixel.
    const bool plain = l.fill.solid() && l.shade == 0.0f && l.highlight == 0.0f;
    row.resize(static_cast<std::size_t>(x1 - x0));
    for (int y = y0; y < y1; ++y) {
        sampler.row(y, x0, x1, row.data());
        clipCover(y, x0, x1);
        for (int x = x0; x < x1; ++x) {
            const float d = row[static_cast<std::size_t>(x - x0)];
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f) * inside[static_cast<std::size_t>(x - x0)];
            if (cover <= 0.0f) continue;
            Color c = l.fill.first();
            if (!plain) {
                const Vector2 uv =
                    l.toBox.apply(Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
                c = l.fill.at(uv);
                if (l.shade > 0.0f) {
                    // Full colour at the top of the box, darkest at the bottom: a shade of 0.4
                    // multiplies by 1 at the top, 0.8 halfway and 0.6 at the bottom.
                    const float k = 1.0f - l.shade * (1.0f - std::clamp(uv.y, 0.0f, 1.0f));
                    c = Color(c.r * k, c.g * k, c.b * k, c.a);
                }
                if (l.highlight > 0.0f) {
                    // q measures the distance from the spot's centre in units of its size, so the
                    // light ends on an ellipse where q has length 1. Squaring f softens that end.
                    // With highlight 0.5 and q of length 0.5, f is 0.75 and the colour moves about
                    // 28% toward white.
                    const Vector2 q = (uv - l.highlightAt) / l.highlightSize;
                    const float f = std::max(0.0f, 1.0f - glm::dot(q, q));
                    const float k = l.highlight * f * f;
                    c = Color(c.r + (1.0f - c.r) * k, c.g + (1.0f - c.g) * k, c.b + (1.0f - c.b) * k, c.a);
                }
            }
            if (l.rim > 0.0f) {
                // t grows from 0 at rimWidth inside the edge to 1 on it, and its square keeps the
                // darkening close to the edge. With rim 0.4, width 10 and d = -5, t is 0.5 and the
                // colour is multiplied by 0.9.
                const float t = std::clamp(1.0f + d / l.rimWidth, 0.0f, 1.0f);
                const float k = 1.0f - l.rim * t * t;
                c = Color(c.r * k, c.g * k, c.b * k, c.a);
            }
            // Comes after shade, highlight and rim so that the stroke keeps its own colour. With
            // width 3, d = -1 gives pure outline, d = -3 an even mix and d = -5 pure fill.
            if (l.outlineWidth > 0.0f)
                c = Color::lerp(l.outline, c, std::clamp(0.5f - (d + l.outlineWidth), 0.0f, 1.0f));
            c.a *= cover * l.opacity;
            Raster::blend(image.data(x, height_ - 1 - y), c);
        }
    }
}

void SpriteArt::drawText(Image& image, const Text& t) const {
    // The text rasteriser belongs to the engine, so without one the picture is still drawn, just
    // without its lettering.
    if (!Engine::exists()) return;
    const Image text = TextRasterizer::get().draw(TextMarkup::parse(t.text, t.colour), t.fontSize,
                                                  TextAlignment::Center, 1.0f, t.font);
    if (!text.valid()) return;
    // Whole pixels rounded down, so a centred text sits where integer halving puts it.
    const int ox = static_cast<int>(std::floor(t.at.x - static_cast<float>(text.width) * 0.5f));
    // The text's centre is flipped from bottom-up to image rows: in a picture 100 high, a text 20
    // high at y = 30 starts at row 60 and ends at row 79.
    const int oy = static_cast<int>(
        std::floor(static_cast<float>(height_) - t.at.y - static_cast<float>(text.height) * 0.5f));
    for (int ty = 0; ty < text.height; ++ty)
        for (int tx = 0; tx < text.width; ++tx) {
            const Color32 p = text.at(tx, ty);
            // A text may hang over the picture's border; the pixels outside are dropped one by
            // one.
            if (p.a == 0 || !image.inside(ox + tx, oy + ty)) continue;
            Color c = Color::fromColor32(p);
            c.a *= t.opacity;
            Raster::blend(image.data(ox + tx, oy + ty), c);
        }
}

}  // namespace eng
