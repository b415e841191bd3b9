#pragma once
// State of one scene, template or clone build: which file and object are being read (for error
// messages), how paths inside the file reach objects, and the references to resolve once every
// object of the file exists. An object whose data is broken is left out with a log line naming
// the file and the object, and the build goes on with the rest.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ObjectId.h"

namespace eng {

class GameObject;
class Asset;

// Objects a path inside one file can reach: the file's roots (scene) or one root (template).
struct BuildScope {
    std::vector<GameObject*> roots;
    bool singleRoot = false;  // templates and clones: "" or "." is the root, other paths start below it
    GameObject* resolve(const std::string& path) const;
};

class BuildContext {
public:
    explicit BuildContext(std::string file) : file_(std::move(file)) {}

    const std::string& file() const { return file_; }
    std::string objectPath;  // the object being read, for messages
    std::shared_ptr<BuildScope> scope = std::make_shared<BuildScope>();

    // Assets and external objects captured when cloning a live object.
    std::vector<std::shared_ptr<Asset>> cloneAssets;
    bool cloning = false;
    int depth = 0;                           // template nesting, to stop runaway chains
    std::vector<std::string> templateStack;  // templates being built, outermost first, to stop cycles

    // A reference resolved after every object exists; returns false with a message on failure.
    void defer(std::function<bool(std::string& error)> resolver);
    std::size_t deferredCount() const { return deferred_.size(); }
    // Forgets the references deferred since `count`: they belong to an object that is left out.
    void dropDeferred(std::size_t count);
    // Resolves every deferred reference. One that cannot be resolved is logged (naming the file and
    // the object) and its field stays empty; the build goes on.
    void resolveDeferred();

    bool fail(const std::string& message);
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    // Logs the failure of the object just built as that object being left out, and clears it.
    void skipBroken();
    int skippedObjects() const { return skipped_; }

private:
    std::string file_;
    std::string error_;
    int skipped_ = 0;
    std::vector<std::function<bool(std::string&)>> deferred_;
};

// The other direction, for cloning live objects: paths of objects inside the subtree being copied.
// Writing for a file (`forFile`) names what a file can hold instead: assets by resource path,
// objects by name path below the root; anything else is refused, and the first refusal (naming
// the field being written) is kept in `error`.
class WriteContext {
public:
    explicit WriteContext(const GameObject& root, bool forFile = false) : forFile(forFile), root_(&root) {}
    // Relative path from the root ("" for the root), or false when outside the subtree. For a
    // file, each step is the child's name, or "#N" where its siblings share the name.
    bool relativePath(const GameObject& object, std::string& out) const;
    std::vector<std::shared_ptr<Asset>> assets;

    const bool forFile;
    std::string field;  // what is being written, for messages: "Path: Component.field"
    std::string error;
    void refuse(const std::string& why) {
        if (error.empty()) error = field + ": " + why;
    }

private:
    const GameObject* root_;
};

}  // namespace eng
