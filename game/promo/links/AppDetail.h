#pragma once
// One promoted app of the app table: its name (the key the exit panel looks it up by) and its
// store links for iOS and Android.
#include <string>

namespace tt {

struct AppDetail {
    std::string appName;
    std::string link_ios;
    std::string link_google;
};

}  // namespace tt
