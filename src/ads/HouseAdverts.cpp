#include "ads/HouseAdverts.h"

#include <algorithm>
#include <memory>

#include "core/BuildOrder.h"
#include "engine/ads/Adverts.h"
#include "engine/ads/HouseAdProvider.h"
#include "level/MissionTexts.h"

namespace game {

namespace {
// The mission's first sentence on one line.
std::string FirstSentence(std::string_view mission) {
    std::string line(mission.substr(0, mission.find('.')));
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}
}  // namespace

std::vector<std::string> StoryLevelTitles() {
    std::vector<std::string> titles;
    for (const MissionText& m : kMissionTexts)
        titles.push_back("Level " + std::to_string(m.scene - scenes::kFirstStoryLevel + 1) + ": " + FirstSentence(m.text));
    return titles;
}

void UseHouseAdverts(engine::Engine& engine) {
    engine::Adverts* layer = engine.FindModule<engine::Adverts>();
    if (layer) layer->SetProvider(std::make_unique<engine::HouseAdProvider>(engine::HouseAdDesc{.cards = StoryLevelTitles()}));
}

}  // namespace game
