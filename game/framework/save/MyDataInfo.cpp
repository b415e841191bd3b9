/*
 * Turns the save record into JSON text and back, keeping as much of a damaged record as can be
 * used. FromJson parses the text, then checks each field's kind before reading it into a fresh
 * record, which replaces the caller's only at the end. A bad top-level field keeps its default,
 * while furniture is filtered floor by floor and piece by piece. What was left out is described in
 * problems, and growth of that list turns the result from Read into Partly.
 */
#include "game/framework/save/MyDataInfo.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/services/JsonReader.h"
#include "engine/services/JsonWriter.h"

namespace tt {
namespace {

using Json = nlohmann::json;

// Accepts whole numbers in the int32 range, also when written as a float: 3.0 passes, 3.5 and
// 2147483648 do not.
bool isInt32(const Json& j) {
    if (j.is_number_integer()) {
        // Unsigned values are compared as such: 18446744073709551615 read as int64 would become -1
        // and pass the range check below.
        if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
        const auto v = j.get<std::int64_t>();
        return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
    }
    if (j.is_number_float()) {
        const double d = j.get<double>();
        return std::isfinite(d) && d == std::trunc(d) && d >= std::numeric_limits<std::int32_t>::min() &&
               d <= std::numeric_limits<std::int32_t>::max();
    }
    return false;
}

bool isFiniteFloat(const Json& j) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    // A finite double can still be too big for a float: 1e39 is refused, as the largest float is
    // about 3.4e38.
    return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max();
}

// Missing axes pass; a present one must be a number, so null is refused.
bool isVector3(const Json& j) {
    if (!j.is_object()) return false;
    for (const char* axis : {"x", "y", "z"})
        if (auto it = j.find(axis); it != j.end() && !isFiniteFloat(*it)) return false;
    return true;
}

// Why a stored furniture record cannot be used, or empty when it can. Missing keys are allowed
// (they keep their defaults, as for every record); present keys must hold their kind of value.
std::string furnitureProblem(const Json& j) {
    if (!j.is_object()) return "is not a record";
    // True only for a key that is present and wrong; a missing key passes.
    auto bad = [&](const char* key, auto&& ok) {
        auto it = j.find(key);
        return it != j.end() && !ok(*it);
    };
    // Valid values run from 0 to count - 1: with a count of 3, 2 passes and 3 does not. isInt32
    // goes first, as reading a double from text, for example, would throw. The inner lambda copies
    // count because it outlives this call.
    auto inRange = [](int count) {
        return
            [count](const Json& v) { return isInt32(v) && v.get<double>() >= 0 && v.get<double>() < count; };
    };
    if (bad("furnitureType", inRange(furnitureData::kFurnitureTypeCount)))
        return "has no valid furnitureType";
    if (bad("siteType", inRange(furnitureData::kSiteTypeCount))) return "has no valid siteType";
    if (bad("pos_W", isVector3)) return "has no valid pos_W";
    if (bad("parentPath", [](const Json& v) { return v.is_string() || v.is_null(); }))
        return "has no valid parentPath";
    if (bad("SortingOrder", isInt32)) return "has no valid SortingOrder";
    if (bad("endBounds", [](const Json& v) {
            if (!v.is_object()) return false;
            for (const char* part : {"center", "size"})
                if (auto it = v.find(part); it != v.end() && !isVector3(*it)) return false;
            return true;
        }))
        return "has no valid endBounds";
    return {};
}

// Reads one top-level field, reporting a value of the wrong kind instead of dropping it quietly.
template <class T>
void readField(const Json& doc, const char* key, T& value, bool ok(const Json&),
               std::vector<std::string>& problems) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    // Checked before readValue, so a value of the wrong kind does not reach the field and its
    // default stays.
    if (!ok(*it)) {
        problems.push_back(std::string("field ") + key + " holds " + eng::JsonReader::quote(*it) +
                           "; its default is kept");
        return;
    }
    eng::JsonReader::readValue(*it, value);
}

void readFurniture(const Json& doc, MyDataInfo& out, std::vector<std::string>& problems) {
    auto it = doc.find("furnitureDatas");
    // A missing or null dictionary leaves the record without furniture and is not reported as a
    // problem.
    if (it == doc.end() || it->is_null()) return;
    if (!it->is_object()) {
        problems.push_back("field furnitureDatas is not a dictionary of floors; no furniture is read");
        return;
    }
    for (auto entry = it->begin(); entry != it->end(); ++entry) {
        const auto scene = sceneFromName(entry.key());
        // A key can name a known scene that is still no floor. Either way only this entry is
        // skipped and the loop goes on.
        if (!scene || !isFloor(*scene)) {
            problems.push_back("furnitureDatas key '" + entry.key() +
                               "' is not a floor; its furniture is skipped");
            continue;
        }
        if (!entry.value().is_array()) {
            problems.push_back("furnitureDatas of " + entry.key() + " is not a list; it is skipped");
            continue;
        }
        auto& list = out.furnitureDatas[*scene];
        // Counts skipped records too, so a message gives the position in the stored list, from 0:
        // with the middle one of three records bad, it names furniture 1 and the list gets two
        // pieces.
        std::size_t index = 0;
        for (const Json& record : entry.value()) {
            const std::string problem = furnitureProblem(record);
            if (!problem.empty()) {
                problems.push_back("furniture " + std::to_string(index) + " of " + entry.key() + " " +
                                   problem + "; it is skipped");
            } else {
                furnitureData piece;
                eng::JsonReader::readValue(record, piece);
                list.push_back(std::move(piece));
            }
            ++index;
        }
    }
}

bool isIntValue(const Json& j) {
    return isInt32(j);
}
// Only true and false pass; the numbers 0 and 1 are refused.
bool isBoolValue(const Json& j) {
    return j.is_boolean();
}
bool isTextOrNull(const Json& j) {
    return j.is_string() || j.is_null();
}
bool isIntListOrNull(const Json& j) {
    if (j.is_null()) return true;
    if (!j.is_array()) return false;
    // One bad element refuses the whole list: [1, 2.5] leaves the field's default, while []
    // passes.
    for (const Json& v : j)
        if (!isInt32(v)) return false;
    return true;
}

}  // namespace

void MyDataInfo::CountUp(int& counter) {
    // Stays at the largest int, since going past it is undefined for a signed integer.
    if (counter < std::numeric_limits<int>::max()) ++counter;
}

// For a new record only: FromJson starts from a plain MyDataInfo, so a key missing from the text
// does not take its value from here.
MyDataInfo MyDataInfo::NewDefault() {
    MyDataInfo info;
    info.storeVersion_ios = "0.0.1";
    info.firstInGame = true;
    info.beginnerLead = true;
    return info;
}

std::string MyDataInfo::ToJson() const {
    return eng::JsonWriter::write(*this, 2);
}

MyDataInfo::ReadResult MyDataInfo::FromJson(const std::string& text, MyDataInfo& out,
                                            std::vector<std::string>& problems) {
    // Checked before parsing, so an oversized text costs no parse; a text of exactly kMaxTextBytes
    // is still read.
    if (text.size() > kMaxTextBytes) {
        eng::Log::error("the save record is " + std::to_string(text.size()) + " bytes long, more than " +
                        std::to_string(kMaxTextBytes) + "; it is not read");
        return ReadResult::Unreadable;
    }
    Json doc;
    std::vector<std::string> tooDeep;
    if (!eng::JsonReader::parse(text, doc, "the save record", &tooDeep)) return ReadResult::Unreadable;
    if (!doc.is_object()) return ReadResult::Unreadable;
    // The caller's list may already hold entries, so only growth counts: with 2 before and 3
    // after, the result is Partly.
    const std::size_t before = problems.size();
    for (const std::string& path : tooDeep)
        problems.push_back("the value under " + path + " nests too deep; it is left out");
    MyDataInfo fresh;
    readField(doc, "dataVersion", fresh.dataVersion, isIntValue, problems);
    readField(doc, "storeVersion_ios", fresh.storeVersion_ios, isTextOrNull, problems);
    readField(doc, "firstInGame", fresh.firstInGame, isBoolValue, problems);
    readField(doc, "OpenGameTimes", fresh.OpenGameTimes, isIntValue, problems);
    readField(doc, "GetInRoom", fresh.GetInRoom, isIntValue, problems);
    readFurniture(doc, fresh, problems);
    readField(doc, "unlockFloorID", fresh.unlockFloorID, isIntListOrNull, problems);
    readField(doc, "beginnerLead", fresh.beginnerLead, isBoolValue, problems);
    // Reached only with a parsed object: on Unreadable, out keeps what it held.
    out = std::move(fresh);
    return problems.size() == before ? ReadResult::Read : ReadResult::Partly;
}

}  // namespace tt
