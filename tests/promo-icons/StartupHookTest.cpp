// The icon cache opens at start-up: the app's start-up hook reads the index once per launch,
// after the first scene's objects are made and before any of them starts. Test worlds leave the
// hook out unless they ask for the app's start-up.
#include "IconWorld.h"

namespace icontest {
namespace {

// Notes whether the cache had been read when it was made and when it started.
class CacheWitness : public eng::Behaviour {
public:
    void awake() override { readAtAwake = readNow(); }
    void start() override { readAtStart = readNow(); }
    static bool readNow() {
        auto* cache = eng::Engine::current().findService<tt::LocalFileManager>();
        return cache && cache->inited;
    }
    bool readAtAwake = true;
    bool readAtStart = false;
};

TEST_F(IconWorld, TheStartUpHookReadsTheIndexAfterTheFirstScenesObjectsAndBeforeTheirStarts) {
    seedCache({"https://cdn.example.com/a.png"});
    launch(/*appStartupHooks=*/true);
    CacheWitness* witness = world().add<CacheWitness>("Witness");
    world().step();
    EXPECT_FALSE(witness->readAtAwake);
    EXPECT_TRUE(witness->readAtStart);
    EXPECT_EQ(cache().cachedFiles().size(), 1u);
}

TEST_F(IconWorld, TestWorldsLeaveTheStartUpHookOutUnlessAsked) {
    seedCache({"https://cdn.example.com/a.png"});
    launch();
    world().step(3);
    EXPECT_FALSE(CacheWitness::readNow());
}

}  // namespace
}  // namespace icontest
