#include "desktop/gl/GlMeshes.h"

#include <cstddef>
#include <utility>

namespace {

constexpr int framesBetweenSweeps = 300;

struct GlVertex {
    Vertex vertex;
    /// A point well inside the face. A corner may lie on the line between two tiles of an atlas; this does not.
    Vec2 faceUv;
};

std::vector<GlVertex> GlVertices(const Mesh::Data& mesh) {
    std::vector<GlVertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) vertices.push_back({vertex});
    for (auto corner = mesh.indices.begin(); corner != mesh.indices.end(); corner += 3) {
        GlVertex &a = vertices[corner[0]], &b = vertices[corner[1]], &c = vertices[corner[2]];
        a.faceUv = b.faceUv = c.faceUv = (a.vertex.uv + b.vertex.uv + c.vertex.uv) / 3.f;
    }
    return vertices;
}

template <class T>
void Fill(GLenum target, const std::vector<T>& values) {
    glBufferData(target, values.size() * sizeof(T), values.data(), GL_STATIC_DRAW);
}

void Point(GLuint attribute, int size, GLenum type, std::size_t offset) {
    glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(GlVertex), reinterpret_cast<void*>(offset));
}

}  // namespace

GlMeshes::~GlMeshes() {
    for (const auto& [mesh, copy] : copies) glDeleteBuffers(2, copy.buffers);
}

void GlMeshes::Bind(const Mesh& mesh) {
    Copy& copy = copies[&mesh];
    copy.used = true;
    if (!copy.buffers[0]) {
        glGenBuffers(2, copy.buffers);
        ++made;
    }
    glBindBuffer(GL_ARRAY_BUFFER, copy.buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.buffers[1]);
    if (copy.source.expired()) {
        copy.source = mesh.weak_from_this();
        const auto data = mesh.GetData();
        Fill(GL_ARRAY_BUFFER, GlVertices(*data));
        Fill(GL_ELEMENT_ARRAY_BUFFER, data->indices);
    }
    Point(Position, 3, GL_FLOAT, offsetof(GlVertex, vertex.position));
    Point(Normal, 3, GL_FLOAT, offsetof(GlVertex, vertex.normal));
    Point(Uv, 2, GL_FLOAT, offsetof(GlVertex, vertex.uv));
    Point(FaceUv, 2, GL_FLOAT, offsetof(GlVertex, faceUv));
    Point(Tint, 4, GL_UNSIGNED_BYTE, offsetof(GlVertex, vertex.color));
}

void GlMeshes::Sweep() {
    // Copies that have not been drawn for a while go now and then. Those of meshes that are gone go sooner, once many
    // new ones have come, as with a new scene, so that the old scene's do not hold the memory that the new one needs.
    const bool unusedToo = ++frames >= framesBetweenSweeps;
    if (!unusedToo && made <= copies.size() / 2) return;
    if (unusedToo) frames = 0;
    made = 0;
    for (auto entry = copies.begin(); entry != copies.end();) {
        Copy& copy = entry->second;
        const bool kept = !copy.source.expired() && (copy.used || !unusedToo);
        if (unusedToo) copy.used = false;
        if (kept) {
            ++entry;
        } else {
            glDeleteBuffers(2, copy.buffers);
            entry = copies.erase(entry);
        }
    }
}
