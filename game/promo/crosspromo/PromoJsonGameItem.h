#pragma once
// One entry of the feed's app list as sent: an icon path under the feed's baseUrl, a link and a name.
#include <string>

namespace tt {

struct PromoJsonGameItem {
    std::string icon;
    std::string link;
    std::string name;
};

}  // namespace tt
