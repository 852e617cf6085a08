/*
 * Each Logger call renders its format with render, packs the level, names, format, message and
 * arguments into a Record and hands it to the process-wide sink. render walks the format with
 * expandPlaceholders and fills each placeholder from the arguments, hiding private texts. The sink
 * pointer is guarded by g_sinkMutex and set to the shared stderr sink on first use. setSink swaps
 * it and returns the one before. CaptureSink keeps its records in a shared State, so copies of one
 * sink see the same records.
 */
#include "foundation/Log.h"

#include "foundation/Placeholders_p.h"

#include <cstdio>
#include <mutex>

namespace tavrin::log {

namespace {

class StderrSink : public Sink {
public:
    void write(const Record &r) override
    {
        // Indexed by int(r.level), so this order must match Level: Debug 0, Info 1, Error 2.
        static const char *const names[] = {"debug", "info", "error"};
        // Serialises the writes so that lines from different threads do not interleave.
        std::lock_guard lock(m_mutex);
        std::fprintf(stderr, "[%s:%s] %s: %s\n", r.subsystem.c_str(), r.category.c_str(), names[int(r.level)],
                     r.message.c_str());
    }

private:
    std::mutex m_mutex;
};

std::mutex g_sinkMutex;
std::shared_ptr<Sink> g_sink;

std::shared_ptr<Sink> currentSink()
{
    std::lock_guard lock(g_sinkMutex);
    // Nothing installed yet, or setSink was given null: the shared stderr sink becomes current.
    if (!g_sink)
        g_sink = stderrSink();
    // A copy of the pointer keeps the sink alive for the whole write, even if setSink replaces it
    // meanwhile.
    return g_sink;
}

} // namespace

Arg::Arg(double v) : isPublic(true), isNumber(true), number(v)
{
    char buf[64];
    // Shown as "%g", e.g. 2.5 gives "2.5" and 1e20 gives "1e+20"; this text serves every
    // conversion except f, F, e and g.
    std::snprintf(buf, sizeof buf, "%g", v);
    text = buf;
}

std::shared_ptr<Sink> stderrSink()
{
    // One instance for the process, made on first call; setSink and currentSink hand out this same
    // object.
    static std::shared_ptr<Sink> sink = std::make_shared<StderrSink>();
    return sink;
}

std::shared_ptr<Sink> setSink(std::shared_ptr<Sink> sink)
{
    std::lock_guard lock(g_sinkMutex);
    // When nothing was installed the stderr sink is reported, so passing the result back to
    // setSink restores the default.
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

std::string render(std::string_view format, const std::vector<Arg> &args)
{
    std::string out;
    std::size_t next = 0;
    detail::expandPlaceholders(format, out, [&](std::string &o, const detail::Placeholder &p) {
        // "N$" takes argument N-1 and does not move `next`; unnumbered placeholders take the
        // arguments in order, e.g. "%2$@ %@" uses args[1] and then args[0].
        const std::size_t index = p.position > 0 ? p.position - 1 : next++;
        // A placeholder with no matching argument adds nothing to the output.
        if (index >= args.size())
            return;
        const Arg &a = args[index];
        const char conv = p.conversion;
        // Numbers are public from their constructors; texts show only through Arg::publicText or a
        // "%{public}" placeholder.
        if (!a.isPublic && !p.markedPublic) {
            o.append("<private>");
        } else if (a.isNumber && (conv == 'f' || conv == 'F' || conv == 'e' || conv == 'g')) {
            // Only width and precision matter for a double; length modifiers are dropped.
            std::string conversion = "%";
            // Keeps width, precision and flags but drops length letters, e.g. "%.1lf" becomes
            // "%.1f" and prints 2.25 as "2.2" or "2.3" as printf rounds.
            for (char ch : p.flags)
                if (std::string_view("hlqzjtL").find(ch) == std::string_view::npos)
                    conversion.push_back(ch);
            conversion.push_back(conv);
            char buf[64];
            std::snprintf(buf, sizeof buf, conversion.c_str(), a.number);
            o.append(buf);
        } else {
            o.append(a.text);
        }
    });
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
    // The record keeps the raw format and the arguments beside the rendered message, for sinks
    // that format them themselves.
    currentSink()->write(Record{level, m_subsystem, m_category, std::string(format), render(format, args), args});
}

} // namespace tavrin::log
