#pragma once
// The authoring mode of one engine: whether this run is an authoring run, where its outputs go,
// and what the authoring tools made during it (outfit records added to the clothes layout, head
// wear made from sprites). When the run ends the mode writes them: the whole layout as
// "ClothesData.json" when an outfit was recorded, and each head-wear item as the template
// "HeadWear/<name>.prefab.json", and, when a scene set-up tool acted, the authoring file itself
// with each prepared subtree in its place and nothing else of the run in it. Outside this mode the button
// tools and the outfit recorder do nothing (each logs once and removes itself), so a stray tool in a play
// scene changes no play.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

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
    // A button tool's frame: false once `done` (set here when the tool is refused outside the
    // mode); else whether its button, `label` beside its object's name, was pressed this frame.
    static bool ToolPressed(eng::Component& tool, const std::string& toolName, const char* label, bool& done);

    void Enable(std::filesystem::path outDir);
    bool Enabled() const { return enabled_; }
    const std::filesystem::path& OutDir() const { return outDir_; }

    void NoteLayoutRecorded() { layoutRecorded_ = true; }
    bool LayoutRecorded() const { return layoutRecorded_; }
    void NoteHeadWear(eng::GameObject& item);

    // Where an object stands in the scene: each step's name and sibling index from a root.
    struct Place {
        std::vector<std::pair<std::string, int>> steps;
        std::string path;
    };
    static Place PlaceOf(const eng::GameObject& object);
    // The file the run opened (--author FILE); written back when a set-up tool acted.
    void SetSourceFile(std::filesystem::path file) { sourceFile_ = std::move(file); }
    const std::filesystem::path& SourceFile() const { return sourceFile_; }
    // A set-up tool acted: the node at `place` in the file as read is to be replaced by
    // `replacement`'s subtree as it stands now, without the tool `toolType` (on its way out).
    void NoteSetUp(const Place& place, const eng::GameObject& replacement, const std::string& toolType);

    // Writes what the run made into the output folder, logging each file; false (each failure
    // logged as an error) when anything could not be written.
    bool WriteOutputs();
    // The files written by the last WriteOutputs.
    const std::vector<std::filesystem::path>& Written() const { return written_; }

private:
    struct SetUp {
        Place place;
        std::optional<nlohmann::json> data;  // none: it could not be written (`error`)
        std::string error;
    };
    bool WriteSourceBack();

    bool enabled_ = false;
    std::filesystem::path sourceFile_;
    std::vector<SetUp> setUps_;
    bool layoutRecorded_ = false;
    std::filesystem::path outDir_;
    std::vector<eng::Handle<eng::GameObject>> headWear_;
    std::vector<std::filesystem::path> written_;
};

}  // namespace tt
