#pragma once
// The core's way to the interface catalog: a lookup hook the application installs at start.
// Until then (and in tests) every lookup returns its default text.

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// Marks a key for the catalog: the catalog update reads TAVRIN_TEXT_ID("key") with the
// `//% "English default"` (and `//: comment`) lines above it, as it reads qtTrId in the Qt layers.
// It is the key itself.
#define TAVRIN_TEXT_ID(key) key

namespace tavrin::l10n {

using LookupHook = std::function<std::string(std::string_view key, std::string_view defaultText)>;

// Installs the hook (once, at start-up, before other threads read it). An empty hook restores the default.
void setLookupHook(LookupHook hook);

// The localised text for `key`, or `defaultText` when there is none.
std::string text(std::string_view key, std::string_view defaultText);

// Substitutes printf-style placeholders (%@, %s, %d, %ld, %lld, %u, %lu, %1$@ ...) in one pass
// with the given texts in order (or by position). "%%" gives "%".
std::string substitute(std::string_view format, std::initializer_list<std::string_view> args);
// The same with texts gathered at run time.
std::string substitute(std::string_view format, std::span<const std::string_view> args);

} // namespace tavrin::l10n
