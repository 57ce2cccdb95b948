/*
 * Checks where elements are put and how much of them is drawn. Layout groups arrange their
 * children during a frame, so the tests of groups run one before they compare places. What is
 * drawn is caught by painting the canvas into a Painter that keeps outlines and ignores clipping.
 */
#include "platform/ui/interface_test.h"

namespace thicket {
namespace {

// Keeps the outline of what is drawn, in screen units.
struct Tracing final : Painter {
    explicit Tracing(const Camera& view) : camera(view) {}

    const Camera& View() const override { return camera; }
    void SetClip(std::optional<Rect>) override {}
    void Draw(const Texture*, const Quad& quad) override {
        auto& corners = quads.emplace_back();
        for (const QuadCorner& corner : quad) corners.emplace_back(camera.WorldToScreen(corner.position));
    }

    float Area() const {
        // Half the cross product of its diagonals is a quad's area, whichever way round it goes:
        // (100, 100) and (-100, 100) give 20000, so 10000. Overlaps count twice.
        float twice = 0;
        for (const auto& quad : quads) {
            const Vector2 first = quad[2] - quad[0];
            const Vector2 second = quad[3] - quad[1];
            twice += std::abs(first.x * second.y - first.y * second.x);
        }
        return twice / 2;
    }

    const Camera& camera;
    std::vector<std::vector<Vector2>> quads;
};

class Layout : public InterfaceTest {
protected:
    Tracing Paint() {
        Tracing tracing(camera);
        canvas.Get<Canvas>().Paint(tracing);
        return tracing;
    }
};

TEST_F(Layout, ElementsKeepToTheirAnchorsWhenMovedInTheWorldAndWhenTheWindowChanges) {
    UiRect& panel = canvas.AddChild("Panel").Add<UiRect>();
    panel.SetAnchors({0, 0}, {1, 1});
    // Negative because the anchors already span the canvas: the panel is 40 smaller each way, 1240
    // by 680, which puts the corner box (570, 290) from the middle.
    panel.SetSize({-40, -40});
    UiRect& corner = AddBox(panel.Object(), {-50, -50}).Get<UiRect>();
    corner.SetAnchors({1, 1}, {1, 1});
    EXPECT_THAT(corner.Position(), IsNear(Vector3(5.7f, 2.9f, 0), 0.001f));

    corner.Object().Translate({-1, 0, 0});
    EXPECT_THAT(corner.AnchoredPosition(), IsNear(Vector2(-150, -50), 0.01f));

    engine->SetWindowPixels({2048, 1536});
    RunFrames();
    EXPECT_EQ(panel.Size(), Vector2(920, 680));
    // On a canvas of 960 by 720 the panel's top right is (940, 700); less (150, 50) that is (790,
    // 650).
    EXPECT_THAT(corner.ScreenRect().Center(), IsNear(Vector2(790, 650), 0.01f));
}

TEST_F(Layout, ARowClosesUpWhenAChildIsHiddenOrResized) {
    SceneObject& row = AddBox(canvas, {500, 300});
    row.Add<LayoutGroup>(LayoutGroup::Flow::Row, Vector2(10, 0)).sizesItself = true;
    SceneObject& first = AddBox(row, {});
    SceneObject& second = AddBox(row, {});
    const SceneObject& third = AddBox(row, {});
    RunFrames();
    // Three boxes and two gaps make 320, from 340 to 660 around 500, so the last centre is 610.
    // Without the second box, 210 starts at 395 and puts it at 555.
    EXPECT_THAT(CenterOf(third), IsNear(Vector2(610, 300), 0.01f));

    second.SetActive(false);
    RunFrames();
    EXPECT_THAT(CenterOf(third), IsNear(Vector2(555, 300), 0.01f));

    first.Get<UiRect>().SetSize({200, 100});
    RunFrames();
    EXPECT_EQ(row.Get<UiRect>().Size().x, 310);
}

TEST_F(Layout, AGridThatEvensItsRowsSplitsFiveIntoThreeOverTwo) {
    SceneObject& box = AddBox(canvas, {500, 300});
    LayoutGroup& grid = box.Add<LayoutGroup>(LayoutGroup::Flow::Grid);
    grid.columns = 4;
    grid.evensRows = true;
    for (int count = 0; count < 5; ++count) AddBox(box, {});
    RunFrames();
    // Rows of three and two, not four and one: the upper centres are 400, 500 and 600, the lower
    // 450 and 550.
    EXPECT_THAT(CenterOf(*box.Children()[2]), IsNear(Vector2(600, 350), 0.01f));
    EXPECT_THAT(CenterOf(*box.Children()[3]), IsNear(Vector2(450, 250), 0.01f));
}

TEST_F(Layout, ALongListDrawsOnlyWhatIsNearItsWindow) {
    const ScrollView& list = AddList(500);
    EXPECT_THAT(CenterOf(*list.content->Object().Children()[4]), IsNear(Vector2(250, 350), 0.01f));
    // The window and its nine visible buttons make 10 quads; 16 leaves room for two more rows.
    EXPECT_THAT(Paint().quads.size(), testing::AllOf(testing::Ge(10), testing::Le(16)));
}

TEST_F(Layout, AFilledImageCoversItsShare) {
    Image& image = AddBox(canvas, {300, 300}).Get<Image>();
    for (const Image::Fill fill : {Image::Fill::Horizontal, Image::Fill::Radial}) {
        // -1 and 2 count as 0 and 1. Two of the others are odd eighths: at such turns a slice of a
        // square from its centre has the same share of the area as of the angle.
        for (const float amount : {-1.0f, 0.125f, 0.5f, 0.875f, 2.0f}) {
            image.fill = fill;
            image.fillAmount = amount;
            EXPECT_NEAR(Paint().Area(), 10000 * Clamp01(amount), 60) << amount;
        }
    }
}

}  // namespace
}  // namespace thicket
