/*
 * Plays a video source into a texture on game time. prepare opens the source and shows the first
 * frame, update moves time_ on, and showFrame fetches the picture for time_ and passes it to the
 * texture and the raw image. Changing the clip or the source clears prepared_, so the next play
 * opens again.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/video/FfmpegVideoSource.h"

namespace eng {
namespace {
ComponentRegistration<VideoPlayer> registration("VideoPlayer");
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::reflect(FieldTable<VideoPlayer>& t) {
    t.field("clip", &VideoPlayer::clip_)
        .field("playOnAwake", &VideoPlayer::playOnAwake_)
        .field("isLooping", &VideoPlayer::looping_)
        .field("targetRawImage", &VideoPlayer::targetRawImage_);
}

// A source given through setSource stays in place; a decoder made for the old clip is dropped so
// that prepare builds one for the new clip.
void VideoPlayer::setClip(std::shared_ptr<VideoClip> clip) {
    stop();
    clip_ = std::move(clip);
    if (!customSource_) source_.reset();
    prepared_ = false;
}

void VideoPlayer::setSource(std::unique_ptr<VideoSource> source) {
    stop();
    source_ = std::move(source);
    customSource_ = source_ != nullptr;
    prepared_ = false;
}

double VideoPlayer::length() const {
    if (prepared_ && source_) return source_->length();
    return clip_ ? clip_->length() : (source_ ? source_->length() : 0.0);
}

bool VideoPlayer::prepare() {
    if (prepared_) return true;
    if (!source_) {
        if (!clip_) {
            error_.raise("no clip to play");
            return false;
        }
        source_ = std::make_unique<FfmpegVideoSource>(clip_->file());
    }
    // Listeners run inside this call and may destroy the player or change its clip, so the handle
    // and prepared_ are checked again before reporting success.
    Handle<VideoPlayer> self(this);
    if (!source_->open()) {
        const std::string why = source_->error().empty() ? "cannot open the clip" : source_->error();
        Log::error("video: " + why);
        // Dropped so that a later prepare starts with a fresh decoder; a source given in code is
        // kept.
        if (!customSource_) source_.reset();
        error_.raise(why);
        return false;
    }
    // Set before the event, so a listener that calls play does not open the source again.
    prepared_ = true;
    time_ = 0;
    showFrame();
    prepared_event_.raise();
    return self && prepared_;
}

void VideoPlayer::play() {
    if (!prepare()) return;
    playing_ = true;
}

void VideoPlayer::pause() {
    playing_ = false;
}

void VideoPlayer::stop() {
    playing_ = false;
    time_ = 0;
    if (prepared_) showFrame();
}

void VideoPlayer::setTime(double seconds) {
    // With a length of 10, 12 becomes 10 and -3 becomes 0; NaN and infinity become 0, and a
    // negative length counts as 0.
    time_ = std::clamp(std::isfinite(seconds) ? seconds : 0.0, 0.0, std::max(length(), 0.0));
    if (prepared_) showFrame();
}

void VideoPlayer::onEnable() {
    if (playOnAwake_ && (clip_ || source_)) play();
}

// Keeps time_, so enabling again with playOnAwake carries on from the same place.
void VideoPlayer::onDisable() {
    pause();
}

void VideoPlayer::update() {
    if (!playing_ || !prepared_) return;
    time_ += Engine::current().time().deltaTime();
    const double len = length();
    bool reachedEnd = false;
    if (time_ >= len) {
        reachedEnd = true;
        if (looping_ && len > 0) {
            // Keeps the overshoot: 10.3 in a clip of 10 seconds goes on at 0.3. A clip of length 0
            // takes the other branch and stops.
            time_ = std::fmod(time_, len);
        } else {
            time_ = len;
            playing_ = false;
        }
    }
    showFrame();
    // Raised last, when the time, playing state and frame are settled, so a listener sees the
    // final state and may change it.
    if (reachedEnd) loopPoint_.raise();
}

void VideoPlayer::setTargetRawImage(RawImage* image) {
    targetRawImage_ = Handle<RawImage>(image);
    if (image && texture_) image->setTexture(texture_);
}

void VideoPlayer::showFrame() {
    // When no frame can be had, the last picture stays on show.
    if (!source_ || !source_->frameAt(time_, frame_)) return;
    if (!texture_)
        texture_ = Texture::fromImage(frame_);
    else
        texture_->setImage(frame_);
    texture_->apply();
    if (RawImage* image = targetRawImage_.get(); image && image->texture() != texture_)
        image->setTexture(texture_);
}

}  // namespace eng
