#pragma once
// Records the app's version on the iOS store in the save record. CheckVersion only removes the
// checker; the look-up itself is a frame task that nothing in the app starts.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "game/framework/core/MonoSingleton.h"

namespace tt {

class MyVersionChecker final : public MonoSingleton<MyVersionChecker> {
public:
    // The store's look-up service; the app's store id is added as the query key "id".
    std::string lookupUrl = "https://itunes.apple.com/lookup";

    void CheckVersion();
    // GET the look-up; store a found version in storeVersion_ios and write the record; then
    // remove the checker's object.
    eng::Task StoreVersionLookup();

    // The text between the double quotes after the first "version" key and its colon; none when
    // the answer has no such value, or the value is empty, too long or holds control characters.
    static std::optional<std::string> VersionFromAnswer(std::string_view answer);
    // The look-up address for a store id, the id escaped for a query.
    std::string LookupAddress(std::string_view platformId) const;
};

}  // namespace tt
