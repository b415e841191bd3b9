#pragma once
// Tests on possibly-absent sequences (a null pointer is "none") and clearing of containers whose
// elements must be disposed first (elements with Dispose(), or owning pointers).
#include <iterator>
#include <memory>
#include <type_traits>

namespace tt {

class Extensions {
public:
    template <class Seq>
    static bool isNullOrDefault(const Seq* sequence) {
        return sequence == nullptr;
    }
    // Asks the sequence for its first element only.
    template <class Seq>
    static bool isEmpty(const Seq* sequence) {
        return sequence == nullptr || std::begin(*sequence) == std::end(*sequence);
    }
    template <class Seq>
    static bool isNullOrEmpty(const Seq* sequence) {
        return sequence == nullptr || std::size(*sequence) == 0;
    }

    // Disposes every element (a dictionary's every value) that is not none, then empties it.
    template <class Container>
    static void ContainerClear(Container* container) {
        if (!container) return;
        for (auto& element : *container) {
            if constexpr (requires { typename Container::mapped_type; })
                dispose(element.second);
            else
                dispose(element);
        }
        container->clear();
    }

private:
    template <class E>
    static void dispose(E& element) {
        if constexpr (requires { element->Dispose(); }) {
            if (element) element->Dispose();
        } else if constexpr (requires { element.Dispose(); }) {
            element.Dispose();
        } else if constexpr (requires { element.reset(); }) {
            element.reset();
        }
    }
};

}  // namespace tt
