// The renderer's cheaper stand-ins for far things: coarse meshes for moving things and the thin triangles of static
// batches set apart. Both must save triangles without turning faces over or losing what shows from afar.
#include <gtest/gtest.h>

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

TEST(StaticBatches, ThinTrianglesComeLastAndAllStay) {
    WorldFixture f;
    auto lit = std::make_shared<Material>("lit", Color());
    MeshPtr wall = MeshBuilder("wall").box({10, 6, 1}, Color()).build();
    MeshPtr pole = MeshBuilder("pole").cylinder(0.04f, 0.04f, 5, 6, Color()).build();
    {
        World::BuildScope scope(f.world);
        for (const MeshPtr& m : {pole, wall}) {
            auto& r = f.world.create(m->name).add<MeshRenderer>(m, lit);
            r.isStatic = true;
        }
    }
    StaticBatches batches;
    ASSERT_TRUE(batches.update(f.world.system<GraphicsSystem>()));
    ASSERT_EQ(batches.batches().size(), 1u);
    const StaticBatch& b = batches.batches()[0];
    ASSERT_EQ(b.mesh->triangles(), wall->triangles() + pole->triangles());
    // The pole's sides are thinner than the far width; its caps are too. The wall is all that shows from afar.
    EXPECT_EQ(b.farIndices, wall->indices.size());
    for (uint32_t i = 0; i < b.farIndices; ++i)
        EXPECT_GT(std::abs(b.mesh->vertices[b.mesh->indices[i]].position.x), 0.5f);
}
