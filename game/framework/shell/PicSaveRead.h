#pragma once
// Floor pictures. A scene camera draws the room into `renderTexture`; SavePic writes that picture
// as a PNG file (to a temporary file first, renamed over the old one, so a crash never leaves half
// a picture), and ReadPic loads a picture file back through the engine's web loader as a file URL.
// Drawing a room into a texture is costly for the engine's software renderer, so the camera is
// best left disabled and named in `renderCamera`: SavePic then has it draw just before the copy. The lobby's
// floor buttons use both: the floor being left is saved, and the thumbnails are read again at each entry into
// the lobby.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "game/framework/core/CallBack.h"
#include "game/framework/core/MonoSingleton.h"

namespace tt {

class PicSaveRead final : public MonoSingleton<PicSaveRead> {
public:
    using ReadFinished = CallBack<std::shared_ptr<eng::Texture>>;

    std::shared_ptr<eng::RenderTexture> renderTexture;
    eng::Handle<eng::Camera> renderCamera;

    // False (logged) when there is no picture to save or the file cannot be written; an older
    // picture at `path` then stays as it was.
    bool SavePic(const std::string& path);
    // Loads the picture at `path` in a frame task on this object. `readFinished` gets the loaded
    // texture (named after the path), or `texture` itself when there is no file; a file that
    // cannot be read or decoded, or that says it is larger than the pictures SavePic writes, is
    // logged and calls nothing, so the caller keeps what it shows.
    void ReadPic(std::shared_ptr<eng::Texture> texture, const std::string& path, ReadFinished readFinished);

    static void reflect(eng::FieldTable<PicSaveRead>& t);

private:
    // Enough of a file for its picture header.
    static constexpr std::size_t kHeaderBytes = 4096;

    // Why the file at `path` is refused unread (it claims a size SavePic never writes), or empty.
    std::string OversizeReason(const std::string& path) const;
    eng::Task Load(std::shared_ptr<eng::Texture> texture, std::string path, ReadFinished readFinished);
};

}  // namespace tt
