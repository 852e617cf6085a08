/*
 * Turns a printf-like format and a list of arguments into a log line, hides arguments that are not
 * public, and hands each record to one process-wide sink. Logger::write renders the message and
 * packs level, subsystem, category, raw format, rendered text and arguments into a Record for the
 * current sink. The sink is a shared stderr writer until setSink installs another. CaptureSink
 * keeps records in memory under its own mutex instead of printing them.
 */
#include "platform/foundation/Log.h"

#include <cstdio>
#include <mutex>

namespace tavrin::log {

namespace {

class StderrSink : public Sink {
public:
    void write(const Record &r) override
    {
        // The array is indexed by the level's integer value, so its order has to follow Level's
        // enumerators Debug, Info and Error.
        static const char *const names[] = {"debug", "info", "error"};
        std::lock_guard lock(m_mutex);
        std::fprintf(stderr, "[%s:%s] %s: %s\n", r.subsystem.c_str(), r.category.c_str(), names[int(r.level)],
                     r.message.c_str());
    }

private:
    std::mutex m_mutex;
};

std::mutex g_sinkMutex;
std::shared_ptr<Sink> g_sink;

// Installs the stderr sink on first use and returns a copy of the pointer. A sink replaced by
// setSink while a write is under way stays alive until that write ends.
std::shared_ptr<Sink> currentSink()
{
    std::lock_guard lock(g_sinkMutex);
    if (!g_sink)
        g_sink = stderrSink();
    return g_sink;
}

} // namespace

// Numbers are always public. `text` holds the %g form (0.5 gives "0.5", 1e20 gives "1e+20"), which
// render uses for any conversion other than f, F, e and g.
Arg::Arg(double v) : isPublic(true), isNumber(true), number(v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    text = buf;
}

std::shared_ptr<Sink> stderrSink()
{
    // A single StderrSink for the process, made on the first call; the initialisation of a
    // function-local static is thread-safe.
    static std::shared_ptr<Sink> sink = std::make_shared<StderrSink>();
    return sink;
}

std::shared_ptr<Sink> setSink(std::shared_ptr<Sink> sink)
{
    std::lock_guard lock(g_sinkMutex);
    // When no sink has been set yet, the stderr sink is returned as the previous one so a caller
    // can restore it. Passing null makes the next write reinstall the stderr sink.
    auto previous = g_sink ? g_sink : stderrSink();
    g_sink = std::move(sink);
    return previous;
}

void CaptureSink::write(const Record &record)
{
    std::lock_guard lock(m_state->mutex);
    m_state->records.push_back(record);
}

std::vector<Record> CaptureSink::records() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->records;
}

std::vector<std::string> CaptureSink::messages() const
{
    std::lock_guard lock(m_state->mutex);
    std::vector<std::string> out;
    for (const auto &r : m_state->records)
        out.push_back(r.message);
    return out;
}

void CaptureSink::clear()
{
    std::lock_guard lock(m_state->mutex);
    m_state->records.clear();
}

// Walks the format once and copies it. A trailing '%', an unclosed "%{" and an unknown conversion
// are copied literally, and "%%" gives '%'. A conversion with no argument left produces no text.
// Example: "%{public}.2f kg" with the argument 3.14159 gives "3.14 kg".
std::string render(std::string_view format, const std::vector<Arg> &args)
{
    std::string out;
    out.reserve(format.size() + 32);
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '%' || i + 1 >= format.size()) {
            out.push_back(c);
            continue;
        }
        std::size_t j = i + 1;
        if (format[j] == '%') {
            out.push_back('%');
            i = j;
            continue;
        }
        bool markedPublic = false;
        if (format[j] == '{') {
            const std::size_t close = format.find('}', j);
            if (close == std::string_view::npos) {
                out.push_back(c);
                continue;
            }
            // Only the exact word "public" between the braces marks the slot public. Other brace
            // contents are skipped, and the argument's own flag then decides.
            markedPublic = format.substr(j + 1, close - j - 1) == "public";
            j = close + 1;
        }
        std::size_t specStart = j;
        while (j < format.size() && std::string_view("-+ #0123456789.hlqzjtL").find(format[j]) != std::string_view::npos)
            ++j;
        if (j >= format.size() || std::string_view("@sdiuxXfFeEgGc").find(format[j]) == std::string_view::npos) {
            out.push_back(c);
            continue;
        }
        const char conv = format[j];
        if (next < args.size()) {
            const Arg &a = args[next++];
            // A slot prints its value when either the argument is public or the format marks the
            // slot "{public}". Otherwise it prints the placeholder.
            if (!a.isPublic && !markedPublic) {
                out.append("<private>");
            } else if (a.isNumber && (conv == 'f' || conv == 'F' || conv == 'e' || conv == 'g')) {
                std::string conversion = "%" + std::string(format.substr(specStart, j - specStart));
                // Only precision and width matter for a double; drop length modifiers.
                std::string clean;
                // A length modifier is removed because snprintf always gets a double here. For
                // example, "%.3lf" becomes "%.3f".
                for (char ch : conversion)
                    if (std::string_view("hlqzjtL").find(ch) == std::string_view::npos)
                        clean.push_back(ch);
                clean.push_back(conv);
                char buf[64];
                std::snprintf(buf, sizeof buf, clean.c_str(), a.number);
                out.append(buf);
            } else {
                out.append(a.text);
            }
        }
        // Moves to the conversion character; the loop's increment then steps past it.
        i = j;
    }
    return out;
}

Logger::Logger(std::string subsystem, std::string category)
    : m_subsystem(std::move(subsystem)), m_category(std::move(category))
{
}

void Logger::debug(std::string_view format, std::vector<Arg> args) const { write(Level::Debug, format, args); }
void Logger::info(std::string_view format, std::vector<Arg> args) const { write(Level::Info, format, args); }
void Logger::error(std::string_view format, std::vector<Arg> args) const { write(Level::Error, format, args); }

void Logger::write(Level level, std::string_view format, const std::vector<Arg> &args) const
{
    // currentSink returns a held copy, so the write runs outside g_sinkMutex. Writes through
    // different loggers can therefore reach the sink at the same time.
    currentSink()->write(Record{level, m_subsystem, m_category, std::string(format), render(format, args), args});
}

} // namespace tavrin::log
