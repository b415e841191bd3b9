/*
 * Asks for a review through a native dialog and turns the pressed button into a store link.
 * HighPraise picks the texts by language and passes OpenAppStore on as the dialog's answer; the
 * number reported there decides which store is opened. OpenHighPraise goes to the Android page
 * without asking.
 */
#include "game/promo/links/GetHighPraise.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/framework/native/MyAlert.h"
#include "game/framework/shell/DontDestory.h"
#include "game/promo/links/StoreLinks.h"

namespace tt {
namespace {

// One language's texts, declared in the order HighPraise hands them to the dialog.
struct PromptTexts {
    const char* title;
    const char* message;
    const char* later;
    const char* rate;
};

const PromptTexts kSimplified{"请给个好评吧",
                              "有了大家的支持我们会更加努力的做出更多的精品游戏，动动小手给个好评吧，谢谢",
                              "稍后提醒", "给好评"};
const PromptTexts kTraditional{"請給個好評吧",
                               "有了大家的支持我們會更加努力的做出更多的精品遊戲，動動小手給個好評吧，謝謝",
                               "稍後提醒", "給好評"};
const PromptTexts kOther{"Rate this game",
                         "Rate this game please! We appreciate your comments as they means a lot to us!",
                         "Remind Me Later", "Rate it Now"};

// Chinese without a named script counts as simplified, and a language not listed gets the English
// texts. The reference returned is to a constant that lives as long as the program.
const PromptTexts& textsFor(eng::SystemLanguage language) {
    switch (language) {
        case eng::SystemLanguage::Chinese:
        case eng::SystemLanguage::ChineseSimplified:
            return kSimplified;
        case eng::SystemLanguage::ChineseTraditional:
            return kTraditional;
        default:
            return kOther;
    }
}

}  // namespace

void GetHighPraise::HighPraise() {
    eng::Log::info("求好评");
    const PromptTexts& t = textsFor(DontDestory::MyLanguage());
    MyAlert::ShowAlertDialog({t.title, t.message, t.later, t.rate}, [](int value) { OpenAppStore(value); });
}

void GetHighPraise::OpenHighPraise() {
    StoreLinks::Open(StoreLinks::AndroidReviewPage());
}

void GetHighPraise::OpenAppStore(int value) {
    if (value == static_cast<int>(Paltform::ios)) {
        StoreLinks::Open(StoreLinks::IosAppPage("?mt=8&action=write-review"));
    } else if (value == static_cast<int>(Paltform::android)) {
        StoreLinks::Open(StoreLinks::AndroidReviewPage());
    }
}

}  // namespace tt
