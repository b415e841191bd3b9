#pragma once
// The texts of one two-button prompt of the utility plugin.
#include <string>

namespace tt {

struct AlertData {
    std::string title;
    std::string message;
    std::string btnYes;
    std::string btnNo;
};

}  // namespace tt
