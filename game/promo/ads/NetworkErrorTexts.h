#pragma once
// The texts of the advert layer's network-error alert, in the system language.
#include <string>

namespace tt {

struct NetworkErrorTexts {
    std::string title;
    std::string message;
    std::string button;

    static NetworkErrorTexts ForSystemLanguage();
};

}  // namespace tt
