#pragma once
// A UI button to the maker's privacy page in the app's language; when the language is not
// Chinese its image shows the English picture `en_Spr`.
#include <memory>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"

namespace tt {

class PrivacyPolocy final : public eng::Behaviour {
public:
    std::shared_ptr<eng::Sprite> en_Spr;

    void start() override;

    static void reflect(eng::FieldTable<PrivacyPolocy>& t) { t.field("en_Spr", &PrivacyPolocy::en_Spr); }

private:
    eng::SubscriptionBag subscriptions_;
};

}  // namespace tt
