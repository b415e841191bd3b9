#pragma once
// A developer's check of the JSON forms: a record with a bool, an enum, an enum-keyed dictionary,
// a date and a time span is written as one line to "<fileName>.json" in the persistent data folder
// and read back, and the two are compared. In the authoring mode it draws the buttons "SaveData"
// and "CompareData". A write that fails, or a file that is missing, garbage, of the wrong types or
// with a dictionary key that is no `MyType` member, is logged with its reason; nothing throws.
#include <any>
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/services/DateTime.h"
#include "engine/services/EnumNames.h"
#include "engine/services/TimeSpan.h"

namespace tt {

class JsonSerTest final : public eng::Behaviour {
public:
    static constexpr const char* kSavedLine = "存储完成";
    static constexpr const char* kSameLine = "两种序列化数据一致";
    static constexpr const char* kDifferentLine = "两种序列化数据不一样";

    enum class MyType { apple = 0, pen = 1, applepen = 2 };

    struct SerClass {
        bool myBool = false;
        MyType myType = MyType::apple;
        std::map<MyType, std::string> myDic;
        eng::DateTime myDateTime;
        eng::TimeSpan myTimeSpan;

        // False for none or anything that is not a SerClass; otherwise field by field.
        bool Equals(const std::any& other) const;
        friend bool operator==(const SerClass& a, const SerClass& b) { return a.Equals(std::any(b)); }

        // The one-line JSON text: fields in order, the enum as its number, dictionary keys by
        // member name, the date and the time span in their exact text forms.
        std::string ToText() const;
        // The record in `text`, or nullopt with the reason in `reason`.
        static std::optional<SerClass> FromText(const std::string& text, std::string& reason);
    };

    // Equal when both hold the same keys with the same values.
    static bool EqualsDic(const std::map<MyType, std::string>& dict1,
                          const std::map<MyType, std::string>& dict2);

    std::string fileName = "setTest";
    SerClass ser;

    void start() override;
    void update() override;

    // The file in the data folder; nullopt (logged) when `fileName` could leave the folder.
    std::optional<std::filesystem::path> File() const;
    bool SaveData();
    bool CompareData();

    static void reflect(eng::FieldTable<JsonSerTest>& t) { t.field("fileName", &JsonSerTest::fileName); }
};

}  // namespace tt

template <>
struct eng::EnumNames<tt::JsonSerTest::MyType> {
    using MyType = tt::JsonSerTest::MyType;
    static constexpr std::array<eng::EnumName<MyType>, 3> table{
        {{MyType::apple, "apple"}, {MyType::pen, "pen"}, {MyType::applepen, "applepen"}}};
};
