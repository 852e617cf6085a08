// Parses MBOX files with the importer and prints either the messages as a JSON array or the
// throughput figures.
//
//   tavrin-parse FILE... [--json] [--threads N]
#include "core/MBOXImporter.h"
#include "core/ModelJson.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <vector>

int main(int argc, char **argv)
{
    std::vector<std::filesystem::path> files;
    bool json = false;
    unsigned threads = 0;
    // Arguments are scanned in order, and anything that is not an option is a file, so a trailing
    // "--threads" with no value becomes a file name; threads stays 0 when the option is absent.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--json") == 0)
            json = true;
        else if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc)
            threads = unsigned(std::strtoul(argv[++i], nullptr, 10));
        else
            files.emplace_back(argv[i]);
    }
    if (files.empty()) {
        std::fprintf(stderr, "usage: tavrin-parse FILE... [--json] [--threads N]\n");
        return 2;
    }

    // Only files whose size can be read add to the total, but every file is still passed to the
    // parser.
    std::uintmax_t bytes = 0;
    for (const auto &f : files) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(f, ec);
        if (!ec)
            bytes += size;
    }

    const auto start = std::chrono::steady_clock::now();
    // Only parseFiles falls inside the timing; the total above is taken before it.
    const std::vector<tavrin::EmailMessage> messages
        = tavrin::MBOXImporter::parseFiles(files, "tavrin-parse", "tavrin-parse", threads);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // With --json the messages go to stdout in declaration key order, built in memory and written
    // with one fwrite, and no figures are printed.
    if (json) {
        std::string out;
        tavrin::json::Writer w(out, tavrin::json::Format::Pretty);
        w.beginArray();
        for (const auto &m : messages)
            tavrin::modeljson::write(w, m, tavrin::modeljson::KeyOrder::Declaration);
        w.endArray();
        out.push_back('\n');
        std::fwrite(out.data(), 1, out.size(), stdout);
        return 0;
    }

    struct rusage usage { };
    getrusage(RUSAGE_SELF, &usage);
    const double mb = double(bytes) / 1e6;
    std::printf("messages   %zu\n", messages.size());
    std::printf("bytes      %ju\n", bytes);
    std::printf("seconds    %.3f\n", seconds);
    std::printf("MB/s       %.1f\n", seconds > 0 ? mb / seconds : 0.0);
    // ru_maxrss is taken as kilobytes: dividing by 1024 gives MB, and multiplying by 1024 gives
    // bytes for the ratio to the input, which is 0 when no input size was counted.
    std::printf("peak MB    %.1f (%.2fx the input)\n", double(usage.ru_maxrss) / 1024.0,
        bytes ? double(usage.ru_maxrss) * 1024.0 / double(bytes) : 0.0);
    return 0;
}
