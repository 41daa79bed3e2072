/*
 * Checks that renderer fields can be changed from code and through the registered names that scene
 * files use. SetAsset looks a field up in the component's type information and lets the field's
 * type find the asset by name, so a material must be in the AssetLibrary before its name can be
 * set.
 */
#include <gtest/gtest.h>

#include "engine/Simulation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "support/Recorder.h"

using namespace engine;
using namespace testing_support;

namespace {

// Sets a registered field by name the way a scene file does.
bool SetAsset(Component& c, const char* field, const std::string& name) {
    // An unknown field and an unknown asset name both give false. The && order keeps a null field
    // from being used.
    const FieldInfo* f = c.typeInfo().FindField(field);
    return f && f->type->setAsset(f->address(c), name);
}

TEST(RenderData, ARendererTakesAnotherMaterialAtRunTimeAndByName) {
    // Add returns a reference to the stored material, so the tests below can compare addresses and
    // not just colours.
    const Material& skin = AssetLibrary::Get().Add(Material{"Skin", {0.9f, 0.7f, 0.6f, 1.0f}});
    const Material& bruise = AssetLibrary::Get().Add(Material{"Bruise", {0.5f, 0.0f, 0.3f, 1.0f}});
    Simulation sim;
    Ref<MeshRenderer> arm;
    LoadOneScene(sim, [&](Scene& s) {
        arm = &s.CreateObject("Arm").AddComponent<MeshRenderer>();
        arm->shape = PrimitiveShape::Capsule;
    });
    EXPECT_EQ(arm->materialColor(), Color::white);  // no material yet
    ASSERT_TRUE(SetAsset(*arm, "material", "Skin"));
    EXPECT_EQ(arm->material.get(), &skin);
    arm->material = &bruise;  // a struck body part changes colour
    EXPECT_EQ(arm->materialColor(), bruise.color);
    EXPECT_FALSE(SetAsset(*arm, "material", "NoSuchMaterial"));
    EXPECT_EQ(arm->material.get(), &bruise);  // a bad name changes nothing
    // The copy of a template keeps the swapped material.
    Ref<GameObject> copy = Instantiate(arm->gameObject());
    // The same address means that the copy shares the library's material and has no duplicate of
    // its own.
    EXPECT_EQ(copy->GetComponent<MeshRenderer>()->material.get(), &bruise);
    EXPECT_EQ(copy->GetComponent<MeshRenderer>()->shape, PrimitiveShape::Capsule);
}

TEST(RenderData, TextAndSpriteFieldsAreReachableByTheNamesScenesUse) {
    Simulation sim;
    Ref<TextMesh> text;
    Ref<SpriteRenderer> sprite;
    LoadOneScene(sim, [&](Scene& s) {
        GameObject& o = s.CreateObject("Label");
        text = &o.AddComponent<TextMesh>();
        sprite = &s.CreateObject("Play").AddComponent<SpriteRenderer>();
    });
    // Scene files refer to fields by these strings, so renaming a registered field would break
    // them although the code still compiles.
    for (const char* name : {"text", "characterSize", "fontSize", "color", "anchor", "alignment", "font"})
        EXPECT_NE(text->typeInfo().FindField(name), nullptr) << name;
    for (const char* name : {"material", "sprite", "color", "size"})
        EXPECT_NE(sprite->typeInfo().FindField(name), nullptr) << name;
    text->text = "12/180";
    text->fontSize = 20;
    text->characterSize = 0.5f;
    EXPECT_FLOAT_EQ(text->lineHeight(), 1.0f);
    sprite->color = Color::grey;
    EXPECT_EQ(sprite->color, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
}

}  // namespace
