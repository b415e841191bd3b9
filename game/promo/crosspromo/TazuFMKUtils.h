#pragma once
// Opens the promotion icon cache at start-up: a start-up hook of the app, run once per launch
// after the first scene's objects exist and before their starts, reads the icon index. Test
// worlds run it only when they ask for the app's start-up hooks.
namespace tt {

class TazuFMKUtils {
private:
    static void Init();
    static const bool registered_;
};

}  // namespace tt
