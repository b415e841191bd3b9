// Faces: the animation played and its length, face changes with a duration (fixed, the face's
// own length, a random 2-4 s), cancelling by a later change, the switch that stops face changes,
// animations that are not faces, and a face change cut short by deactivation.
#include <algorithm>

#include <gtest/gtest.h>

#include "support/CharacterWorld.h"
#include "engine/core/Engine.h"

using namespace tt;
using charactertest::CharacterWorld;

namespace {

// Steps until `done` is set (at most `limit` seconds); answers the seconds it took.
double secondsUntil(CharacterWorld& w, const bool& done, double limit) {
    double t = 0;
    while (!done && t < limit) {
        w.step();
        t += CharacterWorld::kStep;
    }
    return t;
}

}  // namespace

TEST(CharacterFaces, ChangeFacePlaysTheNamedAnimationAndAnswersItsLength) {
    CharacterWorld w;
    Character* c = w.character("Mao", {0, 0, 0});
    EXPECT_EQ(c->GetNowFace(), CharacterFace::moren);  // set at start
    struct Case {
        CharacterFace face;
        float length;
    };
    for (const Case k : {Case{CharacterFace::xiao, 0.5f}, Case{CharacterFace::chi, 0.8f},
                         Case{CharacterFace::shuijiao, 1.0f}, Case{CharacterFace::huazhuang, 1.5f}}) {
        EXPECT_FLOAT_EQ(c->ChangeFace(k.face), k.length);
        EXPECT_EQ(c->GetNowFace(), k.face);
    }
    c->SetFaceCanChanged(false);
    EXPECT_EQ(c->ChangeFace(CharacterFace::xiao), 0);
    EXPECT_EQ(c->GetNowFace(), CharacterFace::huazhuang);
}

TEST(CharacterFaces, AnAnimationThatIsNoFaceReadsAsTheDefaultFace) {
    CharacterWorld w;
    Character* c = w.character("Mao", {0, 0, 0});
    c->ChangeFace(CharacterFace::xiao);
    ASSERT_TRUE(c->face_UAC->play("blink"));
    EXPECT_EQ(c->GetNowFace(), CharacterFace::moren);
    // Without a face armature at all, too.
    c->face_UAC = nullptr;
    EXPECT_EQ(c->GetNowFace(), CharacterFace::moren);
    EXPECT_EQ(c->ChangeFace(CharacterFace::xiao), 0);
}

TEST(CharacterFaces, AChangeWithADurationRunsItsCallbackWhenItEnds) {
    CharacterWorld w;
    Character* c = w.character("Mao", {0, 0, 0});
    bool done = false;
    c->ChangeFaceAMinites(CharacterFace::chi, 1.0f, [&] { done = true; });
    EXPECT_EQ(c->GetNowFace(), CharacterFace::chi);
    w.seconds(0.95);
    EXPECT_FALSE(done);
    w.seconds(0.1);
    EXPECT_TRUE(done);

    // The two-argument form waits for the face's own length (xiao: 0.5 s).
    bool ended = false;
    c->ChangeFaceAMinites(CharacterFace::xiao, [&] { ended = true; });
    const double t = secondsUntil(w, ended, 5);
    EXPECT_TRUE(ended);
    EXPECT_NEAR(t, 0.5, 0.02);
}

TEST(CharacterFaces, ANegativeDurationIsARandomTwoToFourSeconds) {
    CharacterWorld w;
    Character* c = w.character("Mao", {0, 0, 0});
    std::vector<double> waits;
    for (int i = 0; i < 12; ++i) {
        bool done = false;
        c->ChangeFaceAMinites(CharacterFace::xiao, -1, [&] { done = true; });
        waits.push_back(secondsUntil(w, done, 6));
        ASSERT_TRUE(done);
    }
    for (double t : waits) {
        EXPECT_GE(t, 2.0 - 0.02);
        EXPECT_LE(t, 4.0 + 0.02);
    }
    const auto [lo, hi] = std::minmax_element(waits.begin(), waits.end());
    EXPECT_GT(*hi - *lo, 0.05);  // not one fixed wait
}

TEST(CharacterFaces, ALaterChangeCancelsThePendingCallbackAndSwitchedOffNothingHappens) {
    CharacterWorld w;
    Character* c = w.character("Mao", {0, 0, 0});
    int first = 0;
    c->ChangeFaceAMinites(CharacterFace::chi, 1.0f, [&] { ++first; });
    w.seconds(0.5);
    c->ChangeFace(CharacterFace::xiao);
    w.seconds(1.0);
    EXPECT_EQ(first, 0);

    int second = 0;
    c->ChangeFaceAMinites(CharacterFace::chi, 1.0f, [&] { ++second; });
    c->ChangeFaceAMinites(CharacterFace::shuijiao, 0.5f, [&] { second += 10; });
    w.seconds(1.5);
    EXPECT_EQ(second, 10);

    c->SetFaceCanChanged(false);
    bool ran = false;
    c->ChangeFaceAMinites(CharacterFace::xiao, 0.1f, [&] { ran = true; });
    c->ChangeFaceAMinites(CharacterFace::xiao, [&] { ran = true; });
    w.seconds(1.0);
    EXPECT_FALSE(ran);
    EXPECT_EQ(c->GetNowFace(), CharacterFace::shuijiao);
}

TEST(CharacterFaces, DeactivatingTheCharacterMidChangeRunsThePendingCallbackOnceAtOnce) {
    CharacterWorld w;
    Character* c = w.character("Mao", {0, 0, 0});
    int ran = 0;
    c->ChangeFaceAMinites(CharacterFace::huazhuang, 2.0f, [&] { ++ran; });
    w.seconds(0.5);
    c->gameObject()->setActive(false);
    EXPECT_EQ(ran, 1);
    w.seconds(3);
    c->gameObject()->setActive(true);
    w.seconds(3);
    EXPECT_EQ(ran, 1);
}

TEST(CharacterFaces, DisablingOnlyTheComponentOrDestroyingTheCharacterRunsNoEarlyCallback) {
    int ran = 0;
    {
        CharacterWorld w;
        Character* c = w.character("Mao", {0, 0, 0});
        c->ChangeFaceAMinites(CharacterFace::chi, 1.0f, [&] { ++ran; });
        c->setEnabled(false);
        EXPECT_EQ(ran, 0);
        w.seconds(1.1);
        EXPECT_EQ(ran, 1);  // the task lives on the active object and ends on time
        c->setEnabled(true);

        c->ChangeFaceAMinites(CharacterFace::chi, 1.0f, [&] { ran += 10; });
        eng::destroy(c->gameObject());
        w.step();
    }
    EXPECT_EQ(ran, 1);
}
