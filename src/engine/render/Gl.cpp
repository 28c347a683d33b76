/*
 * Wraps OpenGL ES 3.0 objects so that each is created in a constructor and deleted in the
 * destructor. Most calls act on whatever is bound, so the methods bind their object first and
 * leave it bound afterwards. A frame's path is to bind a Framebuffer, use a Shader, set its
 * uniforms, bind textures and draw a VertexBuffer.
 */
#include "engine/render/Gl.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace Gl {

namespace {

void AttachStage(GLuint program, GLenum stage, std::string_view source) {
    // GLSL ES wants the version on the very first line, so it is put in front here. The string
    // needs a name because its characters must stay valid until glShaderSource has copied them.
    const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    // The result is not asked for here: a stage that fails to compile makes the link fail, which
    // the constructor of Shader checks.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lives on for as long as it is attached.
    glDeleteShader(shader);
}

/// What the compiler and the linker have to say about a program.
std::string GetMessages(GLuint program) {
    // Each log is cut to 1023 characters and a terminator.
    std::array<char, 1024> text{};
    glGetProgramInfoLog(program, text.size(), nullptr, text.data());
    std::string messages = text.data();
    std::array<GLuint, 2> shaders{};
    // The shaders were marked for deletion but are still attached, so their logs can be read until
    // the program is deleted.
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
    for (const GLuint shader : shaders) {
        glGetShaderInfoLog(shader, text.size(), nullptr, text.data());
        messages += text.data();
    }
    return messages;
}

}  // namespace

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource) {
    _id = glCreateProgram();
    AttachStage(_id, GL_VERTEX_SHADER, vertexSource);
    AttachStage(_id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_id);
    GLint linked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (!linked) {
        const std::string messages = GetMessages(_id);
        // The destructor does not run when the constructor throws, so the program is deleted by
        // hand, after its messages have been read.
        glDeleteProgram(_id);
        throw std::runtime_error("A shader does not compile: " + messages);
    }
}

Shader::~Shader() {
    glDeleteProgram(_id);
}

void Shader::Use() const {
    glUseProgram(_id);
}

void Shader::Set(const char* name, Vec2 value) const {
    // A name that the linked program does not use gives location -1, which GL ignores without an
    // error.
    glUniform2fv(glGetUniformLocation(_id, name), 1, &value.x);
}

void Shader::Set(const char* name, const Mat4& value) const {
    // GLM stores matrices by column, as GL expects, so nothing is transposed.
    glUniformMatrix4fv(glGetUniformLocation(_id, name), 1, GL_FALSE, &value[0].x);
}

Texture::Texture(glm::ivec2 size, Format format) : _size(size) {
    glGenTextures(1, &_id);
    Bind();
    const GLenum storage = format == Format::Rgba ? GL_RGBA8 : GL_DEPTH_COMPONENT16;
    // This storage is immutable: one level, whose size and format stay for the life of the
    // texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, storage, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // ES 3.0 allows linear filtering of a depth texture only in this mode. The filter then blends
    // the results of the comparisons, not the depths.
    if (format == Format::Depth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

Texture::~Texture() {
    glDeleteTextures(1, &_id);
}

void Texture::Write(glm::ivec2 corner, glm::ivec2 size, const void* pixels) {
    Bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _id);
}

// The vertex array records the layout and, with each attribute, the buffer bound at that moment.
// So the buffer is bound before the loop, and Draw needs to bind only the vertex array.
VertexBuffer::VertexBuffer(size_t stride, std::initializer_list<Attribute> attributes) : _stride(stride) {
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_id);
    glBindBuffer(GL_ARRAY_BUFFER, _id);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        const bool isByte = attribute.type == Type::Byte;
        glEnableVertexAttribArray(location);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset in the guise of a pointer.
        const void* offset = reinterpret_cast<const void*>(attribute.offset);
        // The second isByte is the flag that normalises, which turns a byte of 255 into 1.0.
        glVertexAttribPointer(location++, attribute.count, isByte ? GL_UNSIGNED_BYTE : GL_FLOAT, isByte,
                              static_cast<GLsizei>(stride), offset);
    }
}

VertexBuffer::~VertexBuffer() {
    glDeleteBuffers(1, &_id);
    glDeleteVertexArrays(1, &_vertexArray);
}

void VertexBuffer::Upload(const void* vertices, size_t count) {
    glBindBuffer(GL_ARRAY_BUFFER, _id);
    // The capacity is in bytes and never shrinks. With 1000 in place, a need of 1100 takes 1250,
    // while a need of 3000 takes just 3000.
    const size_t bytes = count * _stride;
    if (bytes > _capacity) {
        // With room to spare, so that contents that vary from frame to frame do not take new memory each time.
        _capacity = std::max(bytes, _capacity + _capacity / 4);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    // Only the front is overwritten. Vertices past the new count are leftovers, so a draw must
    // stay within the last upload.
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices);
}

void VertexBuffer::Draw(size_t firstVertex, size_t vertexCount, DrawStats& stats) const {
    // An empty range is left out of the statistics too.
    if (vertexCount == 0) return;
    glBindVertexArray(_vertexArray);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(firstVertex), static_cast<GLsizei>(vertexCount));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(vertexCount / 3);
}

Framebuffer::Framebuffer(const Texture& texture, Texture::Format format) : _size(texture.GetSize()) {
    glGenFramebuffers(1, &_id);
    Bind();
    const GLenum attachment = format == Texture::Format::Depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0;
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.GetId(), 0);
}

Framebuffer::Framebuffer(glm::ivec2 size, int samples) : _size(size) {
    glGenFramebuffers(1, &_id);
    // Attachments go to the bound framebuffer, so this comes before them.
    Bind();
    glGenRenderbuffers(2, _renderbuffers);
    const auto attach = [&](GLuint renderbuffer, GLenum storage, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        // Colour and depth must have the same number of samples for the framebuffer to be
        // complete, so both go through this one helper.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, storage, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
    };
    attach(_renderbuffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(_renderbuffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &_id);
    // A framebuffer over a texture has zeros here, which GL skips. The texture itself is not
    // deleted.
    glDeleteRenderbuffers(2, _renderbuffers);
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _id);
    glViewport(0, 0, _size.x, _size.y);
}

// Leaves `target` bound for drawing and the viewport as it was, so Bind has to be called before
// drawing into this framebuffer again.
void Framebuffer::CopyTo(unsigned target, glm::ivec2 corner) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _id);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    const glm::ivec2 end = corner + _size;
    glBlitFramebuffer(0, 0, _size.x, _size.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace Gl
