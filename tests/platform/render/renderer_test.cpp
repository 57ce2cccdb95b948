/*
 * Draws small scenes with the Renderer into an offscreen window and compares the colours of single
 * pixels. Drawing sets up a camera over a view of 10 by 10 units, and SeenAt redraws the scene
 * whenever it is asked, so a test can change an object and look again without running a frame. The
 * last tests go through PNG files, as a sprite to load or a screenshot to read back.
 */
#include "platform/render/renderer.h"

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/png.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/window.h"
#include "platform/render/world_sprite.h"
#include "playtest/screenshots.h"
#include "support/engine_test.h"

namespace thicket {
namespace {

constexpr Color kBlue{0, 0, 1, 1};

MATCHER_P(LooksLike, color, "") {
    return Distance(arg, Vector3(color.r, color.g, color.b)) < 0.02f;
}

// A square of side 2 that faces -z.
std::shared_ptr<Mesh> Square(Color color, Vector3 normal = kZero) {
    auto mesh = std::make_shared<Mesh>();
    // The corners run clockwise as seen from -z, which makes that side the outside. With a zero
    // normal the mesh shows its plain colour, without shading.
    for (const Vector2& corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}) {
        mesh->vertices.push_back({{corner, 0}, normal, color});
    }
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

// A camera that looks along +z at the square from -5 to 5, over a blue background.
class Drawing : public EngineTest {
protected:
    Drawing() {
        engine->SetWindowPixels({100, 100});
        camera.background = kBlue;
    }

    static SceneObject& At(Vector3 position) {
        SceneObject& object = SceneObject::Create("Thing");
        object.SetPosition(position);
        return object;
    }

    static Camera& AddCamera() {
        Camera& added = At({0, 0, -10}).Add<Camera>();
        added.isOrthographic = true;
        return added;
    }

    static WorldSprite& AddPatch(Vector3 position, Color color, float side = 2) {
        WorldSprite& patch = At(position).Add<WorldSprite>(nullptr, Vector2(side));
        patch.color = color;
        return patch;
    }

    // Takes world units from the middle of the view, while rows count down from the top: at 100 by
    // 100 pixels, (2.5, 2.5) is column 75, row 25 and byte 10300. Keep x below 5, since column 100
    // would be the first pixel of the next row.
    Vector3 SeenAt(float x, float y) {
        renderer.Draw();
        const Pixels pixels = renderer.ReadPixels();
        const int column = FloorToInt((0.5f + x / 10) * static_cast<float>(pixels.width));
        const int row = FloorToInt((0.5f - y / 10) * static_cast<float>(pixels.height));
        const std::uint8_t* pixel = &pixels.bytes.at((row * pixels.width + column) * std::size_t{4});
        return Vector3(pixel[0], pixel[1], pixel[2]) / 255.0f;
    }

    Window window{{.isOffscreen = true}};
    Renderer renderer{window};
    Camera& camera = AddCamera();
};

TEST_F(Drawing, MeshesAreLitByTheirNormalsAndTintedByTheirMaterial) {
    const Color sand = Color::Hex(0xF0D9A8);
    At({-3, 3, 0}).Add<MeshRenderer>(Square(sand, kUp));
    At({0, 3, 0}).Add<MeshRenderer>(Square(sand, -kUp));
    At({3, 3, 0}).Add<MeshRenderer>(Square(sand)).material.color = Color::Red;

    EXPECT_THAT(SeenAt(-3, 3), LooksLike(sand));
    EXPECT_LT(SeenAt(0, 3).r, sand.r * 0.7f);
    EXPECT_THAT(SeenAt(3, 3), LooksLike(sand * Color::Red));
    EXPECT_THAT(SeenAt(3, -3), LooksLike(kBlue));
}

TEST_F(Drawing, AMeshShowsItsOutsideOnlyEvenWhenMirrored) {
    SceneObject& object = At(kZero).Add<MeshRenderer>(Square(Color::Red)).Object();
    // A negative scale reverses the winding, which must not turn the square inside out; the half
    // turn afterwards shows its real back.
    object.SetLocalScale({-1, 1, 1});
    EXPECT_THAT(SeenAt(0, 0), LooksLike(Color::Red));
    object.SetRotation(Euler(0, 180, 0));
    EXPECT_THAT(SeenAt(0, 0), LooksLike(kBlue));
}

TEST_F(Drawing, WhatIsOutOfViewIsNotDrawn) {
    const std::pair<Vector3, int> cases[] = {{{0, 0, 0}, 4},     {{5.9f, 0, 0}, 4}, {{6.1f, 0, 0}, 0},
                                             {{0, -6.1f, 0}, 0}, {{0, 0, -11}, 0},  {{0, 0, 200}, 0}};
    // The sprite and the mesh are 2 triangles each. Both reach 1 to each side and the view reaches
    // 5, so at 5.9 an edge is still in view and at 6.1 none is. The camera stands at z = -10, so
    // -11 is behind it.
    SceneObject& object = AddPatch(kZero, Color::Red).Object();
    object.Add<MeshRenderer>(Square(Color::Red));
    for (const auto& [position, triangles] : cases) {
        object.SetPosition(position);
        renderer.Draw();
        EXPECT_EQ(renderer.TrianglesDrawn(), triangles) << testing::PrintToString(position);
    }
}

TEST_F(Drawing, ALaterCameraDrawsItsOwnLayersInItsViewportOverNearerThings) {
    camera.layers = LayerMask::Of(0);
    At(kZero).Add<MeshRenderer>(Square(Color::Red)).Object().SetLocalScale(Vector3(4));
    At({0, 0, 5}).Add<MeshRenderer>(Square(Color::Green)).Object().SetLayer(7);
    Camera& inset = AddCamera();
    inset.layers = LayerMask::Of(7);
    // In this upper right quarter a world unit takes half the room: the green square covers 2 to 3
    // around its middle at 2.5, and 1.2 sees the inset's background though the red square lies
    // nearer there.
    inset.viewport = {{0.5f, 0.5f}, {1, 1}};
    inset.background = Color::White;
    inset.order = 1;

    EXPECT_THAT(SeenAt(2.5f, 2.5f), LooksLike(Color::Green));
    EXPECT_THAT(SeenAt(1.2f, 1.2f), LooksLike(Color::White));
    EXPECT_THAT(SeenAt(-0.5f, -0.5f), LooksLike(Color::Red));
}

TEST_F(Drawing, AFadedBodyShowsWhatIsBehindItButNotItsInnerFaces) {
    AddPatch({0, 0, 3}, Color::Green);
    for (const float z : {0.0f, 1.0f}) {
        Material& material = At({0, 0, z}).Add<MeshRenderer>(Square(Color::Red)).material;
        material.shader = Shader::Fade;
        // The value is the share of the body's own colour. Blending both red squares would give 1
        // - 0.6 * 0.6 = 0.64 red; the expected 0.4 means that just the nearer one is drawn.
        material.SetFloat("_Transparency", 0.4f);
    }
    EXPECT_THAT(SeenAt(0, 0), LooksLike(Color{0.4f, 0.6f, 0}));
}

TEST_F(Drawing, SpritesCoverOneAnotherByLayerThenOrderThenDistance) {
    WorldSprite& near = AddPatch({0, 0, 1}, Color::Red);
    WorldSprite& far = AddPatch({0, 0, 2}, Color::Green);
    EXPECT_THAT(SeenAt(0, 0), LooksLike(Color::Red));
    far.sortingOrder = 1;
    EXPECT_THAT(SeenAt(0, 0), LooksLike(Color::Green));
    near.sortingLayer = SortingLayerNamed("Foreground");
    EXPECT_THAT(SeenAt(0, 0), LooksLike(Color::Red));

    At(kZero).Add<MeshRenderer>(Square(Color::White));
    EXPECT_THAT(SeenAt(0, 0), LooksLike(Color::White));
    // The red sprite stays hidden behind the mesh, so the green one shows in spite of its lower
    // layer.
    far.isHiddenByMeshes = false;
    EXPECT_THAT(SeenAt(0, 0), LooksLike(Color::Green));
}

TEST_F(Drawing, AMaskCutsTheSpritesInItsRangeToItsShape) {
    SpriteMask& mask = At(kZero).Add<SpriteMask>(Sprite::Load("particle_dot"), Vector2(6));
    WorldSprite& patch = AddPatch(kZero, Color::Red, 10);
    patch.masking = Masking::OnlyInside;
    EXPECT_THAT(SeenAt(0, 0), LooksLike(Color::Red));
    // This point is inside the mask's square of side 6 but 3.8 from its middle, outside the dot:
    // the picture's shape cuts, not its frame.
    EXPECT_THAT(SeenAt(2.7f, 2.7f), LooksLike(kBlue));

    patch.masking = Masking::OnlyOutside;
    // The range now takes in order 0, where the patch is cut, but not order 1, where the mask
    // leaves it whole.
    mask.hasCustomRange = true;
    mask.back.order = -1;
    EXPECT_THAT(SeenAt(0, 0), LooksLike(kBlue));
    EXPECT_THAT(SeenAt(2.7f, 2.7f), LooksLike(Color::Red));

    patch.sortingOrder = 1;
    EXPECT_THAT(SeenAt(0, 0), LooksLike(Color::Red));
}

// White in its top left quarter, and elsewhere the clear black that must not bleed into the white.
Pixels WhiteCorner(int side) {
    Pixels pixels{side, side};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            pixels.bytes.insert(pixels.bytes.end(), 4, x < side / 2 && y < side / 2 ? 255 : 0);
        }
    }
    return pixels;
}

TEST_F(Drawing, ASpriteStandsUprightWithNoDarkFringeAtAnyWindowSize) {
    for (const int density : {1, 2}) {
        const std::string asset = Format("sprites/corner@{}.png", density);
        ReplaceAsset(asset, "");
        Png::Write(WhiteCorner(250 * density), setup.assetsFolder / asset);
    }
    Restart();
    AddCamera().background = kBlue;
    At(kZero).Add<WorldSprite>(Sprite::Load("corner"), Vector2(10));
    // The sprite fills the view, so its picture is shrunk at 100 pixels and, at 800, drawn larger
    // than either file.
    for (const float side : {100.0f, 800.0f}) {
        engine->SetWindowPixels(Vector2(side));
        EXPECT_THAT(SeenAt(-3, 2), LooksLike(Color::White));
        EXPECT_THAT(SeenAt(-3, -2), LooksLike(kBlue));
        EXPECT_THAT(SeenAt(3, 2), LooksLike(kBlue));

        const Pixels pixels = renderer.ReadPixels();
        // White and the blue background both have full blue, so a pixel with less has black mixed
        // in. The pixels are those of the last SeenAt, blue is the third byte of each four, and
        // 252 leaves room for rounding.
        std::uint8_t leastBlue = 255;
        for (std::size_t at = 2; at < pixels.bytes.size(); at += 4) {
            leastBlue = std::min(leastBlue, pixels.bytes[at]);
        }
        EXPECT_GE(leastBlue, 252);
    }
}

using Screenshot = EngineTest;

TEST_F(Screenshot, IsAPngOfTheWindowsSize) {
    ReplaceAsset("shot.png", "");
    setup.windowPixels = {64, 48};
    Restart();
    SceneObject::Create("Camera").Add<Camera>().background = Color::Red;
    Screenshots().Save(setup.assetsFolder / "shot.png");

    EXPECT_EQ(Png::ReadSize("shot.png"), Vector2(64, 48));
    const Pixels pixels = Png::Read("shot.png");
    // The last four bytes are the bottom right pixel, opaque red.
    EXPECT_THAT(std::vector(pixels.bytes.end() - 4, pixels.bytes.end()),
                testing::ElementsAre(255, 0, 0, 255));
}

}  // namespace
}  // namespace thicket
