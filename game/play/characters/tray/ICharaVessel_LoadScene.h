#pragma once
// A vessel that must hear when a character resting in it goes to the tray as its room is left
// (BackBan) and when it comes back there (BackScene), to switch what it shows for it (the water
// of a bath, for one).
namespace tt {

class Character;

class ICharaVessel_LoadScene {
public:
    virtual ~ICharaVessel_LoadScene() = default;
    virtual void BackBan(Character* chara) = 0;
    virtual void BackScene(Character* chara) = 0;
};

}  // namespace tt
