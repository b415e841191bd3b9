#pragma once
// The lock configuration of the decoration panel's items, read once per launch from the text asset
// "LockedFurn": blocks separated by "*", each a keyword line naming the lock followed by one piece
// name per line. The panel looks up the four locked lists directly, so each of the four locks has a
// list even when its block is missing (an empty one, logged). Unknown piece names are skipped with
// a log line; a lock named by two blocks gets both blocks' pieces.
#include <map>
#include <string>
#include <vector>

#include "game/framework/core/MonoSingleton.h"
#include "game/furniture/persistence/LockType_Furniture.h"
#include "game/furniture/persistence/furnitureType.h"

namespace tt {

class FurnConfig final : public MonoSingleton<FurnConfig> {
public:
    static constexpr const char* kLockedFurnPath = "LockedFurn";

    std::map<LockType_Furniture, std::vector<furnitureType>> defLockedFurn;

    void Init() override;
    // Reads the text asset into defLockedFurn (once; later calls read it again only if it was never
    // read).
    void ReadLockFurniture_First();

    // The lists one text gives, by the rules above; every problem is logged.
    static std::map<LockType_Furniture, std::vector<furnitureType>> Parse(const std::string& text);

private:
    bool read_ = false;
};

}  // namespace tt
