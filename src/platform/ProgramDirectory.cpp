/*
 * Reads only the link's own text and cuts its last part without touching the disk:
 * /opt/td/bin/game gives /opt/td/bin.
 */
#include "platform/ProgramDirectory.h"

namespace td {

std::optional<std::filesystem::path> programDirectory(const std::filesystem::path& selfLink) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink(selfLink, ec);
    if (ec || !self.is_absolute()) return std::nullopt;
    return self.lexically_normal().parent_path();
}

}  // namespace td
