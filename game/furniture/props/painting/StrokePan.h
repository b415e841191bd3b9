#pragma once
// The camera pan's side of one painting stroke: the press switches the pan off, and the release
// switches it back on only when that press did, whatever the board's state has become meanwhile
// (a brush clicked by a second finger mid-stroke must not leave the room unpannable).
namespace tt {

class StrokePan {
public:
    // Switches the pan off for the stroke now starting.
    void TakeOver();
    // Hands the pan back when this stroke took it; nothing otherwise.
    void GiveBack();
    bool holding() const { return holding_; }

private:
    bool holding_ = false;
};

}  // namespace tt
