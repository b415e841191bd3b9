/*
 * Reads one brand's slots and key lists from feed JSON and draws a random order of its keys.
 * FromJson fills the three lists, Remove drops a key from the two key lists but leaves the slots,
 * and Order shuffles copies, so each call may give another order. Get is Order cut to the slot
 * count.
 */
#include "game/promo/crosspromo/PromoBrandInfo.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace tt {

namespace {

template <class T>
std::vector<T> listOf(const nlohmann::json& j, const char* key, const std::string& what) {
    std::vector<T> out;
    const auto it = j.find(key);
    if (it == j.end()) return out;
    if (!it->is_array()) {
        eng::Log::warning("promotion feed: " + what + "." + key + " is not a list; it stays empty");
        return out;
    }
    for (const auto& v : *it) {
        // An entry of the wrong type is dropped without a log line and the later ones move up: [0,
        // "1", 2] gives the slots 0 and 2.
        if constexpr (std::is_same_v<T, int>) {
            if (v.is_number_integer()) out.push_back(v.get<int>());
        } else {
            if (v.is_string()) out.push_back(v.get<std::string>());
        }
    }
    return out;
}

}  // namespace

PromoBrandInfo PromoBrandInfo::FromJson(const nlohmann::json& j, const std::string& what) {
    PromoBrandInfo info;
    if (!j.is_object()) return info;
    info.slot = listOf<int>(j, "slot", what);
    info.high = listOf<std::string>(j, "high", what);
    info.random = listOf<std::string>(j, "random", what);
    return info;
}

std::vector<std::string> PromoBrandInfo::Get() const {
    std::vector<std::string> picked = Order();
    if (picked.size() > slot.size()) picked.resize(slot.size());
    return picked;
}

std::vector<std::string> PromoBrandInfo::Order() const {
    std::vector<std::string> picked;
    std::vector<std::string> pool = random;
    if (!high.empty()) {
        // With high {A, B, C} and first 1, B leads while A and C join the random keys, so only one
        // favoured key is sure of an early place.
        const int first = eng::Random::range(0, static_cast<int>(high.size()));
        picked.push_back(high[static_cast<std::size_t>(first)]);
        for (std::size_t i = 0; i < high.size(); ++i)
            if (static_cast<int>(i) != first) pool.push_back(high[i]);
    }
    // Fisher-Yates from the back: i is the exclusive upper bound, so position i - 1 may also swap
    // with itself.
    for (std::size_t i = pool.size(); i > 1; --i)
        std::swap(pool[i - 1], pool[static_cast<std::size_t>(eng::Random::range(0, static_cast<int>(i)))]);
    for (const std::string& key : pool) {
        // A key in both lists is picked once.
        if (std::find(picked.begin(), picked.end(), key) == picked.end()) picked.push_back(key);
    }
    return picked;
}

void PromoBrandInfo::Remove(const std::string& key) {
    high.erase(std::remove(high.begin(), high.end(), key), high.end());
    random.erase(std::remove(random.begin(), random.end(), key), random.end());
}

}  // namespace tt
