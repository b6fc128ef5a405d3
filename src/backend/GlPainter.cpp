/*
 * Uploads a draw list's vertices in one go and draws its batches in order, choosing a program and
 * the blend and stencil state for each. A Stencil batch leaves a mask in the stencil buffer
 * without touching the colours, and clipped batches after it draw only inside that mask. The
 * vertex layout is set once in the constructor, and paint relies on the vertex buffer still being
 * bound from there.
 */
#include "backend/GlPainter.h"

#include "backend/GlTexture.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <stdexcept>

namespace clinic {

namespace {

enum Attribute : GLuint { Position, Texel, Tint };

// Maps list units to GL's range of -1 to 1: in a list 640 wide, x = 320 becomes 0 and x = 480
// becomes 0.5.
constexpr auto vertexShader = R"(
    uniform vec2 windowSize;
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 tint;
    varying vec2 where;
    varying vec4 paint;
    void main() {
        where = texel;
        paint = tint;
        gl_Position = vec4(position / windowSize * 2.0 - 1.0, 0.0, 1.0);
    })";

// Medium precision cannot tell the texels of a tall picture apart.
constexpr auto fragmentHead = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 where;
    varying vec4 paint;
)";

constexpr auto pictureShader = R"(
    void main() { gl_FragColor = texture2D(picture, where) * paint; })";

constexpr auto plainShader = R"(
    void main() { gl_FragColor = paint; })";

// A discarded fragment leaves the stencil at 0. At a threshold of 0.5, an alpha of 0.5 is
// discarded and one of 0.6 marks the mask. The output of zero adds nothing and, with blending on,
// leaves the colour beneath as it was.
constexpr auto stencilShader = R"(
    uniform float threshold;
    void main() {
        if (texture2D(picture, where).a <= threshold) discard;
        gl_FragColor = vec4(0.0);
    })";

void attachShader(GLuint program, GLenum kind, std::initializer_list<const char*> source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, static_cast<GLsizei>(source.size()), source.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only flags the shader: GL frees it when the program it is attached to goes.
    glDeleteShader(shader);
}

GLuint makeProgram(const char* fragmentShader)
{
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, {vertexShader});
    attachShader(program, GL_FRAGMENT_SHADER, {fragmentHead, fragmentShader});
    // Locations take effect at linking, so they are bound before it. The three programs share
    // them, and so one vertex layout serves them all.
    glBindAttribLocation(program, Position, "position");
    glBindAttribLocation(program, Texel, "texel");
    glBindAttribLocation(program, Tint, "tint");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that failed to compile shows up here too, since the program then cannot link.
    if (linked != GL_TRUE)
        throw std::runtime_error("the graphics driver rejects the game's shaders: try a newer driver");
    return program;
}

void describe(Attribute attribute, GLint count, GLenum type, std::size_t offset)
{
    glEnableVertexAttribArray(attribute);
    // Bytes are normalised, so a tint of 255 reaches the shader as 1.0; floats pass unchanged.
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(DrawList::Vertex),
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr): GL's way
}

void setEnabled(GLenum feature, bool enabled)
{
    enabled ? glEnable(feature) : glDisable(feature);
}

} // namespace

GlPainter::GlPainter()
    : pictureProgram(makeProgram(pictureShader)), plainProgram(makeProgram(plainShader)),
      stencilProgram(makeProgram(stencilShader))
{
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    describe(Position, 2, GL_FLOAT, offsetof(DrawList::Vertex, position));
    describe(Texel, 2, GL_FLOAT, offsetof(DrawList::Vertex, texel));
    describe(Tint, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, paint));
    // This blending expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glDisable(GL_DITHER);
}

GlPainter::~GlPainter()
{
    glDeleteBuffers(1, &vertexBuffer);
    for (const GLuint program : {pictureProgram, plainProgram, stencilProgram})
        glDeleteProgram(program);
}

void GlPainter::paint(const DrawList& list) const
{
    const auto& vertices = list.vertices();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(DrawList::Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    for (const auto& [style, first, count] : list.batches()) {
        use(style, list.size());
        glDrawArrays(GL_TRIANGLES, first, count);
    }
}

void GlPainter::use(const DrawList::Style& style, Vec2 windowSize) const
{
    const bool marking = style.mode == DrawList::Mode::Stencil;
    const GLuint program = marking ? stencilProgram : style.texture ? pictureProgram : plainProgram;
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "windowSize"), windowSize.x, windowSize.y);
    if (marking) {
        glUniform1f(glGetUniformLocation(program, "threshold"), style.threshold);
        // Depth is not used, but it shares its pixels with the stencil, and clearing both is the quick way.
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    setEnabled(GL_BLEND, style.mode != DrawList::Mode::Replace);
    setEnabled(GL_STENCIL_TEST, marking || style.clipped);
    // While marking, each fragment that survives writes 1; afterwards a clipped batch passes only
    // where that 1 stands.
    glStencilFunc(marking ? GL_ALWAYS : GL_EQUAL, 1, 1);
    if (style.texture)
        glBindTexture(GL_TEXTURE_2D, static_cast<const GlTexture&>(*style.texture).handle());
}

} // namespace clinic
