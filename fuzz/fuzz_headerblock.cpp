// A header block and every field rule that reads its values.
#include "core/MBOXImporter.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using tavrin::MBOXImporter;
    // The fuzz bytes are viewed as text without copying, with an explicit length, so embedded NUL
    // bytes and the missing terminator reach the parsers unchanged.
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const auto headers = MBOXImporter::parseHeaders(input);
    // Every value goes through every field rule, whatever its header name, so each rule also sees
    // values meant for other fields; results are discarded, so only crashes or sanitizer faults
    // count.
    for (const auto &[name, value] : headers.entries()) {
        (void)MBOXImporter::parseAddress(value);
        (void)MBOXImporter::parseAddressList(value);
        (void)MBOXImporter::parseDate(value);
        (void)MBOXImporter::parseReferences(value);
        (void)MBOXImporter::parseLabels(value);
        (void)MBOXImporter::optionalMessageID(value);
        (void)MBOXImporter::normalizedSubject(value);
        (void)MBOXImporter::headerParameter("boundary", value);
        (void)MBOXImporter::headerParameter("charset", value);
    }
    (void)MBOXImporter::attachmentFileName(headers);
    return 0;
}
