#include "app/desktop/WorldShader.h"

#include <glm/gtc/type_ptr.hpp>

namespace td {

using namespace gl;

namespace {

const char* kVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat4 uNormal;
uniform vec4 uFog;
uniform vec3 uEye;
uniform vec3 uEyeForward;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
out float vFog;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    // Depth along the view is linear over a triangle, so fog per vertex is exact per pixel.
    float depth = dot(world.xyz - uEye, uEyeForward);
    vFog = clamp((depth - uFog.w) / (uFog.w * 3.0), 0.0, 0.35);
    vNormal = mat3(uNormal) * aNormal;
    vWorld = world.xyz;
    vUv = aUv;
    gl_Position = uViewProj * world;
}
)";

const char* kFragment = R"(
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
in float vFog;
uniform vec4 uColor;
uniform sampler2D uTex;
uniform int uUseTexture;
uniform vec4 uUvTransform;
uniform float uEmission;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec4 uFog;
uniform int uHasRoom;
uniform vec3 uRoomMin;
uniform vec3 uRoomMax;
out vec4 fragColor;

// How much of the room's light reaches a point: corners and the floor along the walls get
// less, as they would from the light that bounces round a real room.
bool inRoom(vec3 p) {
    return uHasRoom == 1 && all(greaterThan(p, uRoomMin - 0.05)) && all(lessThan(p, uRoomMax + 0.05));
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
    vec4 base = uColor;
    if (uUseTexture == 1) base *= texture(uTex, vUv * uUvTransform.xy + uUvTransform.zw);
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float sun = max(dot(n, uLightDir), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 light = ambient + uLightColor * sun;
    // Inside a room the ceiling's lights fill in what the sun does not reach, and its corners
    // get less of it.
    if (inRoom(vWorld)) light = (light + vec3(0.17, 0.17, 0.16)) * roomLight(n, vWorld);
    vec3 lit = base.rgb * light;
    vec3 shown = mix(lit, base.rgb, uEmission);
    fragColor = vec4(mix(shown, uFog.rgb, vFog * (1.0 - uEmission)), base.a);
}
)";

}  // namespace

bool WorldShader::build(GlslDialect dialect, std::string& error) {
    if (!program_.build(dialect, kVertex, kFragment, {{0, "aPos"}, {1, "aNormal"}, {2, "aUv"}}, error)) return false;
    program_.use();
    const auto at = [this](const char* name) { return program_.uniform(name); };
    u_ = {at("uModel"),        at("uViewProj"),  at("uNormal"),     at("uColor"),        at("uUseTexture"), at("uUvTransform"),
          at("uEmission"),     at("uLightDir"),  at("uLightColor"), at("uAmbientSky"),   at("uAmbientGround"),
          at("uFog"),          at("uEye"),       at("uEyeForward"), at("uHasRoom"),      at("uRoomMin"),    at("uRoomMax")};
    glUniform1i(at("uTex"), 0);
    return true;
}

void WorldShader::setFrame(const Frame& f) const {
    glUniformMatrix4fv(u_.viewProj, 1, GL_FALSE, glm::value_ptr(f.viewProj));
    const Vec3 sun = glm::normalize(Vec3{0.35f, 0.85f, -0.4f});
    glUniform3f(u_.lightDir, sun.x, sun.y, sun.z);
    glUniform3f(u_.lightColor, 0.62f, 0.6f, 0.56f);
    glUniform3f(u_.ambientSky, 0.52f, 0.55f, 0.6f);
    glUniform3f(u_.ambientGround, 0.36f, 0.34f, 0.33f);
    glUniform3f(u_.eye, f.eye.x, f.eye.y, f.eye.z);
    glUniform3f(u_.eyeForward, f.forward.x, f.forward.y, f.forward.z);
    glUniform4f(u_.fog, f.fog.x, f.fog.y, f.fog.z, f.fog.w);
    glUniform1i(u_.hasRoom, f.room ? 1 : 0);
    glUniform3f(u_.roomMin, f.roomMin.x, f.roomMin.y, f.roomMin.z);
    glUniform3f(u_.roomMax, f.roomMax.x, f.roomMax.y, f.roomMax.z);
}

void WorldShader::setModel(const Mat4& model, const Mat4& normal) const {
    glUniformMatrix4fv(u_.model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix4fv(u_.normal, 1, GL_FALSE, glm::value_ptr(normal));
}

void WorldShader::setSurface(const Surface& s) const {
    glUniform4f(u_.color, s.color.x, s.color.y, s.color.z, s.color.w);
    glUniform1i(u_.useTexture, s.textured ? 1 : 0);
    glUniform4f(u_.uvTransform, s.uvTransform.x, s.uvTransform.y, s.uvTransform.z, s.uvTransform.w);
    glUniform1f(u_.emission, s.emission);
}

}  // namespace td
