#pragma once
// Logging with privacy marks: interpolated texts are private (shown as "<private>") unless marked
// public; numbers are shown.

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin::log {

enum class Level { Debug, Info, Error };

struct Arg {
    std::string text;
    bool isPublic = false;
    bool isNumber = false;
    double number = 0;

    Arg(std::string_view s) : text(s) {}            // private text
    Arg(const std::string &s) : text(s) {}          // private text
    Arg(const char *s) : text(s) {}                 // private text
    Arg(int v) : Arg(static_cast<long long>(v)) {}
    Arg(long v) : Arg(static_cast<long long>(v)) {}
    Arg(long long v) : text(std::to_string(v)), isPublic(true), isNumber(true), number(double(v)) {}
    Arg(unsigned v) : Arg(static_cast<unsigned long long>(v)) {}
    Arg(unsigned long v) : Arg(static_cast<unsigned long long>(v)) {}
    Arg(unsigned long long v) : text(std::to_string(v)), isPublic(true), isNumber(true), number(double(v)) {}
    Arg(double v);
    static Arg publicText(std::string_view s) { Arg a(s); a.isPublic = true; return a; }
};

struct Record {
    Level level;
    std::string subsystem;
    std::string category;
    std::string format;   // the fixed text with its placeholders
    std::string message;  // as shown: private arguments replaced by "<private>"
    std::vector<Arg> args; // as given; a sink that shows them must respect their privacy
};

class Sink {
public:
    virtual ~Sink() = default;
    virtual void write(const Record &record) = 0;
};

// Installs the process-wide sink (the default writes to stderr). Returns the previous one.
std::shared_ptr<Sink> setSink(std::shared_ptr<Sink> sink);
std::shared_ptr<Sink> stderrSink();

// Collects records, for tests.
class CaptureSink : public Sink {
public:
    void write(const Record &record) override;
    std::vector<Record> records() const;
    std::vector<std::string> messages() const;
    void clear();

private:
    struct State {
        std::mutex mutex;
        std::vector<Record> records;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// Renders a printf-style format ("%d", "%s", "%@", "%{public}@", "%ld", "%.1f", "%%") with the
// arguments in order; private ones become "<private>" unless the placeholder says {public}.
std::string render(std::string_view format, const std::vector<Arg> &args);

class Logger {
public:
    Logger(std::string subsystem, std::string category);
    void debug(std::string_view format, std::vector<Arg> args = {}) const;
    void info(std::string_view format, std::vector<Arg> args = {}) const;
    void error(std::string_view format, std::vector<Arg> args = {}) const;
    const std::string &subsystem() const { return m_subsystem; }
    const std::string &category() const { return m_category; }

private:
    void write(Level level, std::string_view format, const std::vector<Arg> &args) const;
    std::string m_subsystem;
    std::string m_category;
};

// The subsystem every component logs under.
inline constexpr std::string_view kSubsystem = "com.orrely";

} // namespace tavrin::log
