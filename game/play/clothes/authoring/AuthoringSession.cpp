/*
 * Gathers what the authoring tools make during a run and writes it out in WriteOutputs. Tools pass
 * the static guards first and then report their work through the Note methods. A set-up is turned
 * into JSON at the moment it is noted, while head wear is held by handle and saved as it stands at
 * the end. The source file is read afresh and written back with all its set-ups or not at all; the
 * other outputs succeed or fail one by one.
 */
#include "game/play/clothes/authoring/AuthoringSession.h"

#include "engine/assets/TemplateWriter.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/services/Files.h"
#include "engine/services/JsonReader.h"
#include "engine/ui/GuiButtons.h"
#include "game/play/clothes/ClothesSavePos.h"

namespace tt {

AuthoringSession& AuthoringSession::Current() {
    return eng::Engine::current().service<AuthoringSession>();
}

bool AuthoringSession::Active() {
    // Uses the lookup that may find nothing, so asking is possible in an engine that has no
    // session; that counts as not active.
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

bool AuthoringSession::ToolPressed(eng::Component& tool, const std::string& toolName, const char* label,
                                   bool& done) {
    // A finished tool never reaches the guard again, so the refusal is logged once even if another
    // frame comes before the removal takes effect.
    if (done || RefuseOutside(tool, toolName)) {
        done = true;
        return false;
    }
    return eng::GuiButtons::current().layoutButton(label, tool.gameObject()->name());
}

void AuthoringSession::Enable(std::filesystem::path outDir) {
    enabled_ = true;
    outDir_ = std::move(outDir);
}

void AuthoringSession::NoteHeadWear(eng::GameObject& item) {
    headWear_.emplace_back(&item);
}

AuthoringSession::Place AuthoringSession::PlaceOf(const eng::GameObject& object) {
    Place place;
    place.path = object.path();
    // Climbs from the object to its root and inserts each step at the front, so the steps run root
    // first: a Hat below Head below Girl gives Girl, Head, Hat.
    for (const eng::GameObject* o = &object; o; o = o->parent())
        place.steps.emplace(place.steps.begin(), o->name(), o->transform()->siblingIndex());
    return place;
}

namespace {

// Drops the components of type `type` from object data, in the whole subtree.
void DropComponents(nlohmann::json& node, const std::string& type) {
    if (auto it = node.find("components"); it != node.end() && it->is_array()) {
        nlohmann::json kept = nlohmann::json::array();
        // The is_object test has to come first, because value() throws on JSON that is not an
        // object. Such entries are kept as they are.
        for (auto& c : *it)
            if (!c.is_object() || c.value("type", "") != type) kept.push_back(std::move(c));
        *it = std::move(kept);
    }
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (auto& child : *it) DropComponents(child, type);
}

// The node of `steps` in a scene file's data ({"objects": [...]}) or a template's root object;
// nullptr with the reason. A step through a template instance is refused: its objects are the
// template's, which this file does not hold.
nlohmann::json* FindNode(nlohmann::json& doc, const AuthoringSession::Place& place, std::string& why) {
    // A document with "objects" is searched from its list of roots. Any other is taken as a
    // template, whose root stands for the first step without its name being compared.
    const bool scene = doc.is_object() && doc.contains("objects");
    nlohmann::json* level = scene ? &doc["objects"] : nullptr;
    nlohmann::json* node = nullptr;
    for (std::size_t i = 0; i < place.steps.size(); ++i) {
        const auto& [name, index] = place.steps[i];
        if (!scene && i == 0) {
            node = &doc;  // a template file: its root is the first step
        } else {
            // A missing child list matters only here, when a further step has to be found in it;
            // the last node may well have no children.
            if (!level || !level->is_array()) {
                why = "'" + place.path + "' is not in the file";
                return nullptr;
            }
            // The one node of that name, or the one at the object's sibling index where names clash.
            std::vector<nlohmann::json*> named;
            for (auto& candidate : *level)
                if (candidate.is_object() && candidate.value("name", "") == name) named.push_back(&candidate);
            // A single match is taken whatever its index, so a shifted sibling order does no harm.
            // With two nodes named Hat at 1 and 3 and a step index of 3, the one at 3 is taken; an
            // index that points at another name finds nothing.
            node = named.size() == 1 ? named.front() : nullptr;
            if (named.size() > 1 && index >= 0 && static_cast<std::size_t>(index) < level->size() &&
                (*level)[index].value("name", "") == name)
                node = &(*level)[index];
            if (!node) {
                why = "'" + place.path + "' is not in the file";
                return nullptr;
            }
        }
        // Tested at every step, the last included, so the root of a template instance is refused
        // just like the objects below it.
        if (node->contains("template")) {
            why = "'" + place.path + "' lies in an instance of the template '" +
                  node->value("template", std::string()) + "'; open the template itself";
            return nullptr;
        }
        level = node->contains("children") ? &(*node)["children"] : nullptr;
    }
    // The loop leaves node null only when it never ran, that is, when the place has no steps.
    if (!node) why = "'" + place.path + "' is not in the file";
    return node;
}

}  // namespace

void AuthoringSession::NoteSetUp(const Place& place, const eng::GameObject& replacement,
                                 const std::string& toolType) {
    SetUp setUp{place, std::nullopt, {}};
    // Taken now, so what the run does to the object later stays out of the file. A failed
    // conversion is noted too, with its reason, so that WriteSourceBack refuses the file instead
    // of silently leaving this set-up out.
    setUp.data = eng::TemplateWriter::toSceneJson(replacement, setUp.error);
    if (setUp.data) DropComponents(*setUp.data, toolType);
    setUps_.push_back(std::move(setUp));
}

bool AuthoringSession::WriteSourceBack() {
    if (sourceFile_.empty()) {
        eng::Log::error("authoring: a set-up tool acted but no file was opened to write back");
        return false;
    }
    // Only the file name of the source is used: rooms/a.json with the output folder out becomes
    // out/a.json.
    const std::filesystem::path file = outDir_ / sourceFile_.filename();
    auto refuse = [&file](const std::string& why) {
        eng::Log::error("authoring: " + why + "; " + file.string() + " not written");
        return false;
    };
    nlohmann::json doc;
    if (!eng::JsonReader::parseFile(sourceFile_, doc, sourceFile_.string()))
        return refuse("'" + sourceFile_.string() + "' cannot be read again");
    // Set-ups are applied in the order they were noted, each to the document as the earlier ones
    // left it, so the later of two for the same place wins. A refusal returns before the write, so
    // no half-changed document reaches the disk.
    for (const SetUp& setUp : setUps_) {
        if (!setUp.data) return refuse("'" + setUp.place.path + "' cannot be written: " + setUp.error);
        std::string why;
        nlohmann::json* node = FindNode(doc, setUp.place, why);
        if (!node) return refuse(why);
        *node = *setUp.data;
    }
    if (!eng::Files::writeAtomic(file, doc.dump(1) + "\n")) return refuse("the file cannot be written");
    written_.push_back(file);
    eng::Log::info("authoring: wrote " + file.string());
    return true;
}

bool AuthoringSession::WriteOutputs() {
    // Written() thus tells of this call alone. The notes are not cleared, so another call writes
    // them again.
    written_.clear();
    bool ok = true;
    // A failure only lowers ok; the outputs after it are still tried.
    if (!setUps_.empty() && !WriteSourceBack()) ok = false;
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
        // An item named Crown goes to HeadWear/Crown.prefab.json below the output folder.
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
    // Said only when nothing failed, since otherwise the errors already logged account for the
    // empty list.
    if (written_.empty() && ok) eng::Log::info("authoring: nothing was made; no file written");
    return ok;
}

}  // namespace tt
