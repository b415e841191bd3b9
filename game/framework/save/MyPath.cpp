/*
 * Builds the folder prefix; callers append a file name directly.
 */
#include "game/framework/save/MyPath.h"

#include "engine/services/DataPaths.h"

namespace tt {

std::string MyPath::_MyPath() {
    return eng::DataPaths::dataDir().string() + "/";
}

}  // namespace tt
