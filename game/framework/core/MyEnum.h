#pragma once
// The enums shared by several parts of the app, beside the empty class MyEnum that names the
// group. Each enum is named for data and JSON, so scene files may give members by name.
#include <array>

#include "engine/services/EnumNames.h"

namespace tt {

class MyEnum {};

// The title of a drop target.
enum class _MyTitleEnum {
    ground = 0,
    groundVessel = 1,
    rock = 2,
    chair = 3,
    shelf = 4,
    trash = 5,
    justCharacter = 6,
    food = 7,
    cup = 8,
    neverIn = 9,
    door = 10,
    yijia = 11,
    Glasses = 12,
    characters_hand = 13,
    characters_Tou = 14,
    characters_body = 15,
    character_Mouth = 16,
    characters_Wing = 17,
    animal = 18,
    hatShelf = 19,
    CoffeeKettle = 20,
    InGround = 21,
    frontWall = 22,
    Ceiling = 23,
    HuaPen = 24,
    HeiQiu = 25,
    towel = 26,
    egg = 27,
    ToothBrush = 28,
    marshmallow = 29,
};

// A character's face animations; the animation name is the member name.
enum class CharacterFace {
    moren = 0,
    xiao = 1,
    chi = 2,
    shuijiao = 3,
    huazhuang = 4,
};

// Food kinds.
enum class FoodEnum {
    other = 0,
    water = 1,
    hamburger_Piece = 2,
    hamburger_Bread = 3,
    stackFood = 4,
};

// Kinds of head wear.
enum class TouShiType {
    hat = 0,
    glasses = 1,
    eyeMask = 2,
    faceMask = 3,
};

// Which look a head-wear item shows: unchanged, worn, held.
enum class HatTypeEnum {
    Nothing = 0,
    InTou = 1,
    Hold = 2,
};

// What a full drop target does with one more item.
enum class SetFull {
    noMove = 0,
    useGroundLine = 1,
    useEndPos = 2,
    toOtherBox = 3,
    endPosOtherBox = 4,
};

// How a vessel picks an item's resting x.
enum class InVesselXType {
    nearby = 0,
    limitInVessel = 1,
};

// What a vessel's depth is based on.
enum class InVesselZBaseType {
    thisZ = 0,
    Child0Z = 1,
    posY = 2,
};

}  // namespace tt

template <>
struct eng::EnumNames<tt::_MyTitleEnum> {
    using E = tt::_MyTitleEnum;
    static constexpr std::array<eng::EnumName<E>, 30> table{{
        {E::ground, "ground"},
        {E::groundVessel, "groundVessel"},
        {E::rock, "rock"},
        {E::chair, "chair"},
        {E::shelf, "shelf"},
        {E::trash, "trash"},
        {E::justCharacter, "justCharacter"},
        {E::food, "food"},
        {E::cup, "cup"},
        {E::neverIn, "neverIn"},
        {E::door, "door"},
        {E::yijia, "yijia"},
        {E::Glasses, "Glasses"},
        {E::characters_hand, "characters_hand"},
        {E::characters_Tou, "characters_Tou"},
        {E::characters_body, "characters_body"},
        {E::character_Mouth, "character_Mouth"},
        {E::characters_Wing, "characters_Wing"},
        {E::animal, "animal"},
        {E::hatShelf, "hatShelf"},
        {E::CoffeeKettle, "CoffeeKettle"},
        {E::InGround, "InGround"},
        {E::frontWall, "frontWall"},
        {E::Ceiling, "Ceiling"},
        {E::HuaPen, "HuaPen"},
        {E::HeiQiu, "HeiQiu"},
        {E::towel, "towel"},
        {E::egg, "egg"},
        {E::ToothBrush, "ToothBrush"},
        {E::marshmallow, "marshmallow"},
    }};
};

template <>
struct eng::EnumNames<tt::CharacterFace> {
    using E = tt::CharacterFace;
    static constexpr std::array<eng::EnumName<E>, 5> table{{
        {E::moren, "moren"},
        {E::xiao, "xiao"},
        {E::chi, "chi"},
        {E::shuijiao, "shuijiao"},
        {E::huazhuang, "huazhuang"},
    }};
};

template <>
struct eng::EnumNames<tt::FoodEnum> {
    using E = tt::FoodEnum;
    static constexpr std::array<eng::EnumName<E>, 5> table{{
        {E::other, "other"},
        {E::water, "water"},
        {E::hamburger_Piece, "hamburger_Piece"},
        {E::hamburger_Bread, "hamburger_Bread"},
        {E::stackFood, "stackFood"},
    }};
};

template <>
struct eng::EnumNames<tt::TouShiType> {
    using E = tt::TouShiType;
    static constexpr std::array<eng::EnumName<E>, 4> table{{
        {E::hat, "hat"},
        {E::glasses, "glasses"},
        {E::eyeMask, "eyeMask"},
        {E::faceMask, "faceMask"},
    }};
};

template <>
struct eng::EnumNames<tt::SetFull> {
    using E = tt::SetFull;
    static constexpr std::array<eng::EnumName<E>, 5> table{{
        {E::noMove, "noMove"},
        {E::useGroundLine, "useGroundLine"},
        {E::useEndPos, "useEndPos"},
        {E::toOtherBox, "toOtherBox"},
        {E::endPosOtherBox, "endPosOtherBox"},
    }};
};

template <>
struct eng::EnumNames<tt::InVesselXType> {
    using E = tt::InVesselXType;
    static constexpr std::array<eng::EnumName<E>, 2> table{{
        {E::nearby, "nearby"},
        {E::limitInVessel, "limitInVessel"},
    }};
};

template <>
struct eng::EnumNames<tt::InVesselZBaseType> {
    using E = tt::InVesselZBaseType;
    static constexpr std::array<eng::EnumName<E>, 3> table{{
        {E::thisZ, "thisZ"},
        {E::Child0Z, "Child0Z"},
        {E::posY, "posY"},
    }};
};
