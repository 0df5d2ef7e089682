/*
 * Lets the world be rendered into an offscreen texture of a chosen size and then stretched over
 * the window. After one init() with a current GL context, each frame calls begin(), draws the
 * world, then calls present(). begin() keeps its buffers between frames and remakes them only when
 * the size changes. present() samples the colour texture, so it belongs only after a begin() that
 * returned true.
 */
#include "app/desktop/WorldTarget.h"

#include <algorithm>
#include <cmath>

namespace td {

using namespace gl;

namespace {

// One triangle over the whole window, its corners made from the vertex's number.
const char* kVertex = R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
    vUv = corner * 0.5;
    gl_Position = vec4(corner - 1.0, 0.0, 1.0);
}
)";

// vUv reaches 2 at the triangle's far corners (positions 3), but the window cuts it at position 1,
// where vUv is 1, so the texture fits exactly.
const char* kFragment = R"(
in vec2 vUv;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUv); }
)";

}  // namespace

WorldTarget::~WorldTarget() {
    release();
    if (emptyVao_ && glLoaded(glDeleteVertexArrays)) glDeleteVertexArrays(1, &emptyVao_);
}

bool WorldTarget::init(GlslDialect dialect, std::string& error) {
    if (!stretch_.build(dialect, kVertex, kFragment, {}, error)) return false;
    stretch_.use();
    glUniform1i(stretch_.uniform("uTex"), 0);
    // Core profiles refuse to draw without a bound vertex array, even with no attributes. A
    // non-zero name also tells begin() that init() succeeded.
    glGenVertexArrays(1, &emptyVao_);
    return true;
}

void WorldTarget::release() {
    if (!glLoaded(glDeleteFramebuffers)) return;
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colour_) glDeleteTextures(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    // Zeroed names make a second release() harmless and force the next begin() to rebuild.
    framebuffer_ = colour_ = depth_ = 0;
    width_ = height_ = 0;
}

Vec2 WorldTarget::scaledSize(Vec2 window, float scale) {
    // 1280x720 at 0.75 gives 960x540; a side that rounds to 0 becomes 1.
    return {std::max(1.0f, std::round(window.x * scale)), std::max(1.0f, std::round(window.y * scale))};
}

bool WorldTarget::begin(Vec2 size) {
    if (broken_ || !emptyVao_) return false;  // not made, or the driver refused once
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    if (w != width_ || h != height_ || !framebuffer_) {
        release();
        glGenTextures(1, &colour_);
        glBindTexture(GL_TEXTURE_2D, colour_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter expects mipmaps, and this texture has only level 0.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // The window is bound again first, so a caller that gets false can go on drawing to
            // it.
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            release();
            broken_ = true;
            return false;
        }
        width_ = w;
        height_ = h;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, w, h);
    return true;
}

void WorldTarget::present(Vec2 window) {
    const auto w = static_cast<GLint>(window.x), h = static_cast<GLint>(window.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    // A triangle through a one-line shader rather than a blit: llvmpipe's scaled blit cost
    // half as much again.
    glDisable(GL_DEPTH_TEST);
    // These states are not restored: whatever draws next must enable what it needs.
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    stretch_.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace td
