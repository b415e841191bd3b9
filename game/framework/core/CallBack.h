#pragma once
// The app's callback types: CallBack<> (no argument; the completion callback of panels, adverts
// and scene switches) and CallBack<T>, CallBack<T, V>, CallBack<T, V, U> with arguments.
#include <functional>

namespace tt {

template <class... Args>
using CallBack = std::function<void(Args...)>;

}  // namespace tt
