#pragma once
// A one-shot scene set-up tool for a page of the decoration panel: pressed ("执行", authoring
// mode only), it numbers the page's direct children from 1 with at least two digits, reads
// `startWith` + number as a catalogue member, stores it in each child's panel item and renames
// the child after it, then removes itself. A child without a panel item or whose name is no
// member is logged and left as it is; the numbering goes on past it.
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"

namespace tt {

class A2 final : public eng::Behaviour {
public:
    static constexpr const char* kLabel = "执行";

    std::string startWith;

    void start() override {}
    void update() override;
    // What the button does; the number of children named and typed.
    int Act();
    bool Acted() const { return acted_; }

    // `prefix` followed by n written with at least two digits (01 … 09, 10 … 100 …).
    static std::string NumberedName(const std::string& prefix, int n);

    static void reflect(eng::FieldTable<A2>& t) { t.field("startWith", &A2::startWith); }

private:
    bool done_ = false;
    bool acted_ = false;
};

}  // namespace tt
