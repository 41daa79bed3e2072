// The HUD of a playing level at the screen sizes players have, from 800 x 600 to 21:9: every text,
// icon, button and on-screen control lies whole on the screen and none overlaps another, the
// banner advert included. Texts are measured with the desktop renderer's own font.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "ads/HouseAdverts.h"
#include "ads/KavrelDemoScript.h"
#include "core/BuildOrder.h"
#include "desktop/DesktopApp.h"
#include "engine/GameObject.h"
#include "engine/ProgressStore.h"
#include "engine/Scene.h"
#include "engine/Simulation.h"
#include "engine/Time.h"
#include "engine/ads/HouseAdProvider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Minimap.h"
#include "engine/ui/ScreenRect.h"
#include "level/GameDialogs.h"
#include "support/Game.h"
#include "support/LevelFixture.h"
#include "level/TimeController.h"
#include "render/FontAtlas.h"
#include "app/GlChild.h"
#include "support/LevelBot.h"

using namespace engine;
namespace bot = testing_support;

namespace {

struct Box {
    std::string name;
    const GameObject* widget;  // parts of one button may overlap each other
    glm::vec2 lo, hi;          // pixels
};

glm::vec2 Lo(glm::vec2 a, glm::vec2 b) { return glm::min(a, b); }
glm::vec2 Hi(glm::vec2 a, glm::vec2 b) { return glm::max(a, b); }

// The button a part belongs to (the nearest object with a collider), or the part itself.
const GameObject* WidgetOf(const GameObject& part) {
    for (const Transform* t = &part.transform(); t; t = t->parent())
        if (t->gameObject().GetComponent<Collider>()) return &t->gameObject();
    return &part;
}

// The on-screen box of corners given in `object`'s own space, seen by `camera`.
Box Project(const Camera& camera, const GameObject& object, const glm::mat4& local, std::initializer_list<glm::vec3> corners) {
    Box box{object.name(), WidgetOf(object), glm::vec2(1e9f), glm::vec2(-1e9f)};
    const glm::mat4 toWorld = object.transform().localToWorldMatrix() * local;
    for (const glm::vec3& c : corners) {
        const glm::vec2 p(camera.WorldToScreenPoint(glm::vec3(toWorld * glm::vec4(c, 1.0f))));
        box.lo = Lo(box.lo, p);
        box.hi = Hi(box.hi, p);
    }
    return box;
}

// Laid out as the renderer draws a text in the world (see DrawWorldTexts).
Box TextBox(const Camera& camera, const TextMesh& text, const desktop::FontAtlas& font) {
    const int lines = 1 + static_cast<int>(std::count(text.text.begin(), text.text.end(), '\n'));
    const float width = font.Measure(text.text), spacing = font.pixelHeight() * 1.2f;
    const int column = static_cast<int>(text.anchor) % 3, row = static_cast<int>(text.anchor) / 3;
    const glm::vec2 topLeft{-width * 0.5f * column, spacing * lines * 0.5f * row};
    const float height = spacing * (lines - 1) + font.pixelHeight();  // the last line's descenders end here
    const float scale = text.lineHeight() / font.pixelHeight();
    return Project(camera, text.gameObject(), glm::scale(glm::mat4(1.0f), glm::vec3(scale)),
                   {{topLeft, 0}, {topLeft + glm::vec2(width, -height), 0}});
}

// The panels and shades behind texts and dialogs, which texts stand on by design.
bool Decor(const GameObject& object) {
    const std::string& n = object.name();
    return n == "shade" || (n.size() >= 5 && n.compare(n.size() - 5, 5, "panel") == 0);
}

// Everything of the HUD the player sees, as boxes on the screen.
std::vector<Box> HudBoxes(const Scene& scene, const desktop::FontAtlas& font) {
    std::vector<Box> boxes;
    Ref<GameObject> eye = GameObject::Find("Main Camera");
    const Camera& ui = *eye->GetComponent<Camera>();
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy()) continue;
        if (auto rect = object->GetComponent<ScreenRect>()) {
            const auto image = object->GetComponent<Image>();
            const bool drawn = (image && image->enabled() && image->color.w > 0.05f) || object->GetComponent<Joystick>() ||
                               object->GetComponent<Minimap>();
            const Transform* parent = object->transform().parent();
            const bool partOfAnother = parent && parent->gameObject().GetComponent<ScreenRect>();
            if (drawn && !partOfAnother)
                boxes.push_back({object->name(), object.get(), rect->centerPixels() - rect->sizePixels() * 0.5f,
                                 rect->centerPixels() + rect->sizePixels() * 0.5f});
            continue;
        }
        if (!ui.Draws(*object) || Decor(*object)) continue;
        if (auto text = object->GetComponent<TextMesh>(); text && !text->text.empty()) boxes.push_back(TextBox(ui, *text, font));
        if (auto mesh = object->GetComponent<MeshRenderer>(); mesh && mesh->enabled())
            boxes.push_back(Project(ui, *object, glm::mat4(1.0f), {{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}));
    }
    if (const HouseAdProvider* house = HouseAdProvider::Find())
        for (const auto& [id, strip] : house->banners()) {
            const glm::vec2 toPixels = glm::vec2(Screen::width(), Screen::height()) / UiRect::kReference;
            boxes.push_back({"banner", nullptr, glm::vec2(strip.rect.x, strip.rect.y) * toPixels,
                             glm::vec2(strip.rect.x + strip.rect.width, strip.rect.y + strip.rect.height) * toPixels});
        }
    return boxes;
}

// One line per fault: a box off the screen, or two boxes of different widgets overlapping.
std::string Faults(const std::vector<Box>& boxes, glm::vec2 screen) {
    constexpr float kSlack = 1.0f;
    std::ostringstream out;
    for (const Box& b : boxes)
        if (b.lo.x < -kSlack || b.lo.y < -kSlack || b.hi.x > screen.x + kSlack || b.hi.y > screen.y + kSlack)
            out << b.name << " is off the screen\n";
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Box &a = boxes[i], &b = boxes[j];
            if (a.widget && a.widget == b.widget) continue;
            const glm::vec2 lo = glm::max(a.lo, b.lo), hi = glm::min(a.hi, b.hi);
            if (hi.x - lo.x > kSlack && hi.y - lo.y > kSlack) out << a.name << " overlaps " << b.name << '\n';
        }
    return out.str();
}

struct Layout {
    int width, height, scene;
    bool won = false;  // with the success dialog open
};

class HudLayoutTest : public ::testing::TestWithParam<Layout> {};

TEST_P(HudLayoutTest, EveryHudElementIsWholeOnTheScreenAndClearOfTheOthers) {
    const Layout layout = GetParam();
    const std::filesystem::path folder = std::filesystem::path(CELLBREAK_SCREENSHOT_DIR) / "hud-layout";
    std::filesystem::create_directories(folder);
    const std::string faults = bot::InGlChild(layout.width, layout.height, [&] {
        Screen::SetSize(layout.width, layout.height);
        Simulation sim;
        Time::SetTimeScale(1);
        game::TimeController::isTimeOver = false;
        if (!game::RegisterBuildOrder(sim.engine()).empty()) return std::string("no build order");
        // House adverts (a banner, and a full-screen card over a result dialog) unless the dialog is looked at.
        if (layout.won) testkit::InstallTestAdverts();
        else game::UseHouseAdverts(sim.engine());
        sim.store().SetInt("myCash", 123456);  // a long value must not run into its label
        sim.LoadScene(layout.scene);
        game::KavrelDemoScript::RequestBanner();  // as the main menu leaves it
        bot::LevelBot player(sim, {bot::Wait()});
        while ((!player.played() || Time::time() - player.playedAt() < 2.0) && Time::time() < 30) player.Step();
        if (layout.won) {
            GameObject::FindWithTag("MainCamera")->GetComponent<game::GameDialogs>()->Dia_Success();
            sim.Advance(2.0);  // the cash has counted up
        }
        auto renderer = desktop::MakeGlRenderer();
        renderer->Draw(sim.engine(), layout.width, layout.height, false, "");
        const std::string name = std::to_string(layout.width) + "x" + std::to_string(layout.height) + "-scene" +
                                 std::to_string(layout.scene) + (layout.won ? "-won" : "");
        bot::ReadPixels(layout.width, layout.height).Save((folder / (name + ".png")).string());
        desktop::FontAtlas font(*desktop::FontAtlas::FindFont(), 48.0f);
        std::string found = Faults(HudBoxes(sim.scene(), font), {layout.width, layout.height});
        game::KavrelDemoScript::bannerView.reset();
        return player.played() ? found : "\"play\" never showed\n";
    });
    EXPECT_EQ(faults, "");
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, HudLayoutTest,
                         ::testing::Values(Layout{800, 600, 3}, Layout{1024, 768, 3}, Layout{1280, 720, 3},
                                           Layout{1920, 1080, 3}, Layout{2400, 1080, 3}, Layout{800, 600, 5},
                                           Layout{2400, 1080, 5}, Layout{800, 600, 7}, Layout{800, 600, 3, true},
                                           Layout{2400, 1080, 3, true}),
                         [](const auto& info) {
                             const Layout& l = info.param;
                             return std::to_string(l.width) + "x" + std::to_string(l.height) + "_scene" + std::to_string(l.scene) +
                                    (l.won ? "_won" : "");
                         });

}  // namespace
