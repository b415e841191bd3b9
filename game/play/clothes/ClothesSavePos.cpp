/*
 * Reads the outfit layout from a JSON asset, checks it, answers lookups and writes it back as
 * JSON. The first use of the data runs ReadJson and the result is kept in dataInfo, which lookups,
 * added records and writing all share. Records are checked one by one, so an unsound one costs its
 * own outfit and no other. Sprite names are checked against MyGlobal's clothes sprites during that
 * read, so those must be loaded before the first use.
 */
#include "game/play/clothes/ClothesSavePos.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/services/Files.h"
#include "engine/services/JsonReader.h"
#include "game/framework/save/MyPath.h"
#include "game/framework/shell/MyGlobal.h"

namespace tt {
namespace {

eng::ComponentRegistration<ClothesSavePos> registration("ClothesSavePos");

void leaveOut(const std::string& outfit, const std::string& key, const std::string& why) {
    eng::Log::error("ClothesData: outfit '" + outfit + "' left out: \"" + key + "\" " + why);
}

// The type test comes first because get<double> throws on a value that is no number.
bool finiteNumber(const nlohmann::json& j) {
    return j.is_number() && std::isfinite(j.get<double>());
}

// One outfit's record, or none (logged) when any part of it is unsound.
std::optional<ClothesData> readRecord(const std::string& outfit, const nlohmann::json& record) {
    if (!record.is_object()) {
        leaveOut(outfit, outfit, "is not an object");
        return std::nullopt;
    }
    ClothesData data;
    const auto type = record.find("clothesType");
    // The integer test also turns away 1.0, true and "1"; a missing key is caught before the
    // iterator is read.
    if (type == record.end() || !type->is_number_integer() || (*type != 0 && *type != 1)) {
        leaveOut(outfit, "clothesType", type == record.end() ? "is missing" : "is not 0 or 1");
        return std::nullopt;
    }
    data.clothesType = *type == 1 ? clothesType::dress : clothesType::normal;
    const auto parts = record.find("clothesPosDic");
    if (parts == record.end() || !parts->is_object()) {
        leaveOut(outfit, "clothesPosDic", "is missing or not an object");
        return std::nullopt;
    }
    const auto& sprites = MyGlobal::Instance()->allClothes_Spr;
    // An outfit without sprites in MyGlobal is still accepted if all its sprName texts are empty.
    const auto own = sprites.find(outfit);
    // Walks the part table and not the record's keys, so a missing part is noticed while an
    // unknown extra key is ignored.
    for (const auto& [part, key] : eng::EnumNames<BodyEnum>::table) {
        const std::string name(key);
        const auto entry = parts->find(name);
        if (entry == parts->end() || !entry->is_object()) {
            leaveOut(outfit, name, entry == parts->end() ? "is missing" : "is not an object");
            return std::nullopt;
        }
        ClothesPiese piece;
        const auto spr = entry->find("sprName");
        if (spr == entry->end() || !spr->is_string()) {
            leaveOut(outfit, name + ".sprName", "is not a text");
            return std::nullopt;
        }
        piece.sprName = spr->get<std::string>();
        if (!piece.sprName.empty() && (own == sprites.end() || !own->second.count(piece.sprName))) {
            leaveOut(outfit, name + ".sprName",
                     "names '" + piece.sprName + "', which \"yifu\" does not hold");
            return std::nullopt;
        }
        const auto pos = entry->find("clothesPos");
        // The contains tests must stay ahead of the [] lookups: on a const json, [] with an absent
        // key is undefined behaviour.
        if (pos == entry->end() || !pos->is_object() || !pos->contains("x") || !pos->contains("y") ||
            !finiteNumber((*pos)["x"]) || !finiteNumber((*pos)["y"])) {
            leaveOut(outfit, name + ".clothesPos", "is not two numbers x and y");
            return std::nullopt;
        }
        piece.clothesPos = {(*pos)["x"].get<float>(), (*pos)["y"].get<float>()};
        data.clothesPosDic[part] = piece;
    }
    return data;
}

}  // namespace

const SerClothesData& ClothesSavePos::DataInfo() {
    if (!dataInfo) ReadJson();
    return *dataInfo;
}

// The pointer looks into dataInfo, so it must not be kept across a ReadJson or a CreateJson that
// brings a new layout.
const ClothesData* ClothesSavePos::Find(const std::string& outfit) {
    const auto& all = DataInfo().AllClothesData;
    const auto it = all.find(outfit);
    return it == all.end() ? nullptr : &it->second;
}

void ClothesSavePos::ReadJson() {
    // A missing or broken asset leaves an empty layout for the rest of the run, so the line is
    // written once and not at every dressing.
    dataInfo = SerClothesData{};
    const auto asset = eng::Resources::load<eng::TextAsset>(kAssetName);
    if (!asset) {
        eng::Log::error("Resources里没有ClothesData衣服位置数据，序列化一个，放到Resources里");
        return;
    }
    nlohmann::json document;
    // On a parse failure the empty layout set above stays, and later lookups find nothing instead
    // of reading again.
    if (!eng::JsonReader::parse(asset->text(), document, "ClothesData")) return;
    dataInfo = FromJson(document);
}

SerClothesData ClothesSavePos::FromJson(const nlohmann::json& document) {
    SerClothesData out;
    const auto all = document.is_object() ? document.find("AllClothesData") : document.end();
    if (!document.is_object() || all == document.end() || !all->is_object()) {
        eng::Log::error("ClothesData: no \"AllClothesData\" object; the layout is empty");
        return out;
    }
    for (const auto& [outfit, record] : all->items())
        if (auto data = readRecord(outfit, record)) out.AllClothesData[outfit] = std::move(*data);
    return out;
}

// The counterpart of FromJson. To be read back, a record needs all six parts, and clothesType must
// have the numbers readRecord expects, 0 for normal and 1 for dress.
nlohmann::json ClothesSavePos::ToJson(const SerClothesData& info) {
    nlohmann::json all = nlohmann::json::object();
    for (const auto& [outfit, data] : info.AllClothesData) {
        nlohmann::json parts = nlohmann::json::object();
        for (const auto& [part, piece] : data.clothesPosDic)
            parts[std::string(eng::enumName(part).value_or("?"))] = {
                {"sprName", piece.sprName},
                {"clothesPos", {{"x", piece.clothesPos.x}, {"y", piece.clothesPos.y}}}};
        all[outfit] = {{"clothesPosDic", parts}, {"clothesType", static_cast<int>(data.clothesType)}};
    }
    return {{"AllClothesData", all}};
}

// A given layout replaces the one in memory before the write and stays there even if the write
// fails. Without one, the current layout is written.
bool ClothesSavePos::CreateJson(std::optional<SerClothesData> info) {
    if (info) dataInfo = std::move(*info);
    return WriteJson(MyPath::_MyPath() + kFileName);
}

// An outfit already in the layout keeps its record, and the result is false. The asset is read
// first because a dataInfo started with this record alone would keep DataInfo from ever loading
// the rest. The change stays in memory until WriteJson or CreateJson runs.
bool ClothesSavePos::AddRecord(const std::string& outfit, ClothesData data) {
    if (!dataInfo) ReadJson();
    return dataInfo->AllClothesData.emplace(outfit, std::move(data)).second;
}

bool ClothesSavePos::WriteJson(const std::filesystem::path& file) {
    if (!dataInfo) ReadJson();
    // With ec, create_directories reports a failure there instead of throwing; a folder that could
    // not be made then shows as a failed write below. A bare file name has no folder to create.
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (eng::Files::writeAtomic(file, ToJson(*dataInfo).dump(2) + "\n")) return true;
    eng::Log::error("ClothesData: cannot write '" + file.string() + "'");
    return false;
}

}  // namespace tt
