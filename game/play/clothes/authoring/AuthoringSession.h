#pragma once
// The authoring mode of one engine: whether this run is an authoring run, where its outputs go,
// and what the authoring tools made during it (outfit records added to the clothes layout, head
// wear made from sprites). When the run ends the mode writes them: the whole layout as
// "ClothesData.json" when an outfit was recorded, and each head-wear item as the template
// "HeadWear/<name>.prefab.json". Outside this mode the button tools and the outfit recorder do
// nothing (each logs once and removes itself), so a stray tool in a play scene changes no play.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace tt {

class AuthoringSession final : public eng::EngineService {
public:
    static constexpr const char* kHeadWearFolder = "HeadWear";

    explicit AuthoringSession(eng::Engine&) {}

    // The current engine's mode; Active() is false until Enable.
    static AuthoringSession& Current();
    static bool Active();

    // For a tool that works only in this mode: outside it, logs one line naming the tool and its
    // object, removes the tool and answers true.
    static bool RefuseOutside(eng::Component& tool, const std::string& toolName);

    void Enable(std::filesystem::path outDir);
    bool Enabled() const { return enabled_; }
    const std::filesystem::path& OutDir() const { return outDir_; }

    void NoteLayoutRecorded() { layoutRecorded_ = true; }
    bool LayoutRecorded() const { return layoutRecorded_; }
    void NoteHeadWear(eng::GameObject& item);

    // Writes what the run made into the output folder, logging each file; false (each failure
    // logged as an error) when anything could not be written.
    bool WriteOutputs();
    // The files written by the last WriteOutputs.
    const std::vector<std::filesystem::path>& Written() const { return written_; }

private:
    bool enabled_ = false;
    bool layoutRecorded_ = false;
    std::filesystem::path outDir_;
    std::vector<eng::Handle<eng::GameObject>> headWear_;
    std::vector<std::filesystem::path> written_;
};

}  // namespace tt
