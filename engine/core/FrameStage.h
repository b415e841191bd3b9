#pragma once
// The steps of one frame, in the order the engine runs them. Engine modules (input, web requests,
// tweens, rendering) hook their work onto the step that belongs to them.
namespace eng {

enum class FrameStage {
    MainThreadQueue,  // actions posted by other threads
    Start,            // start pass
    Input,            // platform events, touches, per-collider messages
    Web,              // web request polling and completions
    Update,
    Tasks,  // frame tasks: next frame, seconds, until, while
    Tweens,
    LateUpdate,
    Render,      // every camera by depth, render textures included
    EndOfFrame,  // frame tasks waiting for the end of the frame
    Destroy,     // deferred destroys, then scene loads
};

}  // namespace eng
