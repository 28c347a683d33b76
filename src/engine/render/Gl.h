#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "engine/core/Math.h"

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Owners of OpenGL objects. The context is current for as long as any of them lives.
namespace Gl {

class Handle {
public:
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    unsigned GetId() const { return _id; }

protected:
    Handle() = default;
    ~Handle() = default;

    unsigned _id = 0;
};

class Shader : public Handle {
public:
    /// The sources have no version or precision lines. Throws when they do not compile.
    Shader(std::string_view vertexSource, std::string_view fragmentSource);
    ~Shader();

    void Use() const;
    // These set a uniform of the shader in use.
    void Set(const char* name, Vec2 value) const;
    void Set(const char* name, const Mat4& value) const;
};

/// Filtered linearly and clamped at its edges.
class Texture : public Handle {
public:
    /// `Depth` is sampled by comparison.
    enum class Format { Rgba, Depth };

    /// The pixels are undefined until they are written.
    explicit Texture(glm::ivec2 size, Format format = Format::Rgba);
    ~Texture();

    glm::ivec2 GetSize() const { return _size; }
    /// `pixels` are RGBA bytes, in rows without padding.
    void Write(glm::ivec2 corner, glm::ivec2 size, const void* pixels);
    void Bind(int unit = 0) const;

private:
    glm::ivec2 _size;
};

/// A list of triangles, three vertices each.
class VertexBuffer : public Handle {
public:
    /// `Byte` reads as a fraction from 0 to 1.
    enum class Type { Float, Byte };
    struct Attribute {
        int count;
        Type type;
        size_t offset;
    };

    /// The attributes take the locations 0, 1 and so on.
    VertexBuffer(size_t stride, std::initializer_list<Attribute> attributes);
    ~VertexBuffer();

    /// Replaces the contents.
    void Upload(const void* vertices, size_t count);
    void Draw(size_t firstVertex, size_t vertexCount, DrawStats& stats) const;

private:
    unsigned _vertexArray = 0;
    size_t _stride;
    size_t _capacity = 0;
};

class Framebuffer : public Handle {
public:
    /// Draws into a colour or depth texture, which outlives this.
    Framebuffer(const Texture& texture, Texture::Format format);
    /// Colour, depth and stencil of its own, with that many samples in a pixel.
    Framebuffer(glm::ivec2 size, int samples);
    ~Framebuffer();

    glm::ivec2 GetSize() const { return _size; }
    /// Makes this the target, and all of it the viewport.
    void Bind() const;
    /// Copies the colours, with the samples averaged, to a corner of another framebuffer. 0 is the window's.
    void CopyTo(unsigned target, glm::ivec2 corner = {0, 0}) const;

private:
    glm::ivec2 _size;
    unsigned _renderbuffers[2] = {};
};

}  // namespace Gl
