/*
 * Writes small model texts into an asset, loads them and checks the meshes, joints and errors that
 * come out. Install puts the text in place and then restarts the engine; MeshOf also loads the
 * mesh. Two helpers judge a mesh by its geometry: by its signed volume and by whether winding and
 * normals agree.
 */
#include "platform/render/model.h"

#include <numbers>

#include "platform/fault.h"
#include "platform/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace thicket {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr float kPi = std::numbers::pi_v<float>;

class Models : public EngineTest {
protected:
    // These need none of the shipped assets.
    Models() { setup.assetsFolder = folder.Path() / "assets"; }

    void Install(std::string_view text) {
        ReplaceAsset("models/test.model", text);
        Restart();
    }

    const Mesh& MeshOf(std::string_view text) {
        Install(text);
        return *LoadModelMesh("test");
    }
};

// It comes out right only for a closed shape whose triangles all look outward.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto at = [&](std::size_t corner) {
            return mesh.vertices[mesh.indices[first + corner]].position;
        };
        // The signed volume of the tetrahedron between the triangle and the origin. Triangles that
        // look towards the origin count negative, so a shape that does not hold the origin still
        // sums up right.
        volume += Dot(at(0), Cross(at(1), at(2))) / 6;
    }
    return volume;
}

bool NormalsAgreeWithWinding(const Mesh& mesh) {
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto at = [&](std::size_t corner) { return mesh.vertices[mesh.indices[first + corner]]; };
        const Vector3 facing = Cross(at(1).position - at(0).position, at(2).position - at(0).position);
        // A triangle with no area has a zero cross product and fails here too.
        if (Dot(facing, at(0).normal + at(1).normal + at(2).normal) <= 0) return false;
    }
    return true;
}

TEST_F(Models, ShapesAreClosedAndLookOutward) {
    // The taper leaves (1 + 0.5 + 0.25) / 3 = 7/12. The bevel takes 0.125 from each of 12 edges
    // and 5/48 from each of 8 corners. The torus is 6 wide with a tube of radius 1, so its ring
    // has radius 2 and its volume is 2 * pi * pi * 2. Round shapes are built from flat faces,
    // hence the tolerance of 2 percent.
    const std::pair<std::string, float> cases[] = {
        {"box FFFFFF 1 2 3 at 4 0 0 mirror", 12},
        {"box FFFFFF 1 taper 0.5", 7.0f / 12},
        {"box FFFFFF 2 bevel 0.5", 8 - 1.5f - 5.0f / 6},
        {"wedge FFFFFF 2", 4},
        {"prism FFFFFF 1 outline 0 0 0 2 1 2 1 1 2 1 2 0", 3},
        {"ball FF0000/00FF00 2 sides 48 rows 24", 4 * kPi / 3},
        {"dome FFFFFF 2 1 at 0 0.5 0 sides 48", 2 * kPi / 3},
        {"cylinder FFFFFF 2 at 1 1 1 to 1 4 5 sides 48", 5 * kPi},
        {"cone FFFFFF 2 3 sides 48 flat", kPi},
        {"capsule FFFFFF 2 4 sides 48", 2 * kPi + 4 * kPi / 3},
        {"torus FFFFFF 6 2 sides 48 rows 48", 4 * kPi * kPi},
    };
    for (const auto& [line, volume] : cases) {
        const Mesh& mesh = MeshOf(line);
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.02f) << line;
        EXPECT_TRUE(NormalsAgreeWithWinding(mesh)) << line;
    }
}

TEST_F(Models, ASpotLiesOverTheBallAndOverTheSpotsBeforeIt) {
    const Mesh& mesh = MeshOf("ball FFFFFF 2 \n spot FF0000 60 at 90 0 \n spot 00FF00 10 at 95 5");
    const auto height = [&](Color color) {
        // Takes the first vertex of the colour, so the mesh has to hold one.
        const Vector3 corner = std::ranges::find(mesh.vertices, color, &MeshVertex::color)->position;
        return Length(corner);
    };
    EXPECT_GT(height(Color::Red), height(Color::White));
    EXPECT_GT(height(Color::Green), height(Color::Red));
    EXPECT_THAT(mesh.vertices.back().position, IsNear(kRight, 0.3f));
    EXPECT_TRUE(NormalsAgreeWithWinding(mesh));
}

TEST_F(Models, APairOfJointsStandsMirroredWithItsParts) {
    Install("joint body at 0 1 0 \n joint arm* on body at 1 2 0 \n box FFFFFF 0.01 at 3 2 1");
    const SceneObject& model = AddModel(SceneObject::Create("stage"), "test");
    const SceneObject& arm = *model.FindDescendant("armL");
    EXPECT_EQ(arm.Parent()->Name(), "body");
    EXPECT_EQ(arm.Parent()->Find<MeshRenderer>(), nullptr);
    EXPECT_EQ(arm.Position(), Vector3(-1, 2, 0));
    // The box is so small that each of its corners lies within 0.02 of its middle. Its place 3 2 1
    // is mirrored to -3 2 1 and is not counted from the joint.
    EXPECT_THAT(arm.ToWorld(arm.Get<MeshRenderer>().mesh->vertices.front().position),
                IsNear(Vector3(-3, 2, 1), 0.02f));
}

TEST_F(Models, AMalformedFileIsNamedWithItsLine) {
    for (const std::string mistake :
         {"blob red 1", "box blue 1", "box red 0", "box red 1 shiny", "ball red 1 sides 2", "prism red 1",
          "spot red 10", "joint arm on nothing", "include test"}) {
        Install("color red FF0000\n" + mistake);
        EXPECT_THAT([] { LoadModelMesh("test"); }, ThrowsMessage<FatalError>(HasSubstr("test.model, line 2")))
            << mistake;
    }
}

}  // namespace
}  // namespace thicket
