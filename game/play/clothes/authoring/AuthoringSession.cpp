#include "game/play/clothes/authoring/AuthoringSession.h"

#include "engine/assets/TemplateWriter.h"
#include "engine/core/Log.h"
#include "game/play/clothes/ClothesSavePos.h"

namespace tt {

AuthoringSession& AuthoringSession::Current() {
    return eng::Engine::current().service<AuthoringSession>();
}

bool AuthoringSession::Active() {
    const AuthoringSession* session = eng::Engine::current().findService<AuthoringSession>();
    return session && session->enabled_;
}

bool AuthoringSession::RefuseOutside(eng::Component& tool, const std::string& toolName) {
    if (Active()) return false;
    eng::Log::warning(toolName + " on '" + tool.gameObject()->path() +
                      "' works only in the authoring mode (--author); it is removed");
    eng::destroy(&tool);
    return true;
}

void AuthoringSession::Enable(std::filesystem::path outDir) {
    enabled_ = true;
    outDir_ = std::move(outDir);
}

void AuthoringSession::NoteHeadWear(eng::GameObject& item) {
    headWear_.emplace_back(&item);
}

bool AuthoringSession::WriteOutputs() {
    written_.clear();
    bool ok = true;
    if (layoutRecorded_) {
        const std::filesystem::path file = outDir_ / ClothesSavePos::kFileName;
        if (ClothesSavePos::Instance()->WriteJson(file)) {
            written_.push_back(file);
            eng::Log::info("authoring: wrote " + file.string());
        } else {
            eng::Log::error("authoring: cannot write " + file.string());
            ok = false;
        }
    }
    for (const auto& handle : headWear_) {
        eng::GameObject* item = handle.get();
        if (!item) continue;  // destroyed during the run: nothing left to write
        // The name becomes a file name: one that could leave the folder is refused.
        const std::string& name = item->name();
        if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos) {
            eng::Log::error("authoring: head wear '" + name + "' not written: its name is no file name");
            ok = false;
            continue;
        }
        const std::filesystem::path file = outDir_ / kHeadWearFolder / (name + ".prefab.json");
        std::string error;
        if (eng::TemplateWriter::save(*item, file, error)) {
            written_.push_back(file);
            eng::Log::info("authoring: wrote " + file.string());
        } else {
            eng::Log::error("authoring: head wear '" + item->name() + "' not written: " + error);
            ok = false;
        }
    }
    if (written_.empty() && ok) eng::Log::info("authoring: nothing was made; no file written");
    return ok;
}

}  // namespace tt
