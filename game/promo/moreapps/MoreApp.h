#pragma once
// The maker's other apps in up to three lists: a right and a left column of icons (the main one
// first, the other continuing after it) or, in seasonal mode, one scrolling list of every app whose
// icons load as they scroll near. The lists are sized to the screen in reference units (1920 wide
// below 16:9, else 1080 high): a fixed count (5 on a pad, else 4) or as many 215-unit icons as fit
// between two margins. The app list is fetched once when the component starts; without one
// nothing is made and the lists stay as the scene has them. The component hosts its adapters'
// passes and its cells' icon tasks itself.
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/promo/moreapps/AppItem.h"
#include "game/promo/moreapps/BaseAdapter.h"
#include "game/promo/moreapps/EAppIconLayout.h"
#include "game/promo/moreapps/MoreAppSource.h"

namespace tt {

class MoreApp : public eng::Behaviour {
public:
    bool m_ifShowMoreAppIcon = false;
    bool m_ifShowAdTxt = false;
    bool m_ifChristmas = false;
    eng::Vector2 m_defChristSize{207.0f, 1061.0f};
    EAppIconLayout m_christmasLayout = EAppIconLayout::Default;
    eng::Vector2 m_christborderRange{0.0f, 0.0f};
    bool m_ifRightFirst = true;
    bool m_ifShowSubList = true;
    EAppIconLayout m_llayout = EAppIconLayout::ConstraitBetweenWidgets;
    eng::Vector2 m_lborderRange{0.0f, 0.0f};
    EAppIconLayout m_rlayout = EAppIconLayout::Default;
    eng::Vector2 m_rborderRange{0.0f, 0.0f};

    bool IfShowMoreAppIcon() const { return m_ifShowMoreAppIcon; }
    void IfShowMoreAppIcon(bool v) { m_ifShowMoreAppIcon = v; }
    bool IfShowAdTxt() const { return m_ifShowAdTxt; }
    void IfShowAdTxt(bool v) { m_ifShowAdTxt = v; }
    bool IfChristmas() const { return m_ifChristmas; }
    void IfChristmas(bool v) { m_ifChristmas = v; }
    eng::Vector2 DefChristSize() const { return m_defChristSize; }
    void DefChristSize(eng::Vector2 v) { m_defChristSize = v; }
    EAppIconLayout ChristmasLayout() const { return m_christmasLayout; }
    void ChristmasLayout(EAppIconLayout v) { m_christmasLayout = v; }
    eng::Vector2 ChristborderRange() const { return m_christborderRange; }
    void ChristborderRange(eng::Vector2 v) { m_christborderRange = v; }
    bool IfRightFirst() const { return m_ifRightFirst; }
    void IfRightFirst(bool v) { m_ifRightFirst = v; }
    bool IfShowSubList() const { return m_ifShowSubList; }
    void IfShowSubList(bool v) { m_ifShowSubList = v; }
    EAppIconLayout Llayout() const { return m_llayout; }
    void Llayout(EAppIconLayout v) { m_llayout = v; }
    eng::Vector2 LborderRange() const { return m_lborderRange; }
    void LborderRange(eng::Vector2 v) { m_lborderRange = v; }
    EAppIconLayout Rlayout() const { return m_rlayout; }
    void Rlayout(EAppIconLayout v) { m_rlayout = v; }
    eng::Vector2 RborderRange() const { return m_rborderRange; }
    void RborderRange(eng::Vector2 v) { m_rborderRange = v; }

    std::shared_ptr<const ServerData> serverData() const { return source_->serverData; }
    const MoreAppSource& source() const { return *source_; }

    eng::Handle<BaseAdapter> ba_l;
    eng::Handle<BaseAdapter> ba_r;
    eng::Handle<BaseAdapter> ba_christmas;
    eng::Handle<eng::RectTransform> rts_chiristas;
    eng::Handle<eng::ScrollRect> sr_christmas;
    eng::Handle<eng::RectTransform> rts_viewport;
    eng::Handle<eng::RectTransform> rts_ba;
    eng::Handle<eng::Text> txt_ad;
    std::vector<AdapterItemPtr> l_apps;
    std::vector<AdapterItemPtr> r_apps;
    std::vector<AdapterItemPtr> ChristmasList;
    float viewportSize = 0.0f;

    // The screen in reference units, computed on first use.
    eng::Vector2 CurAdaptedScreenSize();
    void LoadIcons();

    // True once the start's fetch has ended, with or without a list.
    bool Fetched() const { return fetched_; }

    void awake() override;
    void start() override;
    void onEnable() override;

    static void reflect(eng::FieldTable<MoreApp>& t);

private:
    eng::Task Run();
    void LoadSingleListData(BaseAdapter* adapter, std::vector<AdapterItemPtr>& list, EAppIconLayout layout,
                            eng::Vector2 borderRange, bool isMain, int mainCount);
    void LoadChristmasListData();
    std::shared_ptr<AppItem> MakeItem(const app& entry, BaseAdapter* adapter);
    void AppInfoDVCallback(eng::GameObject& view, const AdapterItemPtr& item, int position);
    void SetActive(const eng::Component* part, bool active);

    std::shared_ptr<MoreAppSource> source_ = std::make_shared<MoreAppSource>();
    std::optional<eng::Vector2> curAdaptedScreenSize_;
    eng::Handle<eng::GameObject> l_;
    eng::Handle<eng::GameObject> r_;
    eng::Handle<eng::GameObject> christmasSV_;
    bool fetched_ = false;
};

}  // namespace tt
