#pragma once
// A list adapter on a UI container: turns a list of data items into one child view per item, made
// from a template ("item_0", "item_1", ... in child order), and keeps the views in step with later
// lists. Each reload says how the new list relates to the last one (replace all, add the new,
// remove the vanished, re-bind the changed). Views are made by a pass that runs on the adapter's
// host behaviour, all in one frame or a batch of `rate` a frame; without a live host the work is
// prepared and no view is made. The user binds each view to its item in the callback.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "game/promo/moreapps/AdapterItem.h"
#include "game/promo/moreapps/AdapterTypes.h"

namespace tt {

class BaseAdapter : public eng::Behaviour {
public:
    using ViewDataBindingCallback =
        std::function<void(eng::GameObject& view, const AdapterItemPtr& item, int position)>;
    using ViewDataBindingMultiCallback = std::function<void(const std::string& key, eng::GameObject& view,
                                                            const AdapterItemPtr& item, int position)>;

    static constexpr const char* kViewPrefix = "item_";

    std::vector<eng::Handle<eng::GameObject>> viewList;
    std::vector<AdapterItemPtr> lastDataList;
    std::shared_ptr<eng::Template> adaptView;
    std::vector<std::string> adapterKeys;
    std::vector<std::shared_ptr<eng::Template>> adapterValues;
    CreateType type = CreateType::Immediately;
    AdapterType aType = AdapterType::Single;
    AdapterReloadType reloadType = AdapterReloadType::Clear;
    int rate = 10;
    ViewDataBindingCallback callback;
    ViewDataBindingMultiCallback multiCallback;
    std::function<void()> CreateInstanceFinishHandle;
    std::vector<std::string> objKeys;
    std::map<int, AdapterItemPtr> modifyList;
    // Where the passes run; each user sets its own, so one user's pages never stop another's.
    eng::Handle<eng::Behaviour> CoroutineFactory;

    // A Single adapter's reload; does nothing (logged) without a callback or a template.
    void Init(const std::vector<AdapterItemPtr>& items, AdapterReloadType reload);
    // A Multiple adapter's reload, with one key per item; does nothing (logged) without a callback,
    // with fewer keys than items or with an incomplete key table.
    void Init(const std::vector<AdapterItemPtr>& items, const std::vector<std::string>& keys,
              AdapterReloadType reload);
    void Reload(const std::vector<AdapterItemPtr>& newItems);
    void ClearView(AdapterReloadType reload);

    eng::GameObject* CreateOneInstance(int position, const AdapterItemPtr& item);
    eng::GameObject* CreateOneInstance(const std::string& key, int position, const AdapterItemPtr& item);
    void ResortItemName();

    // True while a pass of view making has not ended.
    bool Passing() const { return pass_.isRunning(); }

    static void reflect(eng::FieldTable<BaseAdapter>& t);

private:
    eng::Task Pass(AdapterReloadType kind, std::map<int, AdapterItemPtr> work, int lastCount);
    // Makes the view of the pass at `position`, with the key for that position in a Multiple adapter.
    eng::GameObject* MakeAt(int keyIndex, int position, const AdapterItemPtr& item);
    void Rebind(int position, const AdapterItemPtr& item);
    eng::GameObject* Place(const eng::Template& source, int position, const AdapterItemPtr& item);
    // Out of the container at once (destruction waits for the frame's end), then destroyed.
    static void DestroyView(const eng::Handle<eng::GameObject>& view);
    void StopPass();

    eng::TaskHandle pass_;
};

}  // namespace tt
