#pragma once
// The rate-the-app prompt: a native dialog asking for a review, whose rate button opens this
// app's review page on the store of the platform that reported it. Shown once per installation
// by the scene globals (through IRatingPrompt) and by the map's rate board; the rate buttons
// open the review page directly.
namespace tt {

class GetHighPraise {
public:
    // The stores; the values are also what the native dialog reports for its rate button there.
    enum class Paltform { ios = 1, android = -2 };

    // Shows the prompt in the device's language; its answer goes to OpenAppStore.
    static void HighPraise();
    // This app's review page on the Android store.
    static void OpenHighPraise();
    // The prompt's answer: 1 opens the iOS review page, -2 the Android one, anything else (the
    // "later" button) nothing.
    static void OpenAppStore(int value);
    static void OpenAppStore(Paltform platform) { OpenAppStore(static_cast<int>(platform)); }
};

}  // namespace tt
