#pragma once
// A whole file's bytes, memory-mapped where possible.

#include "foundation/Result.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace tavrin {

// Read-only view of a regular file. Large files are mapped; an empty file, or one the system
// cannot map, is read into memory instead. Move-only.
class MappedFile {
public:
    // Fails with the system's description when the file is missing, unreadable or no regular file.
    static Result<MappedFile> open(const std::filesystem::path &path);

    MappedFile(MappedFile &&other) noexcept;
    MappedFile &operator=(MappedFile &&other) noexcept;
    MappedFile(const MappedFile &) = delete;
    MappedFile &operator=(const MappedFile &) = delete;
    ~MappedFile();

    std::string_view bytes() const { return m_bytes; }

    // Hints that the whole file will be read once, front to back.
    void adviseSequential() const;
    // Gives the memory of the pages wholly inside [begin, end) back to the system and, for a large
    // file, tells it that the file's cached pages there are not needed again (they are read once),
    // so that they do not push other memory out; reading them again later reads the file again.
    // Views into that range stay valid.
    void release(std::size_t begin, std::size_t end) const;

private:
    MappedFile() = default;
    int m_fd = -1; // kept open while mapped
    void *m_map = nullptr;
    std::size_t m_mapSize = 0;
    std::unique_ptr<std::string> m_read;
    std::string_view m_bytes;
};

} // namespace tavrin
