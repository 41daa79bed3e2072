#pragma once
// A model read from a glTF 2.0 file (.glb or .gltf): its node tree, one triangle list of every
// mesh it holds (skinned to its joints, or bound whole to its node), and its animation clips.
// Read on the CPU only, so tests and tools can check a model without a window.
//
// glTF is right-handed and the game's world is left-handed: the reader mirrors x on the way in
// (positions, normals, node and key translations, rotations, bind matrices), so a figure that
// faces +z in the file faces the game's forward and keeps its left hand on its left.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace desktop {

struct ModelVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 color;    // vertex colour times the material's base colour
    glm::vec4 joints;   // indices into the model's joint list
    glm::vec4 weights;  // sum 1
};

struct ModelNode {
    std::string name;
    int parent = -1;
    glm::vec3 translation{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};

struct ModelChannel {
    enum class Path { Translation, Rotation, Scale };
    int node = 0;
    Path path = Path::Rotation;
    bool step = false;               // held between keys instead of blended
    std::vector<float> times;        // seconds, rising
    std::vector<glm::vec4> values;   // xyz (translation, scale) or a quaternion as x, y, z, w
};

struct ModelClip {
    std::string name;
    float length = 0;  // seconds: its last key
    std::vector<ModelChannel> channels;
};

// One clip's share of a pose: `phase` 0..1 through the clip.
struct ClipWeight {
    const ModelClip* clip = nullptr;
    float phase = 0;
    float weight = 1;
};

struct ModelLoad;

class ModelFile {
public:
    static constexpr std::size_t kMaxJoints = 32;  // the skinning shader's joint array

    static ModelLoad Load(const std::string& path);

    const std::vector<ModelNode>& nodes() const { return nodes_; }
    const std::vector<ModelVertex>& vertices() const { return vertices_; }
    const std::vector<unsigned>& indices() const { return indices_; }
    const std::vector<ModelClip>& clips() const { return clips_; }
    std::size_t jointCount() const { return joints_.size(); }
    // The node each joint follows.
    const std::vector<int>& jointNodes() const { return joints_; }
    // A node's placement in the model at rest (its parents' placements times its own).
    glm::mat4 RestPlacement(int node) const;
    bool HasNode(std::string_view name) const;
    // The joint that follows the node of this name (-1: none).
    int JointOf(std::string_view nodeName) const;
    // A joint's placement in the model when its mesh was bound (the inverse of its bind matrix).
    glm::mat4 BindPlacement(int joint) const { return glm::inverse(inverseBinds_.at(static_cast<std::size_t>(joint))); }

    // The clip that plays for a name the game gives (a clip or state: "walk2", "Punch 2",
    // "Fire_standing"): the clip of that name, else of that name without spaces and underscores,
    // else the model's clip for the same motion (a left-handed form first); nothing when the model
    // has none of them.
    const ModelClip* FindClip(std::string_view gameName) const;

    // The skinning matrices (model space, one per joint) of the weighted blend of clips; with no
    // weight at all, the rest pose.
    void Pose(std::span<const ClipWeight> clips, std::vector<glm::mat4>& jointMatrices) const;

private:
    const ModelClip* FindExact(std::string_view name) const;

    std::vector<ModelNode> nodes_;
    std::vector<ModelVertex> vertices_;
    std::vector<unsigned> indices_;
    std::vector<ModelClip> clips_;
    std::vector<int> joints_;               // node of each joint
    std::vector<glm::mat4> inverseBinds_;   // per joint

    friend class ModelReader;
};

struct [[nodiscard]] ModelLoad {
    std::optional<ModelFile> model;
    std::string error;  // one line naming the file, when there is no model
};

}  // namespace desktop
