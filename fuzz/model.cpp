// A model file (data/models/*.glb) from arbitrary bytes: a fault is one line naming the file,
// never a crash or an exception; what is read has only indices inside its parts' vertices.
// Run: scripts/fuzz.sh SECONDS model
#include <cstddef>
#include <cstdint>
#include <string>

#include "Require.h"
#include "platform/ModelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    td::ModelData model;
    std::string error;
    if (!td::readModelBytes(bytes, "model.glb", model, error)) {
        REQUIRE(error.rfind("model.glb: ", 0) == 0);
        REQUIRE(error.find('\n') == std::string::npos);
        REQUIRE(model.parts.empty());
        return 0;
    }
    for (const td::ModelPart& part : model.parts) {
        REQUIRE(part.indices.size() % 3 == 0);
        for (std::uint32_t i : part.indices) REQUIRE(i < part.vertices.size());
    }
    return 0;
}
