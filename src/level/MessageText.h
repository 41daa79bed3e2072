#pragma once
// Flashes a headline word by word, then hides it.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/TextMesh.h"

namespace game {

class MessageText : public engine::Behaviour {
public:
    engine::Ref<engine::TextMesh> TM;
    std::string mission2 = "Criminal is Breaking Out his Gang Members";  // not read
    std::vector<std::string> Message;
    int counter = 0;  // next word
    engine::AssetRef<engine::AudioClip> typeWriterSound;

    void Start() override;
    engine::Sequence WriteText();

    static void reflect(engine::Reflection<MessageText>& r);
};

}  // namespace game
