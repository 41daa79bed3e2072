#pragma once
// A hash of everything a frame would show: the scene's objects where they stand, what their
// renderers, texts and on-screen elements look like, the dialogs, banners and focus ring, and the
// window. Two frames with the same fingerprint draw the same picture, so an idle program (a paused
// level, a menu left alone) need not draw again until it changes.
#include <cstdint>
#include <string>
#include <string_view>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace engine {
class Scene;
}

namespace desktop {

struct FrameContents;

class FrameFingerprint {
public:
    // `contents` gathered from `scene` this frame; `animated`: something drawn moves with time
    // alone (particles, a shake, a bobbing prop), so the time goes in too.
    static std::uint64_t Of(const engine::Scene* scene, const FrameContents& contents, int width, int height, bool suspended,
                            const std::string& notice, bool animated);

private:
    void Add(const void* bytes, std::size_t size);
    template <class T>
    void Add(const T& value) { Add(&value, sizeof(T)); }
    void Add(std::string_view text) {
        Add(text.size());
        Add(text.data(), text.size());
    }

    std::uint64_t hash_ = 1469598103934665603ull;  // FNV-1a
};

}  // namespace desktop
