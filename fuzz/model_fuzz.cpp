// Feeds the model reader arbitrary bytes as a .glb file. A file it takes must pose in every one of
// its clips and in a blend of two, with one skinning matrix per joint; a file it refuses must say
// so on one line naming the file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "render/ModelFile.h"

using namespace desktop;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("cellbreak-model-fuzz-" + std::to_string(getpid()) + ".glb");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    ModelLoad load = ModelFile::Load(file.string());
    if (!load.model) {
        if (load.error.rfind(file.string(), 0) != 0 || load.error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    const ModelFile& model = *load.model;
    std::vector<glm::mat4> joints;
    model.Pose({}, joints);
    if (joints.size() != model.jointCount() || model.jointCount() > ModelFile::kMaxJoints) std::abort();
    for (const ModelClip& clip : model.clips())
        for (float phase : {0.0f, 0.37f, 1.0f}) {
            ClipWeight blend[] = {{&clip, phase, 0.7f}, {model.FindClip("walk"), 1.0f - phase, 0.3f}};
            model.Pose(blend, joints);
            if (joints.size() != model.jointCount()) std::abort();
        }
    for (const ModelVertex& v : model.vertices())
        for (int k = 0; k < 4; ++k)
            if (v.weights[k] > 0 && (v.joints[k] < 0 || v.joints[k] >= static_cast<float>(model.jointCount()))) std::abort();
    for (unsigned i : model.indices())
        if (i >= model.vertices().size()) std::abort();
    return 0;
}
