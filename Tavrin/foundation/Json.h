#pragma once
// A small JSON reader (into a value tree) and a streaming writer.

#include "foundation/Result.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tavrin::json {

class Value;
using Array = std::vector<Value>;
// Objects keep the keys in the order read; a repeated key keeps its last value on lookup.
using Object = std::vector<std::pair<std::string, Value>>;

class Value {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : m_v(b) {}
    Value(double d) : m_v(d) {}
    Value(int i) : m_v(double(i)) {}
    Value(std::int64_t i) : m_v(double(i)) {}
    Value(std::string s) : m_v(std::move(s)) {}
    Value(const char *s) : m_v(std::string(s)) {}
    Value(Array a) : m_v(std::make_shared<Array>(std::move(a))) {}
    Value(Object o) : m_v(std::make_shared<Object>(std::move(o))) {}

    Type type() const { return Type(m_v.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    bool asBool() const { return std::get<bool>(m_v); }
    double asNumber() const { return std::get<double>(m_v); }
    const std::string &asString() const { return std::get<std::string>(m_v); }
    const Array &asArray() const { return *std::get<std::shared_ptr<Array>>(m_v); }
    const Object &asObject() const { return *std::get<std::shared_ptr<Object>>(m_v); }

    // Object member lookup: nullptr when this is no object or the key is missing.
    const Value *find(std::string_view key) const;

private:
    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<Array>, std::shared_ptr<Object>> m_v;
};

// Parses one JSON text (RFC 8259; white space around it allowed). Strings are checked to be valid
// UTF-8 and normalised to NFC; lone surrogate escapes fail. Nesting is bounded (512 levels).
Result<Value> parse(std::string_view text);

enum class Format { Compact, Pretty };

// Appends JSON to a caller-owned buffer as it is written; the caller writes keys in the order it wants.
// Pretty output indents by two spaces and writes "key" : value, one member per line.
class Writer {
public:
    explicit Writer(std::string &out, Format format = Format::Compact) : m_out(out), m_format(format) {}

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(std::string_view k);
    void string(std::string_view s);
    void boolean(bool b);
    void number(double d);
    void integer(std::int64_t i);
    void null();
    void value(const Value &v, bool sortKeys = false);

    // Appends the escaped form of s (with quotes).
    static void appendQuoted(std::string &out, std::string_view s);

private:
    void beforeValue();
    void newline();
    std::string &m_out;
    Format m_format;
    struct Level { bool isObject; int count; };
    std::vector<Level> m_stack;
    bool m_afterKey = false;
};

std::string write(const Value &v, Format format = Format::Compact, bool sortKeys = false);

} // namespace tavrin::json
