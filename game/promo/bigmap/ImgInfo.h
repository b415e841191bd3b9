#pragma once
// One picture of Game_Unlock_BigImg with the store links of the app it shows.
#include <memory>
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/render/Sprite.h"

namespace tt {

struct ImgInfo {
    std::string adress_android;
    std::string adress_ios;
    std::shared_ptr<eng::Sprite> spr;

    static void reflect(eng::FieldTable<ImgInfo>& t) {
        t.field("adress_android", &ImgInfo::adress_android)
            .field("adress_ios", &ImgInfo::adress_ios)
            .field("spr", &ImgInfo::spr);
    }
};

}  // namespace tt
