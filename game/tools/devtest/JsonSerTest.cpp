/*
 * Writes a sample record to a JSON file, reads it back and reports whether the two agree. start()
 * fills the record, update() offers the two actions while an authoring session is active, and both
 * actions get their path from File(). Saving turns the record into text with ToText(); comparing
 * runs FromText() on the file and checks the result against the record in memory. Failures travel
 * as an empty optional plus a reason string, which CompareData() logs.
 */
#include "game/tools/devtest/JsonSerTest.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/DataPaths.h"
#include "engine/services/Files.h"
#include "engine/services/JsonWriter.h"
#include "engine/ui/GuiButtons.h"
#include "game/play/clothes/authoring/AuthoringSession.h"

namespace tt {
namespace {
eng::ComponentRegistration<JsonSerTest> registration("JsonSerTest");

using Json = nlohmann::json;

// The field `key` of `doc`, or nullptr with the reason.
const Json* Field(const Json& doc, const char* key, std::string& reason) {
    // The returned pointer refers into `doc`, so it is valid only while that document lives
    // unchanged.
    const auto it = doc.find(key);
    if (it == doc.end()) {
        reason = std::string("\"") + key + "\" is missing";
        return nullptr;
    }
    return &*it;
}

// Accepts the enum as a number, the form ToText() writes, or as a member name. A number such as
// 1.0 is refused because it is not stored as an integer.
std::optional<JsonSerTest::MyType> ReadType(const Json& j) {
    if (j.is_number_integer()) {
        const auto n = j.get<long long>();
        // The bounds are the first and last MyType values, so 2 gives applepen and 3 gives
        // nullopt. A new member needs a wider bound here, since the cast itself checks nothing.
        if (n >= 0 && n <= 2) return static_cast<JsonSerTest::MyType>(n);
        return std::nullopt;
    }
    if (j.is_string()) return eng::enumFromName<JsonSerTest::MyType>(j.get_ref<const std::string&>());
    return std::nullopt;
}

}  // namespace

bool JsonSerTest::EqualsDic(const std::map<MyType, std::string>& dict1,
                            const std::map<MyType, std::string>& dict2) {
    // The entries of each that the other lacks or holds with another value.
    int differing = 0;
    // A key held by both with different texts is counted in both loops, so {pen: "a"} against
    // {pen: "b"} gives 2. Only zero against non-zero matters.
    for (const auto& [key, value] : dict1)
        if (auto it = dict2.find(key); it == dict2.end() || it->second != value) ++differing;
    // The second pass is what finds keys that only `dict2` has.
    for (const auto& [key, value] : dict2)
        if (auto it = dict1.find(key); it == dict1.end() || it->second != value) ++differing;
    return differing == 0;
}

bool JsonSerTest::SerClass::Equals(const std::any& other) const {
    // The pointer form of any_cast gives null for an empty any or another type, where the
    // reference form would throw.
    const auto* that = std::any_cast<SerClass>(&other);
    if (!that) return false;
    return myBool == that->myBool && myType == that->myType && myDateTime == that->myDateTime &&
           myTimeSpan == that->myTimeSpan && EqualsDic(myDic, that->myDic);
}

std::string JsonSerTest::SerClass::ToText() const {
    // The ordered variant keeps insertion order; the plain json type would sort the fields by
    // name.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["myBool"] = myBool;
    out["myType"] = static_cast<int>(myType);
    out["myDic"] = eng::JsonWriter::toJson(myDic);
    out["myDateTime"] = myDateTime.toText();
    out["myTimeSpan"] = myTimeSpan.toText();
    // An indent of -1 keeps the text on one line. The replace handler swaps invalid UTF-8 for a
    // replacement character instead of throwing, so such a text reads back different from the
    // original.
    return out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Checks the fields one after another and stops at the first bad one, so `reason` names only that
// one. Fields the record does not know are ignored. On success `reason` is left untouched, which
// CompareData() relies on.
std::optional<JsonSerTest::SerClass> JsonSerTest::SerClass::FromText(const std::string& text,
                                                                     std::string& reason) {
    // With exceptions turned off, a syntax error gives a discarded value, which the next check
    // turns into a reason.
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        reason = "the file is not JSON";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        reason = "the file holds no record";
        return std::nullopt;
    }
    SerClass out;
    const Json* j = Field(doc, "myBool", reason);
    if (!j) return std::nullopt;
    if (!j->is_boolean()) {
        reason = "\"myBool\" is no bool";
        return std::nullopt;
    }
    out.myBool = j->get<bool>();

    if (!(j = Field(doc, "myType", reason))) return std::nullopt;
    const auto type = ReadType(*j);
    if (!type) {
        reason = "\"myType\" is no MyType";
        return std::nullopt;
    }
    out.myType = *type;

    if (!(j = Field(doc, "myDic", reason))) return std::nullopt;
    if (!j->is_object()) {
        reason = "\"myDic\" is no dictionary";
        return std::nullopt;
    }
    // An empty object is valid and leaves the dictionary empty. One bad key or value rejects the
    // whole record, not just that entry.
    for (auto it = j->begin(); it != j->end(); ++it) {
        const auto key = eng::enumFromName<MyType>(it.key());
        if (!key) {
            reason = "\"myDic\" key \"" + it.key() + "\" is no MyType member";
            return std::nullopt;
        }
        if (!it->is_string()) {
            reason = "\"myDic\" value of \"" + it.key() + "\" is no text";
            return std::nullopt;
        }
        out.myDic[*key] = it->get<std::string>();
    }

    if (!(j = Field(doc, "myDateTime", reason))) return std::nullopt;
    // The type test comes first because get_ref on a value that is not a string would throw.
    const auto date =
        j->is_string() ? eng::DateTime::fromText(j->get_ref<const std::string&>()) : std::nullopt;
    if (!date) {
        reason = "\"myDateTime\" is no date";
        return std::nullopt;
    }
    out.myDateTime = *date;

    if (!(j = Field(doc, "myTimeSpan", reason))) return std::nullopt;
    const auto span =
        j->is_string() ? eng::TimeSpan::fromText(j->get_ref<const std::string&>()) : std::nullopt;
    if (!span) {
        reason = "\"myTimeSpan\" is no time span";
        return std::nullopt;
    }
    out.myTimeSpan = *span;
    return out;
}

void JsonSerTest::start() {
    // Starting from a fresh record drops any entries `ser` held before, so the sample is the same
    // on each start.
    ser = SerClass{};
    ser.myBool = true;
    ser.myType = MyType::applepen;
    ser.myDic[MyType::pen] = "pen";
    // The optional is dereferenced unchecked, so these constants must form a date that fromParts
    // accepts.
    ser.myDateTime = *eng::DateTime::fromParts(3, 4, 5);
    ser.myTimeSpan = eng::TimeSpan::fromParts(1, 2, 3);
}

void JsonSerTest::update() {
    // Outside an authoring session no buttons are requested, so neither action can be triggered
    // from here.
    if (!AuthoringSession::Active()) return;
    auto& gui = eng::GuiButtons::current();
    if (gui.layoutButton("SaveData", gameObject()->name())) SaveData();
    if (gui.layoutButton("CompareData", gameObject()->name())) CompareData();
}

std::optional<std::filesystem::path> JsonSerTest::File() const {
    // The name comes from scene data: one that could leave the data folder is refused.
    if (fileName.empty() || fileName == "." || fileName == ".." ||
        fileName.find_first_of("/\\:") != std::string::npos || fileName.find('\0') != std::string::npos) {
        eng::Log::error("JsonSerTest on '" + gameObject()->path() + "': \"" + fileName +
                        "\" is no file name");
        return std::nullopt;
    }
    // The extension is added after the check, so "setTest" becomes "setTest.json" directly inside
    // the data folder.
    return eng::DataPaths::dataDir() / (fileName + ".json");
}

bool JsonSerTest::SaveData() {
    const auto file = File();
    if (!file) return false;
    if (!eng::Files::writeAtomic(*file, ser.ToText())) {
        eng::Log::error("JsonSerTest: cannot write " + file->string() + "; nothing saved");
        return false;
    }
    eng::Log::info(kSavedLine);
    return true;
}

// Compares the file with `ser` as it is now, not as it was when saved, so a change made in between
// counts as a difference.
bool JsonSerTest::CompareData() {
    const auto file = File();
    if (!file) {
        eng::Log::error(std::string(kDifferentLine) + ": no file to read");
        return false;
    }
    std::string reason;
    std::optional<SerClass> read;
    if (const auto text = eng::Files::read(*file, true)) {
        read = SerClass::FromText(*text, reason);
    } else {
        reason = "cannot read " + file->string();
    }
    // By this point `reason` is empty if the record was read, so setting it here is what marks a
    // mismatch for the test below.
    if (read && !read->Equals(std::any(ser))) reason = "the record read back differs";
    if (!read || !reason.empty()) {
        eng::Log::error(std::string(kDifferentLine) + ": " + reason);
        return false;
    }
    eng::Log::info(kSameLine);
    return true;
}

}  // namespace tt
