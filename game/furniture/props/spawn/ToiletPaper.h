#pragma once
// The toilet roll: one sheet hangs at it; pulling that sheet brings out the next, up to `maxCount`
// sheets out at once. A sheet binned gives one back (and brings a sheet out when none hangs).
// Every change tells `onChangePaperCount` how many sheets are left, the start included.
#include <memory>

#include "engine/assets/FieldTable.h"
#include "engine/assets/SerialEvent.h"
#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace tt {

class ToiletPaper : public eng::Behaviour {
public:
    static constexpr float kRollOutSeconds = 0.5f;

    std::shared_ptr<eng::Template> toCreate_Obj;
    eng::Vector3 startLocalPos{0.0f};
    eng::Vector3 endLocalPos{0.0f};
    int maxCount = 10;
    eng::Handle<eng::GameObject> createdPaper;
    eng::SerialEvent<int> onChangePaperCount;
    int createdCount = 0;

    void start() override;
    void CreatePaper(bool isInit);
    void AddPaper();
    int LeftCount() const { return maxCount - createdCount; }

    static void reflect(eng::FieldTable<ToiletPaper>& t) {
        t.field("toCreate_Obj", &ToiletPaper::toCreate_Obj)
            .field("startLocalPos", &ToiletPaper::startLocalPos)
            .field("endLocalPos", &ToiletPaper::endLocalPos)
            .field("maxCount", &ToiletPaper::maxCount)
            .field("onChangePaperCount", &ToiletPaper::onChangePaperCount);
    }
};

}  // namespace tt
