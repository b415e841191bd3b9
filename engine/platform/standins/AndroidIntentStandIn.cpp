/*
 * Builds intent objects from an action and an optional Uri, and answers the getters that read them
 * back. construct checks the Uri, takes its text through toString and stores only that text, so
 * the intent keeps no link to the Uri object. Action and data are fixed from then on; only the
 * package can change.
 */
#include "engine/platform/standins/AndroidIntentStandIn.h"

#include <mutex>

#include "engine/platform/standins/AndroidUriStandIn.h"

namespace eng {

// enable_shared_from_this lets setPackage return the very same object for chaining, which works
// only while a shared_ptr owns the intent; construct ensures that with make_shared.
class AndroidIntentStandIn::Intent : public JavaInstance,
                                     public std::enable_shared_from_this<AndroidIntentStandIn::Intent> {
public:
    Intent(std::string action, std::string data)
        : JavaInstance(kClassName), action_(std::move(action)), data_(std::move(data)) {}

    JavaValue call(const std::string& method, const JavaArgs& args) override {
        // One lock covers every method, since package_ may be written by one thread while another
        // reads it.
        std::lock_guard lock(mutex_);
        if (method == "setPackage" && args.size() == 1) {
            package_ = javaArg<std::string>(args, 0);
            return JavaObject(shared_from_this());
        }
        if (method == "getAction" && args.empty()) return action_;
        // Empty text stands for "not set" and comes back as Java's null.
        if (method == "getDataString" && args.empty()) return data_.empty() ? JavaValue() : JavaValue(data_);
        if (method == "getPackage" && args.empty())
            return package_.empty() ? JavaValue() : JavaValue(package_);
        noSuchMethod(method, args);
    }

private:
    std::mutex mutex_;
    const std::string action_;
    const std::string data_;
    std::string package_;
};

AndroidIntentStandIn::AndroidIntentStandIn() : JavaClassStandIn(kClassName) {}

std::shared_ptr<JavaInstance> AndroidIntentStandIn::construct(const JavaArgs& args) {
    if (args.size() != 2) return JavaClassStandIn::construct(args);
    std::string action = javaArg<std::string>(args, 0);
    const JavaObject uri = javaArg<JavaObject>(args, 1);
    // A null Uri is an intent without data, as on the phone; anything else must be a Uri.
    std::string data;
    if (!uri.isNull()) {
        if (uri.className() != AndroidUriStandIn::kClassName)
            JavaException::raise("IllegalArgumentException: Intent data must be a Uri, not " +
                                 uri.className());
        data = uri.callAs<std::string>("toString");
    }
    // Recorded before the return below moves both strings away.
    record("new " + action + (data.empty() ? "" : " " + data));
    return std::make_shared<Intent>(std::move(action), std::move(data));
}

}  // namespace eng
