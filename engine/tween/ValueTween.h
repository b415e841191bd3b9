#pragma once
// A tween of one value read and written through a getter and a setter: every transform,
// colour, material and plain-value tween is one of these.
#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenMath.h"

namespace eng {

template <class T>
class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter get, Setter set, T endValue, float duration)
        : TweenCore(duration), get_(std::move(get)), set_(std::move(set)), param_(endValue) {}

    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

protected:
    void captureValues(bool relative) override {
        start_ = get_();
        end_ = relative ? TweenMath<T>::add(start_, param_) : param_;
    }
    void captureFrom(bool relative) override {
        end_ = get_();
        start_ = relative ? TweenMath<T>::add(end_, param_) : param_;
    }
    void applyValue(float eased, int loopOffset) override {
        if (loopOffset == 0 && eased == 0.0f)
            set_(start_);
        else if (loopOffset == 0 && eased == 1.0f)
            set_(end_);
        else
            set_(TweenMath<T>::blend(start_, end_, eased + static_cast<float>(loopOffset)));
    }

private:
    Getter get_;
    Setter set_;
    T param_;
    T start_{};
    T end_{};
};

}  // namespace eng
