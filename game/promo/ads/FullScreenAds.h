#pragma once
// What the three full-screen advert wrappers share: the cache size `adsCount`, the start-up call
// that keeps the wrapper across engine scene loads and requests its adverts, both ShowAds forms
// and the show rule, the unit check and the hand-over of the SDK's answers to the main thread.
//
// The show rule: a cache that has run empty is refilled first (too late for this show); the first
// advert in cache order that has loaded goes up muted, with the caller's callback queued under its
// serial; with none loaded the wrapper's own fallback answers. A wrapper (`Derived`) names the
// cache and the show queue held here under its own field names and provides RequestAd, the
// fallback (NoneLoaded) and, where it needs them, a step just before a show (BeforeShow) and its
// own way of putting an advert up (Present). `Cache` is a sequence of MyAd slots; `Result...` is
// what the callbacks hear: nothing, or whether the reward was earned.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/framework/core/CallBack.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/promo/ads/AdvertInbox.h"
#include "game/promo/ads/AdvertService.h"
#include "game/promo/ads/AdvertShowQueue.h"
#include "game/promo/ads/MyAd.h"

namespace tt {

template <class Derived, class Cache, class... Result>
class FullScreenAds : public MonoSingleton<Derived> {
public:
    // How many adverts are loaded ahead.
    int adsCount = 2;

    static void ShowAds(CallBack<Result...> call) {
        Derived::Instance()->ShowOr(std::move(call), NoneLoadedFn());
    }
    // Rewarded forms: `call` runs only when the reward was earned.
    static void ShowAds(CallBack<> call) requires(sizeof...(Result) == 1) {
        ShowAds(CallBack<Result...>([call = std::move(call)](Result... earned) {
            if ((earned && ...) && call) call();
        }));
    }

protected:
    using Outcome = AdvertEvent::Outcome;

    // Keeps the wrapper across engine scene loads, sets `adsCount` and requests that many adverts.
    static void InitAndRequest(int adCount) {
        Derived* self = Derived::Instance();
        eng::dontDestroyOnLoad(self->gameObject());
        self->adsCount = adCount;
        self->RequestAds(adCount);
    }

    void RequestAds(int count) {
        for (int i = 0; i < count; ++i) self().RequestAd();
    }

    // The show rule, with `noneLoaded(call)` when no advert has loaded.
    template <class Fallback>
    void ShowOr(CallBack<Result...> call, Fallback&& noneLoaded) {
        Derived& d = self();
        if (cache_.empty() && adsCount > 0) RequestAds(adsCount);
        for (MyAd& slot : cache_) {
            if (!slot.ad || !slot.ad->isLoaded()) continue;  // loading, or up on screen
            d.BeforeShow();
            shows_.Begin(slot.serial, std::move(call));
            d.Present(slot);
            return;
        }
        noneLoaded(std::move(call));
    }

    // Defaults of the show steps.
    void BeforeShow() {}
    void Present(MyAd& slot) { slot.ad->show(); }

    // A new advert of `format` for `unit` at the end of the cache; nullptr, with a log line, when
    // the unit of that `kind` is not set.
    MyAd* AddToCache(eng::AdFormat format, const std::string& unit, std::string_view kind) {
        if (!HasUnit(unit, kind)) return nullptr;
        cache_.push_back({AdvertService::Sdk().create(format, unit), NextSerial()});
        return &cache_.back();
    }
    // Listens for the named outcomes of the slot's advert and starts loading it.
    void ListenAndLoad(MyAd& slot, std::initializer_list<Outcome> outcomes) {
        slot.ad->setListener(inbox_.Listener(slot.serial, outcomes));
        slot.ad->load();
    }

    // False, with a log line, when the advert unit of `kind` is not set.
    static bool HasUnit(const std::string& unit, std::string_view kind) {
        if (!unit.empty()) return true;
        eng::Log::warning("no " + std::string(kind) + " advert unit is set; no advert is requested");
        return false;
    }
    int NextSerial() { return ++nextSerial_; }

    // The slot of `serial`, or the cache's end.
    auto FindSlot(int serial) {
        auto it = cache_.begin();
        while (it != cache_.end() && it->serial != serial) ++it;
        return it;
    }
    // Takes the slot of `serial` out of the cache; false when it is not there.
    bool TakeOut(int serial) {
        auto it = FindSlot(serial);
        if (it == cache_.end()) return false;
        cache_.erase(it);
        return true;
    }
    // The advert `serial` has gone (closed, or failed to show): a cached one is replaced once, then
    // its show ends.
    void AdvertGone(bool wasCached, int serial) {
        if (wasCached) self().RequestAd();
        shows_.Finish(serial);
    }

    // Requested and loaded adverts in request order, and the shows still up.
    Cache cache_;
    AdvertShowQueue<Result...> shows_;
    AdvertInbox inbox_;

private:
    Derived& self() { return static_cast<Derived&>(*this); }
    static auto NoneLoadedFn() {
        return [](CallBack<Result...> call) { Derived::NoneLoaded(std::move(call)); };
    }

    int nextSerial_ = 0;
};

}  // namespace tt
