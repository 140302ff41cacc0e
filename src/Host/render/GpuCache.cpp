/*
 * Entries are keyed by the address of the engine's object, and a lookup checks first that the weak
 * pointer still names that object, then that the version matches, before it reuses the GL copy.
 * The weak pointers keep no mesh or texture alive, so GL objects outlive their source until sweep
 * or the cache's destructor deletes them. Meshes share one vertex layout, whose per-instance
 * matrix is supplied separately through bindInstances. Everything here needs the GL context to be
 * current.
 */
#include "Host/render/GpuCache.h"

#include <cstddef>

#include "Host/render/Shaders.h"

namespace eng {

namespace {

// Resetting the entry brings vao back to 0, which get and upload read as nothing made yet.
void destroy(GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
    m = {};
}

void upload(GpuMesh& g, const Mesh& mesh) {
    if (!g.vao) {
        makeVertexArray(g.vao, g.vbo, g.ibo, sizeof(Vertex),
                        {{shaders::kPosition, 3, offsetof(Vertex, position)},
                         {shaders::kNormal, 3, offsetof(Vertex, normal)},
                         {shaders::kColor, 4, offsetof(Vertex, color)},
                         {shaders::kUv, 2, offsetof(Vertex, uv)}});
        // A matrix attribute takes four locations in a row, one for each column, and the divisor
        // of 1 moves them on once per instance instead of per vertex. Their pointers are not set
        // here, so bindInstances must run before the mesh is drawn.
        for (GLuint i = 0; i < 4; ++i) {
            glEnableVertexAttribArray(shaders::kModel + i);
            glVertexAttribDivisor(shaders::kModel + i, 1);
        }
    } else {
        // The vertex array brings its index buffer back with it, but not the GL_ARRAY_BUFFER
        // binding, which has to be made separately.
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    }
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    g.indexCount = GLsizei(mesh.indices.size());
}

}  // namespace

// The attribute pointers record the buffer bound at the time of the call, so it is bound first. An
// offset of 128 skips two matrices of 64 bytes and puts the columns at 128, 144, 160 and 176,
// which lets one buffer hold the instances of many draws.
void bindInstances(GLuint buffer, size_t offset) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint i = 0; i < 4; ++i)
        glVertexAttribPointer(shaders::kModel + i, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                              reinterpret_cast<const void*>(offset + i * sizeof(Vec4)));
}

MeshCache::~MeshCache() {
    for (auto& [_, m] : meshes_) destroy(m);
}

GpuMesh* MeshCache::get(const MeshPtr& mesh) {
    if (!mesh || mesh->indices.empty()) return nullptr;
    GpuMesh& g = meshes_[mesh.get()];
    // A new mesh can reuse the address of a freed one: trust the entry only while it still points at this mesh.
    if (g.vao && g.source.lock() != mesh) destroy(g);
    // An entry just destroyed has vao 0 and so takes the full upload, even if the version numbers
    // happen to match.
    if (!g.vao || g.version != mesh->version()) {
        upload(g, *mesh);
        g.version = mesh->version();
        g.source = mesh;
    }
    // The pointer stays good while other meshes are added, since an unordered_map does not move
    // its elements, but not past the sweep that erases the entry.
    return &g;
}

void MeshCache::sweep() {
    for (auto it = meshes_.begin(); it != meshes_.end();)
        if (it->second.source.expired()) {
            // GpuMesh has no destructor that frees its GL objects, so they must go before the
            // entry does.
            destroy(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
}

TextureCache::TextureCache() {
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

TextureCache::~TextureCache() {
    for (auto& [_, e] : textures_) glDeleteTextures(1, &e.id);
    glDeleteTextures(1, &white_);
}

// Needs four bytes a texel, so 64 by 64 takes 16384; with fewer, GL would read past the end of the
// pixels, and the white texture is returned instead. The sizes are widened before multiplying so
// that the product cannot overflow an int.
GLuint TextureCache::get(const TexturePtr& t) {
    if (!t || t->width <= 0 || t->height <= 0 || t->rgba.size() < size_t(t->width) * size_t(t->height) * 4)
        return white_;
    Entry& e = textures_[t.get()];
    if (e.id && e.source.lock() != t) {
        glDeleteTextures(1, &e.id);
        // Clearing the entry also zeroes its size, so the new texture gets fresh storage below.
        e = {};
    }
    // This path binds nothing, so callers must bind the returned texture themselves.
    if (e.id && e.version == t->version) return e.id;
    if (!e.id) glGenTextures(1, &e.id);
    glBindTexture(GL_TEXTURE_2D, e.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A picture that changes often (the turning map) keeps its storage and only has its texels replaced.
    if (e.width == t->width && e.height == t->height)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, t->width, t->height, GL_RGBA, GL_UNSIGNED_BYTE, t->rgba.data());
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width, t->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, t->rgba.data());
    e.width = t->width;
    e.height = t->height;
    // Wrapping and filtering are set only during an upload: a change to repeat, smooth or mipmaps
    // shows once the version changes too.
    GLint wrap = t->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (t->smooth && t->mipmaps) {
        // The software rasteriser makes each smaller copy with a draw of its own, and waits for it.
        glGenerateMipmap(GL_TEXTURE_2D);
        // Only shrinking can use mipmaps; GL has no such filter for enlarging.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    } else if (t->smooth) {
        // GL's default shrinking filter expects mipmaps, and without them the texture would count
        // as incomplete, so a plain filter must be set.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    e.version = t->version;
    e.source = t;
    return e.id;
}

// The white texture is kept outside the map, so it lasts as long as the cache.
void TextureCache::sweep() {
    for (auto it = textures_.begin(); it != textures_.end();)
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
}

}  // namespace eng
