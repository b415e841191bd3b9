#pragma once
// The texts of the advert layer's network-error alert, in Chinese or English as the app's
// language choice (DontDestory::Iszh) says.
#include <string>

namespace tt {

struct NetworkErrorTexts {
    std::string title;
    std::string message;
    std::string button;

    static NetworkErrorTexts ForSystemLanguage();
};

}  // namespace tt
