// Taking a car the hero runs into and leaving it again; parked vehicles set moving by the hero's
// traffic sequences.
#include <gtest/gtest.h>

#include "enemies/CharterScript.h"
#include "enemies/charterscript2.h"
#include "enemies/tyrerotate.h"
#include "enemies/tyrerotate1.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Radar.h"
#include "hero/HeroController.h"
#include "hero/carLeaver.h"
#include "hero/carPicker.h"
#include "support/HazardYard.h"

namespace {

using namespace engine;
using namespace game;
using hazard_testing::HazardYard;

// A loaded street yard with handles to the hero and the car-leaving control, and shortcuts to the
// look-alikes (dummy) and the drivable cars (car), both numbered from 1 to 5.
struct Street : HazardYard {
    Street() {
        // Statics outlive a test, so the choice of an earlier car is cleared before the yard
        // loads.
        carPicker::carTag = 0;
        carPicker::selectedCar.reset();
        Load("StreetYard");
        heroRef = GameObject::Find("Hero");
        leaverRef = GameObject::Find("Controls")->transform().Find("LeaveCar")->gameObject().GetComponent<carLeaver>();
    }
    // Held from the start, because taking a car switches the hero off and the tests still need
    // him.
    Ref<GameObject> heroRef;
    Ref<carLeaver> leaverRef;

    GameObject& hero() { return *heroRef; }
    carLeaver& leaver() { return *leaverRef; }
    GameObject& dummy(int n) { return *leaver().DummyCar(n); }
    GameObject& car(int n) { return *leaver().Car(n); }
    // The hero walks into look-alike N from its left side.
    void RunInto(int n) {
        // He starts 2 to the side and moves 1.5 towards the car, so he meets its flank before
        // reaching its centre. The Move call is what produces the contact; setting the position
        // only prepares it.
        const glm::vec3 side = dummy(n).transform().position() + glm::vec3(-2.0f, 0.05f, 0);
        hero().transform().SetPosition(side);
        hero().GetComponent<CharacterController>()->Move({1.5f, 0, 0});
    }
    bool DrivingButtonsOn() {
        for (const Ref<Image>* b : {&leaver().gas, &leaver().back, &leaver().left, &leaver().right, &leaver().handBrake})
            if (!(*b)->enabled()) return false;
        return true;
    }
    bool heroCamera() { return leaver().mainCam->GetComponent<Camera>()->enabled(); }
    // True needs both objects active; false says only that at least one of them is hidden.
    bool healthShown() { return leaver().playerHealth[0]->activeSelf() && leaver().playerHealth[1]->activeSelf(); }
};

TEST(CarPickerTest, RunningIntoCarNSwapsItForTheDrivableTwin) {
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        Street street;
        street.sim.Step(10);  // the look-alikes drive their paths
        // Read after the ten frames of driving and just before the contact, since the twin must
        // appear where the look-alike is now and not where it started.
        const glm::vec3 driving = street.dummy(n).transform().position();
        // No frame is stepped between this and the checks, so the whole swap has to happen within
        // the hero's move.
        street.RunInto(n);
        EXPECT_EQ(carPicker::carTag, n);
        EXPECT_EQ(carPicker::selectedCar.get(), &street.car(n));
        EXPECT_FALSE(street.dummy(n).GetComponent<charterscript2>()->enabled());
        EXPECT_FALSE(street.dummy(n).activeSelf());
        EXPECT_TRUE(street.car(n).activeSelf());
        EXPECT_EQ(street.car(n).transform().position(), driving);
        EXPECT_TRUE(street.car(n).GetComponent<Radar>()->enabled());
        EXPECT_FALSE(street.hero().activeSelf());
        EXPECT_FALSE(street.heroCamera());
        EXPECT_TRUE(street.leaver().carCam->activeSelf());
        EXPECT_FALSE(street.leaver().joyStick->activeSelf());
        EXPECT_TRUE(street.leaver().carControlls->activeSelf());
        EXPECT_TRUE(street.DrivingButtonsOn());
        EXPECT_FALSE(street.healthShown());
        EXPECT_TRUE(street.leaver().btn_Character->activeSelf());
        EXPECT_FALSE(street.leaver().btn_Punch->activeSelf());
    }
}

// Leaving car N parks its look-alike where the drivable car stood, lifted by N's row above the
// hero's height, with its wheels still.
TEST(CarLeaverTest, LeavingParksTheLookAlikeAtItsLiftWithWheelsStill) {
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        Street street;
        street.RunInto(n);
        // A place and heading unlike those of the pick-up, so parking must follow the drivable car
        // and not the spot where it was taken.
        street.car(n).transform().SetPosition({7, 0.3f, 9});  // driven somewhere
        street.car(n).transform().SetEulerAngles({0, 30, 0});
        street.leaver().btn_Transformar();
        const glm::vec3 spot = street.leaver().Spot(n)->transform().position();
        EXPECT_EQ(street.hero().transform().position(), spot);
        const glm::vec3 parked = street.dummy(n).transform().position();
        EXPECT_EQ(parked.x, 7.0f);
        EXPECT_EQ(parked.z, 9.0f);
        // Indexed by n - 1: car 3 is lifted 0.6 and car 5 sinks 0.183 below the hero's spot. The
        // height of 0.3 that the drivable car was given above plays no part.
        constexpr float kLift[] = {0.0f, 0.0f, 0.6f, 0.797f, -0.183f};  // each car's body above its wheels
        EXPECT_NEAR(parked.y, spot.y + kLift[n - 1], 1e-5f);
        // A quaternion and its negative describe the same rotation, so the size of the dot product
        // is compared with 1 and its sign ignored.
        EXPECT_GT(std::abs(glm::dot(street.dummy(n).transform().rotation(), street.car(n).transform().rotation())), 0.99999f);
        EXPECT_TRUE(street.dummy(n).activeSelf());
        EXPECT_FALSE(street.car(n).activeSelf());
        EXPECT_TRUE(street.hero().activeSelf());
        EXPECT_TRUE(street.heroCamera());
        EXPECT_FALSE(street.leaver().carCam->activeSelf());
        EXPECT_TRUE(street.leaver().joyStick->activeSelf());
        EXPECT_FALSE(street.leaver().carControlls->activeSelf());
        EXPECT_TRUE(street.healthShown());
        EXPECT_TRUE(street.leaver().btn_Punch->activeSelf());
        EXPECT_FALSE(street.leaver().btn_Character->activeSelf());
        for (auto& life : street.leaver().playerLife) EXPECT_FALSE(life->activeSelf());
        for (const Ref<Image>* b : {&street.leaver().gas, &street.leaver().left}) EXPECT_FALSE((*b)->enabled());
        // The parked car stays put and its wheels do not turn.
        std::vector<glm::quat> wheels;
        // The look-alike's wheels are its children 1 to 4. Their rotations are saved now and
        // compared after ten frames, which shows a wheel that turns even if its component reads as
        // off.
        for (int w = 1; w <= 4; ++w) wheels.push_back(street.dummy(n).transform().GetChild(w)->rotation());
        street.sim.Step(10);
        for (int w = 1; w <= 4; ++w) {
            EXPECT_FALSE(street.dummy(n).transform().GetChild(w)->GetComponent<tyrerotate>()->enabled());
            EXPECT_EQ(street.dummy(n).transform().GetChild(w)->rotation(), wheels[static_cast<std::size_t>(w - 1)]);
        }
        EXPECT_EQ(street.dummy(n).transform().position(), parked);
    }
}

TEST(CarLeaverTest, TakingCarThreeAndLeavingAtOnceLiftsItsLookAlikeSixTenths) {
    Street street;
    street.RunInto(3);
    // Nothing is driven here, so the look-alike must return to the same x and z. Only the height
    // is set anew, from the hero's spot plus the lift of car 3.
    const glm::vec3 stood = street.car(3).transform().position();
    street.leaver().btn_Transformar();
    const glm::vec3 parked = street.dummy(3).transform().position();
    EXPECT_EQ(parked.x, stood.x);
    EXPECT_EQ(parked.z, stood.z);
    EXPECT_NEAR(parked.y - street.hero().transform().position().y, 0.6f, 1e-5f);
}

TEST(CarPickerTest, ACarNumberedOutsideOneToFiveOnlySwapsHealthAndButtons) {
    // The numbers just outside either end of the valid range. The picker records them all the
    // same.
    for (int tag : {0, 6}) {
        SCOPED_TRACE(tag);
        Street street;
        // The number is read from the look-alike's traffic component, not from its name, so car 2
        // can pose as car 0 or 6.
        street.dummy(2).GetComponent<charterscript2>()->tag = tag;
        street.RunInto(2);
        EXPECT_EQ(carPicker::carTag, tag);
        // Health and the two buttons change whatever the number is. The swap of cars, cameras and
        // controls depends on it, so all of that must stay as it was.
        EXPECT_FALSE(street.healthShown());
        EXPECT_TRUE(street.leaver().btn_Character->activeSelf());
        EXPECT_FALSE(street.leaver().btn_Punch->activeSelf());
        EXPECT_TRUE(street.hero().activeSelf());
        EXPECT_TRUE(street.dummy(2).activeSelf());
        EXPECT_FALSE(street.car(2).activeSelf());
        EXPECT_TRUE(street.heroCamera());
        EXPECT_FALSE(street.leaver().carCam->activeSelf());
        EXPECT_FALSE(street.leaver().carControlls->activeSelf());
        // Leaving now only does its first step.
        const glm::vec3 heroAt = street.hero().transform().position();
        // Leaving works the same way: the health display returns, but with no car of that number
        // the hero is not moved.
        street.leaver().btn_Transformar();
        EXPECT_TRUE(street.healthShown());
        EXPECT_EQ(street.hero().transform().position(), heroAt);
    }
}

TEST(CarPickerTest, ACarWithoutTrafficCannotBeTaken) {
    Street street;
    Destroy(*street.dummy(4).GetComponent<charterscript2>());
    // Gives the removal a frame to take effect before the hero runs into the car.
    street.sim.Step();
    street.RunInto(4);
    // Still the 0 set when the street was built: without the traffic component the contact records
    // no number.
    EXPECT_EQ(carPicker::carTag, 0);
    EXPECT_FALSE(street.healthShown());
    EXPECT_FALSE(street.leaver().btn_Character->activeSelf());
    EXPECT_TRUE(street.hero().activeSelf());
}

TEST(CarLeaverTest, LeavingOnFootRepeatsTheLastCarsSteps) {
    Street street;
    street.RunInto(1);
    street.leaver().btn_Transformar();
    // Far from any car. Leaving does not clear carTag, so the second call still acts for car 1 and
    // brings the hero back to that car's spot.
    street.hero().transform().SetPosition({-30, 0, 0});
    street.leaver().btn_Transformar();
    EXPECT_EQ(street.hero().transform().position(), street.leaver().Spot(1)->transform().position());
    EXPECT_EQ(carPicker::carTag, 1);
}

// The hero's traffic sequences set a parked vehicle moving 5 s after they start.
TEST(TrafficTest, TrafficSequencesSetAParkedVehicleMovingFiveSecondsLater) {
    // Each sequence gets the same parked vehicle; they differ in which of the two wheel components
    // they switch on.
    struct Case {
        const char* sequence;
        bool firstSet;  // tyrerotate (TrafficOn) or tyrerotate1 (TrafficOn1)
    };
    for (const Case c : {Case{"TrafficOn", true}, Case{"TrafficOn1", false}}) {
        SCOPED_TRACE(c.sequence);
        Street street;
        GameObject& parked = *GameObject::Find("ParkedCar");
        // The second set of wheel components is added here, switched off, so that either sequence
        // finds its own set on all four wheels. On this vehicle the wheels are children 0 to 3,
        // unlike the look-alikes' 1 to 4.
        for (int i = 0; i < 4; ++i) parked.transform().GetChild(i)->gameObject().AddComponent<tyrerotate1>().SetEnabled(false);
        HeroController& controller = street.hero().AddComponent<HeroController>();
        // The controller is needed only to run the sequence. Disabled, it does no work of its own
        // each frame, while the sequence goes on.
        controller.SetEnabled(false);
        controller.StartSequence(c.sequence, Value(Ref<GameObject>(&parked)));
        // Counts the enabled wheels of the set under test, each adding 1, so 0 means none has
        // started and 4 means all have.
        auto wheelsOn = [&] {
            int on = 0;
            for (int i = 0; i < 4; ++i) {
                GameObject& wheel = parked.transform().GetChild(i)->gameObject();
                on += c.firstSet ? wheel.GetComponent<tyrerotate>()->enabled() : wheel.GetComponent<tyrerotate1>()->enabled();
            }
            return on;
        };
        // The checks at 4.9 s and 5.1 s bracket the delay: nothing moves before five seconds, and
        // the body and all the wheels are on just after.
        street.RunFor(4.9);
        EXPECT_FALSE(parked.GetComponent<CharterScript>()->enabled());
        EXPECT_EQ(wheelsOn(), 0);
        street.RunFor(0.2);
        EXPECT_TRUE(parked.GetComponent<CharterScript>()->enabled());
        EXPECT_EQ(wheelsOn(), 4);
    }
}

}  // namespace
