#pragma once
// The parental gate in front of the parents' page: an addition of two numbers of at least 10 that
// make 40 to 79, with one button per child of `options` showing the sum among other numbers
// from 0 to 94. The right answer hides the gate and answers true; the back button hides it and
// answers false; a wrong answer shows the chosen number, shakes it after half a second and asks a
// new question, taking no answer meanwhile. Closing the gate (or showing it again) drops a shake
// under way, so a late one never replaces a newer question.
//
// It works with 2 to 95 answers (95 is every number the draw can give): any other count, or a
// missing part, refuses the gate with a log line.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tt {

class ParentVerify : public eng::Behaviour {
public:
    static constexpr int kMinOptions = 2;
    static constexpr int kMaxOptions = 95;
    static constexpr double kWrongDelay = 0.5;
    static constexpr float kShakeSeconds = 1.0f;

    eng::Handle<eng::Button> btnBack;
    eng::Handle<eng::Text> qTxt;
    eng::Handle<eng::Text> answerTxt;
    eng::Handle<eng::Transform> options;
    eng::Handle<eng::Transform> qContainer;
    int answerIndex = 0;
    std::function<void(bool)> onChecked;
    bool canCheck = false;

    // Shows the gate with a new question; false (logged) when the gate cannot work.
    bool Show(std::function<void(bool)> checkedCallback);
    // Hides the gate without answering (the start screen is going away).
    void Close();
    // Whether the scene parts are there and the answer count is one the gate can work with; the
    // reason goes to `why`.
    bool Usable(std::string& why) const;
    void CreateQ();
    // A tap on option j.
    void Answer(int j);
    void Back();

    // The numbers on the buttons, in button order (for checks and logs).
    std::vector<int> shownAnswers;

    void start() override;
    void onDestroy() override;

    static void reflect(eng::FieldTable<ParentVerify>& t);

private:
    eng::Text* OptionText(int j) const;
    eng::Task WrongAnswer();
    void StopWrongAnswer();

    eng::Tween shake_;
    eng::Vector3 shakeRest_{0.0f};
    bool shaking_ = false;
    eng::SubscriptionBag buttonListeners_;
};

}  // namespace tt
