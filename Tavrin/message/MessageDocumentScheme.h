#pragma once
// The URL scheme through which message documents reach the web view: a document is published
// under an address of its own, served from memory by the scheme's handler (no size limit, unlike
// loading an HTML string), and withdrawn when its view moves on. The scheme must be registered
// before the application object exists.

#include <QByteArray>
#include <QUrl>

class QQuickWebEngineProfile;

namespace tavrin::MessageDocumentScheme {

// "tavrin-message"
inline constexpr char name[] = "tavrin-message";

// Registers the scheme with the web engine; call once, before the application object is made.
void registerScheme();

// The web profile the message views use: off the record, with this scheme's handler installed.
// Made on first use (on the main thread, once the application object exists).
QQuickWebEngineProfile *profile();

// Publishes `document` (UTF-8 HTML) under a new address and returns it.
QUrl publish(QByteArray document);
// Forgets the document at `url`; a later request for it fails.
void withdraw(const QUrl &url);
// How many documents are published (for tests).
int publishedCount();

} // namespace tavrin::MessageDocumentScheme
