/*
 * Runs a parental gate that asks for a sum and offers several answers as buttons. Show checks the
 * scene parts, stores the callback and lets CreateQ lay out a question. A click goes to Answer:
 * the right one closes the gate and reports true, a wrong one starts a delay and a shake, after
 * which CreateQ asks anew. Back closes it and reports false. canCheck is true only while a
 * complete question waits for its answer, and shaking_ only while the shake tween runs.
 */
#include "game/promo/parents/ParentVerify.h"

#include <algorithm>
#include <utility>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace tt {

namespace {
eng::ComponentRegistration<ParentVerify> registration("ParentVerify");
constexpr const char* kWrongTask = "WrongAnswer";
}  // namespace

void ParentVerify::reflect(eng::FieldTable<ParentVerify>& t) {
    t.field("btnBack", &ParentVerify::btnBack)
        .field("qTxt", &ParentVerify::qTxt)
        .field("answerTxt", &ParentVerify::answerTxt)
        .field("options", &ParentVerify::options)
        .field("qContainer", &ParentVerify::qContainer);
}

// The label is looked for on the first child of the option's own object; a bad index, a childless
// option or a missing text gives null.
eng::Text* ParentVerify::OptionText(int j) const {
    eng::Transform* list = options.get();
    if (!list || j < 0 || j >= list->childCount()) return nullptr;
    eng::Transform* option = list->child(j);
    if (option->childCount() == 0) return nullptr;
    return option->child(0)->gameObject()->getComponent<eng::Text>();
}

// CreateQ uses the question text and each option's label without testing them again, so it relies
// on these checks.
bool ParentVerify::Usable(std::string& why) const {
    if (!qTxt || !answerTxt || !options) {
        why = "the question, the answer or the answer buttons are missing";
        return false;
    }
    const int count = options->childCount();
    if (count < kMinOptions || count > kMaxOptions) {
        why = std::to_string(count) + " answers, where " + std::to_string(kMinOptions) + " to " +
              std::to_string(kMaxOptions) + " can work";
        return false;
    }
    if (!answerTxt->transform()->parent()) {
        why = "the answer text has no parent to shake";
        return false;
    }
    for (int j = 0; j < count; ++j) {
        if (!options->child(j)->gameObject()->getComponent<eng::Button>() || !OptionText(j)) {
            why = std::string("answer ").append(std::to_string(j)).append(" has no button or no text");
            return false;
        }
    }
    return true;
}

void ParentVerify::start() {
    if (eng::Button* back = btnBack.get())
        buttonListeners_ += back->onClick.subscribe([this] { Back(); });
    else
        eng::Log::error("ParentVerify: no back button; only the right answer leaves the gate");
    eng::Transform* list = options.get();
    if (!list) return;
    // The captured j is the child index, the same numbering that OptionText and answerIndex use,
    // so the options must keep their order.
    for (int j = 0; j < list->childCount(); ++j)
        if (auto* button = list->child(j)->gameObject()->getComponent<eng::Button>())
            buttonListeners_ += button->onClick.subscribe([this, j] { Answer(j); });
}

// On false the callback is neither stored nor called, so the caller has to handle that case
// itself.
bool ParentVerify::Show(std::function<void(bool)> checkedCallback) {
    std::string why;
    if (!Usable(why)) {
        eng::Log::error("ParentVerify: the gate cannot work (" + why + "); it is not shown");
        return false;
    }
    // If the gate is already open, a pending wrong answer would otherwise replace the new question
    // later.
    StopWrongAnswer();
    onChecked = std::move(checkedCallback);
    gameObject()->setActive(true);
    CreateQ();
    return true;
}

void ParentVerify::Close() {
    StopWrongAnswer();
    canCheck = false;
    gameObject()->setActive(false);
}

void ParentVerify::CreateQ() {
    if (eng::Text* answer = answerTxt.get()) answer->setText("");
    // Clicks are ignored until the new question is complete, and stay ignored if the parts turn
    // out unusable.
    canCheck = false;
    std::string why;
    if (!Usable(why)) return;
    const int a = eng::Random::range(40, 80);
    // With b between 10 and a - 10, both terms are at least 10: a = 60 and b = 25 ask "25 + 35 =
    // ".
    const int b = eng::Random::range(10, a - 10);
    qTxt->setText(std::to_string(b) + " + " + std::to_string(a - b) + " = ");

    const int count = options->childCount();
    std::vector<int> answers{a};
    // Repeats are drawn again, so the right value appears once. The loop can end only if the range
    // holds at least count different values; Usable limits count.
    while (static_cast<int>(answers.size()) < count) {
        const int c = eng::Random::range(0, 95);
        if (std::find(answers.begin(), answers.end(), c) == answers.end()) answers.push_back(c);
    }
    // Each answer draws a random byte and the answers are ordered by it.
    std::vector<std::pair<int, int>> keyed;
    keyed.reserve(answers.size());
    for (int value : answers) keyed.emplace_back(eng::Random::range(0, 256), value);
    // Keys 200, 13 and 90 for the answers 60, 5 and 72 show them as 5, 72, 60. Equal keys keep the
    // order of drawing.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });

    shownAnswers.clear();
    std::string shown;
    for (int j = 0; j < count; ++j) {
        const int value = keyed[static_cast<std::size_t>(j)].second;
        shownAnswers.push_back(value);
        OptionText(j)->setText(std::to_string(value));
        if (value == a) answerIndex = j;
        if (j > 0) shown += ' ';
        shown += std::to_string(value);
    }
    eng::Log::info("ParentVerify: " + qTxt->text() + "? answers " + shown);
    canCheck = true;
}

void ParentVerify::Answer(int j) {
    if (!canCheck) return;
    // The first click uses up the question, so further clicks during the delay or the shake do
    // nothing until CreateQ allows them again.
    canCheck = false;
    if (eng::Text* answer = answerTxt.get())
        if (eng::Text* chosen = OptionText(j)) answer->setText(chosen->text());
    eng::Log::info(std::string("ParentVerify: answer ") + std::to_string(j) +
                   (j == answerIndex ? " is right" : " is wrong"));
    if (j == answerIndex) {
        // Closing comes first, so a callback that opens the gate again is not undone by it.
        Close();
        if (onChecked) onChecked(true);
        return;
    }
    StopWrongAnswer();
    startTask(kWrongTask, WrongAnswer());
}

eng::Task ParentVerify::WrongAnswer() {
    // The gate may be destroyed during the wait, so the handle is tested before members are
    // touched again.
    eng::Handle<ParentVerify> self(this);
    co_await eng::waitForSeconds(kWrongDelay);
    if (!self || !self->answerTxt) co_return;
    eng::Transform* shaken = self->answerTxt->transform()->parent();
    if (!shaken) co_return;
    eng::ShakeSettings settings;
    settings.strength = {20.0f, 0.0f, 0.0f};
    settings.vibrato = 8;
    settings.randomness = 80.0f;
    settings.snapping = false;
    settings.fadeOut = true;
    // The resting place is taken before the tween moves anything, so that StopWrongAnswer can put
    // it back.
    self->shakeRest_ = shaken->position();
    self->shaking_ = true;
    // The task ends here while the tween goes on; the next question comes from its completion,
    // again through the handle.
    self->shake_ = eng::Tweens::shakePosition(shaken, kShakeSeconds, settings).onComplete([self] {
        ParentVerify* gate = self.get();
        if (!gate) return;
        gate->shaking_ = false;
        gate->CreateQ();
    });
}

// Covers both phases of a wrong answer: stopping the task ends the delay, killing the tween ends
// the shake. If no shake is running, shakeRest_ may be unset or old, so the position is left
// alone.
void ParentVerify::StopWrongAnswer() {
    stopTask(kWrongTask);
    if (!shaking_) return;
    shaking_ = false;
    shake_.kill();
    // A shake cut short puts the answer back where it rests.
    if (answerTxt)
        if (eng::Transform* shaken = answerTxt->transform()->parent()) shaken->setPosition(shakeRest_);
}

void ParentVerify::Back() {
    Close();
    if (onChecked) onChecked(false);
}

// The tween is not part of the task and has to be ended separately.
void ParentVerify::onDestroy() {
    shake_.kill();
}

}  // namespace tt
