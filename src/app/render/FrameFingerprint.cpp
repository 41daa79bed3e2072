/*
 * Folds what a frame would show into one 64-bit number, so that two frames can be compared without
 * drawing them. World matrices come from the scene, details of renderers and screen elements from
 * the gathered contents, and focus ring, dialogs and banners from their own global lookups. The
 * contents must be gathered from the same living scene beforehand, since their pointers are
 * followed here. Objects count partly by address, so the number has meaning only within one run.
 */
#include "render/FrameFingerprint.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ads/HouseAdProvider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ModalDialog.h"
#include "engine/ui/ModalLayer.h"
#include "engine/ui/Radar.h"
#include "engine/ui/ScreenRect.h"
#include "render/FrameContents.h"

namespace desktop {

void FrameFingerprint::Add(const void* bytes, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    // FNV-1a: the xor comes before the multiplication, and unsigned overflow wraps by design. Each
    // step builds on the last, so the same values in another order give another result.
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
}

std::uint64_t FrameFingerprint::Of(const engine::Scene* scene, const FrameContents& contents, int width, int height,
                                   bool suspended, const std::string& notice, bool animated) {
    FrameFingerprint f;
    f.Add(width);
    f.Add(height);
    f.Add(suspended);
    f.Add(std::string_view(notice));
    f.Add(scene);
    // With the clock mixed in, the result changes whenever time advances, even if nothing else
    // does.
    if (animated) f.Add(engine::Time::time());
    if (scene)
        for (const auto& object : scene->objects()) {  // cameras, figures and props where they stand
            if (!object->activeInHierarchy()) continue;
            f.Add(object.get());
            // The world matrix takes in the parents' movement, so the loops below need not add
            // positions for meshes, sprites or world texts.
            f.Add(object->transform().localToWorldMatrix());
        }
    for (const engine::MeshRenderer* mesh : contents.meshes) {
        f.Add(mesh->enabled());
        f.Add(mesh->shape);
        // The material counts by which one it is, not by its contents.
        f.Add(mesh->material.get());
        f.Add(mesh->fade);
        f.Add(mesh->flash);
    }
    for (const engine::SpriteRenderer* sprite : contents.sprites) {
        f.Add(std::string_view(sprite->sprite));
        f.Add(sprite->color);
    }
    for (const engine::TextMesh* text : contents.texts) {
        f.Add(std::string_view(text->text));
        f.Add(text->color);
    }
    for (const engine::GameObject* element : contents.screenElements) {
        f.Add(element);
        if (auto rect = element->GetComponent<engine::ScreenRect>()) {
            f.Add(rect->centerPixels());
            f.Add(rect->sizePixels());
        }
        if (auto image = element->GetComponent<engine::Image>()) {
            // Hashed even when off, so that switching an image on or off shows.
            f.Add(image->enabled());
            f.Add(image->color);
            f.Add(std::string_view(image->sprite));
        }
        if (auto text = element->GetComponent<engine::TextMesh>()) {
            f.Add(std::string_view(text->text));
            f.Add(text->color);
        }
        if (auto button = element->GetComponent<engine::Button>()) f.Add(button->pressed());
        if (auto joystick = element->GetComponent<engine::Joystick>()) f.Add(joystick->axis());
    }
    for (const engine::Radar* radar : contents.radars)
        for (const glm::vec2 blip : radar->blips()) f.Add(blip);
    // Colour already includes the blink, which has two strengths, 1 and 0.15. An alarm at 1.5
    // blinks per second therefore alters the result about three times a second, and a steady lamp
    // never does by itself.
    for (const PointLight& light : contents.lights) f.Add(light);
    // Adds nothing when there is no ring, so its appearing or vanishing changes the sequence
    // hashed.
    if (const auto ring = engine::FocusNavigator::ring()) {
        f.Add(ring->centre);
        f.Add(ring->size);
    }
    if (const auto* layer = engine::ModalLayer::Find())
        for (const engine::ModalDialog* dialog : layer->showing()) {
            f.Add(dialog);
            f.Add(std::string_view(dialog->title()));
            f.Add(std::string_view(dialog->message()));
            // Moving the focus between buttons changes the picture while the texts stay the same.
            f.Add(dialog->focusedButton());
            for (const auto& button : dialog->buttons()) f.Add(std::string_view(button.label));
        }
    // Banner texts live with the provider rather than in the scene, so they are read from there.
    if (const auto* house = engine::HouseAdProvider::Find())
        for (const auto& [id, strip] : house->banners()) {
            f.Add(id);
            f.Add(std::string_view(strip.text));
        }
    return f.hash_;
}

}  // namespace desktop
