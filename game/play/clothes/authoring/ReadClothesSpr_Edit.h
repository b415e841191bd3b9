#pragma once
// The authoring tools' own table of clothes sprites: every sprite of the resource folder "yifu"
// filed under its outfit (the text of its name before the first "_") by its full name, read when
// the table is first asked for. The same grouping as the scene globals' table, kept apart so the
// tools dress from what the folder holds now.
#include <map>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "game/framework/core/MonoSingleton.h"

namespace tt {

class ReadClothesSpr_Edit final : public MonoSingleton<ReadClothesSpr_Edit> {
public:
    std::map<std::string, std::map<std::string, std::shared_ptr<eng::Sprite>>> allClothes_Spr;

    void Init() override;
    // The sprite `sprName` of `outfit`, or nullptr.
    std::shared_ptr<eng::Sprite> Find(const std::string& outfit, const std::string& sprName) const;

private:
    bool read_ = false;
};

}  // namespace tt
