/*
 * Picks title, message and button label as one set, so an alert never mixes its two languages.
 */
#include "game/promo/ads/NetworkErrorTexts.h"

#include "game/framework/core/AppLanguage.h"

namespace tt {

NetworkErrorTexts NetworkErrorTexts::ForSystemLanguage() {
    if (AppLanguage::IsChinese()) return {"网络异常", "啊哦！网络不太好，稍等再试试吧！", "确定"};
    return {"Connect Error", "Ah-oh! The network is not connected. Please try again!", "OK"};
}

}  // namespace tt
