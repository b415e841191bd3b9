/*
 * Builds trees of objects from JSON, writes live trees back to JSON, and puts new trees into a
 * scene. An instantiate call goes through buildTemplate, which opens a scope for references and
 * calls build; objects, components and children are then read recursively while the tree is still
 * detached. finishInstantiate resolves the queued references, and place attaches the tree,
 * positions it and starts its activity, in that order. Copying a live object is a write followed
 * by a build from the result. Errors collect in the context with the path of the object at fault.
 */
#include "engine/assets/ObjectBuilder.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace eng {
namespace {

// Bounds how deeply templates may sit inside one another, including long chains that never repeat
// a template.
constexpr int kMaxTemplateDepth = 16;

// Used to refuse misspelt keys. A key that begins with // is accepted anywhere in an object as a
// note.
bool isObjectKey(const std::string& key) {
    static const char* const keys[] = {"name",  "active",     "layer",    "tag",      "position", "rotation",
                                       "scale", "components", "children", "template", "overrides"};
    for (const char* k : keys)
        if (key == k) return true;
    return key.rfind("//", 0) == 0;  // comments
}

// Touches just what the data names, so one function serves new objects, template instances and
// overrides: whatever is left out keeps the value the object already has.
bool readTransformAndFlags(const Json& data, GameObject& object, BuildContext& ctx) {
    Transform& t = *object.transform();
    if (auto it = data.find("name"); it != data.end()) {
        if (!it->is_string()) return ctx.fail("'name' must be a string");
        object.setName(it->get<std::string>());
    }
    if (auto it = data.find("active"); it != data.end()) {
        if (!it->is_boolean()) return ctx.fail("'active' must be a bool");
        ObjectBuilder::setActiveFlag(object, it->get<bool>());
    }
    if (auto it = data.find("layer"); it != data.end()) {
        int layer = 0;
        if (!FieldIO<int>::read(*it, layer, ctx)) return false;
        object.setLayer(layer);
    }
    if (auto it = data.find("tag"); it != data.end()) {
        std::string tag;
        if (!FieldIO<std::string>::read(*it, tag, ctx)) return false;
        object.setTag(tag);
    }
    if (auto it = data.find("position"); it != data.end()) {
        // Reading over the current position allows partial values: {"y": 2} on an object at (1, 0,
        // 3) gives (1, 2, 3). Scale works the same way.
        Vector3 p = t.localPosition();
        if (!FieldIO<Vector3>::read(*it, p, ctx)) return false;
        t.setLocalPosition(p);
    }
    if (auto it = data.find("rotation"); it != data.end()) {
        Quaternion q = t.localRotation();
        if (!FieldIO<Quaternion>::read(*it, q, ctx)) return false;
        t.setLocalRotation(q);
    }
    if (auto it = data.find("scale"); it != data.end()) {
        Vector3 s = t.localScale();
        if (!FieldIO<Vector3>::read(*it, s, ctx)) return false;
        t.setLocalScale(s);
    }
    return true;
}

// Uses a throwaway scope with this root alone, because an override is looked up at once in the
// finished template tree and not through the queue.
GameObject* findInTree(GameObject& root, const std::string& path) {
    BuildScope scope;
    scope.singleRoot = true;
    scope.roots.push_back(&root);
    return scope.resolve(path);
}

// Overrides apply in list order, so a later entry wins over an earlier one for the same value. The
// first bad entry fails the whole instance.
bool applyOverrides(const Json& overrides, GameObject& root, BuildContext& ctx, const std::string& rootPath) {
    if (!overrides.is_array()) return ctx.fail("'overrides' must be a list");
    for (const Json& o : overrides) {
        if (!o.is_object()) return ctx.fail("an override must be an object");
        // A path of another kind makes value() throw, which build turns into an ordinary failure.
        const std::string path = o.value("path", std::string());
        GameObject* target = findInTree(root, path);
        // Set before the target is tested, so that the error names the path that was not found.
        ctx.objectPath = rootPath + (path.empty() ? "" : "/" + path);
        if (!target) return ctx.fail("override names no object");
        for (auto it = o.begin(); it != o.end(); ++it) {
            const std::string& key = it.key();
            if (key == "path" || key == "component" || key == "fields" || key.rfind("//", 0) == 0) continue;
            // Narrower than the keys of an object: layer, tag, components and children cannot be
            // overridden, even though the reader below understands the first two. Checking all
            // keys first means a bad key changes nothing on the target.
            if (key != "active" && key != "position" && key != "rotation" && key != "scale" && key != "name")
                return ctx.fail("unknown override key '" + key + "'");
        }
        if (!readTransformAndFlags(o, *target, ctx)) return false;
        if (auto c = o.find("component"); c != o.end()) {
            if (!c->is_string()) return ctx.fail("'component' must be a type name");
            const ComponentType* type = ComponentRegistry::instance().find(c->get<std::string>());
            if (!type) return ctx.fail("unknown component type '" + c->get<std::string>() + "'");
            Component* component = nullptr;
            // The match is on the exact registered type, not on a base, and the first such
            // component is taken when the object has several.
            for (const auto& comp : target->components())
                if (ComponentRegistry::instance().typeOf(*comp) == type) {
                    component = comp.get();
                    break;
                }
            if (!component) return ctx.fail("no '" + type->name + "' component to override");
            // An entry may name a component without "fields"; that reads an empty object and just
            // checks that the component is there.
            if (!ObjectBuilder::readFields(*component, *type, o.value("fields", Json::object()), ctx))
                return false;
        }
    }
    return true;
}

}  // namespace

// Serves both component entries and overrides. Fields are applied one at a time, so a failure
// leaves the earlier ones set; callers discard the object in that case.
bool ObjectBuilder::readFields(Component& component, const ComponentType& type, const Json& fields,
                               BuildContext& ctx) {
    if (!fields.is_object()) return ctx.fail("component fields must be an object");
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const std::string& key = it.key();
        // A component entry is passed in whole, with "type" beside its fields, so that key has to
        // be stepped over.
        if (key == "type" || key.rfind("//", 0) == 0) continue;
        // Enabled is state of the component itself and not a registered field, so it is handled
        // before the lookup, which would report it as unknown.
        if (key == "enabled") {
            bool enabled = true;
            if (!FieldIO<bool>::read(*it, enabled, ctx)) return false;
            component.setEnabled(enabled);
            continue;
        }
        const ComponentType::Field* field = type.findField(key);
        if (!field) return ctx.fail("unknown field '" + key + "' on " + type.name);
        if (!field->read(component, *it, ctx)) return false;
    }
    return true;
}

std::unique_ptr<GameObject> ObjectBuilder::build(const Json& data, BuildContext& ctx,
                                                 const std::string& parentPath) {
    // Data of the wrong kind where the reader asks for a value throws; that is one more way for an
    // object's data to be broken.
    try {
        // Catching at each level of the tree, not just at the top, lets a child with unreadable
        // data be skipped alone. It also means buildTemplate gets a null instead of an exception,
        // so its caller still restores the scope, the depth and the template stack.
        return buildObject(data, ctx, parentPath);
    } catch (const std::exception& e) {
        ctx.fail(std::string("unreadable data (") + e.what() + ")");
        return nullptr;
    }
}

// For children: a broken one costs its own subtree while its siblings and parent are still built.
std::unique_ptr<GameObject> ObjectBuilder::buildOrSkip(const Json& data, BuildContext& ctx,
                                                       const std::string& parentPath) {
    // Marks where this child's references begin. If 5 were waiting and the child queued 3 before
    // failing, 5 is the count to go back to.
    const std::size_t references = ctx.deferredCount();
    const std::string savedPath = ctx.objectPath;
    auto object = build(data, ctx, parentPath);
    if (!object) {
        ctx.dropDeferred(references);  // they point into the object that is dropped
        ctx.skipBroken();
    }
    ctx.objectPath = savedPath;
    return object;
}

std::unique_ptr<GameObject> ObjectBuilder::buildObject(const Json& data, BuildContext& ctx,
                                                       const std::string& parentPath) {
    if (!data.is_object()) {
        ctx.objectPath = parentPath;
        ctx.fail("an object must be a JSON object");
        return nullptr;
    }
    const auto named = data.find("name");
    // A fallback so that messages have a path. A name of the wrong kind passes here but is refused
    // by readTransformAndFlags.
    const std::string name =
        named != data.end() && named->is_string() ? named->get<std::string>() : std::string("GameObject");
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    ctx.objectPath = path;
    // Runs before anything is created or loaded, so an unknown key has no side effects.
    for (auto it = data.begin(); it != data.end(); ++it)
        if (!isObjectKey(it.key())) {
            ctx.fail("unknown key '" + it.key() + "'");
            return nullptr;
        }

    if (auto t = data.find("template"); t != data.end()) {
        if (!t->is_string()) {
            ctx.fail("'template' must be a resource path");
            return nullptr;
        }
        const std::string templatePath = t->get<std::string>();
        // The stack holds the templates still being built, from the outside in. If A holds B and B
        // holds A, the second A finds itself and stops. Using a template twice side by side is
        // fine, since it is popped in between.
        for (const std::string& open : ctx.templateStack)
            if (open == templatePath) {
                ctx.fail("template '" + templatePath + "' contains itself");
                return nullptr;
            }
        if (ctx.depth >= kMaxTemplateDepth) {
            ctx.fail("templates nest too deep");
            return nullptr;
        }
        auto source = Resources::load<Template>(templatePath);
        if (!source) {
            ctx.fail("missing or unreadable template '" + templatePath + "'");
            return nullptr;
        }
        // A depth above 0 also tells buildTemplate that it is nested, which changes the paths it
        // reports.
        ++ctx.depth;
        ctx.templateStack.push_back(templatePath);
        auto root = buildTemplate(source->root(), ctx, source->file());
        ctx.templateStack.pop_back();
        --ctx.depth;
        if (!root) return nullptr;
        // Building the template moved the path to objects inside it; errors from here on belong to
        // the instance.
        ctx.objectPath = path;
        // From here the order matters: the instance's own values, then the overrides, then added
        // components and children. Overrides therefore reach the template's own tree and not what
        // the instance adds. References read in these steps use the surrounding file's scope,
        // because buildTemplate has put it back.
        if (!readTransformAndFlags(data, *root, ctx)) return nullptr;
        if (auto o = data.find("overrides"); o != data.end())
            if (!applyOverrides(*o, *root, ctx, path)) return nullptr;
        // An instance may add components and children of its own to the template's tree.
        if (!readComponentsAndChildren(data, *root, ctx, path)) return nullptr;
        return root;
    }

    auto object = std::make_unique<GameObject>(name);
    if (!readTransformAndFlags(data, *object, ctx)) return nullptr;
    if (!readComponentsAndChildren(data, *object, ctx, path)) return nullptr;
    return object;
}

// A bad component fails the whole object, whereas a bad child is just left out.
bool ObjectBuilder::readComponentsAndChildren(const Json& data, GameObject& target, BuildContext& ctx,
                                              const std::string& path) {
    GameObject* object = &target;

    if (auto comps = data.find("components"); comps != data.end()) {
        if (!comps->is_array()) {
            ctx.fail("'components' must be a list");
            return false;
        }
        for (const Json& c : *comps) {
            ctx.objectPath = path;
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                ctx.fail("a component needs a \"type\"");
                return false;
            }
            const std::string typeName = c["type"].get<std::string>();
            const ComponentType* type = ComponentRegistry::instance().find(typeName);
            if (!type) {
                ctx.fail("unknown component type '" + typeName + "'");
                return false;
            }
            // ComponentRegistration leaves make empty for abstract types and for those without a
            // default constructor.
            if (!type->make) {
                ctx.fail("component type '" + typeName + "' cannot be made from data");
                return false;
            }
            // The object owns the component before its fields are read, so a failed read discards
            // both together. Reading starts from the values its default constructor set.
            Component* component = object->attachComponent(type->make());
            if (!readFields(*component, *type, c, ctx)) return false;
        }
    }
    if (auto children = data.find("children"); children != data.end()) {
        if (!children->is_array()) {
            ctx.fail("'children' must be a list");
            return false;
        }
        // adopt takes ownership; a null child has already been reported and is passed over.
        for (const Json& c : *children)
            if (auto child = buildOrSkip(c, ctx, path)) adopt(*object, std::move(child));
    }
    return true;
}

// Gives the tree a scope of its own, so that paths inside a template resolve within that template
// and not in the file that uses it.
std::unique_ptr<GameObject> ObjectBuilder::buildTemplate(const Json& templateRoot, BuildContext& ctx,
                                                         const std::string& templateFile) {
    auto outer = ctx.scope;
    // Shared, because queued references hold on to it after this function has returned.
    auto scope = std::make_shared<BuildScope>();
    scope->singleRoot = true;
    ctx.scope = scope;
    const std::string savedPath = ctx.objectPath;
    // A nested template adds its file to the path: a root Lamp from lamp.json used at Room/Light
    // reports as "Room/Light<lamp.json>/Lamp". At the top level the path starts at the root's own
    // name.
    auto root =
        build(templateRoot, ctx, ctx.depth > 0 ? savedPath + "<" + templateFile + ">" : std::string());
    ctx.scope = outer;
    // Adding the root after the build is early enough, since path lookups wait until
    // resolveDeferred.
    if (root) scope->roots.push_back(root.get());
    return root;
}

// Writes the local transform and the object's own active flag, so the result does not depend on
// where the object stands or whether its parents are active. The keys are those buildObject
// accepts. A template instance is written out in full, with no link to its template.
Json ObjectBuilder::write(const GameObject& object, WriteContext& w) {
    Json j = Json::object();
    const Transform& t = *object.transform();
    j["name"] = object.name();
    j["active"] = object.activeSelf();
    j["layer"] = object.layer();
    j["tag"] = object.tag();
    j["position"] = FieldIO<Vector3>::write(t.localPosition(), w);
    j["rotation"] = FieldIO<Quaternion>::write(t.localRotation(), w);
    j["scale"] = FieldIO<Vector3>::write(t.localScale(), w);
    Json comps = Json::array();
    for (const auto& c : object.components()) {
        const ComponentType* type = ComponentRegistry::instance().typeOf(*c);
        // For a file this is refused; a clone goes on without the component and logs a warning.
        if (!type) {
            if (w.forFile) {
                w.field = object.path();
                w.refuse("a component of an unregistered type cannot be written");
                continue;
            }
            Log::warning("copy of '" + object.name() + "': a component of an unregistered type is left out");
            continue;
        }
        Json cj = Json::object();
        cj["type"] = type->name;
        cj["enabled"] = c->enabled();
        // Base fields come first, so when a derived type reuses a name its value overwrites the
        // base's. That agrees with findField, which also prefers the derived field on reading.
        for (const auto* f : type->allFields()) {
            // Tells the context which field is being written, so that a refusal deeper down can
            // name it.
            if (w.forFile) w.field = object.path() + ": " + type->name + "." + f->name;
            cj[f->name] = f->write(*c, w);
        }
        comps.push_back(std::move(cj));
    }
    j["components"] = std::move(comps);
    Json children = Json::array();
    // Hidden children are left out with all that is below them. The object passed in is written
    // even if it is hidden itself.
    for (const auto& child : object.children())
        if (!child->hidden()) children.push_back(write(*child, w));
    j["children"] = std::move(children);
    return j;
}

void ObjectBuilder::setActiveFlag(GameObject& object, bool active) {
    // Being in a scene or active counts as live. Trees under construction are neither, so building
    // does not start any lifecycle work before all fields are set.
    if (object.activeInHierarchy_ || object.scene_) {
        object.setActive(active);  // a live object goes through the lifecycle
        return;
    }
    object.activeSelf_ = active;  // detached trees run no lifecycle yet
}

// Links both directions and hands the parent's scene to the whole subtree. It does not refresh
// activity, so a caller adding to a live parent must do that afterwards, as place does.
void ObjectBuilder::adopt(GameObject& parent, std::unique_ptr<GameObject> child) {
    child->parent_ = &parent;
    child->setSceneRecursive(parent.scene_);
    parent.children_.push_back(std::move(child));
}

void ObjectBuilder::addRootTo(Scene& scene, std::unique_ptr<GameObject> root) {
    root->setSceneRecursive(&scene);
    scene.addRoot(std::move(root));
}

// The one way a finished tree becomes live. Ownership goes to the parent or the scene, and the
// returned pointer does not own the object.
GameObject* ObjectBuilder::place(std::unique_ptr<GameObject> root, Transform* parent, Scene* scene,
                                 const std::function<void(GameObject&)>& arrange) {
    // Taken before the move, which leaves root empty; the object itself does not change address.
    GameObject* raw = root.get();
    if (parent) {
        adopt(*parent->gameObject(), std::move(root));
    } else {
        if (!scene) scene = &Engine::current().scenes().sceneForNewObjects();
        addRootTo(*scene, std::move(root));
    }
    // Runs after attaching, so world positions take the parent into account, and before the
    // refresh, so the object is already in place when it becomes active.
    if (arrange) arrange(*raw);
    Lifecycle::refreshActivity(*raw);
    return raw;
}

namespace {

using Arrange = std::function<void(GameObject&)>;

// The shared last step for templates and copies. A failed build returns before the queue is
// resolved, because those references point into a tree that no longer exists.
GameObject* finishInstantiate(std::unique_ptr<GameObject> root, BuildContext& ctx, Transform* parent,
                              const Arrange& arrange) {
    if (!root) {
        Log::error("instantiate failed: " + ctx.error());
        return nullptr;
    }
    // Done while the tree is still detached, so handles are filled in before place makes it
    // active.
    ctx.resolveDeferred();
    // "Lamp" becomes "Lamp(Clone)"; the names of children stay as they are.
    root->setName(root->name() + "(Clone)");
    return ObjectBuilder::place(std::move(root), parent, nullptr, arrange);
}

GameObject* instantiateTemplate(const Template& source, Transform* parent, const Arrange& arrange) {
    BuildContext ctx(source.file());
    // Puts the outermost template on the stack itself, so a template that contains itself is
    // caught at the first nesting. A template without a resource path has no name to compare.
    if (!source.resourcePath().empty()) ctx.templateStack.push_back(source.resourcePath());
    auto root = ObjectBuilder::buildTemplate(source.root(), ctx, source.file());
    return finishInstantiate(std::move(root), ctx, parent, arrange);
}

// A live object's copy stands where the original stands when it has no parent of its own.
GameObject* instantiateCopy(const GameObject& source, Transform* parent, const Arrange& given) {
    // References are written relative to source: those inside the tree become paths and lead to
    // the copy's own objects, the rest stay ids of live objects.
    WriteContext w(source);
    const Json data = ObjectBuilder::write(source, w);
    BuildContext ctx("copy of " + source.path());
    // Allows the "$id" and "$asset" forms, which are refused in data read from files. The asset
    // list goes along because "$asset" is an index into it.
    ctx.cloning = true;
    ctx.cloneAssets = w.assets;
    auto root = ObjectBuilder::buildTemplate(data, ctx, ctx.file());
    Arrange arrange = given;
    // The written transform is local to the source's parent, which the copy does not have. A
    // source at local (1, 0, 0) under an unrotated, unscaled parent at (10, 0, 0) stands at (11,
    // 0, 0); without this step its copy would land at (1, 0, 0). Given a parent, the copy keeps
    // the local values under it.
    if (!arrange && !parent) {
        const Vector3 worldPos = source.transform()->position();
        const Quaternion worldRot = source.transform()->rotation();
        const Vector3 worldScale = source.transform()->lossyScale();
        arrange = [worldPos, worldRot, worldScale](GameObject& made) {
            made.transform()->setPosition(worldPos);
            made.transform()->setRotation(worldRot);
            // Without a parent, local scale and world scale are the same, so the source's overall
            // scale can be set directly.
            made.transform()->setLocalScale(worldScale);
        };
    }
    return finishInstantiate(std::move(root), ctx, parent, arrange);
}

// Leaves the scale as it was built.
Arrange placeAt(const Vector3& position, const Quaternion& rotation) {
    return [position, rotation](GameObject& made) {
        made.transform()->setPosition(position);
        made.transform()->setRotation(rotation);
    };
}

}  // namespace

// With nothing to arrange, the root keeps the template's own transform, taken as local when there
// is a parent.
GameObject* instantiate(const Template& source, Transform* parent) {
    return instantiateTemplate(source, parent, {});
}

// The position is set after parenting and is a world position even under a parent; rotation comes
// from the template.
GameObject* instantiate(const Template& source, const Vector3& position, Transform* parent) {
    return instantiateTemplate(source, parent,
                               [position](GameObject& made) { made.transform()->setPosition(position); });
}

GameObject* instantiate(const Template& source, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return instantiateTemplate(source, parent, placeAt(position, rotation));
}

GameObject* instantiate(const GameObject& source, Transform* parent) {
    return instantiateCopy(source, parent, {});
}

// A given placement replaces the default one for copies, so the source's local scale is kept here
// and its world scale is not applied.
GameObject* instantiate(const GameObject& source, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return instantiateCopy(source, parent, placeAt(position, rotation));
}

}  // namespace eng
