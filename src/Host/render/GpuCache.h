// GL copies of the engine's meshes and textures. Each is uploaded on first use and again when its version changes;
// copies whose source is gone are dropped by sweep().
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "Engine/graphics/Material.h"
#include "Engine/graphics/Mesh.h"
#include "Host/render/Gl.h"

namespace eng {

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    uint64_t version = 0;
    std::weak_ptr<Mesh> source;
};

class MeshCache {
public:
    ~MeshCache();
    // The GL copy of `mesh`, current; null for an empty mesh.
    GpuMesh* get(const MeshPtr& mesh);
    void sweep();

private:
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
};

class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    // The GL texture for `texture`, current; the plain white one for null.
    GLuint get(const TexturePtr& texture);
    GLuint white() const { return white_; }
    void sweep();

private:
    struct Entry {
        GLuint id = 0;
        uint64_t version = 0;
        int width = 0, height = 0;  // of the storage made for it
        std::weak_ptr<Texture> source;
    };
    std::unordered_map<const Texture*, Entry> textures_;
    GLuint white_ = 0;
};

// Points the four model-matrix attributes of the bound vertex array at `offset` bytes into `buffer`.
void bindInstances(GLuint buffer, size_t offset);

}  // namespace eng
