/*
 * Counts the shown cash up to the saved total each time the dialog is enabled. OnEnable reads that
 * total, which must already include the reward, and subtracts the reward to get the starting
 * figure. Update then moves the figure on by real time.
 */
#include "level/SuccessReward.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/SavedKeys.h"
#include "engine/Time.h"

namespace game {

using namespace engine;

void SuccessReward::OnEnable() {
    to_ = SavedProgress::Get(SavedKeys::myCash);
    from_ = to_ - SavedKeys::kSuccessCash;
    counted_ = 0;
    if (reward) reward->text = "Reward: " + std::to_string(SavedKeys::kSuccessCash) + " cash";
    Show(from_);
}

void SuccessReward::Update() {
    if (counted_ >= countSeconds) return;
    // The cap makes the last step land exactly on to_.
    counted_ = std::min(countSeconds, counted_ + Time::unscaledDeltaTime());
    const float done = countSeconds > 0 ? counted_ / countSeconds : 1.0f;
    // From 1000 to 1500, halfway through gives 1000 + 250 = 1250.
    Show(from_ + static_cast<int>(std::lround((to_ - from_) * done)));
}

void SuccessReward::Show(int cash) {
    if (total) total->text = "Cash: " + std::to_string(cash);
    if (hudCash) hudCash->text = std::to_string(cash);
}

void SuccessReward::reflect(Reflection<SuccessReward>& r) {
    r.field("reward", &SuccessReward::reward);
    r.field("total", &SuccessReward::total);
    r.field("hudCash", &SuccessReward::hudCash);
    r.field("countSeconds", &SuccessReward::countSeconds);
}
REGISTER_COMPONENT(SuccessReward)

}  // namespace game
