/*
 * Puts a queue's mesh lists on the GPU and draws them as instanced runs, depth only for the shadow
 * map or shaded for the screen. A frame's matrices and picked indices go up once, into two buffers
 * that the later draws share, so upload has to come before them. Shader programs are built on
 * first use and kept by their defines. While drawing, uniforms are set again only where the
 * program or the material changes from one draw to the next.
 */
#include "Host/render/MeshPass.h"

#include <string>

#include "Host/render/Shaders.h"

namespace eng {

namespace {

void setCulling(bool doubleSided) {
    if (doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
}

void drawInstanced(const MeshDraw& d, GLuint instances, GLuint picked) {
    glBindVertexArray(d.mesh->vao);
    // OpenGL ES 3.0 has no draw call that takes a first instance, so the run's start in the shared
    // buffer is passed as a byte offset instead.
    bindInstances(instances, size_t(d.firstInstance) * sizeof(Mat4));
    // The vertex array remembers its index buffer: the mesh's own goes back once the picked ones are drawn, or a
    // later upload of the mesh would fill the wrong buffer.
    if (d.picked) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, picked);
    glDrawElementsInstanced(GL_TRIANGLES, d.indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(size_t(d.firstIndex) * sizeof(uint32_t)),
                            GLsizei(d.instanceCount));
    if (d.picked) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.mesh->ibo);
}

}  // namespace

MeshPass::MeshPass() : depth_(shaders::kDepthVertex, shaders::kDepthFragment) {
    glGenBuffers(1, &instances_);
    glGenBuffers(1, &picked_);
}

// Unlit variants get zero point lights and no shadow code whatever the frame holds, so they share
// programs across all lighting. A lit variant gets a program for each slot count and shadow
// setting it meets, and the first draw that needs one pays for building it.
ShaderProgram& MeshPass::program(int variant, const FrameLighting& frame, int pointSlots) {
    bool lit = variant & kLit;
    std::string defines = "#define POINT_LIGHTS " + std::to_string(lit ? pointSlots : 0) + "\n";
    if (lit) defines += "#define LIT\n";
    if (variant & kTextured) defines += "#define TEXTURED\n";
    if (lit && frame.shadows)
        defines += "#define SHADOWS\n#define SHADOW_TAPS " + std::to_string(frame.shadowTaps) + "\n";
    auto& slot = programs_[defines];
    if (!slot) slot = std::make_unique<ShaderProgram>(shaders::kMeshVertex, shaders::kMeshFragment, defines);
    return *slot;
}

void MeshPass::upload(const SceneQueue& queue) {
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    size_t bytes = queue.instances.size() * sizeof(Mat4);
    if (bytes > instanceBytes_) {
        // At least doubles, so a slowly growing scene seldom reallocates: with room for 100
        // matrices, a frame of 110 makes room for 200. The buffer never shrinks.
        instanceBytes_ = std::max(bytes, instanceBytes_ * 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceBytes_), nullptr, GL_STREAM_DRAW);
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), queue.instances.data());
    if (queue.pickedIndices.empty()) return;
    // Bound outside any vertex array, so that none of them takes this buffer for its own.
    glBindVertexArray(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, picked_);
    // Fresh storage each frame: the last frame's draws may still be reading the old.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(queue.pickedIndices.size() * sizeof(uint32_t)),
                 queue.pickedIndices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void MeshPass::drawDepth(const std::vector<MeshDraw>& draws, const Mat4& lightViewProj) {
    depth_.use();
    depth_.set("uViewProj", lightViewProj);
    for (const MeshDraw& d : draws) {
        drawInstanced(d, instances_, picked_);
        ++drawCalls_;
    }
    glBindVertexArray(0);
}

// Sets only the uniforms that the variant's defines bring in. The samplers name texture units 0
// and 1, which must stay the units that draw binds the material's texture and the shadow map to.
void MeshPass::setFrame(ShaderProgram& p, int variant, int pointSlots, const FrameLighting& f) {
    p.set("uViewProj", f.viewProj);
    p.set("uCamera", f.camera);
    p.set("uFog", f.fogColor.vec());
    p.set("uFogRange", Vec2(f.fogStart, f.fogEnd));
    if (variant & kTextured) p.set("uTexture", 0);
    if (!(variant & kLit)) return;
    p.set("uSunDir", f.toSun);
    p.set("uSunColor", f.sunColor);
    p.set("uAmbient", f.ambient);
    // Slots past the frame's lights get no colour: they light nothing.
    for (int i = 0; i < pointSlots; ++i) {
        std::string index = "[" + std::to_string(i) + "]";
        bool used = size_t(i) < f.points.size();
        p.set(("uPointPos" + index).c_str(), used ? f.points[size_t(i)].positionRange : Vec4(0, 0, 0, 1));
        p.set(("uPointColor" + index).c_str(), used ? f.points[size_t(i)].color : Vec3(0));
    }
    if (f.shadows) {
        p.set("uShadow", 1);
        p.set("uShadowMatrix", f.shadowMatrix);
        p.set("uShadowParams", f.shadowParams);
    }
}

void MeshPass::draw(const std::vector<MeshDraw>& draws, const FrameLighting& frame, const GraphicsSystem& graphics,
                    TextureCache& textures) {
    if (frame.shadows) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, frame.shadowTexture);
    }
    // Rounds the light count up to a bucket: 3 lights stop at index 2, which gives 4 slots. The
    // list must hold no more than 8 lights, the last bucket, or the search runs off the table;
    // Renderer cuts it to that before calling.
    int slots = 0;
    while (kPointBuckets[size_t(slots)] < int(frame.points.size())) ++slots;
    slots = kPointBuckets[size_t(slots)];
    ShaderProgram* current = nullptr;
    const Material* material = nullptr;
    for (const MeshDraw& d : draws) {
        ShaderProgram& p = program(d.program, frame, slots);
        if (&p != current) {
            current = &p;
            p.use();
            setFrame(p, d.program, (d.program & kLit) ? slots : 0, frame);
            // Uniform values belong to a program, so the new one has to be given the material even
            // when the previous draw used the same.
            material = nullptr;
        }
        if (d.material != material) {
            material = d.material;
            p.set("uColor", material->color.vec());
            p.set("uEmission", material->emission.vec());
            p.set("uUvTransform", Vec4(material->textureOffset, material->textureScale));
            if (d.program & kTextured) {
                // Unit 0 is selected before the lookup, so that the shadow map stays bound on unit
                // 1.
                glActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D, textures.get(graphics.texture(material->texture)));
            }
            setCulling(material->doubleSided);
        }
        drawInstanced(d, instances_, picked_);
        ++drawCalls_;
        // Counts every instance: 300 indices drawn 80 times make 8000 triangles, enough for a
        // flush at the default setting. The count carries over from one list to the next.
        sinceFlush_ += size_t(d.indexCount / 3) * d.instanceCount;
        if (flushTriangles && sinceFlush_ >= flushTriangles) {
            glFlush();
            sinceFlush_ = 0;
        }
    }
    glBindVertexArray(0);
    // The last material may have been double-sided and left culling off.
    glEnable(GL_CULL_FACE);
}

}  // namespace eng
