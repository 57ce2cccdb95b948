/*
 * Collects the quads of the zone circle instead of drawing them, with the fixture itself acting as
 * the painter. A test sets the zone up with Start, then calls Paint, which moves the camera to the
 * player, empties the list and lets the drawables fill it again.
 */
#include "content/maps/match_view.h"
#include "content/maps/terrain.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "support/engine_test.h"

namespace thicket {
namespace {

constexpr int kMapWidth = 44;

class ZoneCircle : public EngineTest, public Painter {
protected:
    ZoneCircle() { camera.Object().SetRotation(Euler(MatchView::kTilt, 0, 0)); }

    const Camera& View() const override { return camera; }
    void Draw(const Texture* /*texture*/, const Quad& quad) override { quads.push_back(quad); }
    void SetClip(std::optional<Rect> /*clip*/) override {}

    void Start(float radius) {
        zone.SetPosition({3, 0, -2});
        zone.SetLocalScale(Vector3(kMapWidth));
        circle.SetLocalScale(Vector3(radius));
    }

    void Paint(const std::vector<Drawable*>& drawables, Vector3 player) {
        camera.SetPosition(player + MatchView::kOffset);
        quads.clear();
        for (const Drawable* drawable : drawables) drawable->Paint(*this);
    }

    // Members are initialised in this order: the zone must exist before the circle is added to it,
    // and the camera before the constructor body turns it.
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    SceneObject& zone = SceneObject::Create("Zone");
    SceneObject& circle = AddZoneCircle(zone, kMapWidth);
    std::vector<Quad> quads;
};

TEST_F(ZoneCircle, DrawsNothingBeforeItStartsOrWhileItIsOutOfView) {
    Paint(Drawable::AllRunning(), {20, 0, 20});
    EXPECT_TRUE(quads.empty());
    Start(40);
    // The zone's centre is about 3.6 units from this player, so an edge 40 units out is beyond the
    // view.
    Paint(Drawable::AllRunning(), kZero);
    EXPECT_TRUE(quads.empty());
}

TEST_F(ZoneCircle, TheTintReachesFromTheRadiusToBeyondTheView) {
    Start(12);
    // This player is about 12.2 units from the zone's centre, just past the radius of 12, which
    // brings the edge into view.
    Paint({&circle.Get<Drawable>()}, {15, 0, 0});
    ASSERT_FALSE(quads.empty());
    for (const Quad& quad : quads) {
        EXPECT_NEAR(GroundDistance(quad[0].position, zone.Position()), 12, 0.001f);
        EXPECT_FALSE(camera.ScreenRect().Contains(Vector2(camera.WorldToScreen(quad[2].position))));
    }
}

}  // namespace
}  // namespace thicket
