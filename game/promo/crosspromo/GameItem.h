#pragma once
// One promoted app of a promotion answer: its icon (a path under the answer's baseUrl as sent, the
// full URL once the answer is parsed) and its store link, opened unchanged.
#include <string>

namespace tt {

struct GameItem {
    std::string icon;
    std::string link;

    template <class F>
    void fields(F& f) {
        f("icon", icon);
        f("link", link);
    }
};

}  // namespace tt
