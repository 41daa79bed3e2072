/*
 * Extends the list after the text its constructor put first.
 */
#include "enemies/NewBehaviourScript.h"

namespace game {

void NewBehaviourScript::AddInlist() {
    for (int i = 0; i < 5; ++i) arrayList.push_back("entry" + std::to_string(i));
}

}  // namespace game
