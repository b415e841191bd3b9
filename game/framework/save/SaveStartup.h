#pragma once
// Makes the save record live for the whole launch of the app: at start-up the temporary files of
// writes a kill interrupted are cleared from the data folder, the record is resolved (read, or
// made on a first launch) and its owner is kept across engine scene loads, so the record is
// written when the app quits. Runs as one of the app's start-up hooks, which test worlds leave
// out unless asked, so tests never touch the player's real data.

namespace tt {

class SaveStartup {
public:
    // Resolves the record's owner now (reads the record).
    static void Install();
};

}  // namespace tt
