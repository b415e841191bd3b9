/*
 * Carries out the bookkeeping of a build: finding objects by path, holding back references until
 * the objects exist, and recording or logging failures. A builder notes the deferred count before
 * an object; if the object fails, its later references are dropped and the error is cleared so the
 * next object starts fresh. In the other direction, WriteContext produces paths that the walk here
 * can follow back.
 */
#include "engine/assets/BuildContext.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

// Walks a slash path below `from`. A segment "#N" is the N-th child (clones use these, since
// sibling names need not be unique); any other segment is a child's name.
GameObject* walk(GameObject* from, const std::string& path) {
    // Empty segments are skipped, so an empty path returns `from` itself and "a//b" equals "a/b".
    // A segment that matches nothing, or a "#" followed by something other than a number, ends the
    // walk with null.
    std::size_t pos = 0;
    GameObject* current = from;
    while (current && pos <= path.size()) {
        const auto slash = path.find('/', pos);
        const std::string part =
            path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        pos = slash == std::string::npos ? path.size() + 1 : slash + 1;
        if (part.empty()) continue;
        Transform* next = nullptr;
        if (part[0] == '#') {
            char* end = nullptr;
            const long index = std::strtol(part.c_str() + 1, &end, 10);
            if (end && *end == 0) next = current->transform()->child(static_cast<int>(index));
        } else {
            next = current->transform()->find(part);
        }
        current = next ? next->gameObject() : nullptr;
    }
    return current;
}

// Messages carry names and paths from the file: one line each, of a bounded length.
constexpr std::size_t kMaxMessage = 600;

// Bytes below 0x20, line breaks among them, become '?'.
std::string forLog(std::string message) {
    for (char& c : message)
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    if (message.size() > kMaxMessage) {
        message.resize(kMaxMessage);
        // The cut may fall inside a UTF-8 character, so trailing continuation bytes go first and
        // then their lead byte. A complete multi-byte character at the end is dropped too, which
        // is harmless.
        while (!message.empty() && (static_cast<unsigned char>(message.back()) & 0xC0) == 0x80)
            message.pop_back();
        if (!message.empty() && (static_cast<unsigned char>(message.back()) & 0x80)) message.pop_back();
        message += "...";
    }
    return message;
}

}  // namespace

GameObject* BuildScope::resolve(const std::string& path) const {
    if (singleRoot) {
        if (roots.empty()) return nullptr;
        if (path.empty() || path == ".") return roots.front();
        return walk(roots.front(), path);
    }
    // In a scene the first segment names a root. Roots may share a name, so when the rest of the
    // path fails below one, the search goes on with the next.
    const auto slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (GameObject* root : roots) {
        if (root->name() != head) continue;
        if (slash == std::string::npos) return root;
        if (GameObject* found = walk(root, path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void BuildContext::defer(std::function<bool(std::string&)> resolver) {
    deferred_.push_back(std::move(resolver));
}

void BuildContext::dropDeferred(std::size_t count) {
    // The check matters because resize with a larger count would append empty functions, and
    // calling one throws.
    if (count < deferred_.size()) deferred_.resize(count);
}

void BuildContext::resolveDeferred() {
    // A resolver must not defer another reference on this context, since growing the vector would
    // invalidate the loop.
    for (auto& r : deferred_) {
        std::string error;
        if (!r(error)) Log::error(forLog(file_ + ": " + error) + "; the reference is left empty");
    }
    deferred_.clear();
}

void BuildContext::skipBroken() {
    ++skipped_;
    Log::error((error_.empty() ? forLog(file_ + ": " + objectPath + ": cannot be built") : error_) +
               "; the object is left out");
    // Cleared so that failed() is false again and the next object's first failure can be recorded.
    error_.clear();
}

bool BuildContext::fail(const std::string& message) {
    if (error_.empty())
        error_ = forLog(file_ + ": " + (objectPath.empty() ? std::string() : objectPath + ": ") + message);
    return false;
}

// Climbs from the object to the root, collecting steps, then writes them in reverse. The root
// itself gives an empty path, and `out` is untouched when the root is never met.
bool WriteContext::relativePath(const GameObject& object, std::string& out) const {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (o == root_) {
            out.clear();
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
                if (!out.empty()) out += '/';
                const GameObject* step = *it;
                bool shared = false;
                if (forFile && step->parent())
                    for (const auto& sibling : step->parent()->children())
                        if (sibling.get() != step && sibling->name() == step->name()) shared = true;
                // A name is written only if the walk would read it back as this child. A shared or
                // empty name, a leading '#' or a '/' inside would not, so those steps use the
                // sibling index, as every step of a clone does.
                if (forFile && !shared && !step->name().empty() && step->name()[0] != '#' &&
                    step->name().find('/') == std::string::npos)
                    out += step->name();
                else
                    out += '#' + std::to_string(step->transform()->siblingIndex());
            }
            return true;
        }
        chain.push_back(o);
    }
    return false;
}

}  // namespace eng
