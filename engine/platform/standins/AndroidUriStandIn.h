#pragma once
// The phone's link class "android.net.Uri" as the app's store links use it: static parse(String)
// gives a Uri object whose toString() is the text it was parsed from, unchanged.
#include "engine/platform/JavaClassStandIn.h"

namespace eng {

class AndroidUriStandIn : public JavaClassStandIn {
public:
    static constexpr const char* kClassName = "android.net.Uri";

    AndroidUriStandIn();
    JavaValue callStatic(const std::string& method, const JavaArgs& args) override;

private:
    class Uri;
};

}  // namespace eng
