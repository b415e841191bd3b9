#pragma once
// The new-version alert, kept for a build that checks the store's version: nothing calls it.
namespace tt {

class GetNewVersion {
public:
    // Does nothing.
    static void HintNewVersion();

private:
    // The alert, whose "update" button (1) opens this app's page on the iOS store.
    static void RemindUpdate();
};

}  // namespace tt
