#pragma once
// What the utility plugin's alert calls when one of its buttons is pressed.
namespace tt {

class IAlertCloseListener {
public:
    virtual ~IAlertCloseListener() = default;
    virtual void OnClosed(int index) = 0;
};

}  // namespace tt
