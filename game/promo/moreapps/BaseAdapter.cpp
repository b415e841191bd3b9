/*
 * Compares a new item list with the last one, works out which positions need a view, and makes or
 * re-binds those views in a coroutine. Init checks the set-up and hands over to Reload, which
 * removes views at once, fills modifyList and starts Pass; Pass goes through MakeAt and
 * CreateOneInstance to Place, and the user's callback then binds the view. viewList, lastDataList
 * and objKeys are read by position, so they must stay in list order. The callback and
 * CoroutineFactory have to be set before Init.
 */
#include "game/promo/moreapps/BaseAdapter.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace tt {

namespace {
eng::ComponentRegistration<BaseAdapter> registration("BaseAdapter");

bool same(const AdapterItemPtr& a, const AdapterItemPtr& b) {
    // Two nulls match each other and a null matches no real item, so Equals is called only with
    // two real objects.
    if (!a || !b) return a == b;
    return a->Equals(*b);
}

bool holds(const std::vector<AdapterItemPtr>& list, const AdapterItemPtr& item) {
    return std::any_of(list.begin(), list.end(),
                       [&](const AdapterItemPtr& other) { return same(other, item); });
}
}  // namespace

void BaseAdapter::reflect(eng::FieldTable<BaseAdapter>& t) {
    t.field("adaptView", &BaseAdapter::adaptView)
        .field("adapterKeys", &BaseAdapter::adapterKeys)
        .field("adapterValues", &BaseAdapter::adapterValues)
        .field("type", &BaseAdapter::type)
        .field("aType", &BaseAdapter::aType)
        .field("reloadType", &BaseAdapter::reloadType)
        .field("rate", &BaseAdapter::rate);
}

void BaseAdapter::Init(const std::vector<AdapterItemPtr>& items, AdapterReloadType reload) {
    // A refused call returns before reloadType or a list changes, so the views already shown stay.
    if (!callback || !adaptView) {
        eng::Log::warning("BaseAdapter '" + gameObject()->name() + "': no " +
                          (callback ? "view template" : "binding callback") + "; the list is not shown");
        return;
    }
    reloadType = reload;
    Reload(items);
}

void BaseAdapter::Init(const std::vector<AdapterItemPtr>& items, const std::vector<std::string>& keys,
                       AdapterReloadType reload) {
    const char* why = nullptr;
    if (!multiCallback)
        why = "no binding callback";
    else if (keys.empty())
        why = "no keys";
    else if (keys.size() < items.size())
        why = "fewer keys than items";
    else if (adapterKeys.empty() || adapterValues.empty() || adapterKeys.size() != adapterValues.size())
        why = "its key table is incomplete";
    if (why) {
        eng::Log::warning("BaseAdapter '" + gameObject()->name() + "': " + why + "; the list is not shown");
        return;
    }
    // Keys are kept by list position, where MakeAt and Rebind look them up later; surplus keys go
    // unused and too few are refused above.
    objKeys = keys;
    reloadType = reload;
    Reload(items);
}

void BaseAdapter::StopPass() {
    if (pass_.isRunning()) eng::Engine::current().tasks().stop(pass_);
    pass_ = {};
}

void BaseAdapter::DestroyView(const eng::Handle<eng::GameObject>& view) {
    eng::GameObject* object = view.get();
    if (!object) return;
    object->setActive(false);
    // A view left in the container until the frame's end would still count in childCount and shift
    // the sibling indices and names of the new ones.
    object->transform()->setParent(nullptr, false);
    eng::destroy(object);
}

void BaseAdapter::Reload(const std::vector<AdapterItemPtr>& newItems) {
    // A pass still making the last list's views would interleave with this one.
    StopPass();
    // modifyList maps a position in the new list to the item that needs a view made or bound
    // there.
    modifyList.clear();
    switch (reloadType) {
        case AdapterReloadType::Clear:
            for (const auto& view : viewList) DestroyView(view);
            viewList.clear();
            for (std::size_t p = 0; p < newItems.size(); ++p) modifyList[static_cast<int>(p)] = newItems[p];
            break;
        case AdapterReloadType::Add:
            // Last list A, B and new list A, C, B give only {1: C}; A and B keep their views.
            for (std::size_t p = 0; p < newItems.size(); ++p)
                if (!holds(lastDataList, newItems[p])) modifyList[static_cast<int>(p)] = newItems[p];
            break;
        case AdapterReloadType::Remove: {
            if (viewList.size() != lastDataList.size())
                eng::Log::warning("BaseAdapter '" + gameObject()->name() +
                                  "': " + std::to_string(viewList.size()) + " views for a list of " +
                                  std::to_string(lastDataList.size()) +
                                  "; only views with an item are removed");
            std::vector<eng::Handle<eng::GameObject>> kept;
            for (std::size_t i = 0; i < viewList.size(); ++i) {
                // A view's item is the one at the same index of the last list; a view beyond that
                // list has no item to judge by and is kept.
                const bool gone = i < lastDataList.size() && !holds(newItems, lastDataList[i]);
                if (gone)
                    DestroyView(viewList[i]);
                else
                    kept.push_back(viewList[i]);
            }
            viewList = std::move(kept);
            break;
        }
        case AdapterReloadType::Modify:
            if (newItems.size() > lastDataList.size())
                eng::Log::info("BaseAdapter '" + gameObject()->name() + "': the list grew from " +
                               std::to_string(lastDataList.size()) + " to " +
                               std::to_string(newItems.size()) +
                               " items; views are made for the new positions");
            // Compared position by position: last A, B and new A, C, D give {1: C, 2: D}, where
            // Pass re-binds 1 and makes a view for 2.
            for (std::size_t p = 0; p < newItems.size(); ++p)
                if (p >= lastDataList.size() || !same(newItems[p], lastDataList[p]))
                    modifyList[static_cast<int>(p)] = newItems[p];
            break;
    }
    // Taken before lastDataList is overwritten; Pass needs the old count to tell existing
    // positions from new ones.
    const int lastCount = static_cast<int>(lastDataList.size());
    lastDataList = newItems;
    eng::Behaviour* host = CoroutineFactory.get();
    if (!host || !host->gameObject()->activeInHierarchy()) {
        if (!modifyList.empty())
            eng::Log::warning("BaseAdapter '" + gameObject()->name() + "': no " + (host ? "active " : "") +
                              "host for its passes; no views are made");
        return;
    }
    // The pass gets its own copy of the work, since it can span frames. It starts even with no
    // work, as after Remove, to renumber the names and call the finish handler.
    pass_ = host->startTask(Pass(reloadType, modifyList, lastCount));
}

void BaseAdapter::ClearView(AdapterReloadType reload) {
    reloadType = reload;
    if (reload != AdapterReloadType::Clear) return;
    StopPass();
    for (const auto& view : viewList) DestroyView(view);
    viewList.clear();
}

eng::Task BaseAdapter::Pass(AdapterReloadType kind, std::map<int, AdapterItemPtr> work, int lastCount) {
    // The pass runs on another behaviour: the adapter may be gone after any wait.
    const eng::Handle<BaseAdapter> self(this);
    int made = 0;
    // Tested after made goes up: at rate 10 the waits follow the 9th, 19th and 29th view, and a
    // rate of 0 or less makes everything in one frame.
    auto batchEnds = [&] { return type == CreateType::Constantly && rate > 0 && made % rate == rate - 1; };
    if (kind == AdapterReloadType::Clear) {
        for (const auto& [position, item] : work) {
            if (!self) co_return;
            // The key is the item's own; the view goes next after those made.
            if (!MakeAt(position, made, item)) continue;
            ++made;
            if (batchEnds()) co_await eng::nextFrame();
        }
    } else if (kind == AdapterReloadType::Add) {
        // Two old items and one new one give positions 0 to 2, which reaches the new ones as long
        // as the items are distinct. Going upward matters: C put at 1 in A, B gives A, C, B, and
        // later positions count on that shift.
        const int end = lastCount + static_cast<int>(work.size());
        for (int position = 0; position < end; ++position) {
            if (!self) co_return;
            const auto entry = work.find(position);
            if (entry == work.end()) continue;
            if (!MakeAt(position, position, entry->second)) continue;
            ++made;
            if (batchEnds()) co_await eng::nextFrame();
        }
    } else if (kind == AdapterReloadType::Modify) {
        for (const auto& [position, item] : work) {
            if (position < lastCount)
                Rebind(position, item);
            else
                MakeAt(position, position, item);
        }
    }
    // The last batch may have ended in a wait, so the adapter is tested again before its members
    // are used.
    if (!self) co_return;
    ResortItemName();
    co_await eng::waitForEndOfFrame();
    if (self && CreateInstanceFinishHandle) CreateInstanceFinishHandle();
}

eng::GameObject* BaseAdapter::MakeAt(int keyIndex, int position, const AdapterItemPtr& item) {
    // A Single adapter ignores keyIndex. The two numbers differ only in a Clear pass that has
    // skipped an item.
    if (aType == AdapterType::Single) return CreateOneInstance(position, item);
    if (keyIndex < 0 || keyIndex >= static_cast<int>(objKeys.size())) {
        eng::Log::warning("BaseAdapter '" + gameObject()->name() + "': no key for position " +
                          std::to_string(keyIndex) + "; no view made");
        return nullptr;
    }
    return CreateOneInstance(objKeys[static_cast<std::size_t>(keyIndex)], position, item);
}

void BaseAdapter::Rebind(int position, const AdapterItemPtr& item) {
    eng::GameObject* view = position < static_cast<int>(viewList.size())
                                ? viewList[static_cast<std::size_t>(position)].get()
                                : nullptr;
    if (!view) {
        eng::Log::warning("BaseAdapter '" + gameObject()->name() + "': no live view at position " +
                          std::to_string(position) + " to bind again");
        return;
    }
    if (aType == AdapterType::Single) {
        if (callback) callback(*view, item, position);
        return;
    }
    // The view keeps the template it was made from; only the callback sees the key now held for
    // this position.
    if (multiCallback && position < static_cast<int>(objKeys.size()))
        multiCallback(objKeys[static_cast<std::size_t>(position)], *view, item, position);
}

eng::GameObject* BaseAdapter::CreateOneInstance(int position, const AdapterItemPtr& item) {
    if (!adaptView) {
        eng::Log::warning("BaseAdapter '" + gameObject()->name() + "': no view template; no view made");
        return nullptr;
    }
    eng::GameObject* view = Place(*adaptView, position, item);
    if (view && callback) callback(*view, item, position);
    return view;
}

eng::GameObject* BaseAdapter::CreateOneInstance(const std::string& key, int position,
                                                const AdapterItemPtr& item) {
    const auto found = std::find(adapterKeys.begin(), adapterKeys.end(), key);
    const std::size_t index = static_cast<std::size_t>(found - adapterKeys.begin());
    if (found == adapterKeys.end() || index >= adapterValues.size() || !adapterValues[index]) {
        eng::Log::warning("BaseAdapter '" + gameObject()->name() + "': no template for the key '" + key +
                          "'; no view made");
        return nullptr;
    }
    eng::GameObject* view = Place(*adapterValues[index], position, item);
    if (view && multiCallback) multiCallback(key, *view, item, position);
    return view;
}

eng::GameObject* BaseAdapter::Place(const eng::Template& source, int position, const AdapterItemPtr&) {
    eng::Transform* container = gameObject()->transform();
    eng::GameObject* view = eng::instantiate(source, container);
    if (!view) return nullptr;
    // Views gone from outside leave the list; a position past its end goes to the end.
    std::erase_if(viewList, [](const eng::Handle<eng::GameObject>& v) { return !v; });
    // The new view is not in viewList yet but is already a child of the container, hence count
    // here and childCount() - 1 below as the last place.
    const int count = static_cast<int>(viewList.size());
    if (position > count)
        eng::Log::warning("BaseAdapter '" + gameObject()->name() + "': position " + std::to_string(position) +
                          " is past its " + std::to_string(count) + " views; the view goes last");
    const int at = std::clamp(position, 0, count);
    viewList.insert(viewList.begin() + at, eng::Handle<eng::GameObject>(view));
    view->transform()->setSiblingIndex(std::min(position, container->childCount() - 1));
    view->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    view->transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
    // With three views and position 5, the view is stored at 3 and named item_5 until
    // ResortItemName runs.
    view->setName(kViewPrefix + std::to_string(position));
    return view;
}

void BaseAdapter::ResortItemName() {
    eng::Transform* container = gameObject()->transform();
    // Goes over the container's children and not viewList, so the numbers follow child order and
    // include children the adapter did not make.
    for (int i = 0; i < container->childCount(); ++i)
        container->child(i)->gameObject()->setName(kViewPrefix + std::to_string(i));
}

}  // namespace tt
