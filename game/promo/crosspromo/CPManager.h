#pragma once
// The cross-promotion manager of the start screen, on the screen-overlay canvas that holds the
// promotion pages. It registers itself as the one manager of the run when created and keeps its
// object across engine scene loads. DoInit asks the maker's server for the configuration once
// (no retry); the pages (the recommendation pop-up, the parental gate and the parents' page) are
// made from their templates under the manager on first use and shown again later.
//
// It also owns the icon queue of every promotion page: AppendIcon gives one shared IconItem per
// URL for the whole run and queues it on first request. Each frame the manager starts queued
// items while fewer than MAX_THREADS are working, then lets go of those that are ready or failed,
// so icons already in the cache arrive MAX_THREADS a frame and the place of a download that
// arrives (or fails) is taken again the frame after.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/promo/crosspromo/IconItem.h"

namespace tt {

class CPDetail;
class ParentVerify;
class ForParents;

class CPManager : public eng::Behaviour {
public:
    using IconItem = tt::IconItem;
    static constexpr int MAX_THREADS = 3;
    static constexpr const char* kDetailTemplate = "cp/recdetail";
    static constexpr const char* kParentVerifyTemplate = "cp/parentVerify";
    static constexpr const char* kForParentsTemplate = "cp/forParents";

    // The manager created in the start scene, or nullptr when there is none (or it is gone).
    static CPManager* instance();

    // The configuration URL for this app and platform; empty when no host is set.
    static std::string ConfigUrl();

    // Starts loading the configuration; called once by the start-up (later calls do nothing).
    virtual void DoInit();
    bool inited() const { return inited_; }

    // The item for the URL, queued when first asked for (and again after a failed download).
    std::shared_ptr<IconItem> AppendIcon(const std::string& iconUrl);

    // The pages, made on first use; each logs and does nothing when its template is missing or
    // broken (the gate also when its answer count cannot work).
    void ShowRecDetail();
    void ShowParentVerify(std::function<void(bool)> checkedCallback);
    void ShowParent();
    // Closes whatever page is open (the start screen is going away).
    void ClosePages();
    // The start page opens the pop-up by itself once a launch; true the first time it asks.
    bool TakeAutoOpen();

    eng::Handle<CPDetail> cPDetail;
    eng::Handle<ParentVerify> parentVerify;
    eng::Handle<ForParents> forParents;

    void awake() override;
    void start() override;
    void update() override;

    std::unordered_map<std::string, std::shared_ptr<IconItem>> icons;
    std::deque<std::shared_ptr<IconItem>> iconQueue;
    std::vector<std::shared_ptr<IconItem>> workingPool;

private:
    eng::Task LoadConfig(std::string url);
    // The page's component on a new copy of its template under this object, or nullptr (logged).
    template <class T>
    T* MakePage(const char* templatePath);
    void BringToFront(eng::Component* page);

    bool inited_ = false;
    bool autoOpened_ = false;
    eng::Subscription logListener_;
};

}  // namespace tt
