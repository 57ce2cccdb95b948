/*
 * Loads a fighter and its weapon and sets them into still meshes in one fixed pose. Each joint is
 * placed with its parent's finished matrix, so a parent has to come before its children in the
 * model. The figure gathers body and weapon, the head only the head joint and what hangs from it.
 * The main colour comes last, from the complete figure.
 */
#include "portraits/sitter.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "platform/format.h"
#include "platform/render/model_file.h"
#include "platform/render/primitives.h"

namespace thicket {
namespace {

constexpr int kDetail = 4;

// Three quarters to the viewer, from a little above, and showing off its weapon.
Quaternion PoseOf(const std::string& joint) {
    static const std::map<std::string, Quaternion> pose = {
        {"top", Euler(-10, 0, 0) * Euler(0, 200, 0)},
        {"head", Euler(-7, -4, 4)},
        {"armR", Euler(0, 0, 8)},
        {"handR", Euler(-22, 38, 0)},
        {"armL", Euler(0, 0, -18)},
        {"handL", Euler(-22, -60, 0)},
        {"tail", Euler(0, 12, 0)},
    };
    const auto found = pose.find(joint);
    return found == pose.end() ? Quaternion() : found->second;
}

// Climbs from parent to parent, so a joint several steps below the head counts too.
bool IsInHead(const ModelJoints& joints, const ModelJoint& joint) {
    return joint.name == "head" || (joint.parent && IsInHead(joints, joints[*joint.parent]));
}

// The colour that covers the most, where a vivid one counts for more than a pale one.
Color MainColor(const Mesh& mesh) {
    std::map<std::tuple<float, float, float>, float> weights;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto corner = [&](std::size_t number) { return mesh.vertices[mesh.indices[first + number]]; };
        const Color color = corner(0).color;
        const float vividness = std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b});
        const Vector3 start = corner(0).position;
        // The cross product gives twice the area, which leaves the ranking as it is. Vividness 0.7
        // over 1 unit beats 0.1 over 5, and pure grey weighs nothing.
        weights[{color.r, color.g, color.b}] +=
            vividness * Length(Cross(corner(1).position - start, corner(2).position - start));
    }
    const auto [r, g, b] =
        std::ranges::max_element(weights, {}, [](const auto& entry) { return entry.second; })->first;
    return {r, g, b};
}

}  // namespace

Sitter::Sitter(std::string_view name) {
    const ModelJoints joints = ReadModel(Format("fighters/{}", name), kDetail);
    const ModelJoints weapon = ReadModel(Format("weapons/{}", name), kDetail);
    std::vector<Matrix4> placements;
    for (const ModelJoint& joint : joints) {
        // Pivots of parent and child share one space, so the parent's is taken off first: a pivot
        // at height 1.5 on a parent at 1 sits 0.5 along the parent's turned axis.
        const Matrix4 above =
            joint.parent ? placements[*joint.parent] * Placement(-joints[*joint.parent].pivot) : Matrix4();
        const Matrix4& placement =
            placements.emplace_back(above * Placement(joint.pivot, kOne, PoseOf(joint.name)));
        figure.Append(*joint.mesh, placement);
        if (IsInHead(joints, joint)) head.Append(*joint.mesh, placement);
        if (joint.name != "grip" && joint.name != "secondGrip") continue;
        // A model with both grips carries the whole weapon twice.
        for (const ModelJoint& piece : weapon) figure.Append(*piece.mesh, placement * Placement(piece.pivot));
    }
    color = MainColor(figure);
}

}  // namespace thicket
