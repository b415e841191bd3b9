#pragma once
// Finds texts a child could see in only one language: a world or UI text without its Chinese and
// English forms, a picture with words drawn in that nothing swaps for its other form (by
// SetSpriteLanguage, a SetHintLanguage pair, an armature slot chosen by SetLanguage_DB, or the
// loader's hint lists), and forms in the wrong language (a Chinese form without Chinese, an
// English one with it).
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DemoContent.h"

namespace contenttest {

class TextFormCheck {
public:
    explicit TextFormCheck(DemoContent& content) : content_(content) {}

    // Checks an object tree (a template's root, or each object of a scene); `where` names the file.
    void object(const nlohmann::json& o, const std::string& where, const std::string& parentPath = "");
    const std::vector<std::string>& problems() const { return problems_; }

private:
    bool chineseForm(const std::vector<std::string>& words) const;
    bool englishForm(const std::vector<std::string>& words) const;
    void problem(const std::string& where, const std::string& path, const std::string& what);

    DemoContent& content_;
    std::set<std::string> pairedObjects_;  // objects a SetHintLanguage shows by language
    std::vector<std::string> problems_;
};

}  // namespace contenttest
