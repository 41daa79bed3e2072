/*
 * Loads a glTF file into a ModelFile and poses it. Load parses the file with tinygltf, then a
 * ModelReader checks it and copies nodes, skins, meshes and clips across, mirrored in x. Data it
 * cannot use throws, and Load turns that into an error line, so callers get a finished model or a
 * message. FindClip then matches the game's names to clips, and Pose samples and blends the
 * weighted clips and walks the node tree. The joint list ties the halves together: vertices hold
 * indices into it and Pose writes its matrices in the same order.
 */
#include "render/ModelFile.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <stdexcept>

#ifndef GLM_ENABLE_EXPERIMENTAL
#define GLM_ENABLE_EXPERIMENTAL
#endif
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <tiny_gltf.h>

#include "engine/animation/FigurePose.h"

namespace desktop {

namespace {

// The game's world is the file's mirrored in x.
glm::vec3 Mirror(glm::vec3 v) { return {-v.x, v.y, v.z}; }
// Mirroring x keeps turns about the x axis and reverses those about y and z: 30 degrees about y
// becomes -30.
glm::quat Mirror(glm::quat q) { return {q.w, q.x, -q.y, -q.z}; }
// Mirrors both the input and the output side. As s * s is the identity, Mirror(a) * Mirror(b)
// equals Mirror(a * b), so mirrored local matrices still chain correctly from parent to child.
glm::mat4 Mirror(const glm::mat4& m) {
    const glm::mat4 s = glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1));
    return s * m * s;
}

// The cast to unsigned char matters: std::tolower is undefined for negative values, which a plain
// char may hold for non-ASCII bytes.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Images are never drawn: figures and props wear vertex and material colours.
bool IgnoreImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) { return true; }

// What the reader throws on a document it cannot use. The text is a bare phrase because Load puts
// the path in front of it.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads accessor `index` as `width`-wide float rows (normalised integers scaled to 0..1),
// checking every byte it reads lies in its buffer.
std::vector<glm::vec4> ReadFloats(const tinygltf::Model& m, int index, int width) {
    if (index < 0 || index >= static_cast<int>(m.accessors.size())) throw Fault("an accessor that is not there");
    const tinygltf::Accessor& a = m.accessors[index];
    if (a.sparse.isSparse) throw Fault("a sparse accessor (not read)");
    const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type));
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
    if (components < 1 || components > 16 || size < 1) throw Fault("an accessor of an unknown type");
    // Components the accessor lacks keep these defaults, so a three-component colour comes out
    // with alpha 1.
    std::vector<glm::vec4> out(a.count, glm::vec4(0, 0, 0, 1));
    if (a.count == 0 || a.bufferView < 0) return out;  // no view: all zeros, as the format says
    if (a.bufferView >= static_cast<int>(m.bufferViews.size())) throw Fault("an accessor's view is not there");
    const tinygltf::BufferView& view = m.bufferViews[a.bufferView];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(m.buffers.size())) throw Fault("a view's buffer is not there");
    const std::vector<unsigned char>& data = m.buffers[view.buffer].data;
    const int stride = a.ByteStride(view);
    if (stride <= 0) throw Fault("an accessor with a bad stride");
    const std::size_t start = view.byteOffset + a.byteOffset;
    // One past the last byte read. The final row counts only its own size, not a whole stride: 10
    // rows of three floats at stride 16 need 16 * 9 + 12 = 156 bytes, as padding after the last
    // row may be absent.
    const std::size_t last = start + static_cast<std::size_t>(stride) * (a.count - 1) + static_cast<std::size_t>(components * size);
    if (last > data.size() || last > view.byteOffset + view.byteLength) throw Fault("an accessor reaches past its buffer");
    // Surplus components are skipped. Callers must keep width at 4 or less, since each row lands
    // in a vec4.
    const int n = std::min(components, width);
    for (std::size_t i = 0; i < a.count; ++i) {
        const unsigned char* row = data.data() + start + i * static_cast<std::size_t>(stride);
        for (int c = 0; c < n; ++c) {
            const unsigned char* p = row + c * size;
            float v = 0;
            switch (a.componentType) {
                // Copied rather than cast, because nothing here guarantees that the row is aligned
                // for a float.
                case TINYGLTF_COMPONENT_TYPE_FLOAT: std::memcpy(&v, p, 4); break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: v = a.normalized ? *p / 255.0f : *p; break;
                // Signed types have one more negative step than positive: -128 / 127 is about
                // -1.008, so the result is held at -1.
                case TINYGLTF_COMPONENT_TYPE_BYTE: v = a.normalized ? std::max(*reinterpret_cast<const signed char*>(p) / 127.0f, -1.0f) : *reinterpret_cast<const signed char*>(p); break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    std::uint16_t u;
                    std::memcpy(&u, p, 2);
                    v = a.normalized ? u / 65535.0f : u;
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_SHORT: {
                    std::int16_t s;
                    std::memcpy(&s, p, 2);
                    v = a.normalized ? std::max(s / 32767.0f, -1.0f) : s;
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                    std::uint32_t u;
                    std::memcpy(&u, p, 4);
                    v = static_cast<float>(u);
                    break;
                }
                default: throw Fault("an accessor of an unknown component type");
            }
            out[i][c] = v;
        }
    }
    return out;
}

// Gives indices local to one primitive, starting at 0. A negative accessor index means the
// primitive has none, and its vertices are then taken in order, three to a triangle.
std::vector<unsigned> ReadIndices(const tinygltf::Model& m, int index, std::size_t vertexCount) {
    std::vector<unsigned> out;
    if (index < 0) {
        for (std::size_t i = 0; i < vertexCount; ++i) out.push_back(static_cast<unsigned>(i));
    } else {
        for (const glm::vec4& v : ReadFloats(m, index, 1)) {
            // Checked before the conversion: an index stored as a float may be any number at all.
            if (!(v.x >= 0.0f && v.x < static_cast<float>(vertexCount))) throw Fault("an index past the mesh's vertices");
            out.push_back(static_cast<unsigned>(v.x));
        }
    }
    for (unsigned i : out)
        if (i >= vertexCount) throw Fault("an index past the mesh's vertices");
    // Whoever walks the list takes three indices at a time, and one primitive's leftovers would
    // shift the triangles of all that follow it in the shared list.
    if (out.size() % 3) throw Fault("a triangle list whose length is not a multiple of 3");
    return out;
}

}  // namespace

// Builds a ModelFile from a parsed document; throws Fault on what it cannot use.
class ModelReader {
public:
    // Keeps references to both arguments, so they must outlive the reader. The class stands
    // outside the unnamed namespace because ModelFile names desktop::ModelReader as its friend.
    ModelReader(const tinygltf::Model& m, ModelFile& out) : m_(m), out_(out) {}

    // The order matters. Skins and clips check their node numbers against the nodes already read,
    // and skinned meshes need the joint bases that ReadSkins records. Meshes are reached through
    // the nodes, so one used by two nodes is copied twice, and one that no node uses is left out.
    void Read() {
        ReadNodes();
        ReadSkins();
        for (std::size_t n = 0; n < m_.nodes.size(); ++n)
            if (m_.nodes[n].mesh >= 0) ReadMesh(static_cast<int>(n));
        if (out_.indices_.empty()) throw Fault("no triangles");
        for (const tinygltf::Animation& a : m_.animations) ReadClip(a);
    }

private:
    void ReadNodes() {
        // A figure or prop has tens of nodes; a bound keeps posing's walk up the tree shallow.
        if (m_.nodes.size() > 4096) throw Fault("more than 4096 nodes");
        // Sized before the loop because a node may list children that come later in the file, and
        // their parent is written ahead of their own turn.
        out_.nodes_.resize(m_.nodes.size());
        for (std::size_t i = 0; i < m_.nodes.size(); ++i) {
            const tinygltf::Node& n = m_.nodes[i];
            ModelNode& node = out_.nodes_[i];
            node.name = n.name;
            if (n.matrix.size() == 16) {
                glm::mat4 matrix;
                // glTF and glm both store matrices column by column, so the 16 numbers copy
                // straight across.
                for (int k = 0; k < 16; ++k) glm::value_ptr(matrix)[k] = static_cast<float>(n.matrix[k]);
                glm::vec3 skew;
                glm::vec4 perspective;
                // Split into the same three parts as other nodes, since clips replace translation,
                // rotation and scale one at a time. The matrix is mirrored first, so the parts
                // need no mirroring of their own.
                if (!glm::decompose(Mirror(matrix), node.scale, node.rotation, node.translation, skew, perspective))
                    throw Fault("node \"" + n.name + "\" has a matrix that is not a placement");
            } else {
                if (n.translation.size() == 3)
                    node.translation = Mirror(glm::vec3(n.translation[0], n.translation[1], n.translation[2]));
                // glTF stores x, y, z, w while the glm constructor takes w first.
                if (n.rotation.size() == 4)
                    node.rotation = Mirror(glm::quat(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                                                     static_cast<float>(n.rotation[1]), static_cast<float>(n.rotation[2])));
                // Scale is not mirrored: the two flips cancel along each axis.
                if (n.scale.size() == 3) node.scale = glm::vec3(n.scale[0], n.scale[1], n.scale[2]);
            }
            for (int child : n.children) {
                // Each node may have one parent at most. A second claim is refused here, so parent
                // links are never overwritten.
                if (child < 0 || child >= static_cast<int>(m_.nodes.size()) || out_.nodes_[child].parent >= 0 ||
                    child == static_cast<int>(i))
                    throw Fault("node \"" + n.name + "\" has a child that is not a node or has another parent");
                out_.nodes_[child].parent = static_cast<int>(i);
            }
        }
        // A cycle would leave every node on it with a parent: walk up from each with a limit.
        for (std::size_t i = 0; i < out_.nodes_.size(); ++i) {
            int at = static_cast<int>(i);
            // A walk without a cycle visits each node at most once, so with 3 nodes it ends within
            // 3 steps. Pose and RestPlacement rely on this check, as they climb parents without a
            // limit of their own.
            for (std::size_t steps = 0; at >= 0; ++steps, at = out_.nodes_[at].parent)
                if (steps > out_.nodes_.size()) throw Fault("the node tree has a cycle");
        }
    }

    void ReadSkins() {
        for (const tinygltf::Skin& skin : m_.skins) {
            // Joint numbers in a mesh count from its own skin, and the base shifts them into the
            // shared list. Skins of 10 and 4 joints get bases 0 and 10, so joint 2 of the second
            // is joint 12 of the model.
            skinBase_.push_back(static_cast<int>(out_.joints_.size()));
            std::vector<glm::vec4> binds;
            std::vector<glm::mat4> matrices;
            if (skin.inverseBindMatrices >= 0) {
                // An index out of range makes at() throw, which Load catches and reports like a
                // Fault.
                const tinygltf::Accessor& a = m_.accessors.at(static_cast<std::size_t>(skin.inverseBindMatrices));
                // More matrices than joints are accepted and the extra ones ignored; fewer would
                // leave joints without one.
                if (a.type != TINYGLTF_TYPE_MAT4 || a.count < skin.joints.size()) throw Fault("a skin's bind matrices do not match its joints");
                const std::vector<glm::vec4> rows = ReadColumns(skin.inverseBindMatrices);
                // Four columns make a matrix, so joint 2 uses columns 8 to 11.
                for (std::size_t j = 0; j < skin.joints.size(); ++j)
                    matrices.push_back(Mirror(glm::mat4(rows[j * 4], rows[j * 4 + 1], rows[j * 4 + 2], rows[j * 4 + 3])));
            }
            for (std::size_t j = 0; j < skin.joints.size(); ++j) {
                const int node = skin.joints[j];
                if (node < 0 || node >= static_cast<int>(out_.nodes_.size())) throw Fault("a skin's joint is not a node");
                // Without bind matrices glTF takes the identity. A node shared by two skins gets
                // an entry for each, as its bind matrices may differ.
                AddJoint(node, matrices.empty() ? glm::mat4(1.0f) : matrices[j]);
            }
        }
    }

    // A MAT4 accessor read as its columns, four per matrix.
    std::vector<glm::vec4> ReadColumns(int accessor) {
        const tinygltf::Accessor& a = m_.accessors[static_cast<std::size_t>(accessor)];
        if (a.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || a.bufferView < 0) throw Fault("bind matrices that are not floats");
        const tinygltf::BufferView& view = m_.bufferViews.at(static_cast<std::size_t>(a.bufferView));
        const std::vector<unsigned char>& data = m_.buffers.at(static_cast<std::size_t>(view.buffer)).data;
        const std::size_t start = view.byteOffset + a.byteOffset, bytes = a.count * 64;
        if (start + bytes > data.size()) throw Fault("bind matrices reach past their buffer");
        // A glm::vec4 is four floats in a row, so a matrix of 64 bytes fills exactly four of them.
        std::vector<glm::vec4> columns(a.count * 4);
        std::memcpy(columns.data(), data.data() + start, bytes);
        return columns;
    }

    // The only place that adds joints. It grows both lists together, since Pose pairs a joint with
    // its bind matrix by index. Skin joints and unskinned mesh nodes count toward the same limit.
    int AddJoint(int node, const glm::mat4& inverseBind) {
        if (out_.joints_.size() >= ModelFile::kMaxJoints)
            throw Fault("more than " + std::to_string(ModelFile::kMaxJoints) + " joints and meshes");
        out_.joints_.push_back(node);
        out_.inverseBinds_.push_back(inverseBind);
        return static_cast<int>(out_.joints_.size()) - 1;
    }

    // Appends the triangles of the node's mesh to the shared lists. Vertices stay in the mesh's
    // own space: Pose's matrices carry them into place. For a skinned mesh only the joints count
    // and the placement of the mesh's node is not applied, as glTF asks.
    void ReadMesh(int node) {
        const tinygltf::Node& n = m_.nodes[static_cast<std::size_t>(node)];
        if (n.mesh >= static_cast<int>(m_.meshes.size())) throw Fault("node \"" + n.name + "\" names a mesh that is not there");
        const bool skinned = n.skin >= 0;
        if (skinned && n.skin >= static_cast<int>(m_.skins.size())) throw Fault("node \"" + n.name + "\" names a skin that is not there");
        // A mesh without a skin moves with its node: one joint of its own.
        const int own = skinned ? -1 : AddJoint(node, glm::mat4(1.0f));
        for (const tinygltf::Primitive& p : m_.meshes[static_cast<std::size_t>(n.mesh)].primitives) {
            // A mode of -1 is one left unset, which glTF takes as triangles.
            if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) continue;  // points and lines are not drawn
            const auto position = p.attributes.find("POSITION");
            if (position == p.attributes.end()) throw Fault("a mesh without positions");
            const std::vector<glm::vec4> positions = ReadFloats(m_, position->second, 3);
            // Reads an optional attribute, or fills in the fallback for each vertex. The sizes
            // must agree because the vertex loop below indexes all the lists with one counter.
            const auto attribute = [&](const char* name, int width, glm::vec4 fallback) {
                const auto it = p.attributes.find(name);
                if (it == p.attributes.end()) return std::vector<glm::vec4>(positions.size(), fallback);
                std::vector<glm::vec4> values = ReadFloats(m_, it->second, width);
                if (values.size() != positions.size()) throw Fault(std::string("a mesh whose ") + name + " does not match its positions");
                return values;
            };
            const std::vector<glm::vec4> normals = attribute("NORMAL", 3, {0, 1, 0, 0});
            const std::vector<glm::vec4> colors = attribute("COLOR_0", 4, {1, 1, 1, 1});
            const std::vector<glm::vec4> joints = attribute("JOINTS_0", 4, {0, 0, 0, 0});
            const std::vector<glm::vec4> weights = attribute("WEIGHTS_0", 4, {1, 0, 0, 0});
            glm::vec4 base(1.0f);
            // A primitive without a usable material keeps white, leaving its vertex colours
            // unchanged.
            if (p.material >= 0 && p.material < static_cast<int>(m_.materials.size())) {
                const std::vector<double>& f = m_.materials[static_cast<std::size_t>(p.material)].pbrMetallicRoughness.baseColorFactor;
                if (f.size() == 4) base = glm::vec4(f[0], f[1], f[2], f[3]);
            }
            // Taken before this primitive's vertices are added, as its indices start from 0 again.
            // With 24 vertices already stored, index 3 becomes 27.
            const unsigned first = static_cast<unsigned>(out_.vertices_.size());
            const int skinJoints = skinned ? static_cast<int>(m_.skins[static_cast<std::size_t>(n.skin)].joints.size()) : 0;
            for (std::size_t v = 0; v < positions.size(); ++v) {
                ModelVertex vertex;
                vertex.position = Mirror(glm::vec3(positions[v]));
                const glm::vec3 normal(normals[v]);
                // A zero normal cannot be normalised without dividing by zero, so it points up
                // instead.
                vertex.normal = glm::length(normal) > 0 ? Mirror(glm::normalize(normal)) : glm::vec3(0, 1, 0);
                vertex.color = colors[v] * base;
                if (skinned) {
                    glm::vec4 w = weights[v];
                    const float total = w.x + w.y + w.z + w.w;
                    // Scaled to sum to 1: weights 0.5 and 0.25 become 0.667 and 0.333. If all are
                    // zero the vertex goes wholly to its first joint, as a zero sum would collapse
                    // it to the origin.
                    w = total > 0 ? w / total : glm::vec4(1, 0, 0, 0);
                    for (int k = 0; k < 4; ++k) {
                        const int j = static_cast<int>(joints[v][k]);
                        // A slot with no weight may hold any number, so only weighted slots are
                        // refused. The clamp below still keeps unused ones within the skin, so
                        // that no stored index points outside the joint list.
                        if (w[k] > 0 && (j < 0 || j >= skinJoints)) throw Fault("a vertex bound to a joint its skin lacks");
                        vertex.joints[k] = static_cast<float>(skinBase_[static_cast<std::size_t>(n.skin)] + std::clamp(j, 0, std::max(skinJoints - 1, 0)));
                    }
                    vertex.weights = w;
                } else {
                    // Unskinned vertices take the same path as skinned ones, with full weight on
                    // the joint added for their node.
                    vertex.joints = glm::vec4(static_cast<float>(own), 0, 0, 0);
                    vertex.weights = {1, 0, 0, 0};
                }
                out_.vertices_.push_back(vertex);
            }
            for (unsigned i : ReadIndices(m_, p.indices, positions.size())) out_.indices_.push_back(first + i);
        }
    }

    void ReadClip(const tinygltf::Animation& a) {
        ModelClip clip;
        clip.name = a.name;
        for (const tinygltf::AnimationChannel& c : a.channels) {
            if (c.sampler < 0 || c.sampler >= static_cast<int>(a.samplers.size())) throw Fault("clip \"" + a.name + "\" has a channel without a sampler");
            if (c.target_node < 0 || c.target_node >= static_cast<int>(out_.nodes_.size())) throw Fault("clip \"" + a.name + "\" moves a node that is not there");
            ModelChannel channel;
            channel.node = c.target_node;
            if (c.target_path == "translation") channel.path = ModelChannel::Path::Translation;
            else if (c.target_path == "rotation") channel.path = ModelChannel::Path::Rotation;
            else if (c.target_path == "scale") channel.path = ModelChannel::Path::Scale;
            else continue;  // morph weights are not played
            const tinygltf::AnimationSampler& s = a.samplers[static_cast<std::size_t>(c.sampler)];
            // Key times are single floats, so only x of each row is filled.
            for (const glm::vec4& t : ReadFloats(m_, s.input, 1)) channel.times.push_back(t.x);
            std::vector<glm::vec4> values = ReadFloats(m_, s.output, 4);
            if (s.interpolation == "CUBICSPLINE") {  // keep each key's value, drop its tangents
                std::vector<glm::vec4> kept;
                // Cubic keys come as in-tangent, value, out-tangent. Two keys give six rows, of
                // which 1 and 4 are kept, and Sample then blends between them like linear keys.
                for (std::size_t k = 1; k < values.size(); k += 3) kept.push_back(values[k]);
                values = std::move(kept);
            }
            channel.step = s.interpolation == "STEP";
            // Sample reads the first and last key unconditionally and pairs times with values by
            // index, so a channel needs at least one key and equal counts.
            if (channel.times.empty() || values.size() != channel.times.size()) throw Fault("clip \"" + a.name + "\" has keys without values");
            // Sample finds its key by binary search, which needs sorted times.
            if (!std::is_sorted(channel.times.begin(), channel.times.end())) throw Fault("clip \"" + a.name + "\" has keys out of order");
            // The same mirroring as for the nodes, on quaternions stored as x, y, z, w. Scale keys
            // stay as they are. Without it, animated nodes would move in the file's handedness
            // while the rest pose is in the game's.
            for (glm::vec4& v : values) {
                if (channel.path == ModelChannel::Path::Translation) v.x = -v.x;
                else if (channel.path == ModelChannel::Path::Rotation) v = {v.x, -v.y, -v.z, v.w};
            }
            channel.values = std::move(values);
            // The clip lasts as long as its longest channel; shorter ones hold their last value
            // until the end.
            clip.length = std::max(clip.length, channel.times.back());
            clip.channels.push_back(std::move(channel));
        }
        out_.clips_.push_back(std::move(clip));
    }

    const tinygltf::Model& m_;
    ModelFile& out_;
    std::vector<int> skinBase_;  // each skin's first joint
};

// Reports failures through the returned error instead of throwing a Fault. A model that fails
// halfway through reading is dropped, so no partly filled one is returned.
ModelLoad ModelFile::Load(const std::string& path) {
    tinygltf::TinyGLTF loader;
    // The callback reports success without decoding, so the pictures' contents cannot make the
    // load fail.
    loader.SetImageLoader(IgnoreImage, nullptr);
    tinygltf::Model document;
    std::string error, warning;
    // The ending decides the parser, whatever its case: "HERO.GLB" is read as binary. The length
    // test comes first because the subtraction would wrap around on a shorter path.
    const bool binary = path.size() >= 4 && Lower(path.substr(path.size() - 4)) == ".glb";
    bool ok = false;
    try {
        ok = binary ? loader.LoadBinaryFromFile(&document, &error, &warning, path)
                    : loader.LoadASCIIFromFile(&document, &error, &warning, path);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!ok) {
        // The parser's message may span several lines, while the error is to be one.
        std::replace(error.begin(), error.end(), '\n', ' ');
        while (!error.empty() && error.back() == ' ') error.pop_back();
        return {std::nullopt, path + ": not a glTF model (" + (error.empty() ? "unreadable" : error) + ")"};
    }
    ModelFile model;
    try {
        ModelReader(document, model).Read();
    } catch (const std::exception& e) {
        // Catches std::exception rather than Fault alone, so that failed at() lookups are reported
        // too.
        return {std::nullopt, path + ": " + e.what()};
    }
    return {std::move(model), {}};
}

bool ModelFile::HasNode(std::string_view name) const {
    return std::any_of(nodes_.begin(), nodes_.end(), [&](const ModelNode& n) { return n.name == name; });
}

// Climbs from the node to its root, putting each parent's placement in front of what is gathered
// so far. A negative node gives the identity; other values must be valid node indices.
glm::mat4 ModelFile::RestPlacement(int node) const {
    glm::mat4 placement(1.0f);
    for (int at = node; at >= 0; at = nodes_.at(static_cast<std::size_t>(at)).parent) {
        const ModelNode& n = nodes_[static_cast<std::size_t>(at)];
        placement = glm::scale(glm::translate(glm::mat4(1.0f), n.translation) * glm::mat4_cast(n.rotation), n.scale) * placement;
    }
    return placement;
}

// Returns the first match, so for a node used by two skins it is the joint of the earlier skin.
int ModelFile::JointOf(std::string_view nodeName) const {
    for (std::size_t j = 0; j < joints_.size(); ++j)
        if (nodes_[static_cast<std::size_t>(joints_[j])].name == nodeName) return static_cast<int>(j);
    return -1;
}

// Ignores case and takes the first clip when names repeat. The pointer leads into clips_ and is
// good only as long as that list lives.
const ModelClip* ModelFile::FindExact(std::string_view name) const {
    const std::string wanted = Lower(name);
    for (const ModelClip& c : clips_)
        if (Lower(c.name) == wanted) return &c;
    return nullptr;
}

const ModelClip* ModelFile::FindClip(std::string_view gameName) const {
    if (const ModelClip* c = FindExact(gameName)) return c;
    // Only the game's name is squeezed, not the clips': "Punch 2" finds "punch2" here, while a
    // clip called "punch_2" is matched only by that spelling above.
    std::string squeezed;
    for (char ch : gameName)
        if (ch != ' ' && ch != '_') squeezed += ch;
    if (const ModelClip* c = FindExact(squeezed)) return c;
    using engine::PoseMotion;
    // From here on only the motion and the side count, not the name itself.
    const engine::PoseChoice choice = engine::PoseFor(gameName);
    std::vector<std::string> names;
    switch (choice.motion) {
        case PoseMotion::Idle: names = {"idle"}; break;
        case PoseMotion::Walk: names = {"walk"}; break;
        case PoseMotion::Run: names = {"run"}; break;
        case PoseMotion::Punch: names = {"punch", "attack"}; break;
        case PoseMotion::Kick: names = {"kick"}; break;
        case PoseMotion::Death: names = {"death", "die"}; break;
        case PoseMotion::Climb: names = {"climb", "climbing"}; break;
        case PoseMotion::Jump: names = {"jump"}; break;
        case PoseMotion::Flinch: names = {"hit", "react"}; break;
        case PoseMotion::Dance: names = {"dance"}; break;
        case PoseMotion::Aim: names = {"fire", "shoot"}; break;
        case PoseMotion::Swing: names = {"cut", "swing"}; break;
    }
    for (const std::string& n : names) {
        // Each name is tried with its left form first. A left punch looks for "punch2", "punch",
        // "attack2", then "attack", so a plain punch is preferred to a left attack.
        if (choice.left)
            if (const ModelClip* c = FindExact(n + "2")) return c;
        if (const ModelClip* c = FindExact(n)) return c;
    }
    return nullptr;
}

namespace {

// The channel's value at a time in seconds, held at the first and last key outside their range.
// With keys at 0, 0.5 and 1, time 0.75 finds i = 2 and f = 0.5, halfway between the last two.
glm::vec4 Sample(const ModelChannel& c, float time) {
    // Finds the first key strictly later than the time, so a time exactly on a key belongs to the
    // span that starts there and a stepped channel switches on the key itself.
    const auto after = std::upper_bound(c.times.begin(), c.times.end(), time);
    if (after == c.times.begin()) return c.values.front();
    if (after == c.times.end()) return c.values.back();
    const std::size_t i = static_cast<std::size_t>(after - c.times.begin());
    if (c.step) return c.values[i - 1];
    const float span = c.times[i] - c.times[i - 1];
    const float f = span > 0 ? (time - c.times[i - 1]) / span : 0.0f;
    if (c.path != ModelChannel::Path::Rotation) return glm::mix(c.values[i - 1], c.values[i], f);
    // Rotations turn along the arc between the keys, as mixing the four numbers would give uneven
    // speed. The constructor takes w first, the stored rows have it last.
    const glm::vec4 a = c.values[i - 1], b = c.values[i];
    const glm::quat q = glm::slerp(glm::quat(a.w, a.x, a.y, a.z), glm::quat(b.w, b.x, b.y, b.z), f);
    return {q.x, q.y, q.z, q.w};
}

}  // namespace

// Clips must come from this model, since their channels index its nodes unchecked. Weights need
// not sum to 1: the totals are divided out at the end.
void ModelFile::Pose(std::span<const ClipWeight> clips, std::vector<glm::mat4>& jointMatrices) const {
    const std::size_t count = nodes_.size();
    std::vector<glm::vec3> translation(count, glm::vec3(0.0f)), scale(count, glm::vec3(0.0f));
    // All zeros rather than the identity, because this is a running sum and an identity start
    // would pull the blend toward no rotation.
    std::vector<glm::quat> rotation(count, glm::quat(0.0f, 0.0f, 0.0f, 0.0f));
    std::vector<glm::vec3> t(count), s(count);
    std::vector<glm::quat> r(count);
    float total = 0;
    for (const ClipWeight& cw : clips) {
        if (!cw.clip || cw.weight <= 0) continue;
        // Each clip starts again from the rest pose, so nodes it has no channel for add their rest
        // placement and nothing leaks over from the clip before.
        for (std::size_t n = 0; n < count; ++n) {
            t[n] = nodes_[n].translation;
            r[n] = nodes_[n].rotation;
            s[n] = nodes_[n].scale;
        }
        // Phase does not wrap: 1.2 plays as 1, the clip's end. Looping is up to the caller.
        const float time = std::clamp(cw.phase, 0.0f, 1.0f) * cw.clip->length;
        for (const ModelChannel& c : cw.clip->channels) {
            const glm::vec4 v = Sample(c, time);
            if (c.path == ModelChannel::Path::Translation) t[c.node] = glm::vec3(v);
            else if (c.path == ModelChannel::Path::Scale) s[c.node] = glm::vec3(v);
            else r[c.node] = glm::normalize(glm::quat(v.w, v.x, v.y, v.z));
        }
        for (std::size_t n = 0; n < count; ++n) {
            translation[n] += t[n] * cw.weight;
            scale[n] += s[n] * cw.weight;
            // q and -q are the same rotation, but summing opposite signs would cancel. The first
            // clip meets a zero sum and is taken as it is.
            const glm::quat q = glm::dot(rotation[n], r[n]) < 0 ? -r[n] : r[n];  // blend along the shorter way
            rotation[n] += q * cw.weight;
        }
        total += cw.weight;
    }
    std::vector<glm::mat4> global(count);
    std::vector<bool> done(count, false);
    // Places a node after its parent and remembers the result, so joints sharing ancestors compute
    // them once. The references stay valid because global is never resized.
    const std::function<const glm::mat4&(std::size_t)> place = [&](std::size_t n) -> const glm::mat4& {
        if (done[n]) return global[n];
        const ModelNode& node = nodes_[n];
        glm::vec3 tn = node.translation, sn = node.scale;
        glm::quat rn = node.rotation;
        if (total > 0) {
            // Translations 0 at weight 1 and 4 at weight 3 give 12 / 4 = 3. The rotation sum needs
            // only normalising, which removes the total weight as well.
            tn = translation[n] / total;
            sn = scale[n] / total;
            rn = glm::normalize(rotation[n]);
        }
        const glm::mat4 local = glm::scale(glm::translate(glm::mat4(1.0f), tn) * glm::mat4_cast(rn), sn);
        global[n] = node.parent >= 0 ? place(static_cast<std::size_t>(node.parent)) * local : local;
        done[n] = true;
        return global[n];
    };
    // Inverse bind first, then the posed placement: a vertex goes from the mesh into its joint's
    // space and from there to where the joint is now. Mesh nodes with an identity bind simply get
    // their placement.
    jointMatrices.resize(joints_.size());
    for (std::size_t j = 0; j < joints_.size(); ++j)
        jointMatrices[j] = place(static_cast<std::size_t>(joints_[j])) * inverseBinds_[j];
}

}  // namespace desktop
