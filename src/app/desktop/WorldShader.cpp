/*
 * Compiles one vertex and one fragment source into four programs, the fragment one prefixed with
 * the defines ROOM and TEXTURED, and tracks by two indices which of them is current. build() comes
 * first, with a GL context current. setFrame() then picks the room half and fills the uniforms of
 * both its programs, so setTextured() can switch between draws without uploading anything. The
 * per-shape values arrive as instance attributes, not uniforms.
 */
#include "app/desktop/WorldShader.h"

#include <glm/gtc/type_ptr.hpp>

namespace td {

using namespace gl;

namespace {

const char* kVertex = R"(
in vec3 aPos;
in vec3 aNormal;
in vec2 aUv;
in vec3 aShade;
// Per shape drawn: one instance of an instanced draw.
in mat4 aModel;
in mat3 aNormalMatrix;
in vec4 aColor;
in vec4 aUvTransform;
in float aEmission;
uniform mat4 uViewProj;
uniform vec4 uFog;
uniform vec3 uEye;
uniform vec3 uEyeForward;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
out vec3 vShade;
out float vFog;
flat out vec4 vColor;
flat out float vEmission;
void main() {
    vec4 world = aModel * vec4(aPos, 1.0);
    // Depth along the view is linear over a triangle, so fog per vertex is exact per pixel.
    float depth = dot(world.xyz - uEye, uEyeForward);
    // A surface's own light shows through the fog.
    vFog = clamp((depth - uFog.w) / (uFog.w * 3.0), 0.0, 0.35) * (1.0 - aEmission);
    vNormal = aNormalMatrix * aNormal;
    vWorld = world.xyz;
    // Tiling and offset are affine, so placing the uv per vertex is the same per pixel.
    vUv = aUv * aUvTransform.xy + aUvTransform.zw;
    vColor = aColor;
    vShade = aShade;
    vEmission = aEmission;
    gl_Position = uViewProj * world;
}
)";

const char* kFragment = R"(
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
in vec3 vShade;
in float vFog;
flat in vec4 vColor;
flat in float vEmission;
uniform sampler2D uTex;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec4 uFog;
uniform vec3 uRoomMin;
uniform vec3 uRoomMax;
out vec4 fragColor;

// How much of the room's light reaches a point: corners and the floor along the walls get
// less, as they would from the light that bounces round a real room.
bool inRoom(vec3 p) {
    return all(greaterThan(p, uRoomMin - 0.05)) && all(lessThan(p, uRoomMax + 0.05));
}

// 1 at a corner, falling to 0 at `reach` metres from it: a cheap stand-in for the light lost
// there (an exponential costs a software renderer more per pixel).
float near(float distance, float reach) {
    float t = max(1.0 - distance / reach, 0.0);
    return t * t;
}

float roomLight(vec3 n, vec3 p) {
    float aboveFloor = max(p.y - uRoomMin.y, 0.0);
    float belowCeiling = max(uRoomMax.y - p.y, 0.0);
    float fromWall = max(min(min(p.x - uRoomMin.x, uRoomMax.x - p.x), min(p.z - uRoomMin.z, uRoomMax.z - p.z)), 0.0);
    if (abs(n.y) < 0.5) return 1.0 - 0.3 * near(aboveFloor, 0.9) - 0.2 * near(belowCeiling, 0.9);
    if (n.y > 0.0) return 1.0 - 0.32 * near(fromWall, 1.4) * near(aboveFloor, 1.2);
    return 1.0 - 0.28 * near(fromWall, 1.8);
}

void main() {
    // A model's flat colours and baked light come per vertex; a shape's shade is white.
    vec4 base = vec4(vColor.rgb * vShade, vColor.a);
#ifdef TEXTURED
    base *= texture(uTex, vUv);
#endif
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float sun = max(dot(n, uLightDir), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 light = ambient + uLightColor * sun;
    // Inside a room the ceiling's lights fill in what the sun does not reach, and its corners
    // get less of it.
#ifdef ROOM
    if (inRoom(vWorld)) light = (light + vec3(0.17, 0.17, 0.16)) * roomLight(n, vWorld);
#endif
    vec3 lit = base.rgb * light;
    vec3 shown = mix(lit, base.rgb, vEmission);
    fragColor = vec4(mix(shown, uFog.rgb, vFog), base.a);
}
)";

}  // namespace

// Each variant leaves out what its draws do not use: a software renderer runs both sides of
// a branch on a uniform for every pixel, so a texture read that an untextured shape skips, or
// a room's corners when there is no room, would still be paid for.
bool WorldShader::build(GlslDialect dialect, std::string& error) {
    for (int room = 0; room < 2; ++room)
        for (int textured = 0; textured < 2; ++textured) {
            Variant& v = variants_[room][textured];
            // The defines have to stand before the body, whose #ifdef lines test them.
            const std::string fragment =
                std::string(room ? "#define ROOM\n" : "") + (textured ? "#define TEXTURED\n" : "") + kFragment;
            // All four variants bind the same attribute locations, so a vertex array set up once
            // fits whichever one a draw uses. The first failure ends the build, leaving later
            // variants unbuilt.
            if (!v.program.build(dialect, kVertex, fragment.c_str(),
                                 {{kPosition, "aPos"},
                                  {kNormal, "aNormal"},
                                  {kUv, "aUv"},
                                  {kModel, "aModel"},
                                  {kNormalMatrix, "aNormalMatrix"},
                                  {kColor, "aColor"},
                                  {kUvTransform, "aUvTransform"},
                                  {kEmission, "aEmission"},
                                  {kShade, "aShade"}},
                                 error))
                return false;
            // glUniform calls write to the current program, so this one must be current before its
            // sampler is set below.
            v.program.use();
            const auto at = [&v](const char* name) { return v.program.uniform(name); };
            v.u = {at("uViewProj"), at("uLightDir"), at("uLightColor"), at("uAmbientSky"), at("uAmbientGround"),
                   at("uFog"),      at("uEye"),      at("uEyeForward"), at("uRoomMin"),    at("uRoomMax")};
            // The texture is read from unit 0. Untextured variants never sample uTex; GL ignores a
            // write to the location -1 it reports for an inactive uniform.
            glUniform1i(at("uTex"), 0);
        }
    // The loop ends with the last variant current; this goes back to the one the indices name.
    use();
    return true;
}

void WorldShader::use() const { variants_[room_][textured_].program.use(); }

// Uniform values belong to a program, so they have to be written again whenever the room half
// changes; going through here for that keeps both in step.
void WorldShader::setFrame(const Frame& f) {
    room_ = f.room ? 1 : 0;
    // Points towards the sun, since the shader lights by dot(n, uLightDir). Unit length makes that
    // a cosine: a level floor gets about 0.85, so its red light is 0.52 + 0.62 * 0.85, about 1.05.
    const Vec3 sun = glm::normalize(Vec3{0.35f, 0.85f, -0.4f});
    for (const Variant& v : variants_[room_]) {
        v.program.use();
        glUniformMatrix4fv(v.u.viewProj, 1, GL_FALSE, glm::value_ptr(f.viewProj));
        glUniform3f(v.u.lightDir, sun.x, sun.y, sun.z);
        glUniform3f(v.u.lightColor, 0.62f, 0.6f, 0.56f);
        glUniform3f(v.u.ambientSky, 0.52f, 0.55f, 0.6f);
        glUniform3f(v.u.ambientGround, 0.36f, 0.34f, 0.33f);
        glUniform3f(v.u.eye, f.eye.x, f.eye.y, f.eye.z);
        glUniform3f(v.u.eyeForward, f.forward.x, f.forward.y, f.forward.z);
        glUniform4f(v.u.fog, f.fog.x, f.fog.y, f.fog.z, f.fog.w);
        glUniform3f(v.u.roomMin, f.roomMin.x, f.roomMin.y, f.roomMin.z);
        glUniform3f(v.u.roomMax, f.roomMax.x, f.roomMax.y, f.roomMax.z);
    }
    // The loop leaves the textured variant current whatever textured_ says.
    use();
}

void WorldShader::setTextured(bool textured) {
    const int wanted = textured ? 1 : 0;
    // Skips the program switch when nothing changes. It compares only the index, so after another
    // program has been used, use() or setFrame() has to run before relying on this.
    if (wanted == textured_) return;
    textured_ = wanted;
    use();
}

}  // namespace td
