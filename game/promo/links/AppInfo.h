#pragma once
// One promoted app of the exit panel: its key into the app table and its picture.
#include <memory>
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/render/Sprite.h"

namespace tt {

struct AppInfo {
    std::string appName;
    std::shared_ptr<eng::Sprite> appSpr;

    static void reflect(eng::FieldTable<AppInfo>& t) {
        t.field("appName", &AppInfo::appName).field("appSpr", &AppInfo::appSpr);
    }
};

}  // namespace tt
