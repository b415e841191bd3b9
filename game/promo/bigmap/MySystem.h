#pragma once
// One of the maker's apps in the map's table: its iOS store link, its full Android store link and
// the package id of its Huawei store edition.
#include <string>

namespace tt {

struct MySystem {
    std::string ios;
    std::string android;
    std::string huawei;
};

}  // namespace tt
