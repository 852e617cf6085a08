// Encoded words, and text decoding by a charset name taken from the input.
#include "core/MBOXImporter.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using tavrin::MBOXImporter;
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    (void)MBOXImporter::decodeEncodedWords(input);
    // "charset|bytes": decode the bytes in that charset, and as quoted-printable, base64 and
    // uuencode.
    const std::size_t bar = input.find('|');
    if (bar != std::string_view::npos && bar < 40) {
        const std::string_view bytes = input.substr(bar + 1);
        (void)MBOXImporter::decodeText(bytes, input.substr(0, bar));
        (void)MBOXImporter::decodeTransferEncoding(bytes, "quoted-printable");
        (void)MBOXImporter::decodeTransferEncoding(bytes, "base64");
        (void)MBOXImporter::decodeTransferEncoding(bytes, "x-uuencode");
    }
    return 0;
}
