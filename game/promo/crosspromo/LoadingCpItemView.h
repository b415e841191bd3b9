#pragma once
// One icon button of the loading strip: shows an app of the strip's list and opens its store link
// when tapped. The link is read at the tap, so a button tapped before the list arrived opens
// nothing, and one filled later opens its app. An icon still on its way is shown when it arrives;
// a new app or the button's end drops the wait for the previous one.
#include <memory>
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "game/promo/crosspromo/LoadingCPDataItem.h"

namespace tt {

class LoadingCpItemView : public eng::Behaviour {
public:
    eng::Handle<eng::UIImage> icon;
    eng::Handle<eng::Button> btn;
    std::string link;
    std::shared_ptr<LoadingCPDataItem> dataSource;

    void SetData(std::shared_ptr<LoadingCPDataItem> source);
    void OnClick();

    void start() override;

    static void reflect(eng::FieldTable<LoadingCpItemView>& t);

private:
    void ShowIcon();

    eng::Subscription clickListener_;
    eng::Subscription iconListener_;
};

}  // namespace tt
