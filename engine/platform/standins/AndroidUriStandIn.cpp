/*
 * Provides the static parse, which wraps the given text in a new Uri object on every call. The
 * text is neither checked nor normalised, and toString is the one method the object answers.
 */
#include "engine/platform/standins/AndroidUriStandIn.h"

namespace eng {

class AndroidUriStandIn::Uri : public JavaInstance {
public:
    explicit Uri(std::string text) : JavaInstance(kClassName), text_(std::move(text)) {}
    JavaValue call(const std::string& method, const JavaArgs& args) override {
        if (method == "toString" && args.empty()) return text_;
        noSuchMethod(method, args);
    }

private:
    const std::string text_;
};

AndroidUriStandIn::AndroidUriStandIn() : JavaClassStandIn(kClassName) {}

JavaValue AndroidUriStandIn::callStatic(const std::string& method, const JavaArgs& args) {
    if (method == "parse" && args.size() == 1) {
        std::string text = javaArg<std::string>(args, 0);
        // The log entry must come first, as the next line moves the text into the Uri.
        record("parse " + text);
        return JavaObject(std::make_shared<Uri>(std::move(text)));
    }
    return JavaClassStandIn::callStatic(method, args);
}

}  // namespace eng
