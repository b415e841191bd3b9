// The UI toolkit: canvases, rect layout, the UI ray cast and pointer events.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GuiButtons.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIImage.h"
#include "support/InputFixtures.h"

using namespace eng;
using inputtest::makeCamera;

namespace {

// Builds small canvases in a test world, drives them with scripted touches and checks the
// resulting rects, hits and component state. The Ui fixture supplies the world, input and event
// system, and ScrollFixture puts a scroll view on top of it. Touches are scripted first and take
// effect at the next world step, so the input tests alternate the two. Pure layout tests call a
// canvas's refresh or just read the rects back. Expected numbers assume a 1280 x 720 screen with
// its centre at (640, 360) and y pointing up.
struct Ui {
    TestWorld world;
    ScriptedInput& in = world.engine().service<Input>().scripted();
    EventSystem& events = world.engine().service<EventSystem>();

    Canvas* canvas(const std::string& name,
                   Canvas::RenderMode mode = Canvas::RenderMode::ScreenSpaceOverlay) {
        GameObject* o = world.create(name);
        o->addComponent<RectTransform>();
        auto* c = o->addComponent<Canvas>();
        c->setRenderMode(mode);
        // Lays the canvas out at once, because some tests read the rects of its children without
        // ever stepping the world.
        c->refresh();
        return c;
    }
    // A child element of `size` whose centre is `position` from its parent's centre.
    RectTransform* element(const std::string& name, GameObject* parent, Vector2 size,
                           Vector2 position = {0, 0}, bool image = true) {
        GameObject* o = world.create(name, parent);
        auto* r = o->addComponent<RectTransform>();
        r->setSizeDelta(size);
        r->setAnchoredPosition(position);
        // The image carries the raycast target flag, so elements meant to be touched keep it,
        // while those that serve layout alone pass false.
        if (image) o->addComponent<UIImage>();
        return r;
    }
    // Keeps the order of raycastAll, so the front-most element comes first and tests can compare
    // whole lists.
    std::vector<std::string> under(Vector2 screen) const {
        std::vector<std::string> names;
        for (const auto& r : events.raycastAll(screen)) names.push_back(r.gameObject->name());
        return names;
    }
};

using Names = std::vector<std::string>;

}  // namespace

// The panel covers x 440 to 840, A covers 590 to 690 and B 640 to 740. So x = 660 lies in both A
// and B, x = 600 in A but not B, and (10, 10) misses the panel and reaches the backdrop. NoTarget
// has the same rect as A but must not turn up in the lists, since its raycast target is off.
TEST(UiRaycast, ReturnsEveryElementUnderThePointFrontMostFirst) {
    Ui ui;
    Camera* cam = makeCamera(ui.world, "Main Camera");
    Canvas* world = ui.canvas("CameraCanvas", Canvas::RenderMode::ScreenSpaceCamera);
    world->setWorldCamera(cam);
    world->setPlaneDistance(5);
    ui.element("Backdrop", world->gameObject(), {1280, 720});
    Canvas* overlay = ui.canvas("Overlay");
    GameObject* panel = ui.element("Panel", overlay->gameObject(), {400, 400})->gameObject();
    ui.element("A", panel, {100, 100}, {0, 0});
    ui.element("B", panel, {100, 100}, {50, 0});  // later sibling, drawn on top
    RectTransform* hidden = ui.element("NoTarget", panel, {100, 100}, {0, 0});
    hidden->gameObject()->getComponent<UIImage>()->setRaycastTarget(false);
    ui.world.step();

    EXPECT_EQ(ui.under({660, 360}), (Names{"B", "A", "Panel", "Backdrop"}));
    EXPECT_EQ(ui.under({600, 360}), (Names{"A", "Panel", "Backdrop"}));
    EXPECT_EQ(ui.under({10, 10}), (Names{"Backdrop"}));
    EXPECT_TRUE(ui.events.isScreenPointOverUI({10, 10}));

    // No step follows this change or the deactivation below, so the ray cast has to use the
    // current order and active state, not those of the last frame.
    overlay->setSortingOrder(-5);  // overlays stay above camera canvases whatever their order
    EXPECT_EQ(ui.under({600, 360}).front(), "A");
    panel->setActive(false);
    EXPECT_EQ(ui.under({600, 360}), (Names{"Backdrop"}));
}

TEST(UiCanvas, CameraCanvasElementsFollowTheirCamera) {
    Ui ui;
    Camera* cam = makeCamera(ui.world, "Main Camera");
    Canvas* c = ui.canvas("CameraCanvas", Canvas::RenderMode::ScreenSpaceCamera);
    c->setWorldCamera(cam);
    c->setPlaneDistance(5);
    // At 72 pixels a unit, the offset (144, -72) becomes (2, -1) in world units.
    RectTransform* item = ui.element("Item", c->gameObject(), {72, 72}, {144, -72});
    ui.world.step();
    // 720 pixels over 10 world units: 72 pixels a unit.
    Vector3 p = item->transform()->position();
    EXPECT_NEAR(p.x, 2.0f, 1e-4);
    EXPECT_NEAR(p.y, -1.0f, 1e-4);
    EXPECT_NEAR(p.z, -5.0f, 1e-4);

    // The element keeps its offset from the camera: 30 + 2 = 32 and 4 - 1 = 3.
    cam->transform()->setPosition({30, 4, -10});
    ui.world.step();
    p = item->transform()->position();
    EXPECT_NEAR(p.x, 32.0f, 1e-4);
    EXPECT_NEAR(p.y, 3.0f, 1e-4);
    // Corner 0 is the bottom left and corner 2 the top right, so their x difference is the width:
    // 72 pixels, or one unit.
    const auto corners = item->worldCorners();
    EXPECT_NEAR(corners[2].x - corners[0].x, 1.0f, 1e-4);
    // Still under the same screen point.
    EXPECT_EQ(ui.under(inputtest::screenOf(2, -1)), (Names{"Item"}));
}

// The width ratio is 1280 / 800 = 1.6 and the height ratio 720 / 600 = 1.2. A match of 0 takes the
// first and 1 the second. Halfway is the geometric mean, about 1.386, and the tolerance is tight
// enough to reject the plain average of 1.4.
TEST(UiCanvas, ScalerMatchesWidthHeightOrBetween) {
    struct Case {
        float match;
        float scale;
    };
    for (const Case& k : {Case{0.0f, 1.6f}, Case{1.0f, 1.2f}, Case{0.5f, std::sqrt(1.6f * 1.2f)}}) {
        Ui ui;
        Canvas* c = ui.canvas("Canvas");
        auto* scaler = c->gameObject()->addComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {800, 600};
        scaler->matchWidthOrHeight = k.match;
        // The scaler's settings are plain fields, so the canvas is refreshed by hand to pick them
        // up; this test never steps the world.
        c->refresh();
        EXPECT_NEAR(c->scaleFactor(), k.scale, 1e-4) << k.match;
        // The canvas rect is in units before scaling. With a match of 0 it is 1280 / 1.6 = 800
        // wide and 720 / 1.6 = 450 high, and multiplying by the scale gives the screen size back.
        const Rect r = c->gameObject()->getComponent<RectTransform>()->rect();
        EXPECT_NEAR(r.width * k.scale, 1280.0f, 1e-2);
        EXPECT_NEAR(r.height * k.scale, 720.0f, 1e-2);
        // A full-screen child stretched by its anchors covers the screen in world units (pixels).
        RectTransform* full = ui.element("Full", c->gameObject(), {0, 0});
        full->setAnchorMin({0, 0});
        full->setAnchorMax({1, 1});
        const auto corners = full->worldCorners();
        EXPECT_NEAR(corners[0].x, 0.0f, 1e-2);
        EXPECT_NEAR(corners[2].y, 720.0f, 1e-2);
    }
}

TEST(UiRectTransform, AnchorsPivotAndTransformMovesReadBack) {
    Ui ui;
    Canvas* c = ui.canvas("Canvas");
    RectTransform* parent = ui.element("Parent", c->gameObject(), {400, 200}, {0, 0}, false);
    RectTransform* child = ui.element("Child", parent->gameObject(), {-20, -20}, {0, 0}, false);
    child->setAnchorMin({0, 0});
    child->setAnchorMax({1, 1});
    // With stretched anchors the size delta is added to the parent's size: 400 - 20 = 380 and 200
    // - 20 = 180.
    EXPECT_EQ(child->rect().size(), Vector2(380, 180));
    RectTransform* corner = ui.element("Corner", parent->gameObject(), {50, 50}, {10, -10}, false);
    corner->setAnchorMin({0, 1});
    corner->setAnchorMax({0, 1});
    corner->setPivot({0, 1});
    // Anchor and pivot are both the top-left corner, so the offset (10, -10) from (440, 460) puts
    // corner 1, the top left, at (450, 450).
    const auto w = corner->worldCorners();  // top-left of the parent is (440, 460) on screen
    EXPECT_NEAR(w[1].x, 450.0f, 1e-3);
    EXPECT_NEAR(w[1].y, 450.0f, 1e-3);
    // Moving the transform directly must be written back to the anchored position, 10 + 5 = 15, or
    // the next layout would undo the move.
    corner->transform()->setPosition(corner->transform()->position() + Vector3(5, 0, 0));
    EXPECT_NEAR(corner->anchoredPosition().x, 15.0f, 1e-3);
    // The parent grows about its centre, so its left edge goes from 440 to 640 - 300 = 340. The
    // corner keeps its offset of 15 from that edge and lands at 355.
    parent->setSizeDelta({600, 200});  // the corner stays anchored to the moved edge
    EXPECT_NEAR(corner->worldCorners()[1].x, 355.0f, 1e-3);
}

TEST(UiRectTransform, AnElementMovedUnderAnotherParentKeepsItsPlaceThere) {
    Ui ui;
    Canvas* c = ui.canvas("Canvas");
    RectTransform* left = ui.element("Left", c->gameObject(), {200, 200}, {-200, 0}, false);
    RectTransform* right = ui.element("Right", c->gameObject(), {200, 200}, {200, 0}, false);
    right->setPivot({0, 0});  // its children's anchor point is no longer its own origin
    RectTransform* item = ui.element("Item", left->gameObject(), {20, 20}, {30, 10}, false);
    const Vector3 at = item->transform()->position();

    item->transform()->setParent(right->transform());
    EXPECT_EQ(item->transform()->position(), at);
    // With the pivot in its corner, the 200-wide parent has its centre 100 to the right of its
    // origin. Children anchored to the centre measure from there, hence the extra 100.
    EXPECT_NEAR(item->anchoredPosition().x, at.x - right->transform()->position().x - 100, 1e-3);
    // A layout pass places elements from their anchored positions, so it would shift the item if
    // the change of parent had not recalculated that value.
    c->refresh();
    EXPECT_NEAR(item->transform()->position().x, at.x, 1e-3) << "the layout keeps it where it was put";
    EXPECT_NEAR(item->transform()->position().y, at.y, 1e-3);

    // Out to a plain object (it is no longer laid out) and back under a rect at another place.
    GameObject* plain = ui.world.create("Plain", c->gameObject());
    item->transform()->setParent(plain->transform());
    item->transform()->setPosition({at.x + 50, at.y, at.z});
    // The plain parent has no rect to anchor to, so this refresh must leave the position just set
    // alone.
    c->refresh();
    EXPECT_NEAR(item->transform()->position().x, at.x + 50, 1e-3);
    item->transform()->setParent(left->transform());
    c->refresh();
    EXPECT_NEAR(item->transform()->position().x, at.x + 50, 1e-3);
    // Left has its origin at x = 440 and the item was first at 440 + 30 = 470. The move by 50 took
    // it to 520, which is 80 from that origin.
    EXPECT_NEAR(item->anchoredPosition().x, 80, 1e-3);
    item->setAnchoredPosition({0, 0});
    EXPECT_NEAR(item->transform()->position().x, left->transform()->position().x, 1e-3);
}

TEST(UiButton, ClicksOnATapButNotAfterADrag) {
    Ui ui;
    Canvas* c = ui.canvas("Canvas");
    RectTransform* r = ui.element("Button", c->gameObject(), {200, 100});
    auto* button = r->gameObject()->addComponent<Button>();
    // The count runs through the whole test: the first tap raises it to 1, and the three later
    // gestures must leave it there.
    int clicks = 0;
    auto sub = button->onClick.subscribe([&] { ++clicks; });
    ui.world.step();

    ui.in.touchDown(0, {640, 360});
    ui.world.step();
    // The state is read between press and release, since the pressed look and tint last just that
    // long.
    EXPECT_EQ(button->state(), Selectable::State::Pressed);
    EXPECT_NE(r->gameObject()->getComponent<UIImage>()->tint(), Color::white);
    ui.in.touchUp(0);
    ui.world.step();
    EXPECT_EQ(clicks, 1);

    ui.in.touchDown(0, {640, 360});
    ui.world.step();
    ui.in.touchMove(0, {670, 360});  // past the drag threshold, still over the button
    ui.world.step();
    // Coming back close to the press point does not make it a tap again; once the drag has begun,
    // the click is lost.
    ui.in.touchMove(0, {645, 360});
    ui.world.step();
    ui.in.touchUp(0);
    ui.world.step();
    EXPECT_EQ(clicks, 1);

    ui.in.touchDown(0, {640, 360});
    ui.world.step();
    // The button spans x 540 to 740, so 900 is well outside it. Press and release must both be on
    // the button for a click.
    ui.in.touchUp(0, {900, 360});  // released off the button
    ui.world.step();
    EXPECT_EQ(clicks, 1);

    button->setInteractable(false);
    ui.in.touchDown(0, {640, 360});
    ui.world.step();
    ui.in.touchUp(0);
    ui.world.step();
    EXPECT_EQ(clicks, 1);
}

namespace {

// A 200 x 200 vertical scroll view in the middle of the screen with 600-pixel-tall content
// whose top sits at the view's top.
struct ScrollFixture {
    // Members are initialised in the order declared, and each of canvas, view and content is built
    // from the ones before it, so this order must be kept.
    Ui ui;
    Canvas* canvas = ui.canvas("Canvas");
    RectTransform* view = ui.element("View", canvas->gameObject(), {200, 200});
    RectTransform* content = ui.element("Content", view->gameObject(), {200, 600}, {0, 0}, false);
    ScrollRect* scroll = nullptr;
    std::vector<Vector2> values;
    // Declared last and so destroyed first, before the vector its callback writes to and the world
    // that owns the scroll view.
    Subscription sub;

    ScrollFixture() {
        // Anchored and pivoted at the top centre, the content has y = 0 when its top meets the
        // view's top. Scrolling towards the bottom raises y, up to 600 - 200 = 400.
        content->setAnchorMin({0.5f, 1});
        content->setAnchorMax({0.5f, 1});
        content->setPivot({0.5f, 1});
        scroll = view->gameObject()->addComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        // The callback captures this fixture's address, so the fixture must stay where it was
        // constructed.
        sub = scroll->onValueChanged.subscribe([this](const Vector2& v) { values.push_back(v); });
        ui.world.step();
    }
    float y() const { return content->anchoredPosition().y; }
};

}  // namespace

TEST(UiScrollRect, DragMovesContentThenInertiaCarriesItOn) {
    ScrollFixture f;
    f.ui.in.touchDown(0, {640, 360});
    f.ui.world.step();
    for (int i = 1; i <= 5; ++i) {
        f.ui.in.touchMove(0, {640, 360.0f + 20.0f * i});
        f.ui.world.step();
    }
    // The drag begins at the first move past the threshold and follows the finger from there.
    EXPECT_NEAR(f.y(), 100.0f - 20.0f, 1e-3);
    // Checked before the release, while the finger still holds the content.
    EXPECT_TRUE(f.scroll->dragging());
    f.ui.in.touchUp(0);
    f.ui.world.step();
    // Position and speed are taken right after the release step, as the base for showing that the
    // content moves on by itself and loses speed.
    const float released = f.y();
    const float speed = f.scroll->velocity().y;
    EXPECT_GT(speed, 100.0f);
    f.ui.world.step(10);
    EXPECT_GT(f.y(), released + 10.0f);        // carried on
    EXPECT_LT(f.scroll->velocity().y, speed);  // and slowing down
    EXPECT_FALSE(f.values.empty());
    EXPECT_LT(f.values.back().y, 1.0f);  // 1 is the top
    // Ten seconds is ample for the inertia to die out, so the velocity must be exactly zero and
    // not merely small. The limit below is the content height less the view height, 600 - 200 =
    // 400.
    f.ui.world.stepSeconds(10);
    EXPECT_EQ(f.scroll->velocity(), Vector2(0));
    EXPECT_LE(f.y(), 400.0f + 1e-3);  // never left past the bottom end
}

TEST(UiScrollRect, ElasticContentSpringsBackAndClampedNeverLeaves) {
    ScrollFixture f;
    f.ui.in.touchDown(0, {640, 360});
    f.ui.world.step();
    f.ui.in.touchMove(0, {640, 250});  // pull down past the top by 100 pixels
    f.ui.world.step();
    f.ui.in.touchMove(0, {640, 210});
    f.ui.world.step();
    const float pulled = f.y();
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -140.0f);  // rubber-banded: less than the finger moved
    f.ui.in.touchUp(0);
    // The spring needs time to pull the content home, so this waits 1.5 seconds and accepts half a
    // pixel of remaining offset, a wider margin than the other checks use.
    f.ui.world.stepSeconds(1.5);
    EXPECT_NEAR(f.y(), 0.0f, 0.5f);

    f.scroll->movementType = ScrollRect::MovementType::Clamped;
    f.ui.in.touchDown(0, {640, 360});
    f.ui.world.step();
    f.ui.in.touchMove(0, {640, 200});
    f.ui.world.step();
    EXPECT_NEAR(f.y(), 0.0f, 1e-3);

    // A disabled scroll view takes no drags.
    f.ui.in.touchUp(0);
    f.ui.world.step(2);
    f.scroll->setEnabled(false);
    f.ui.in.touchDown(0, {640, 360});
    f.ui.world.step();
    f.ui.in.touchMove(0, {640, 450});
    f.ui.world.step();
    EXPECT_NEAR(f.y(), 0.0f, 1e-3);
}

TEST(UiScrollRect, TheSameFingerScrollsAndStaysVisibleToPolledTouches) {
    ScrollFixture f;
    Input& input = f.ui.world.engine().service<Input>();
    // The finger is scripted with id 4, yet the queries below reach the same touch as 0, so the
    // scripted id is not what callers pass.
    f.ui.in.touchDown(4, {640, 360});
    f.ui.world.step();
    EXPECT_TRUE(f.ui.events.isPointerOverUI(0));
    f.ui.in.touchMove(4, {640, 380});  // begins the drag
    f.ui.world.step();
    f.ui.in.touchMove(4, {640, 440});
    f.ui.world.step();
    // The drag starts from 380, the move that began it, so the content follows from there: 440 -
    // 380 = 60. The polled delta below is also 60, because it covers the last frame's move.
    EXPECT_NEAR(f.y(), 60.0f, 1e-3);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Moved);
    EXPECT_NEAR(input.getTouch(0).deltaPosition.y, 60.0f, 1e-3);
    EXPECT_TRUE(input.getMouseButton(0));  // and it still drives the per-collider pointer
    // One touch is down, so asking about pointer 3 must give false and not fail.
    EXPECT_FALSE(f.ui.events.isPointerOverUI(3));
}

TEST(UiLayout, GroupsPlaceChildrenAddedLater) {
    Ui ui;
    Canvas* c = ui.canvas("Canvas");
    RectTransform* column = ui.element("Column", c->gameObject(), {200, 400}, {0, 0}, false);
    auto* v = column->gameObject()->addComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: rows start 10 in from the left and 20 down, and their
    // width is 200 - 10 - 10 = 180.
    v->padding = {10, 10, 20, 0};
    v->spacing = 5;
    // Without this the rows could be spread over the 400-pixel column; here they keep their height
    // of 30, so each starts 30 + 5 = 35 below the one before.
    v->childForceExpandHeight = false;
    v->childControlWidth = true;  // children fill the width less the padding
    for (int i = 0; i < 2; ++i) ui.element("Row" + std::to_string(i), column->gameObject(), {50, 30});
    ui.world.step();
    // Added after a layout has already run, so the group must notice the new child and place it at
    // the next step.
    ui.element("Row2", column->gameObject(), {50, 30});
    ui.world.step();
    // The column's top-left is (540, 560) on screen.
    for (int i = 0; i < 3; ++i) {
        auto* row = ui.world.find("Canvas/Column/Row" + std::to_string(i))->getComponent<RectTransform>();
        const auto w = row->worldCorners();
        // Corner 1 is the top left, so the row tops are expected at 540, 505 and 470.
        EXPECT_NEAR(w[1].y, 560.0f - 20.0f - 35.0f * static_cast<float>(i), 1e-3) << i;
        EXPECT_NEAR(w[1].x, 550.0f, 1e-3);
        EXPECT_NEAR(row->rect().width, 180.0f, 1e-3);
    }

    RectTransform* row = ui.element("Strip", c->gameObject(), {300, 50}, {0, 0}, false);
    auto* h = row->gameObject()->addComponent<HorizontalLayoutGroup>();
    h->childControlWidth = true;
    h->spacing = 10;
    for (int i = 0; i < 3; ++i) ui.element("Cell" + std::to_string(i), row->gameObject(), {20, 20});
    ui.world.step();
    auto* cell2 = ui.world.find("Canvas/Strip/Cell2")->getComponent<RectTransform>();
    // Two gaps of 10 leave 280 pixels for three cells, about 93.3 each in place of the 20 they
    // were created with. The last cell must end flush with the strip's right edge at 640 + 150 =
    // 790.
    EXPECT_NEAR(cell2->rect().width, (300.0f - 20.0f) / 3.0f, 1e-3);
    EXPECT_NEAR(cell2->worldCorners()[2].x, 640.0f + 150.0f, 1e-3);

    // A fitted scroll content grows with its children.
    auto* fitter = column->gameObject()->addComponent<ContentSizeFitter>();
    // The fitted height replaces the 400 given at creation: top padding 20, three rows of 30 and
    // two gaps of 5 make 120.
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    ui.world.step();
    EXPECT_NEAR(column->rect().height, 20.0f + 3 * 30.0f + 2 * 5.0f, 1e-3);
}

TEST(UiSlider, PressAndDragSetTheValue) {
    Ui ui;
    Canvas* c = ui.canvas("Canvas");
    RectTransform* track = ui.element("Slider", c->gameObject(), {200, 20});
    // Zero size delta, so the fill's extent comes from its anchors alone, which the slider moves.
    RectTransform* fill = ui.element("Fill", track->gameObject(), {0, 0});
    auto* slider = track->gameObject()->addComponent<Slider>();
    slider->fillRect = fill;
    slider->maxValue = 10;
    std::vector<float> seen;
    auto sub = slider->onValueChanged.subscribe([&](const float& v) { seen.push_back(v); });
    ui.world.step();
    // The track spans x 540 to 740, so (590 - 540) / 200 = 0.25 of the range up to 10 gives 2.5.
    ui.in.touchDown(0, {590, 360});  // a quarter along
    ui.world.step();
    EXPECT_NEAR(slider->value(), 2.5f, 1e-3);
    ui.in.touchMove(0, {800, 360});  // past the end: clamped
    ui.world.step();
    EXPECT_NEAR(slider->value(), 10.0f, 1e-3);
    // The anchor holds the value as a fraction of the range, so a value of 10 out of 10 reads as
    // 1.
    EXPECT_NEAR(fill->anchorMax().x, 1.0f, 1e-5);
    // One notification for the press and one for the drag.
    EXPECT_EQ(seen.size(), 2u);
}

TEST(UiGuiButtons, TrueInTheFrameATouchBeganAndEndedInside) {
    Ui ui;
    GuiButtons& gui = ui.world.engine().service<GuiButtons>();
    const Rect rect(100, 100, 200, 80);
    std::vector<bool> answers;
    // The button is asked about after the step, once a frame, because its answer belongs to the
    // frame just stepped.
    auto frame = [&] {
        ui.world.step();
        answers.push_back(gui.button(rect, "开始 Start"));
    };
    ui.in.touchDown(0, {150, 120});
    frame();
    // A small move that stays inside the rect does not spoil the click.
    ui.in.touchMove(0, {160, 130});
    frame();
    ui.in.touchUp(0);
    frame();
    frame();
    ui.in.touchDown(0, {50, 50});  // began outside, ended inside: no click
    frame();
    ui.in.touchUp(0, {150, 120});
    frame();
    // The one true is the third frame, where the touch ends. The frame after it is false again, so
    // a click is reported once.
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true, false, false, false}));
}

TEST(UiGuiButtons, LayoutButtonsStackFromTheTopLeftInTheOrderAskedEachWithItsCaption) {
    Ui ui;
    GuiButtons& gui = ui.world.engine().service<GuiButtons>();
    // Opens a frame for the calls below; the buttons exist by being asked for in it.
    ui.world.step();
    EXPECT_FALSE(gui.layoutButton("执行", "Figure_A"));
    EXPECT_FALSE(gui.layoutButton("执行", "Figure_B"));
    EXPECT_FALSE(gui.layoutButton("生成头饰", "Crown"));
    const auto a = gui.shownRect("执行", "Figure_A");
    const auto b = gui.shownRect("执行", "Figure_B");
    const auto c = gui.shownRect("生成头饰", "Crown");
    // Stops the test here if a button was not shown, since the optionals are dereferenced below.
    ASSERT_TRUE(a && b && c);
    EXPECT_FALSE(gui.shownRect("执行", "Crown")) << "label and caption together name a button";
    EXPECT_FLOAT_EQ(a->x, GuiButtons::kLayoutMargin);
    // Screen y grows upwards, so the top button's upper edge, y plus height, is one margin below
    // the screen's top.
    EXPECT_FLOAT_EQ(a->y + a->height, static_cast<float>(Screen::height()) - GuiButtons::kLayoutMargin);
    EXPECT_LT(b->y + b->height, a->y) << "each below the one asked before";
    EXPECT_LT(c->y + c->height, b->y);
    EXPECT_FLOAT_EQ(b->x, a->x);

    // Pressed where the last frame showed it: true once, in the frame the touch ends there.
    const Vector2 at = b->center();
    ui.in.touchDown(0, at);
    ui.world.step();
    // The buttons are asked for again in each frame and in the same order, because B's place
    // depends on A being stacked above it. Crown comes after both, so leaving it out does not move
    // them.
    EXPECT_FALSE(gui.layoutButton("执行", "Figure_A"));
    EXPECT_FALSE(gui.layoutButton("执行", "Figure_B"));
    ui.in.touchUp(0, at);
    ui.world.step();
    // A shares B's label but not its caption, and must stay false while the touch ends on B.
    EXPECT_FALSE(gui.layoutButton("执行", "Figure_A"));
    EXPECT_TRUE(gui.layoutButton("执行", "Figure_B"));
    ui.world.step();
    EXPECT_FALSE(gui.shownRect("执行", "Figure_A")) << "a frame that asks for nothing shows nothing";
}
