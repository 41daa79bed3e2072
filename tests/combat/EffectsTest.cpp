// Short-lived effects.
#include <gtest/gtest.h>

#include "combat/destroy.h"
#include "support/HazardYard.h"

namespace {

using namespace engine;
using hazard_testing::HazardYard;

TEST(DestroyTest, RemovesItsObject04SecondsAfterItComesAlive) {
    HazardYard yard;
    yard.LoadBuilt(40, [](Scene& s) { s.CreateObject("Spark").AddComponent<game::destroy>(); });
    // The object must still be there at 0.37 s and gone by 0.37 + 0.05 = 0.42 s, which brackets
    // its lifetime from both sides.
    yard.RunFor(0.37);
    EXPECT_TRUE(yard.Find("Spark"));
    yard.RunFor(0.05);
    EXPECT_FALSE(yard.Find("Spark"));
}

}  // namespace
