/*
 * Checks the small visual helpers: sprite sheets that step a material's texture offset from cell
 * to cell, a visible mesh built from a box collider, and a sphere caster that only looks. The
 * sheet arithmetic is tested on its own first, and the component tests then use the same offset
 * function as their yardstick. Time is advanced by hand in half sprite frames, so the number of
 * steps taken is known exactly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/graphics/Renderers.h"
#include "Engine/physics/Collider.h"
#include "Engine/physics/PhysicsSystem.h"
#include "Engine/scene/WorldFixture.h"
#include "Scripts/powers/BoxColliderRuntimeVisualizer.h"
#include "Scripts/powers/SphereCaster.h"
#include "Scripts/powers/SpriteAnimator.h"
#include "Scripts/powers/SpriteMover.h"
#include "Scripts/powers/SpriteSheet.h"

namespace {

constexpr float kHalfFrame = 0.05f;  // two frames a step at the default frame time

struct Visual : ::testing::Test, WorldFixture {
    // Hands the material to the renderer as a shared pointer, so several quads can draw with the
    // same one; the test of shared and instanced materials depends on that.
    eng::MeshRenderer& renderer(eng::MaterialPtr material) {
        return world.create("quad").add<eng::MeshRenderer>(std::make_shared<eng::Mesh>(), std::move(material));
    }
    void run(int n) {
        for (int i = 0; i < n; ++i) world.step(kHalfFrame);
    }
};

}  // namespace

TEST(SpriteSheet, CellsReadLeftToRightFromTheTopRow) {
    struct Case {
        int k, columns, rows;
        eng::Vec2 offset;
    };
    // Cell k sits in column k % columns and row k / columns, with y counted down from 1. Cell 15
    // of a 4 by 4 sheet is column 3, row 3, giving 0.75 and 1 - 3/4 = 0.25; cell 5 with 2 columns
    // is column 1, row 2.
    for (auto c : {Case{0, 4, 4, {0, 1}}, Case{4, 4, 4, {0, 0.75f}}, Case{15, 4, 4, {0.75f, 0.25f}},
                   Case{5, 2, 3, {0.5f, 1 - 2 / 3.0f}}}) {
        eng::Vec2 o = sprite_sheet::offset(c.k, c.columns, c.rows);
        EXPECT_FLOAT_EQ(o.x, c.offset.x) << c.k;
        EXPECT_FLOAT_EQ(o.y, c.offset.y) << c.k;
    }
}

TEST(SpriteSheet, ASheetWithoutColumnsOrRowsDoesNotStep) {
    // A count of zero would mean dividing by zero when the cell is worked out. Such a sheet, or
    // one with a negative count, must leave both the index and the existing offset as they were.
    for (auto [columns, rows] : {std::pair{0, 4}, std::pair{4, 0}, std::pair{0, 0}, std::pair{-1, 4}}) {
        eng::Material m;
        m.textureOffset = {0.3f, 0.6f};
        int k = 2;
        sprite_sheet::step(m, k, columns, rows);
        EXPECT_EQ(k, 2);
        EXPECT_EQ(m.textureOffset, eng::Vec2(0.3f, 0.6f));
    }
}

TEST_F(Visual, AFourByFourSheetGoesRoundItsSixteenCellsEveryOnePointSixSeconds) {
    auto material = std::make_shared<eng::Material>();
    auto& mover = world.create("smoke").add<SpriteMover>();
    mover.animatedMaterials = {material};
    // The extra half frame keeps each later look midway between two steps, so rounding in the
    // summed time cannot move a step across it.
    run(1);  // the start hook and the first half frame
    EXPECT_EQ(mover.currentIndexes, std::vector<int>{0});
    std::vector<eng::Vec2> shown;
    for (int step = 0; step < 17; ++step) {
        run(2);
        shown.push_back(material->textureOffset);
    }
    // A step shows the current cell and then advances the index, so the first step shows cell 0.
    // After 17 steps the index stands at 17 % 16 = 1 while cell 0 is on screen.
    for (int k = 0; k < 16; ++k) EXPECT_EQ(shown[size_t(k)], sprite_sheet::offset(k, 4, 4)) << k;
    EXPECT_EQ(shown[16], shown[0]);  // cell 0 again, 1.6 s after it was first shown
    EXPECT_EQ(mover.currentIndexes, std::vector<int>{1});
}

TEST_F(Visual, SharedMaterialsMoveInStepAndInstancedOnesKeepTheirOwnCell) {
    auto shared = std::make_shared<eng::Material>("fire", eng::Color(1, 0.5f, 0, 1));
    auto& a = renderer(shared);
    auto& b = renderer(shared);
    auto& sparks = world.create("sparks");
    auto& animator = sparks.add<SpriteAnimator>();
    animator.spriteRenderers = {a, b};
    run(1);
    ASSERT_EQ(animator.spriteMaterials.size(), 2u);
    // The animator works on copies, so stepping it must leave the shared material's offset at
    // zero, as checked further down.
    EXPECT_NE(a.material, shared);  // each renderer drew on a copy of its own from the start
    EXPECT_NE(a.material, b.material);
    EXPECT_EQ(a.material->color, shared->color);

    animator.currentIndexes[1] = 5;  // put the second out of step
    run(2);
    EXPECT_EQ(a.material->textureOffset, sprite_sheet::offset(0, 4, 4));
    EXPECT_EQ(b.material->textureOffset, sprite_sheet::offset(5, 4, 4));
    EXPECT_EQ(shared->textureOffset, eng::Vec2(0, 0));

    // These two renderers are made after the animator took its copies and still hold the shared
    // material itself, so moving that one material moves both.
    auto& c = renderer(shared);
    auto& d = renderer(shared);
    auto& mover = world.create("flames").add<SpriteMover>();
    mover.animatedMaterials = {shared};
    // Seven steps show cells 0 to 6, so the last one seen is 6.
    for (int i = 0; i < 7; ++i) run(2);
    EXPECT_EQ(c.material->textureOffset, sprite_sheet::offset(6, 4, 4));
    EXPECT_EQ(c.material, d.material);
}

TEST_F(Visual, SpriteComponentsWithAnEmptySheetStandStill) {
    auto& a = renderer(std::make_shared<eng::Material>());
    auto& sparks = world.create("sparks");
    auto& animator = sparks.add<SpriteAnimator>();
    animator.spriteRenderers = {a};
    animator.columns = 0;
    auto material = std::make_shared<eng::Material>();
    auto& mover = sparks.add<SpriteMover>();
    mover.animatedMaterials = {material};
    mover.rows = 0;
    // One second, long enough for ten steps if the sheets were not empty. One component lacks
    // columns and the other rows, so both checks are covered.
    run(20);
    EXPECT_EQ(animator.currentIndexes, std::vector<int>{0});
    EXPECT_EQ(mover.currentIndexes, std::vector<int>{0});
    EXPECT_EQ(a.material->textureOffset, eng::Vec2(0, 0));
    EXPECT_EQ(world.hookErrors(), 0u);
}

TEST_F(Visual, TheColliderBoxIsBuiltInTheObjectsOwnSpaceAndDrawnWhereTheColliderIs) {
    auto& crate = world.create("crate");
    // Position, turn and uneven scale are all set away from their defaults, so a mesh that had the
    // transform worked into its corners would not match the plain numbers below.
    crate.transform().setPosition({10, 2, -5});
    crate.transform().setRotation(glm::angleAxis(glm::radians(90.0f), eng::Vec3(0, 1, 0)));
    crate.transform().setLocalScale({2, 1, 1});
    auto& box = crate.add<eng::BoxCollider>(eng::Vec3(2, 4, 6), eng::Vec3(1, 0, 0));
    auto& shown = crate.add<BoxColliderRuntimeVisualizer>();
    frames(1);

    ASSERT_TRUE(shown.meshFilter);
    EXPECT_EQ(shown.boxCollider.get(), &box);
    EXPECT_EQ(shown.meshFilter->mesh, shown.mesh);
    const auto& v = shown.mesh->vertices;
    ASSERT_EQ(v.size(), 8u);
    // Centre (1, 0, 0), half size (1, 2, 3): the collider's own numbers, untouched by the transform.
    const std::vector<eng::Vec3> corners{{0, -2, -3}, {2, -2, -3}, {2, -2, 3}, {0, -2, 3},
                                         {0, 2, -3},  {2, 2, -3},  {2, 2, 3},  {0, 2, 3}};
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(v[i].position, corners[i]) << i;
    // Twelve triangles, two for each of the six sides. Corners 0 to 3 go round the bottom and 4 to
    // 7 round the top in the same order, so corner i + 4 lies directly above corner i.
    EXPECT_EQ(shown.mesh->indices, (std::vector<uint32_t>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4, 0, 1, 5, 5, 4, 0,
                                                          2, 3, 7, 7, 6, 2, 0, 3, 7, 7, 4, 0, 1, 2, 6, 6, 5, 1}));

    // Drawn through the object's transform, the box's centre lands on the collider's centre in the world.
    eng::Vec3 drawnCentre = crate.transform().transformPoint(shown.mesh->bounds().center());
    eng::Vec3 colliderCentre = crate.transform().transformPoint(box.center());
    EXPECT_NEAR(glm::distance(drawnCentre, colliderCentre), 0, 1e-4f);
    // By hand: the centre (1, 0, 0) is scaled to (2, 0, 0), turned 90 degrees about y to (0, 0,
    // -2), then moved by (10, 2, -5) to (10, 2, -7).
    EXPECT_NEAR(glm::distance(colliderCentre, eng::Vec3(10, 2, -7)), 0, 1e-4f);

    const auto& material = *shown.meshFilter->material;
    EXPECT_EQ(material.color, eng::Color(0, 1, 0, 1));
    EXPECT_EQ(material.shading, eng::Shading::Lit);
    EXPECT_FALSE(material.transparent);
}

TEST_F(Visual, TheSphereCasterLooksAroundAndChangesNothing) {
    auto& caster = world.create("caster").add<SphereCaster>();
    caster.targetMask = 1u << world.layer("Default");
    auto& near = world.create("near");
    near.transform().setPosition({0, 0, 30});
    near.add<eng::SphereCollider>(1.0f);
    auto& far = world.create("far");
    far.transform().setPosition({0, 0, 300});
    far.add<eng::SphereCollider>(1.0f);
    frames(10);
    // The test makes this query itself with the caster's own radius and mask. One hit means the
    // sphere at 30 is within reach and the one at 300 is not, so the caster did have something to
    // find while it left the scene unchanged.
    EXPECT_EQ(world.system<eng::PhysicsSystem>().sphereOverlap({0, 0, 0}, caster.viewRadius, caster.targetMask).size(),
              1u);
    EXPECT_EQ(near.transform().position(), eng::Vec3(0, 0, 30));
    EXPECT_EQ(world.hookErrors(), 0u);
}
