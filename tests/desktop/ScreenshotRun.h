#pragma once
// Screenshots of the desktop game under Xvfb, read back as pixels, and the questions the
// tests ask of them: a pixel's colour, how many pixels in a box pass a test, how many colours
// a picture has. Tests that use it skip when Xvfb is not installed.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "app/desktop/Png.h"
#include "platform/Math.h"

namespace td::test {

struct ShellRun {
    int status = -1;
    std::string output;  // stdout and stderr
};

// In a sanitizer build the game's window runs leak-check its process at exit; the system's GL
// driver and D-Bus keep allocations of their own until then, which are not ours to free.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr const char* kChildEnvironment = "ASAN_OPTIONS=detect_leaks=0 ";
#else
inline constexpr const char* kChildEnvironment = "";
#endif

inline ShellRun runShell(const std::string& command) {
    ShellRun r;
    FILE* pipe = ::popen((kChildEnvironment + command + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), buf.size(), pipe)) r.output += buf.data();
    const int raw = ::pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

inline bool haveXvfb() { return runShell("command -v Xvfb && command -v xauth").status == 0; }

// The start of a shell command that runs the game's window on a 1280 x 720 virtual screen of
// its own, without sound. Tests run side by side, each on a screen whose number the server
// picked itself.
inline std::string onVirtualScreen() {
    return std::string("SDL_AUDIODRIVER=dummy ") + TD_XVFB_SCREEN + " 1280x720x24 ";
}

inline std::filesystem::path scratchDir(const std::string& name) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("td_window_" + std::to_string(::getpid())) / name;
    std::filesystem::create_directories(dir);
    return dir;
}

// Runs the game in a 1280 x 720 Xvfb screen with `args` (which name the data, the save
// directory and what to play) and reads the picture it saved at `at` seconds.
inline RgbaImage screenshot(const std::filesystem::path& dir, const std::string& args, double at) {
    const std::filesystem::path file = dir / "shot.png";
    const ShellRun r = runShell(onVirtualScreen() + TD_BINARY + args + " --screenshot " + file.string() + " --at " +
                                std::to_string(at));
    EXPECT_EQ(r.status, 0) << r.output;
    RgbaImage image;
    std::string error;
    EXPECT_TRUE(readPng(file.string(), image, error)) << error << "\n" << r.output;
    return image;
}

inline Vec3 pixel(const RgbaImage& img, int x, int y) {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) + static_cast<std::size_t>(x)) * 4;
    return {static_cast<float>(img.pixels[i]), static_cast<float>(img.pixels[i + 1]),
            static_cast<float>(img.pixels[i + 2])};
}

// Pixels in the box [x0, x1) x [y0, y1) that pass a test.
template <class Pred>
int countPixels(const RgbaImage& img, int x0, int y0, int x1, int y1, Pred pred) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += pred(pixel(img, x, y)) ? 1 : 0;
    return n;
}

// Distinct colours over a sample of the picture: a blank or flat screen has a handful.
inline std::size_t sampledColours(const RgbaImage& img) {
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 2 < img.pixels.size(); i += 4 * 97)
        colours.insert(img.pixels[i] << 16 | img.pixels[i + 1] << 8 | img.pixels[i + 2]);
    return colours.size();
}

inline void expectNear(const RgbaImage& img, int x, int y, Vec3 rgb, const char* what, float tolerance = 12.0f) {
    const Vec3 got = pixel(img, x, y);
    EXPECT_LT(glm::length(got - rgb), tolerance)
        << what << " at " << x << "," << y << ": " << got.x << " " << got.y << " " << got.z;
}

inline Vec3 rgb255(float r, float g, float b) { return {r * 255.0f, g * 255.0f, b * 255.0f}; }

}  // namespace td::test
