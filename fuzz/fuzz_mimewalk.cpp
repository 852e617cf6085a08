// One message text: headers, the MIME walk, transfer and charset decoding, the snippet.
#include "core/MBOXImporter.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const auto message = tavrin::MBOXImporter::parseMessage(input, "fuzz", "fuzz");
    (void)message;
    return 0;
}
