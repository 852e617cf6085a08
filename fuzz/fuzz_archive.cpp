// A whole archive: framing and every message, read whole and in pieces as the parallel reader
// does; both ways must give the same message texts.
#include "core/MBOXImporter.h"
#include "core/MboxSplitter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using tavrin::mail::MboxSplitter;
    const std::string_view archive(reinterpret_cast<const char *>(data), size);

    std::vector<std::string> whole;
    MboxSplitter splitter(archive);
    while (auto text = splitter.next()) {
        whole.emplace_back(*text);
        (void)tavrin::MBOXImporter::parseMessage(*text, "fuzz", "fuzz");
    }

    std::vector<std::string> pieces;
    const std::vector<std::size_t> cuts = MboxSplitter::segments(archive, 1 + size % 7);
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        MboxSplitter part(archive, cuts[i], cuts[i + 1]);
        while (auto text = part.next())
            pieces.emplace_back(*text);
    }
    if (pieces != whole)
        std::abort();
    return 0;
}
