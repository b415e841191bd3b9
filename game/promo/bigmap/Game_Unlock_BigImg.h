#pragma once
// A UI button showing one of several of the maker's apps, the next each time it is shown, and
// opening the store page of the app it shows.
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/promo/bigmap/ImgInfo.h"

namespace tt {

class Game_Unlock_BigImg final : public eng::Behaviour {
public:
    std::vector<ImgInfo> imgInfo;
    eng::Handle<eng::Button> btn;
    int nowIndex = 0;

    void onEnable() override;
    void start() override;

    static void reflect(eng::FieldTable<Game_Unlock_BigImg>& t) {
        t.field("imgInfo", &Game_Unlock_BigImg::imgInfo).field("btn", &Game_Unlock_BigImg::btn);
    }

private:
    void open();

    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
