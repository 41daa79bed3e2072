/*
 * Builds a timer object in the scene, switches it off so that it can serve as a template, and puts
 * an active copy of it into play.
 */
#include "level/GamePlayScript.h"

namespace game {

using namespace engine;

void GamePlayScript::Start() {
    GameObject& made = gameObject().scene()->CreateObject("timerForgame");
    t = &made.AddComponent<Timer>();
    timer = &made;
    made.SetActive(false);
    // Clones `timer`, so it must come after the template has its Timer and its handle is stored.
    gametime(kPeriodSeconds);
    t->StartRoutine();  // run directly on the inactive template
}

Ref<Timer> GamePlayScript::gametime(int period) {
    Ref<GameObject> copy = Instantiate(*timer, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    copy->SetActive(true);
    Ref<Timer> counting = copy->GetComponent<Timer>();
    counting->timeDelay = static_cast<float>(period);
    return counting;
}

void GamePlayScript::reflect(Reflection<GamePlayScript>& r) {
    r.field("timer", &GamePlayScript::timer);
    r.field("t", &GamePlayScript::t);
}
REGISTER_COMPONENT(GamePlayScript)

}  // namespace game
