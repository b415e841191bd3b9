#include "game/promo/ads/NetworkErrorTexts.h"

#include "engine/services/PlatformInfo.h"

namespace tt {

NetworkErrorTexts NetworkErrorTexts::ForSystemLanguage() {
    switch (eng::PlatformInfo::language()) {
        case eng::SystemLanguage::Chinese:
        case eng::SystemLanguage::ChineseSimplified:
        case eng::SystemLanguage::ChineseTraditional:
            return {"网络异常", "啊哦！网络不太好，稍等再试试吧！", "确定"};
        default:
            return {"Connect Error", "Ah-oh! The network is not connected. Please try again!", "OK"};
    }
}

}  // namespace tt
