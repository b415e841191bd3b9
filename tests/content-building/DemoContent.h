#pragma once
// The shipped demo content read as data for the checks of this folder: its scene and template
// files, and the words each sprite descriptor draws (its label, its texts and those of the
// descriptors it uses).
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace contenttest {

class DemoContent {
public:
    static std::filesystem::path root();
    static nlohmann::json read(const std::filesystem::path& file);
    // The scenes a child meets (the engine's own sample scene is left out) and every template.
    static std::vector<std::filesystem::path> sceneAndTemplateFiles();

    // The words a descriptor draws, by resource path ("Sprites/Start/GameName"); empty for a
    // picture without words or a path that names no descriptor.
    std::vector<std::string> wordsOf(const std::string& spritePath);
    nlohmann::json armature(const std::string& path);

    static bool hasLetters(const std::string& text);
    static bool hasChinese(const std::string& text);

private:
    std::map<std::string, std::vector<std::string>> words_;
};

}  // namespace contenttest
