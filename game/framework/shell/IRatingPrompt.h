#pragma once
// What the scene globals need of the rate-the-app prompt, which the promotion code implements
// above the shell: show it. Bound with Binding<IRatingPrompt>; without a binding the scene globals
// log that no prompt could be shown.
namespace tt {

class IRatingPrompt {
public:
    virtual ~IRatingPrompt() = default;
    virtual void HighPraise() = 0;
};

}  // namespace tt
