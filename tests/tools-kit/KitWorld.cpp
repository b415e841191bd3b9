/*
 * Runs one engine world per test and drives it frame by frame. Each pointer call writes the
 * scripted state first and then steps once, so the frame's scripts have already seen the new state
 * when the call returns. The language override and the log sink are set up outside the world
 * object, so the destructor takes both back before the members go.
 */
#include "KitWorld.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/services/PlatformInfo.h"
#include "game/framework/shell/DontDestory.h"

namespace kittest {

KitWorld::KitWorld(double step) : world(step) {
    eng::Screen::setSize(1280, 720);
    eng::PlatformInfo::setLanguageOverride(eng::SystemLanguage::English);
    // Drops the remembered language so that the English override is what gets read next.
    tt::DontDestory::ForgetLanguage();
    // The sink captures this and writes to lines_, so it must be removed before the object dies.
    sink_ = eng::Log::addSink([this](eng::LogLevel, std::string_view line) { lines_.emplace_back(line); });
    eng::GameObject* cam = world.create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    camera = cam->addComponent<eng::Camera>();
    camera->setOrthographicSize(3.6f);
    world.step();
}

KitWorld::~KitWorld() {
    eng::Log::removeSink(sink_);
    eng::PlatformInfo::setLanguageOverride(std::nullopt);
    tt::DontDestory::ForgetLanguage();
}

eng::ScriptedInput& KitWorld::input() {
    return world.engine().service<eng::Input>().scripted();
}

void KitWorld::pointerDown(eng::Vector2 at) {
    input().pointer(at, true);
    world.step();
}

void KitWorld::pointerMove(eng::Vector2 at) {
    input().pointer(at, true);
    world.step();
}

void KitWorld::pointerUp(eng::Vector2 at) {
    input().pointer(at, false);
    world.step();
}

// Takes two frames, one for the press and one for the release.
void KitWorld::click(eng::Vector2 at) {
    pointerDown(at);
    pointerUp(at);
}

eng::SpriteRenderer* KitWorld::sprite(const std::string& name, float x, float y, float z, float size,
                                      int order) {
    eng::GameObject* o = world.create(name);
    o->transform()->setPosition({x, y, z});
    auto* sr = o->addComponent<eng::SpriteRenderer>();
    // The cast drops any fraction of a pixel; a size of 2 gives a 200 by 200 texture.
    const int px = static_cast<int>(size * kPixelsPerUnit);
    sr->setSprite(eng::Sprite::create(eng::Texture::create(px, px, eng::Color::white),
                                      eng::Rect(0, 0, static_cast<float>(px), static_cast<float>(px))));
    sr->setSortingOrder(order);
    return sr;
}

// Counts lines, not occurrences: a line that holds the text twice adds one.
int KitWorld::logged(const std::string& text) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace kittest
