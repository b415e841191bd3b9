#pragma once
// How a lower folder of the app reaches a service that a higher folder implements, without
// including it. The lower folder declares an interface `I` and asks `Binding<I>::Get()`; the
// higher folder binds, once in its own source file, a function that finds or makes the
// implementation on the running engine:
//
//   namespace { Binding<ICameraPath> binding([]() -> ICameraPath* { return MoveCam::Instance(); }); }
//
// Bindings are made at static-initialisation time, like component registrations, and are program
// wiring, not state: what they return lives in the running engine. Get() answers nullptr while
// nothing is bound, and callers fall back.
namespace tt {

template <class I>
class Binding {
public:
    using Finder = I* (*)();

    explicit Binding(Finder finder) { slot() = finder; }

    static I* Get() {
        const Finder finder = slot();
        return finder ? finder() : nullptr;
    }

private:
    static Finder& slot() {
        static Finder finder = nullptr;
        return finder;
    }
};

}  // namespace tt
