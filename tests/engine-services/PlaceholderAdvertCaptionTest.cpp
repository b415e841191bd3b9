// The advert placeholder speaks the child's language: its title names the advert and counts the
// seconds down in Chinese or in English.
#include <gtest/gtest.h>

#include "engine/platform/PlaceholderAdvertView.h"

namespace eng {
namespace {

TEST(PlaceholderAdvertView, TheCaptionComesInBothLanguages) {
    struct Case {
        AdFormat format;
        int left;
        bool finished;
        bool chinese;
        const char* caption;
    };
    for (const Case& k : {Case{AdFormat::Interstitial, 3, false, false, "Interstitial advert  3 s"},
                          Case{AdFormat::Interstitial, 3, false, true, "插屏广告  3 秒"},
                          Case{AdFormat::Rewarded, 5, false, true, "激励广告  5 秒"},
                          Case{AdFormat::RewardedInterstitial, 1, false, true, "激励插屏广告  1 秒"},
                          Case{AdFormat::Rewarded, 0, true, false, "Rewarded advert"},
                          Case{AdFormat::Banner, 0, true, true, "横幅广告"}})
        EXPECT_EQ(PlaceholderAdvertView::caption(k.format, k.left, k.finished, k.chinese), k.caption);
}

}  // namespace
}  // namespace eng
