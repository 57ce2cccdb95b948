/*
 * Reads a model file line by line into a list of joints with their meshes. Lines act on shared
 * state: colours fill the palette, "joint" and "in" choose the open joint, and shapes are added to
 * that joint's mesh. Included files work on the same state, so what they define stays in force
 * afterwards. The order of lines therefore matters.
 */
#include "platform/render/model_file.h"

#include <algorithm>

#include "platform/format.h"
#include "platform/render/model_part.h"

namespace thicket {
namespace {

constexpr int kDeepestInclude = 8;

class ModelReader {
public:
    explicit ModelReader(int detail) : _detail(detail) {}

    void ReadFile(std::string_view name, int depth) {
        for (AssetLine& line : ReadAssetLines(Format("models/{}.model", name))) {
            if (line.Accept("include")) {
                // The named file has depth 0, so a file at depth 8 may not include another.
                if (depth == kDeepestInclude) line.Fail("the includes go round in a circle");
                ReadFile(line.Word(), depth + 1);
            } else {
                ReadStatement(line);
            }
            line.ExpectEnd();
        }
    }

    // The top exists before any line is read, so parts that come before the first joint have a
    // mesh to go to.
    ModelJoints joints{{"top", {}, kZero, std::make_shared<Mesh>()}};

private:
    void ReadStatement(AssetLine& line) {
        const std::string word = line.Word();
        if (word == "color") {
            ReadColors(line);
        } else if (word == "joint") {
            ReadJoint(line);
        } else if (word == "in") {
            Open(line, line.Word());
        } else if (word == "spot") {
            AddSpot(line, ModelPart::Read(word, line, _palette));
        } else {
            AddSolid(ModelPart::Read(word, line, _palette));
        }
    }

    void ReadColors(AssetLine& line) {
        do {
            const std::string name = line.Word();
            // The right side is evaluated first, so a colour can build on earlier ones, even on
            // the same line. Of several colours the first is kept.
            _palette[name] = Paint::Read(line, _palette).colors.front();
        } while (!line.AtEnd());
    }

    void ReadJoint(AssetLine& line) {
        const std::string name = line.Word();
        const std::string parent = line.Accept("on") ? line.Word() : "top";
        const Vector3 pivot = line.Accept("at") ? line.Triple() : kZero;
        // A star makes a pair: "arm*" at 1 2 0 gives "armR" at (1, 2, 0) and "armL" at (-1, 2, 0).
        // A starred parent is matched side by side, while a plain one carries both.
        AddJoint(line, OnSide(name, 'R'), OnSide(parent, 'R'), pivot);
        if (name.ends_with('*')) {
            AddJoint(line, OnSide(name, 'L'), OnSide(parent, 'L'), {-pivot.x, pivot.y, pivot.z});
        }
        Open(line, name);
    }

    void AddJoint(const AssetLine& line, std::string name, std::string_view parent, Vector3 pivot) {
        if (std::ranges::count(joints, name, &ModelJoint::name) > 0) {
            line.Fail(Format("the joint \"{}\" exists already", name));
        }
        // Looking up the parent here fails if it is not yet defined, which keeps parents ahead of
        // their children.
        joints.push_back({std::move(name), IndexOf(line, parent), pivot, std::make_shared<Mesh>()});
    }

    void Open(const AssetLine& line, const std::string& name) {
        _joint = IndexOf(line, OnSide(name, 'R'));
        _twin = name.ends_with('*') ? std::optional(IndexOf(line, OnSide(name, 'L'))) : std::nullopt;
    }

    void AddSolid(const ModelPart& part) {
        const Primitives::Shape shape = part.Build(_detail);
        for (const Matrix4& placement : part.Placements()) Add(*shape, placement);
        // Other shapes leave the last ball and its spots as they are, so a spot may still follow
        // them. A new ball starts with an empty stack.
        if (part.shape != "ball") return;
        _ball = part;
        _spots = {};
    }

    void AddSpot(const AssetLine& line, const ModelPart& part) {
        if (!_ball) line.Fail("a spot needs a ball before it");
        const Primitives::Shape shape = part.BuildSpot(_spots, _detail);
        for (const Matrix4& placement : _ball->Placements()) {
            // A spot is made for a ball of diameter 1, so the ball's size is applied before its
            // placement.
            Add(*shape, placement * Placement(kZero, _ball->size));
        }
    }

    void Add(const Mesh& shape, const Matrix4& placement) {
        const auto addTo = [&](ModelJoint& joint, const Matrix4& inModel) {
            // Shifts the part from model space to the joint's pivot.
            joint.mesh->Append(shape, Placement(-joint.pivot) * inModel);
        };
        addTo(joints[_joint], placement);
        // The left pivot is mirrored as well, so the mirrored part sits on it just as the original
        // sits on the right one.
        if (_twin) addTo(joints[*_twin], MirrorAcrossX() * placement);
    }

    std::size_t IndexOf(const AssetLine& line, std::string_view name) const {
        const auto found = std::ranges::find(joints, name, &ModelJoint::name);
        if (found == joints.end()) line.Fail(Format("there is no joint \"{}\"", name));
        return static_cast<std::size_t>(found - joints.begin());
    }

    static std::string OnSide(std::string name, char side) {
        if (name.ends_with('*')) name.back() = side;
        return name;
    }

    int _detail;
    NamedColors _palette;
    std::size_t _joint = 0;
    std::optional<std::size_t> _twin;  // The left one, while a pair of joints is open.
    std::optional<ModelPart> _ball;    // The last one, on which spots are laid.
    SpotStack _spots;
};

}  // namespace

ModelJoints ReadModel(std::string_view name, int detail) {
    ModelReader reader(detail);
    reader.ReadFile(name, 0);
    // A member is not moved from on return by itself; without the move the whole list would be
    // copied.
    return std::move(reader.joints);
}

}  // namespace thicket
