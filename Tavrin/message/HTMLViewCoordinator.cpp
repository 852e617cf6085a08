#include "message/HTMLViewCoordinator.h"

#include "foundation/Log.h"

#include "message/MessageDocumentScheme.h"
#include "platform/UrlOpener.h"

#include <QWebEngineNavigationRequest>
#include <QWebEngineNewWindowRequest>
#include <QtWebEngineQuick/QQuickWebEngineProfile>

#include <utility>

namespace tavrin {

HTMLViewCoordinator::HTMLViewCoordinator(QObject *parent)
    : QObject(parent)
{
    connect(&MessageDocumentScheme::blockedNotifier(), &MessageDocumentScheme::BlockedNotifier::remoteContentBlocked,
        this, [this](const QUrl &document) {
            if (document == m_url)
                setRemoteContentBlocked(true);
        });
}

HTMLViewCoordinator::~HTMLViewCoordinator()
{
    for (const QUrl &url : std::as_const(m_older))
        MessageDocumentScheme::withdraw(url);
    MessageDocumentScheme::withdraw(m_url);
}

void HTMLViewCoordinator::setAllowRemoteContent(bool on)
{
    if (on == m_allowRemote)
        return;
    m_allowRemote = on;
    emit allowRemoteContentChanged();
    scheduleUpdate();
}

void HTMLViewCoordinator::setRemoteContentBlocked(bool on)
{
    if (on == m_remoteBlocked)
        return;
    m_remoteBlocked = on;
    emit remoteContentBlockedChanged();
}

bool HTMLViewCoordinator::isPublished(const QUrl &url) const
{
    const QUrl bare = url.adjusted(QUrl::RemoveFragment);
    return !bare.isEmpty() && (bare == m_url || m_older.contains(bare));
}

void HTMLViewCoordinator::setHtml(const QString &html)
{
    if (html.isSharedWith(m_html) || html == m_html)
        return;
    m_html = html;
    emit htmlChanged();
    scheduleUpdate();
}

void HTMLViewCoordinator::setDocumentKey(const QString &key)
{
    if (key == m_documentKey)
        return;
    m_documentKey = key;
    emit documentKeyChanged();
    emit coversPageChanged();
    scheduleUpdate();
}

QString HTMLViewCoordinator::appearanceText() const
{
    return QString::fromLatin1(rawValue(m_appearance));
}

void HTMLViewCoordinator::setAppearanceText(const QString &appearance)
{
    setAppearance(htmlAppearance(appearance.toStdString()).value_or(HTMLAppearance::light));
}

void HTMLViewCoordinator::setAppearance(HTMLAppearance appearance)
{
    if (appearance == m_appearance)
        return;
    m_appearance = appearance;
    emit appearanceChanged();
    scheduleUpdate();
}

void HTMLViewCoordinator::setInvertContent(bool on)
{
    if (on == m_invert)
        return;
    m_invert = on;
    emit invertContentChanged();
    scheduleUpdate();
}

QColor HTMLViewCoordinator::backgroundColor() const
{
    return m_appearance == HTMLAppearance::dark ? QColor::fromRgbF(0.11f, 0.11f, 0.12f) : QColor(Qt::white);
}

QQuickWebEngineProfile *HTMLViewCoordinator::profile() const
{
    return MessageDocumentScheme::profile();
}

void HTMLViewCoordinator::scheduleUpdate()
{
    // The three inputs often change together (a new message): one load for all of them.
    if (m_updateScheduled || !m_complete)
        return;
    m_updateScheduled = true;
    QMetaObject::invokeMethod(
        this, [this] { update(); }, Qt::QueuedConnection);
}

void HTMLViewCoordinator::componentComplete()
{
    m_complete = true;
    update();
}

void HTMLViewCoordinator::update()
{
    m_updateScheduled = false;
    if (m_lastLoadedHTML && m_lastAppearance && m_lastInvert && m_lastAllowRemote && *m_lastLoadedHTML == m_html
        && *m_lastAppearance == m_appearance && *m_lastInvert == m_invert && *m_lastAllowRemote == m_allowRemote) {
        // The same document under another key (two messages with the same HTML): it is the new
        // key's, on screen already or once it has loaded.
        (m_loadingKey ? m_loadingKey : m_loadedKey) = m_documentKey;
        emit coversPageChanged();
        return;
    }
    m_lastLoadedHTML = m_html;
    m_lastAppearance = m_appearance;
    m_lastInvert = m_invert;
    m_lastAllowRemote = m_allowRemote;
    if (!m_url.isEmpty())
        m_older.append(m_url);
    // Keeps the list short when the view never reports its loads (no view at all).
    while (m_older.size() > 8)
        MessageDocumentScheme::withdraw(m_older.takeFirst());
    m_url = MessageDocumentScheme::publish(HTMLView::makeDocument(m_html, m_appearance, m_invert).toUtf8(),
        m_allowRemote ? MessageDocumentScheme::RemoteContent::allowed : MessageDocumentScheme::RemoteContent::blocked);
    m_loadingKey = m_documentKey;
    ++m_loadCount;
    m_renavigations = 0;
    setRemoteContentBlocked(false);
    emit urlChanged();
    emit navigate(m_url);
}

void HTMLViewCoordinator::consoleMessage(int level, const QString &message, int line, const QString &source)
{
    static const log::Logger logger(std::string(log::kSubsystem), "HTMLView");
    logger.debug("Consola de la página (nivel %d, línea %d): %@ (%@)",
        {level, line, message.toStdString(), source.toStdString()});
}

void HTMLViewCoordinator::loadEnded(const QUrl &url, bool succeeded)
{
    if (m_url.isEmpty())
        return;
    if (url.adjusted(QUrl::RemoveFragment) == m_url) {
        // The newest document is on screen, drawn or failed: nothing older is left to cover.
        if (m_loadingKey)
            m_loadedKey = std::exchange(m_loadingKey, std::nullopt);
        emit coversPageChanged();
    }
    if (succeeded && url.adjusted(QUrl::RemoveFragment) == m_url) {
        // The newest document is in: the older ones are no longer needed.
        for (const QUrl &old : std::as_const(m_older))
            MessageDocumentScheme::withdraw(old);
        m_older.clear();
        return;
    }
    // A load of an older document of this view ended, whichever way: the view may have dropped
    // the newest one for it, so it goes to the newest again (a few times at most).
    if (url.adjusted(QUrl::RemoveFragment) != m_url && m_older.contains(url.adjusted(QUrl::RemoveFragment))
        && m_renavigations < 3) {
        ++m_renavigations;
        emit navigate(m_url);
    }
}

void HTMLViewCoordinator::decideNavigation(QWebEngineNavigationRequest *request)
{
    if (!request)
        return;
    // A document of this view that is still on its way is its own document too.
    const QUrl document = isPublished(request->url()) ? request->url().adjusted(QUrl::RemoveFragment) : m_url;
    switch (HTMLView::decideNavigation(request->url(), request->navigationType(), request->isMainFrame(), document)) {
    case HTMLView::NavigationDecision::allow:
        request->accept();
        return;
    case HTMLView::NavigationDecision::openExternally:
        UrlOpener::shared().openURL(request->url());
        break;
    case HTMLView::NavigationDecision::cancel:
        break;
    }
    request->reject();
}

void HTMLViewCoordinator::handleNewWindow(QWebEngineNewWindowRequest *request)
{
    // A link with a target is a clicked link like any other; no window is ever opened.
    if (request && request->isUserInitiated()
        && HTMLView::decideNavigation(
               request->requestedUrl(), QWebEngineNavigationRequest::LinkClickedNavigation, true, m_url)
            == HTMLView::NavigationDecision::openExternally)
        UrlOpener::shared().openURL(request->requestedUrl());
}

} // namespace tavrin
