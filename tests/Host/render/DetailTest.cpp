// The renderer's cheaper stand-ins for far things: coarse meshes for moving things and the thin triangles of static
// batches set apart. Both must save triangles without turning faces over or losing what shows from afar.
#include <gtest/gtest.h>

#include "Engine/core/Math.h"
#include "Engine/graphics/GraphicsSystem.h"
#include "Engine/graphics/MeshBuilder.h"
#include "Engine/scene/WorldFixture.h"
#include "Host/render/MeshLod.h"
#include "Host/render/StaticBatches.h"

using namespace eng;

namespace {

// Every face's normal points away from the middle of the mesh: true of any convex mesh that is not inside out.
void expectOutward(const Mesh& m, Vec3 middle) {
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const Vertex& a = m.vertices[m.indices[t]];
        Vec3 centroid =
            (a.position + m.vertices[m.indices[t + 1]].position + m.vertices[m.indices[t + 2]].position) / 3.f;
        ASSERT_GT(glm::dot(a.normal, centroid - middle), 0) << m.name << " triangle " << t / 3;
    }
}

}  // namespace

TEST(ClusterMesh, SimplerShapesStayClosedAndFacingOut) {
    struct Case {
        const char* name;
        MeshPtr mesh;
        float cell;
    };
    const Case cases[] = {
        {"bevelled box", MeshBuilder("box").box({0.4f, 0.6f, 0.25f}, Color(1, 0, 0), Mat4(1), 0.03f).build(), 0.08f},
        {"sphere", MeshBuilder("sphere").sphere(0.12f, 10, 6, Color(0, 1, 0)).build(), 0.08f},
        {"cylinder", MeshBuilder("cylinder").cylinder(0.3f, 0.3f, 1.0f, 12, Color(0, 0, 1)).build(), 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshPtr coarse = clusterMesh(*c.mesh, c.cell);
        EXPECT_GT(coarse->triangles(), 0u);
        EXPECT_LT(coarse->triangles(), c.mesh->triangles());
        // Nothing moves further than a cell from where it was.
        Bounds a = c.mesh->bounds(), b = coarse->bounds();
        EXPECT_LE(glm::length(a.min - b.min), c.cell * 1.75f);
        EXPECT_LE(glm::length(a.max - b.max), c.cell * 1.75f);
        expectOutward(*coarse, a.center());
    }
}

TEST(ClusterMesh, KeepsTheColourOfEachFace) {
    MeshBuilder b("two");
    b.box({1, 1, 1}, Color(1, 0, 0), place({-1, 0, 0}), 0.05f).box({1, 1, 1}, Color(0, 0, 1), place({1, 0, 0}), 0.05f);
    MeshPtr coarse = clusterMesh(*b.build(), 0.2f);
    ASSERT_GT(coarse->triangles(), 0u);
    for (const Vertex& v : coarse->vertices) {
        Color want = v.position.x < 0 ? Color(1, 0, 0) : Color(0, 0, 1);
        EXPECT_EQ(v.color, want);
    }
}

TEST(MeshLods, ACoarserLevelForFurtherOffUnlessItLosesAPart) {
    MeshLods lods;
    MeshPtr ball = MeshBuilder("ball").sphere(0.2f, 16, 10, Color()).build();
    const MeshPtr& one = lods.coarse(ball, 1);
    const MeshPtr& two = lods.coarse(ball, 2);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_LT(two->triangles() * 3, one->triangles() * 2);

    // A small hand well off the end of an arm collapses on the coarser grid: the figure keeps the finer copy.
    MeshBuilder b("arm");
    b.box({0.12f, 0.6f, 0.12f}, Color(), Mat4(1), 0.03f).box({0.05f, 0.05f, 0.05f}, Color(), place({0, -0.42f, 0}));
    MeshPtr arm = b.build();
    const MeshPtr& finer = lods.coarse(arm, 1);
    EXPECT_EQ(lods.coarse(arm, 2), finer);
}

TEST(MeshLods, OnlyWhatSavesAndNothingForAMeshThatChanges) {
    MeshLods lods;
    // A plain metre box already has no corner to spare.
    MeshPtr plain = MeshBuilder("plain").box({1, 1, 1}, Color()).build();
    EXPECT_EQ(lods.coarse(plain), nullptr);

    MeshPtr head = MeshBuilder("head").sphere(0.12f, 12, 8, Color()).build();
    MeshPtr first = lods.coarse(head);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(lods.coarse(head), first);  // made once
    // Changed after its copy was made: the old copy no longer matches, and a new one might be needed every frame.
    head->vertices[0].position.y += 0.5f;
    head->changed();
    EXPECT_EQ(lods.coarse(head), nullptr);
}

// Well inside one cell and one chunk, away from the lines that cut meshes up.
const Vec3 kInside(210, 0, 210);

// Static renderers of one material, built into batches.
struct StaticScene {
    WorldFixture f;
    MaterialPtr lit = std::make_shared<Material>("lit", Color());
    StaticBatches batches;

    void add(const MeshPtr& mesh, Vec3 at = kInside) {
        World::BuildScope scope(f.world);
        auto& o = f.world.create(mesh->name);
        o.transform().setLocalPosition(at);
        o.add<MeshRenderer>(mesh, lit).isStatic = true;
    }
    const std::vector<StaticBatch>& build() {
        batches.update(f.world.system<GraphicsSystem>());
        return batches.batches();
    }
};

size_t pickedTriangles(const std::vector<ChunkPicks::Span>& spans) {
    size_t n = 0;
    for (const ChunkPicks::Span& s : spans) n += (s.end - s.first) / 3;
    return n;
}

TEST(StaticBatches, NarrowTrianglesComeLastAndAllStay) {
    StaticScene s;
    MeshPtr wall = MeshBuilder("wall").box({10, 6, 1}, Color()).build();
    MeshPtr pole = MeshBuilder("pole").cylinder(0.04f, 0.04f, 5, 6, Color()).build();
    s.add(pole);
    s.add(wall);
    const auto& batches = s.build();
    ASSERT_EQ(batches.size(), 1u);
    const StaticBatch& b = batches[0];
    ASSERT_EQ(b.mesh->triangles(), wall->triangles() + pole->triangles());
    ASSERT_EQ(b.chunks.size(), 1u);
    const StaticChunk& c = b.chunks[0];
    // The pole's sides and caps are thin; the wall is wide, and casts but for its floor.
    EXPECT_EQ(c.start(StaticChunk::kThin) - c.first(), wall->indices.size());
    EXPECT_EQ(c.start(StaticChunk::kWide) - c.first(), wall->indices.size() - 6);
    EXPECT_EQ(c.end() - c.start(StaticChunk::kThin), pole->indices.size());
    for (uint32_t i = c.first(); i < c.start(StaticChunk::kThin); ++i)
        EXPECT_GT(std::abs(b.mesh->vertices[b.mesh->indices[i]].position.x - kInside.x), 0.5f);
}

TEST(StaticBatches, ALongMeshIsCutUpByCellAndChunk) {
    StaticScene s;
    // One road 1 km long: its pieces belong with the blocks they pass, not all where its middle is.
    MeshBuilder road("road");
    for (int i = 0; i < 10; ++i) road.box({100, 0.2f, 8}, Color(), place({-450.0f + 100.0f * float(i), 0, 0}));
    MeshPtr mesh = road.build();
    s.add(mesh, {0, 0, 200});
    const auto& batches = s.build();
    EXPECT_EQ(batches.size(), 4u);  // x from -500 to 500 crosses four 400 m cells
    size_t triangles = 0;
    for (const StaticBatch& b : batches) {
        triangles += b.mesh->triangles();
        for (const StaticChunk& c : b.chunks) {
            ASSERT_LT(c.first(), c.end());
            // Each triangle's middle lies in its chunk's square, and the chunk's bounds hold the triangle.
            for (uint32_t i = c.first(); i < c.end(); i += 3) {
                Vec3 p[3];
                for (int k = 0; k < 3; ++k) p[k] = b.mesh->vertices[b.mesh->indices[i + uint32_t(k)]].position;
                Vec3 middle = (p[0] + p[1] + p[2]) / 3.0f;
                float square = std::floor(middle.x / StaticBatches::kChunkSize) * StaticBatches::kChunkSize;
                for (int k = 0; k < 3; ++k) {
                    EXPECT_GE(p[k].x, c.bounds.min.x);
                    EXPECT_LE(p[k].x, c.bounds.max.x);
                }
                EXPECT_LE(c.bounds.min.x, square + StaticBatches::kChunkSize);
                EXPECT_GE(c.bounds.max.x, square);
            }
        }
    }
    EXPECT_EQ(triangles, mesh->triangles());
}

TEST(PickChunks, WhatTheCameraSeesFromWhere) {
    // The camera 1.5 m up at the origin, looking along +x.
    const Vec3 eye = kInside + Vec3(0, 1.5f, 0);
    const Mat4 viewProj = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 1000.0f) *
                          glm::lookAt(eye, eye + Vec3(1, 0, 0), Vec3(0, 1, 0));
    const Frustum view(viewProj);
    const FarDetail plain{600, 1, 0, 0};
    const FarDetail hazy{600, 1, 100, 400};
    MeshPtr block = MeshBuilder("block").box({4, 4, 4}, Color()).build();        // 12 triangles, wide
    MeshPtr post = MeshBuilder("post").box({0.3f, 3, 0.3f}, Color()).build();    // small
    MeshPtr rail = MeshBuilder("rail").box({0.05f, 0.05f, 3}, Color()).build();  // thin
    struct Case {
        const char* name;
        MeshPtr mesh;
        Vec3 at;
        const FarDetail& detail;
        size_t seen;
    };
    const Case cases[] = {
        // Its far side faces away; top and bottom straddle the eye's height, so both may show.
        {"a block ahead", block, {50, 0, 0}, plain, 10},
        {"a block behind", block, {-50, 0, 0}, plain, 0},
        {"a block off to the side", block, {0, 0, 300}, plain, 0},
        {"a post near", post, {30, 0, 0}, plain, 10},
        {"a post far", post, {300, 0, 0}, plain, 10},
        {"a post far in the haze", post, {300, 0, 0}, hazy, 0},
        // Below the eye: its floor faces away too.
        {"a rail near", rail, {20, 0, 0}, plain, 8},
        {"a rail beyond a pixel", rail, {200, 0, 0}, plain, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StaticScene s;
        s.add(c.mesh, kInside + c.at);
        const auto& batches = s.build();
        ASSERT_EQ(batches.size(), 1u);
        ChunkPicks picks;
        pickChunks(batches[0], view, eye, c.detail, nullptr, picks);
        EXPECT_EQ(pickedTriangles(picks.seen), c.seen);
        EXPECT_FALSE(picks.whole);
        EXPECT_TRUE(picks.cast.empty());
    }
}

TEST(PickChunks, NearestFirstWholeWhenAllShowsAndOnlyCastersCast) {
    const Vec3 eye(215, 30, 215);
    const Mat4 viewProj =
        glm::perspective(glm::radians(90.0f), 1.0f, 0.3f, 1000.0f) * glm::lookAt(eye, Vec3(215, 0, 215), Vec3(1, 0, 0));
    const Frustum view(viewProj);
    const FarDetail detail{600, 1, 0, 0};
    StaticScene s;
    // Ground seen from above, in two chunks: all of it faces the camera.
    s.add(MeshBuilder("lawn").plane({10, 10}, Color()).build(), {225, 0, 215});
    s.add(MeshBuilder("lawn").plane({10, 10}, Color()).build(), {205, 0, 215});
    const auto& batches = s.build();
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_EQ(batches[0].chunks.size(), 2u);
    ChunkPicks picks;
    pickChunks(batches[0], view, eye, detail, &view, picks);
    EXPECT_TRUE(picks.whole);
    EXPECT_TRUE(picks.cast.empty());  // level with the ground: nothing to shade under it

    // A block beside the lawn casts, all but its floor; the picked chunks come nearest first.
    s.add(MeshBuilder("block").box({4, 4, 4}, Color()).build(), {238, 2, 215});
    const auto& more = s.build();
    ASSERT_EQ(more.size(), 1u);
    pickChunks(more[0], view, eye, detail, &view, picks);
    ASSERT_GE(picks.seen.size(), 2u);
    for (size_t i = 1; i < picks.seen.size(); ++i) EXPECT_LE(picks.seen[i - 1].nearest, picks.seen[i].nearest);
    EXPECT_EQ(pickedTriangles(picks.cast), 10u);
}
