#pragma once
// Counts what the game asks of one component by name: its methods called by name (messages,
// delayed calls, button clicks, scene bindings) and its timed sequences started by name.
//
//   testkit::Spy spy(*hero.GetComponent<HeroController>());
//   game.Tap("controllers/btns/btn_punchBtn");
//   EXPECT_EQ(spy.calls("punchBtn"), 1);
//   EXPECT_EQ(spy.starts("LevelComplete"), 0);
//
// While a spy lives, its class's reflection entries pass through it (other instances of the class
// are not counted); it puts them back when it goes. Spies on one class end in reverse order of
// making, as scopes do.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Reflection.h"

namespace testkit {

class Spy {
public:
    explicit Spy(engine::Behaviour& target);
    ~Spy();
    Spy(const Spy&) = delete;
    Spy& operator=(const Spy&) = delete;

    int calls(std::string_view method) const { return Count(calls_, method); }
    int starts(std::string_view sequence) const { return Count(starts_, sequence); }

private:
    static int Count(const std::map<std::string, int, std::less<>>& counts, std::string_view name);

    engine::TypeInfo& type_;
    std::vector<engine::MethodInfo> methods_;
    std::vector<engine::SequenceInfo> sequences_;
    std::map<std::string, int, std::less<>> calls_, starts_;
};

}  // namespace testkit
