/*
 * Runs a level's screens, from the mission dialog through play to the result, and the scene loads
 * behind their buttons. Update turns a tap on a scene object into its name, and OnTapped finds the
 * handler for that name in a table; the Btn_ methods are a second way in, registered by name. The
 * failure, time-up and game-over dialogs share ShowResult, while success adds the reward and the
 * unlock to the same steps. Dialogs leave the sound at 0, so the Tap handlers raise it again
 * before play or a load.
 */
#include "level/GameDialogs.h"

#include <array>
#include <string>
#include <utility>

#include "ads/HouseAdverts.h"
#include "ads/KavrelDemoScript.h"
#include "core/BuildOrder.h"
#include "core/SavedKeys.h"
#include "core/Tap.h"
#include "enemies/EnemySpawner.h"
#include "enemies/EnemySpawner2.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/Music.h"
#include "engine/ui/Image.h"
#include "engine/ui/Minimap.h"
#include "level/LevelStartRules.h"
#include "level/TimeController.h"

namespace game {

using namespace engine;

namespace {
void SetVolume(float v) { AudioListener::SetVolume(v); }

// Pairs the name of a tappable object with the member function run for it.
struct TapAction {
    std::string_view name;
    void (GameDialogs::*act)();
};
}  // namespace

void GameDialogs::Start() {
    // A level can be left with time stopped, as after Dia_Paused or herohealth::FailedGame, so
    // each start sets it running.
    Time::SetTimeScale(1);
    KavrelDemoScript::RequestInterstitial();
    // The pause button stays hidden until "play", where a look-up of active objects cannot see it:
    // the scene binds it, and the look-up serves a scene that does not.
    if (!btn_Paused) btn_Paused = GameObject::Find("controllers/pause");
    ShowSavedCash();
}

void GameDialogs::Update() {
    // hit is read only after Tap has reported a tap.
    if (Tap(Cam, hit)) OnTapped(hit.gameObject().name());
    BackKeyOnMissionDialog();
}

// Before "play" the countdown (and its back-key rule) is off: on the mission dialog the phone's
// back key leads to the level selection as it does in play.
void GameDialogs::BackKeyOnMissionDialog() {
    if (MD && MD->activeInHierarchy() && Input::GetKeyUp(KeyCode::Backspace) && Application::isAndroid())
        SceneManager::LoadScene(scenes::kLevelSelection);
}

void GameDialogs::ShowSavedCash() { tmcash->text = std::to_string(SavedProgress::Get(SavedKeys::myCash)); }

// Time is left running here; sound, paused flag and controls are handled as in ShowResult.
void GameDialogs::Dia_Success() {
    // The second argument is the number of the level this win opens, counted from 1: a win in the
    // first story level gives 2, in the one after it 3.
    ShowAddOver("Level complete", SceneManager::activeSceneIndex() - scenes::kFirstStoryLevel + 2);
    Music::Sting("success");
    SetVolume(0);
    TimeController::isGamePaused = true;
    SavedProgress::PaySuccessCash();
    success->SetActive(true);
    allBG->SetActive(true);
    DisableVehControls(false);
    UnlockNextLevel();
    // Read after UnlockNextLevel, so the log shows the key as this win left it.
    Debug::Log("LevelOpen..... = " + std::to_string(SavedProgress::Get(SavedKeys::LevelOpen)));
}

// Keys only ever go up. The story pages' key comes first: it carries over older progress from
// "LevelOpen" as it stood before this win.
void GameDialogs::UnlockNextLevel() {
    SavedProgress::OpenStoryPageEntryAfter(SceneManager::activeSceneName());
    // The key is raised to the scene index less one: a win in scene 5 passes 4.
    SavedProgress::RaiseLevelOpen(SceneManager::activeSceneIndex() - 1);
}

void GameDialogs::Dia_Failed() {
    Music::Sting("failure");
    ShowAddOver("Level failed");
    ShowResult(failed);
}

void GameDialogs::Dia_TimesUp() {
    Music::Sting("failure");
    ShowAddOver("Time's up");
    ShowResult(timesup);
}
// Shows its dialog with neither the sting nor the advert card of the other results.
void GameDialogs::Dia_GameOver() { ShowResult(gameover); }

// The common end of a lost level. It sets the paused flag but does not touch the time scale;
// callers that want time stopped, such as herohealth::FailedGame, do it themselves.
void GameDialogs::ShowResult(const Ref<GameObject>& dialog) {
    SetVolume(0);
    TimeController::isGamePaused = true;
    dialog->SetActive(true);
    allBG->SetActive(true);
    DisableVehControls(false);
}

// Mutes and freezes whether the dialog is being shown or hidden.
void GameDialogs::Dia_Paused(bool p) {
    SetVolume(0);
    Time::SetTimeScale(0);
    paused->SetActive(p);
    allBG->SetActive(p);
    DisableVehControls(!p);
}

// The flag is the state given to all four objects: false hides the hero, joystick, buttons and map
// behind a dialog, true brings them back.
void GameDialogs::DisableVehControls(bool on) {
    Player->SetActive(on);
    joyStick->SetActive(on);
    Btns->SetActive(on);
    map->SetActive(on);
}

// The card comes first, over the dialog, so it names the result it hides.
void GameDialogs::ShowAddOver(std::string result, int opensLevel) {
    // Both values must be set before ShowAdd brings up the card. A lost level passes the default
    // 0, which also clears the number left by an earlier win.
    HouseCardBackdrop::result = std::move(result);
    HouseCardBackdrop::opensLevel = opensLevel;
    ShowAdd();
}

void GameDialogs::ShowAdd() {
    KavrelDemoScript::ShowInterstitial();
    // The reference can still be empty when neither the scene nor the look-up in Start supplied
    // it.
    if (btn_Paused) btn_Paused->SetActive(false);
}

void GameDialogs::Btn_Resume() {
    Dia_Paused(false);
    TimeController::isGamePaused = false;
    // Must follow Dia_Paused(false), which sets the time scale to 0 even when it hides the dialog.
    Time::SetTimeScale(1);
}

void GameDialogs::Btn_Restart() {
    SceneManager::LoadScene(SceneManager::activeSceneIndex());
    loading->SetActive(true);
}

void GameDialogs::Btn_Main() { SceneManager::LoadScene(0); }

void GameDialogs::Btn_Next() {
    // A fixed scene index, whichever level is running; TapNext goes to the following index
    // instead.
    SceneManager::LoadScene(2);
    Debug::Log("Application");
}

// The names must match those of the scene objects exactly. They differ from one another, so a tap
// runs one handler at most, and a name outside the table does nothing.
void GameDialogs::OnTapped(std::string_view objectName) {
    static constexpr std::array<TapAction, 7> kTapActions = {{
        {"Button_resume", &GameDialogs::TapResume},
        {"Button_restart", &GameDialogs::TapRestart},
        {"Button_main", &GameDialogs::TapMain},
        {"Button_next", &GameDialogs::TapNext},
        {"play", &GameDialogs::StartLevel},
        {"home", &GameDialogs::TapHome},
        {"Button_back", &GameDialogs::TapBack},
    }};
    for (const TapAction& action : kTapActions)
        if (objectName == action.name) (this->*action.act)();
}

void GameDialogs::TapResume() {
    // Looked up on this component's own object, so the TimeController has to sit beside it.
    GetComponent<TimeController>()->SetEnabled(true);
    Dia_Paused(false);
    TimeController::isGamePaused = false;
    // Time and sound come back last, because Dia_Paused(false) above has just stopped the one and
    // muted the other.
    Time::SetTimeScale(1);
    SetVolume(1);
}

void GameDialogs::TapRestart() {
    // The dialog muted the sound and Start does not raise it, so it is raised before the scene is
    // loaded again.
    SetVolume(1);
    SceneManager::LoadScene(SceneManager::activeSceneIndex());
}

void GameDialogs::TapMain() {
    SetVolume(1);
    SceneManager::LoadScene(0);
}

void GameDialogs::TapNext() {
    SetVolume(1);
    loading->SetActive(true);
    // Relies on the levels standing one after another in the build order.
    SceneManager::LoadScene(SceneManager::activeSceneIndex() + 1);
}

void GameDialogs::TapHome() {
    SetVolume(1);
    SceneManager::LoadScene(0);
}

// The mission dialog's way back: the level selection, with the sound on.
void GameDialogs::TapBack() {
    SetVolume(1);
    SceneManager::LoadScene(scenes::kLevelSelection);
}

// The "play" tap. A scene with a start rule gets the common steps and then the extras its rule
// asks for; a scene without one only has its minimap switched on.
void GameDialogs::StartLevel() {
    if (const LevelStartRule* rule = FindLevelStartRule(SceneManager::activeSceneIndex())) {
        CommonStartSteps();
        Ref<GameObject> mainCamera = GameObject::FindWithTag("MainCamera");
        if (rule->enemySpawner) mainCamera->GetComponent<EnemySpawner>()->SetEnabled(true);
        if (rule->enemySpawner2) mainCamera->GetComponent<EnemySpawner2>()->SetEnabled(true);
        if (rule->rodusedMarker) rodused->SetActive(true);
    }
    SwitchMinimapOn();
}

void GameDialogs::CommonStartSteps() {
    Player->SetActive(true);
    health->SetActive(true);
    pause->SetActive(true);
    SetVolume(1);
    // Hiding the mission dialog also ends BackKeyOnMissionDialog, which acts only while it shows.
    MD->SetActive(false);
    // The countdown starts here, so time spent reading the mission dialog is not counted.
    GameObject::FindWithTag("MainCamera")->GetComponent<TimeController>()->SetEnabled(true);
    joyStick->SetActive(true);
    Btns->SetActive(true);
}

// The minimap's first child carries its image and controller; three of its parts carry images.
void GameDialogs::SwitchMinimapOn() {
    // The parts are found by child position, so reordering the map's children in the scene would
    // switch on the wrong ones or fail. The components are enabled, not the objects activated.
    Ref<Transform> minimap = map->transform().GetChild(0);
    minimap->gameObject().GetComponent<Image>()->SetEnabled(true);
    minimap->gameObject().GetComponent<Minimap>()->SetEnabled(true);
    Ref<Transform> first = minimap->GetChild(0);
    first->gameObject().GetComponent<Image>()->SetEnabled(true);
    first->GetChild(1)->gameObject().GetComponent<Image>()->SetEnabled(true);
    minimap->GetChild(1)->gameObject().GetComponent<Image>()->SetEnabled(true);
}

// The strings are separate from the C++ names, so renaming a member does not rename its key. The
// Tap handlers are not registered, since OnTapped reaches them through its table, and hit is left
// out because it is filled in while running.
void GameDialogs::reflect(Reflection<GameDialogs>& r) {
    r.field("success", &GameDialogs::success);
    r.field("failed", &GameDialogs::failed);
    r.field("timesup", &GameDialogs::timesup);
    r.field("gameover", &GameDialogs::gameover);
    r.field("paused", &GameDialogs::paused);
    r.field("allBG", &GameDialogs::allBG);
    r.field("Player", &GameDialogs::Player);
    r.field("Btns", &GameDialogs::Btns);
    r.field("map", &GameDialogs::map);
    r.field("rodused", &GameDialogs::rodused);
    r.field("joyStick", &GameDialogs::joyStick);
    r.field("MD", &GameDialogs::MD);
    r.field("health", &GameDialogs::health);
    r.field("pause", &GameDialogs::pause);
    r.field("tmcash", &GameDialogs::tmcash);
    r.field("btn_Paused", &GameDialogs::btn_Paused);
    r.field("Cam", &GameDialogs::Cam);
    r.field("loading", &GameDialogs::loading);
    r.method("Dia_Success", &GameDialogs::Dia_Success);
    r.method("Dia_Failed", &GameDialogs::Dia_Failed);
    r.method("Dia_TimesUp", &GameDialogs::Dia_TimesUp);
    r.method("Dia_GameOver", &GameDialogs::Dia_GameOver);
    r.method("Dia_Paused", &GameDialogs::Dia_Paused);
    r.method("DisableVehControls", &GameDialogs::DisableVehControls);
    r.method("ShowAdd", &GameDialogs::ShowAdd);
    r.method("Btn_Resume", &GameDialogs::Btn_Resume);
    r.method("Btn_Restart", &GameDialogs::Btn_Restart);
    r.method("Btn_Main", &GameDialogs::Btn_Main);
    r.method("Btn_Next", &GameDialogs::Btn_Next);
}
REGISTER_COMPONENT(GameDialogs)

}  // namespace game
