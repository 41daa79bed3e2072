// The HUD of a playing level, the level's dialogs, the options list and the menus at the screen
// sizes players have, from 800 x 600 to 21:9: every text, icon, button and on-screen control lies
// whole on the screen and none overlaps another, the banner advert and a program notice included.
// Texts are measured with the desktop renderer's own font.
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
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Minimap.h"
#include "engine/ui/ModalDialog.h"
#include "engine/ui/ModalLayer.h"
#include "engine/ui/ScreenRect.h"
#include "hero/HeroController.h"
#include "level/GameDialogs.h"
#include "menus/OptionsMenu.h"
#include "support/Game.h"
#include "support/LevelFixture.h"
#include "level/TimeController.h"
#include "render/FontAtlas.h"
#include "render/UiPainter.h"
#include "app/GlChild.h"
#include "support/LevelBot.h"

using namespace engine;
namespace bot = testing_support;

namespace {

struct Box {
    std::string name;
    const GameObject* widget;  // parts of one button may overlap each other
    glm::vec2 lo, hi;          // pixels
    bool onTop = false;        // an on-screen image that is no button: it may be drawn on another (a padlock, a bar in its frame)
};

bool Inside(const Box& a, const Box& b) { return glm::all(glm::greaterThanEqual(a.lo, b.lo - 1.0f)) && glm::all(glm::lessThanEqual(a.hi, b.hi + 1.0f)); }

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

glm::vec2 ToPixels(glm::vec2 reference) { return reference * glm::vec2(Screen::width(), Screen::height()) / UiRect::kReference; }

Box RectBox(std::string name, const UiRect& r) { return {std::move(name), nullptr, ToPixels({r.x, r.y}), ToPixels({r.x + r.width, r.y + r.height})}; }

// A modal list or dialog dims everything under it: what counts is its panel, which must be on the
// screen, and its buttons, which must stand on the panel and clear of each other.
std::vector<Box> ModalBoxes(const ModalDialog& dialog) {
    const Box panel = RectBox("the panel of \"" + dialog.title() + "\"", dialog.panel());
    std::vector<Box> boxes;
    for (const ModalButton& b : dialog.buttons()) {
        Box box = RectBox(b.label, b.rect);
        if (glm::any(glm::lessThan(box.lo, panel.lo - 1.0f)) || glm::any(glm::greaterThan(box.hi, panel.hi + 1.0f))) {
            box.name += " (outside its panel)";
            box.lo = glm::vec2(-100);  // reported as off the screen
        }
        boxes.push_back(box);
    }
    if (panel.lo.x < -1 || panel.lo.y < -1 || panel.hi.x > Screen::width() + 1 || panel.hi.y > Screen::height() + 1)
        boxes.push_back(panel);  // reported as off the screen (the buttons on it are no overlap)
    return boxes;
}

// Everything of the HUD the player sees, as boxes on the screen. On a menu the walls and bars the
// menu camera looks at are its backdrop: of its meshes only the buttons' parts count. In a yard
// whose main camera shows the world, only the on-screen elements count.
std::vector<Box> HudBoxes(const Scene& scene, const desktop::FontAtlas& font, bool menu, bool onlyScreenRects) {
    std::vector<Box> boxes;
    if (const ModalLayer* layer = ModalLayer::Find(); layer && layer->anyShowing()) return ModalBoxes(*layer->showing().back());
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
                                 rect->centerPixels() + rect->sizePixels() * 0.5f, !object->GetComponent<Button>()});
            continue;
        }
        if (onlyScreenRects || !ui.Draws(*object) || Decor(*object)) continue;
        if (auto text = object->GetComponent<TextMesh>(); text && !text->text.empty()) boxes.push_back(TextBox(ui, *text, font));
        if (auto mesh = object->GetComponent<MeshRenderer>(); mesh && mesh->enabled() && (!menu || WidgetOf(*object) != object.get() ||
                                                                                           object->GetComponent<Collider>()))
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
            if ((a.onTop && Inside(a, b)) || (b.onTop && Inside(b, a))) continue;
            const glm::vec2 lo = glm::max(a.lo, b.lo), hi = glm::min(a.hi, b.hi);
            if (hi.x - lo.x > kSlack && hi.y - lo.y > kSlack) out << a.name << " overlaps " << b.name << '\n';
        }
    return out.str();
}

struct Size {
    int width, height;
};

// What is on the screen when it is looked at.
enum class Moment { Playing, Mission, Paused, Options, Won, Failed, TimesUp, Menu, Yard, Card };
constexpr const char* kMomentNames[] = {"playing", "mission", "paused", "options", "won", "failed", "timesup", "menu", "yard", "card"};

struct Case {
    int scene;
    Moment moment;
};

class HudLayoutTest : public ::testing::TestWithParam<std::tuple<Size, Case>> {};

game::GameDialogs& Dialogs() { return *GameObject::FindWithTag("MainCamera")->GetComponent<game::GameDialogs>(); }

// Brings the level (or menu) to the moment; "" or why it could not.
std::string Reach(Simulation& sim, Moment moment) {
    if (moment == Moment::Menu || moment == Moment::Yard) {
        sim.Advance(2.0);  // the banner has loaded, the menu settled
        return "";
    }
    // A house advert's full-screen card: over the menu, or in a level over its failure dialog.
    if (moment == Moment::Card && SceneManager::activeSceneIndex() >= game::scenes::kFirstStoryLevel) {
        bot::LevelBot player(sim, {bot::Wait()});
        while (!player.played() && Time::time() < 30) player.Step();
        sim.Advance(1.0);  // the level's interstitial has loaded
        game::HeroController::lifeenemylevel4 = 0;
        Dialogs().Dia_Failed();
        sim.Step();
        const ModalLayer* layer = ModalLayer::Find();
        return layer && layer->anyShowing() ? "" : "no card showed over the failure\n";
    }
    if (moment == Moment::Card) {
        game::KavrelDemoScript::RequestInterstitial();
        sim.Advance(2.0);
        game::KavrelDemoScript::ShowInterstitial();
        sim.Step();
        const ModalLayer* layer = ModalLayer::Find();
        return layer && layer->anyShowing() ? "" : "no card showed\n";
    }
    bot::LevelBot player(sim, {bot::Wait()});
    if (moment == Moment::Mission) {
        while (!GameObject::Find("dialogs/MD/play") && Time::time() < 30) player.Step();
        sim.Advance(3.0);  // the mission text is typed in full
        return GameObject::Find("dialogs/MD/play") ? "" : "the mission dialog never showed\n";
    }
    while ((!player.played() || Time::time() - player.playedAt() < 2.0) && Time::time() < 30) player.Step();
    if (!player.played()) return "\"play\" never showed\n";
    switch (moment) {
        case Moment::Paused: Dialogs().Dia_Paused(true); break;
        case Moment::Options:
            Dialogs().Dia_Paused(true);
            GameObject::FindObjectOfType<game::OptionsMenu>()->Open();
            break;
        case Moment::Won: Dialogs().Dia_Success(); break;
        case Moment::Failed:  // with the longest line of why
            game::HeroController::lifeenemylevel4 = 0;
            Dialogs().Dia_Failed();
            break;
        case Moment::TimesUp: Dialogs().Dia_TimesUp(); break;
        default: break;
    }
    sim.Advance(moment == Moment::Won ? 2.0 : 0.1);  // the reward's cash has counted up
    return "";
}

TEST_P(HudLayoutTest, EveryElementIsWholeOnTheScreenAndClearOfTheOthers) {
    const auto [size, at] = GetParam();
    const std::filesystem::path folder = std::filesystem::path(CELLBREAK_SCREENSHOT_DIR) / "hud-layout";
    std::filesystem::create_directories(folder);
    const std::string faults = bot::InGlChild(size.width, size.height, [&] {
        Screen::SetSize(size.width, size.height);
        Simulation sim;
        Time::SetTimeScale(1);
        game::TimeController::isTimeOver = false;
        if (!game::RegisterBuildOrder(sim.engine()).empty()) return std::string("no build order");
        // House adverts (a banner, and a full-screen card over a result dialog) unless a result dialog is looked at.
        const bool result = at.moment == Moment::Won || at.moment == Moment::Failed || at.moment == Moment::TimesUp;
        if (result) testkit::InstallTestAdverts();
        else game::UseHouseAdverts(sim.engine());
        sim.store().SetInt("myCash", 123456);  // a long value must not run into its label
        sim.LoadScene(at.scene);
        game::KavrelDemoScript::RequestBanner();  // as the main menu leaves it
        std::string found = Reach(sim, at.moment);
        // In play a screenshot's notice shows too, clear of the HUD.
        const std::string notice = at.moment == Moment::Playing ? "Screenshot saved: cellbreak-1767000000000.png" : "";
        auto renderer = desktop::MakeGlRenderer();
        renderer->Draw(sim.engine(), size.width, size.height, false, notice);
        const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height) + "-scene" +
                                 std::to_string(at.scene) + "-" + kMomentNames[static_cast<int>(at.moment)];
        bot::ReadPixels(size.width, size.height).Save((folder / (name + ".png")).string());
        desktop::FontAtlas font(*desktop::FontAtlas::FindFont(), 48.0f);
        std::vector<Box> boxes = HudBoxes(sim.scene(), font, at.moment == Moment::Menu, at.moment == Moment::Yard);
        if (!notice.empty()) boxes.push_back(RectBox("the notice", desktop::UiPainter::NoticeRect()));
        found += Faults(boxes, {size.width, size.height});
        game::KavrelDemoScript::bannerView.reset();
        game::KavrelDemoScript::interstitial.reset();
        return found;
    });
    EXPECT_EQ(faults, "");
}

// Every screen size players have, from 4:3 at 800 x 600 to 21:9, for the HUD of a joystick level
// and of two roster levels, each dialog of a level, the options list, the menus and shops, the
// bonus yard and a house advert's card.
INSTANTIATE_TEST_SUITE_P(
    ScreenSizes, HudLayoutTest,
    ::testing::Combine(::testing::Values(Size{800, 600}, Size{1024, 768}, Size{1280, 720}, Size{1920, 1080}, Size{2400, 1080}),
                       ::testing::Values(Case{3, Moment::Playing}, Case{5, Moment::Playing}, Case{7, Moment::Playing},
                                         Case{3, Moment::Mission}, Case{3, Moment::Paused}, Case{3, Moment::Options},
                                         Case{3, Moment::Won}, Case{3, Moment::Failed}, Case{3, Moment::TimesUp},
                                         Case{0, Moment::Menu}, Case{1, Moment::Menu}, Case{2, Moment::Menu},
                                         Case{24, Moment::Menu}, Case{25, Moment::Menu}, Case{27, Moment::Menu},
                                         Case{28, Moment::Menu}, Case{29, Moment::Yard}, Case{0, Moment::Card},
                                         Case{3, Moment::Card})),
    [](const auto& info) {
        const Size size = std::get<0>(info.param);
        const Case at = std::get<1>(info.param);
        return std::to_string(size.width) + "x" + std::to_string(size.height) + "_scene" + std::to_string(at.scene) + "_" +
               kMomentNames[static_cast<int>(at.moment)];
    });

}  // namespace
