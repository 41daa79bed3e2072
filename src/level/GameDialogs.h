#pragma once
// The level's screen manager: the success, failure, time-up, game-over and pause dialogs, the
// reward and unlock on success, the in-level controls around the dialogs, the full-screen advert
// of a result, the "play" tap that starts the level, and the dialog buttons' scene loads.
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"

namespace game {

class GameDialogs : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> success, failed, timesup, gameover, paused, allBG;
    engine::Ref<engine::GameObject> Player, Btns, map, rodused, joyStick, MD, health, pause;
    engine::Ref<engine::TextMesh> tmcash;        // the saved cash
    engine::Ref<engine::GameObject> btn_Paused;  // "controllers/pause": bound by the scene, else looked up at start
    engine::Ref<engine::Camera> Cam;
    engine::RaycastHit hit;
    engine::Ref<engine::GameObject> loading;

    void Start() override;
    void Update() override;

    void Dia_Success();
    void Dia_Failed();
    void Dia_TimesUp();
    void Dia_GameOver();
    void Dia_Paused(bool p);
    void DisableVehControls(bool on);
    void ShowAdd();
    void Btn_Resume();
    void Btn_Restart();
    void Btn_Main();
    void Btn_Next();

    // What a tap on a dialog object of that name does; every name of the table is compared.
    void OnTapped(std::string_view objectName);

    static void reflect(engine::Reflection<GameDialogs>& r);

private:
    void ShowResult(const engine::Ref<engine::GameObject>& dialog);
    // ShowAdd, with the result the full-screen card comes over and, for a win, the level it opens.
    void ShowAddOver(std::string result, int opensLevel = 0);
    void UnlockNextLevel();
    void ShowSavedCash();

    void TapResume();
    void TapRestart();
    void TapMain();
    void TapNext();
    void StartLevel();
    void TapHome();
    void TapBack();
    void BackKeyOnMissionDialog();
    void CommonStartSteps();
    void SwitchMinimapOn();
};

}  // namespace game
