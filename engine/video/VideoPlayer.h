#pragma once
// video/: video clips played into textures by this component, with frames from FFmpeg or a
// stand-in source.
//
// Plays a video clip into a texture on game time: prepare, play, pause, resume, stop, time, looping
// and play on enable. Frames come from a VideoSource (the FFmpeg decoder for clips, or any source
// given in code, such as the fixed-length stand-in in tests). A clip that cannot be opened raises
// the error event and leaves the player stopped; nothing waits on it. A player given a UI raw image
// shows its frames there (the image takes the player's texture).
#include <memory>
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoSource.h"

namespace eng {

class Texture;

class VideoPlayer : public Behaviour {
public:
    // Serialised fields (public: the registry checks for it from outside the class).
    static void reflect(FieldTable<VideoPlayer>& t);

    VideoPlayer();
    ~VideoPlayer() override;

    std::shared_ptr<VideoClip> clip() const { return clip_; }
    // A new clip stops the player and must be prepared again.
    void setClip(std::shared_ptr<VideoClip> clip);
    // Uses the given source in place of the clip's decoder.
    void setSource(std::unique_ptr<VideoSource> source);

    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }
    bool isLooping() const { return looping_; }
    void setLooping(bool loop) { looping_ = loop; }

    // Opens the clip and shows its first frame; false (and the error event) when it cannot.
    bool prepare();
    bool isPrepared() const { return prepared_; }
    // Prepares first when needed.
    void play();
    void pause();
    void resume() { play(); }
    // Back to the start, not playing.
    void stop();
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return prepared_ && !playing_ && time_ > 0; }
    double time() const { return time_; }
    void setTime(double seconds);
    // Seconds; 0 before the clip is known.
    double length() const;

    // Where the frames show in the UI; none: only in texture().
    RawImage* targetRawImage() const { return targetRawImage_.get(); }
    void setTargetRawImage(RawImage* image);

    // The frame on show, as a texture (made at prepare) and as a picture.
    std::shared_ptr<Texture> texture() const { return texture_; }
    const Image& frame() const { return frame_; }

    Event<>& prepareCompleted() { return prepared_event_; }
    Event<>& loopPointReached() { return loopPoint_; }
    Event<const std::string&>& errorReceived() { return error_; }

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void showFrame();

    std::shared_ptr<VideoClip> clip_;
    std::unique_ptr<VideoSource> source_;
    bool customSource_ = false;
    bool playOnAwake_ = true;
    bool looping_ = false;
    bool prepared_ = false;
    bool playing_ = false;
    double time_ = 0;
    Image frame_;
    std::shared_ptr<Texture> texture_;
    Handle<RawImage> targetRawImage_;
    Event<> prepared_event_;
    Event<> loopPoint_;
    Event<const std::string&> error_;
};

}  // namespace eng
