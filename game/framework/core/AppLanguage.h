#pragma once
// The app's language for one launch: read from the system once per engine (a new launch or a new
// test world reads it again) and asked by every Chinese-or-English choice, through
// `DontDestory::Iszh` in the shell and directly by the folders below the shell (audio, adverts).
#include "engine/services/PlatformInfo.h"

namespace tt {

class AppLanguage {
public:
    static eng::SystemLanguage Language();
    // Chinese, simplified Chinese and traditional Chinese all count as Chinese.
    static bool IsChinese();
    // Reads the system language again at the next question (tests that change it mid-world).
    static void Forget();
};

}  // namespace tt
