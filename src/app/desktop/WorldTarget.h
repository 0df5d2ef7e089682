#pragma once
// Where the world is drawn when it is drawn smaller than the window (RenderScale.h): a colour
// texture and a depth buffer of the scaled size, which present() then stretches over the
// whole window with linear filtering (one triangle that reads the texture), before the
// interface is drawn on top at full size.
#include <string>

#include "app/desktop/Gl.h"
#include "app/desktop/Shader.h"
#include "platform/Math.h"

namespace td {

class WorldTarget {
public:
    WorldTarget() = default;
    ~WorldTarget();
    WorldTarget(const WorldTarget&) = delete;
    WorldTarget& operator=(const WorldTarget&) = delete;

    // Builds the stretching shader; until then begin() always draws to the window.
    bool init(GlslDialect dialect, std::string& error);
    // The pixels of a window of `window` pixels at `scale`, at least one each way.
    static Vec2 scaledSize(Vec2 window, float scale);
    // Makes the target `size` pixels (when it is not already) and draws into it from now on;
    // false, drawing to the window as before, when the driver cannot make one.
    bool begin(Vec2 size);
    // Stretches what was drawn over the window's `window` pixels and draws to the window again.
    void present(Vec2 window);

private:
    void release();

    ShaderProgram stretch_;
    GLuint emptyVao_ = 0;
    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
    bool broken_ = false;  // the driver refused once: not asked again every frame
};

}  // namespace td
