#pragma once
// The URL scheme through which message documents reach the web view: a document is published
// under an address of its own, served from memory by the scheme's handler (no size limit, unlike
// loading an HTML string), and withdrawn when its view moves on. The scheme must be registered
// before the application object exists.
//
// Nothing else reaches a message document: every subresource that is not the document itself or
// a data: address (inline pictures are data: addresses by then) is blocked, unless the document
// was published with its remote content allowed. A blocked request is reported (blockedNotifier)
// for the document it came from.

#include <QByteArray>
#include <QObject>
#include <QUrl>

class QQuickWebEngineProfile;

namespace tavrin::MessageDocumentScheme {

// Reports, on the main thread, that a document asked for remote content and was refused.
class BlockedNotifier : public QObject {
    Q_OBJECT
signals:
    void remoteContentBlocked(const QUrl &document);
};
BlockedNotifier &blockedNotifier();

// "tavrin-message"
inline constexpr char name[] = "tavrin-message";

// Registers the scheme with the web engine; call once, before the application object is made.
void registerScheme();

// The web profile the message views use: off the record, with this scheme's handler installed.
// Made on first use (on the main thread, once the application object exists).
QQuickWebEngineProfile *profile();

enum class RemoteContent { blocked, allowed };

// Publishes `document` (UTF-8 HTML) under a new address and returns it.
QUrl publish(QByteArray document, RemoteContent remote = RemoteContent::blocked);
// Forgets the document at `url`; a later request for it fails.
void withdraw(const QUrl &url);
// How many documents are published (for tests).
int publishedCount();

} // namespace tavrin::MessageDocumentScheme
