#pragma once
// One brand's share of the feed's loading promotion: the places (`slot`) it fills in the combined
// list, its favoured apps (`high`) and the others (`random`), by key. Get picks as many keys as
// there are slots: one favoured key first when there is one, then the rest shuffled.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tt {

struct PromoBrandInfo {
    std::vector<int> slot;
    std::vector<std::string> high;
    std::vector<std::string> random;

    // Fields of the wrong type stay empty (logged, naming `what`).
    static PromoBrandInfo FromJson(const nlohmann::json& j, const std::string& what);
    // With the engine's random numbers (seeded for repeatable runs): every key once, in the
    // order they are picked; Get keeps the first as many as there are slots.
    std::vector<std::string> Order() const;
    std::vector<std::string> Get() const;
    // Takes `key` out of both lists.
    void Remove(const std::string& key);
};

}  // namespace tt
