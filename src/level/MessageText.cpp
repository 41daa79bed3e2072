/*
 * Each run of WriteText() shows one word and starts the next run, with `counter` keeping the place
 * between them; the run that finds no word left hides the text.
 */
#include "level/MessageText.h"

namespace game {

using namespace engine;

namespace {
const std::vector<std::string> kHeadline = {"Criminal", "is", "Breaking", "Out", "his", "Gang", "Members "};
}

void MessageText::Start() {
    Message = kHeadline;
    StartSequence("WriteText");
}

Sequence MessageText::WriteText() {
    co_await Wait(0.1);
    // With `counter` starting at 0 and seven words, runs one to seven show indexes 0 to 6 and the
    // eighth goes on to the hiding below.
    if (counter < static_cast<int>(Message.size())) {
        TM->text = Message[static_cast<std::size_t>(counter)];
        counter += 1;
        GetComponent<AudioSource>()->PlayOneShot(typeWriterSound);
        StartSequence("WriteText");
        co_return;
    }
    co_await Wait(2);
    StopSequence("WriteText");
    TM->gameObject().SetActive(false);
}

void MessageText::reflect(Reflection<MessageText>& r) {
    r.field("TM", &MessageText::TM);
    r.field("mission2", &MessageText::mission2);
    r.field("Message", &MessageText::Message);
    r.field("counter", &MessageText::counter);
    r.field("typeWriterSound", &MessageText::typeWriterSound);
    r.sequence("WriteText", &MessageText::WriteText);
}
REGISTER_COMPONENT(MessageText)

}  // namespace game
