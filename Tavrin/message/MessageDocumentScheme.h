#pragma once
// The URL scheme through which message documents reach the web view. It must be registered
// before the application object exists.

#include <QByteArray>

namespace tavrin::MessageDocumentScheme {

// "tavrin-message"
inline constexpr char name[] = "tavrin-message";

// Registers the scheme with the web engine; call once, before the application object is made.
void registerScheme();

} // namespace tavrin::MessageDocumentScheme
