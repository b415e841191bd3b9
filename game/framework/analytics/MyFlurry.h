#pragma once
// The analytics wrapper: events by name, and timed events whose seconds are logged as the number
// "time". Every event is dropped until the analytics SDK's dependency check has succeeded; timed
// events still start and end meanwhile, and are discarded. Kept across engine scene loads.
#include <string>

#include "game/framework/core/MonoSingleton.h"

namespace tt {

class MyFlurry final : public MonoSingleton<MyFlurry> {
public:
    // Starts the dependency check; its answer, on the SDK's worker thread, only sets the flag.
    void InitFirebase();

    static bool isFirebaseInit();
    static void LogEvent(const std::string& eventName);
    static void StartTime(const std::string& eventName);
    static void EndTime(const std::string& eventName);
};

}  // namespace tt
