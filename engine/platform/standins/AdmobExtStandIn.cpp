/*
 * Plays splash and app-open adverts from a script, in game time. Bridge calls reach the extension
 * by method name and argument count; it records them, puts an advert up through show() and queues
 * the client's callbacks through schedule(). Time moves only in tick(), which updates the advert
 * on show and passes the callbacks that are due to the bridge. The extension's mutex guards its
 * client, the owner's guards the script, the clock, the queue and the advert on show. init must
 * come first, as callbacks without a client are dropped.
 */
#include "engine/platform/standins/AdmobExtStandIn.h"

#include <algorithm>

#include "engine/platform/JavaBridge.h"
#include "engine/platform/JavaProxy.h"

namespace eng {

namespace {
double seconds(std::chrono::milliseconds ms) {
    return static_cast<double>(ms.count()) / 1000.0;
}
}  // namespace

// The object the game's calls arrive at. It keeps the client and the state of the app-open cache;
// timing and callbacks are left to the owner.
class AdmobExtStandIn::Extension : public JavaInstance {
public:
    explicit Extension(AdmobExtStandIn& owner) : JavaInstance(kClassName), owner_(owner) {}

    JavaValue call(const std::string& method, const JavaArgs& args) override {
        // A copy, so one call works with one set of timings even if setScript() runs meanwhile.
        const AdmobExtScript script = owner_.script();
        if (method == "init" && args.size() == 2) {
            // Called for its check alone: it throws when the activity is missing or is neither an
            // object nor null.
            javaArg<JavaObject>(args, 0);
            std::lock_guard lock(mutex_);
            client_ = javaArg<std::shared_ptr<JavaProxy>>(args, 1);
            note("init");
            return {};
        }
        if (method == "isAppBackground" && args.empty()) return owner_.background_.load();
        if (method == "isFromBackground" && args.empty()) return owner_.fromBackground_.load();
        std::shared_ptr<JavaProxy> client;
        {
            std::lock_guard lock(mutex_);
            // A strong pointer for the length of the call. It is null before init or once the
            // client is gone, and schedule() then drops the callbacks.
            client = client_.lock();
        }
        if (method == "initSplash" && args.size() == 1) {
            note("initSplash " + javaArg<std::string>(args, 0));
        } else if (method == "showSplash" && args.size() == 1) {
            // The timeout is recorded but sets no timing; the script decides how long the splash
            // lasts.
            note("showSplash " + std::to_string(javaArg<float>(args, 0)));
            const double up = seconds(script.splashTime);
            if (!script.splashFails) owner_.show(AdmobExtShowing{true, up});
            // A failing splash is not shown, yet reports after the same time. If the script also
            // completes it, both callbacks are normally due together and go out in this order.
            if (script.splashFails) owner_.schedule(client, "OnSplashFailed", {"no fill"}, up);
            if (script.splashCompletes) owner_.schedule(client, "OnSplashComplete", {}, up);
        } else if (method == "cacheOpenAds" && args.size() == 2) {
            const int count = javaArg<int>(args, 1);
            note("cacheOpenAds " + javaArg<std::string>(args, 0) + " " + std::to_string(count));
            cacheTarget_ = count;
            if (count > 0) {
                loaded_ = true;
                owner_.schedule(client, "OnOpenAdLoaded", {}, seconds(script.openAdLoadTime));
            }
        } else if (method == "showOpenAd" && args.empty()) {
            note("showOpenAd");
            // Cleared even when no advert is loaded and the call ends in OnOpenAdFailed.
            owner_.fromBackground_ = false;
            // Reads and clears the flag in one step, so two calls cannot both use the same advert.
            // The failure is queued with no delay and goes out on the next tick, not inside this
            // call.
            if (!loaded_.exchange(false)) {
                owner_.schedule(client, "OnOpenAdFailed", {"no app-open advert loaded"}, 0);
                return {};
            }
            const double up = seconds(script.openAdShowTime);
            owner_.show(AdmobExtShowing{false, up});
            owner_.schedule(client, "OnOpenAdShowed", {}, 0);
            owner_.schedule(client, "OnOpenAdComplete", {}, up);
            // A positive count from the last cacheOpenAds refills the cache after each show. With
            // the default script the new OnOpenAdLoaded is due 1.5 + 0.3 = 1.8 s from now, after
            // the shown advert's OnOpenAdComplete at 1.5 s.
            if (cacheTarget_ > 0) {
                loaded_ = true;
                owner_.schedule(client, "OnOpenAdLoaded", {}, up + seconds(script.openAdLoadTime));
            }
        } else if (method == "addTestDevice" && args.size() == 1) {
            note("addTestDevice " + javaArg<std::string>(args, 0));
        } else {
            noSuchMethod(method, args);
        }
        return {};
    }

private:
    void note(const std::string& call) { owner_.record(call); }

    AdmobExtStandIn& owner_;
    std::mutex mutex_;
    // Held weakly: the client holds this extension, and a strong link back would keep both alive.
    std::weak_ptr<JavaProxy> client_;
    std::atomic<int> cacheTarget_{0};
    std::atomic<bool> loaded_{false};
};

AdmobExtStandIn::AdmobExtStandIn(JavaBridge& bridge) : JavaClassStandIn(kClassName), bridge_(bridge) {}

std::shared_ptr<JavaInstance> AdmobExtStandIn::construct(const JavaArgs& args) {
    if (!args.empty()) return JavaClassStandIn::construct(args);
    return std::make_shared<Extension>(*this);
}

void AdmobExtStandIn::setScript(AdmobExtScript script) {
    std::lock_guard lock(mutex_);
    script_ = script;
}

AdmobExtScript AdmobExtStandIn::script() const {
    std::lock_guard lock(mutex_);
    return script_;
}

void AdmobExtStandIn::setAppInBackground(bool background) {
    // Compares with the old value, so it has to come before the store. Only a change from
    // background to foreground counts; a report of "foreground" at the start leaves the flag
    // false.
    if (!background && background_) fromBackground_ = true;
    background_ = background;
}

// `after` is in seconds from the last tick's time, so calls made between two ticks share one
// starting point.
void AdmobExtStandIn::schedule(std::shared_ptr<JavaProxy> client, std::string method, JavaArgs args,
                               double after) {
    if (!client) return;  // the client has gone: nobody is left to call back
    std::lock_guard lock(mutex_);
    due_.push_back(Due{now_ + after, std::move(client), std::move(method), std::move(args)});
}

void AdmobExtStandIn::show(AdmobExtShowing showing) {
    std::lock_guard lock(mutex_);
    shown_ = showing;
    // The end is kept as a point in time, and tick() derives the seconds left from it, so no
    // rounding error adds up over frames. An advert of 1.5 s put up at 10 ends at 11.5 and has 0.5
    // left at 11.
    shownUntil_ = now_ + showing.secondsLeft;
}

void AdmobExtStandIn::tick(double unscaledNow) {
    std::vector<Due> ready;
    {
        std::lock_guard lock(mutex_);
        // The small slack in the comparison below lets a callback go out in this frame when
        // rounding puts its time just above the clock.
        now_ = unscaledNow;
        // In the order they were asked for, among those due by now.
        auto firstLater = std::stable_partition(due_.begin(), due_.end(),
                                                [&](const Due& d) { return d.at <= now_ + 1e-9; });
        // With callbacks queued for 12, 11 and 15 and the clock at 12, the first two move out, the
        // one for 12 still ahead of the one for 11, and the one for 15 stays queued.
        ready.assign(std::make_move_iterator(due_.begin()), std::make_move_iterator(firstLater));
        due_.erase(due_.begin(), firstLater);
        if (shown_) {
            shown_->secondsLeft = shownUntil_ - now_;
            if (shown_->secondsLeft <= 1e-9) shown_.reset();
        }
    }
    // Done after the lock is released, because schedule(), show() and script() take the same
    // mutex, which a thread cannot lock twice.
    for (Due& d : ready) bridge_.callProxy(std::move(d.client), std::move(d.method), std::move(d.args));
}

std::optional<AdmobExtShowing> AdmobExtStandIn::showing() const {
    std::lock_guard lock(mutex_);
    return shown_;
}

}  // namespace eng
