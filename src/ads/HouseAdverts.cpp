#include "ads/HouseAdverts.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/BuildOrder.h"
#include "core/SavedKeys.h"
#include "engine/ads/Adverts.h"
#include "engine/ads/HouseAdProvider.h"
#include "level/MissionTexts.h"

namespace game {

namespace {
constexpr std::size_t kLongestTitle = 32;  // what a banner shows at a readable size

// A slip in a mission's words that the advert, which is ours, does not repeat.
constexpr std::pair<std::string_view, std::string_view> kTitleSpelling[] = {{"roit", "riot"}};

// The mission's first words, on one line and short enough for a banner: its first sentence, cut
// at its first "and" or comma, then at the last whole word that fits.
std::string ShortMission(std::string_view mission) {
    std::string line(mission.substr(0, mission.find_first_of(".,")));
    std::replace(line.begin(), line.end(), '\n', ' ');
    if (const auto cut = line.find(" and "); cut != std::string::npos) line.resize(cut);
    if (const auto space = line.rfind(' ', kLongestTitle); line.size() > kLongestTitle && space != std::string::npos)
        line.resize(space);
    for (const auto& [slip, word] : kTitleSpelling)
        if (const auto at = line.find(slip); at != std::string::npos) line.replace(at, slip.size(), word);
    return line;
}
}  // namespace

std::vector<std::string> StoryLevelTitles() {
    std::vector<std::string> titles;
    for (const MissionText& m : kMissionTexts)
        titles.push_back("Level " + std::to_string(m.scene - scenes::kFirstStoryLevel + 1) + ": " + ShortMission(m.text));
    return titles;
}

int NextLevelToWin() {
    const int open = std::clamp(SavedProgress::Get(SavedKeys::LevelOpen), 1, SavedKeys::kLevelButtons);
    return std::max(open, std::min(HouseCardBackdrop::opensLevel, SavedKeys::kLevelButtons));
}

// On the menus the banner offers the level to win next by its title. In a story level it never
// offers the level being played or one before it (its title would read as the level's mission, or
// a stale one), but the level to win after it (in the last level: the one before), in words that
// say so.
engine::HouseAdDesc::BannerOffer BannerOffer() {
    const int scene = engine::SceneManager::activeSceneIndex();
    const int playing = scene - scenes::kFirstStoryLevel + 1;
    int level = NextLevelToWin();
    if (playing < 1 || playing > SavedKeys::kLevelButtons) return {static_cast<std::size_t>(level - 1), ""};
    level = playing < SavedKeys::kLevelButtons ? std::max(level, playing + 1) : playing - 1;
    const std::string words = level > playing ? "Next: Level " : "Play again: Level ";
    return {static_cast<std::size_t>(level - 1), words + std::to_string(level)};
}

void UseHouseAdverts(engine::Engine& engine) {
    engine::Adverts* layer = engine.FindModule<engine::Adverts>();
    if (!layer) return;
    std::vector<std::string> pictures;  // the level pictures, named as the levels' scenes are
    for (const MissionText& m : kMissionTexts) pictures.push_back("level" + std::to_string(m.scene - scenes::kFirstStoryLevel + 1));
    // A card never offers a level the player cannot open yet.
    auto pick = [] { return static_cast<std::size_t>(NextLevelToWin() - 1); };
    auto cameOver = [] {
        std::string result = std::exchange(HouseCardBackdrop::result, {});
        HouseCardBackdrop::opensLevel = 0;
        return result;
    };
    layer->SetProvider(std::make_unique<engine::HouseAdProvider>(
        engine::HouseAdDesc{.cards = StoryLevelTitles(), .pictures = pictures, .pick = pick, .cameOver = cameOver, .banner = BannerOffer}));
}

}  // namespace game
