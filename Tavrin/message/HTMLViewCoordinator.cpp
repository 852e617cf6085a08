#include "message/HTMLViewCoordinator.h"

#include "message/MessageDocumentScheme.h"
#include "platform/UrlOpener.h"

#include <QWebEngineNavigationRequest>
#include <QWebEngineNewWindowRequest>
#include <QtWebEngineQuick/QQuickWebEngineProfile>

namespace tavrin {

HTMLViewCoordinator::HTMLViewCoordinator(QObject *parent)
    : QObject(parent)
{
}

HTMLViewCoordinator::~HTMLViewCoordinator()
{
    MessageDocumentScheme::withdraw(m_url);
}

void HTMLViewCoordinator::setHtml(const QString &html)
{
    if (html.isSharedWith(m_html) || html == m_html)
        return;
    m_html = html;
    emit htmlChanged();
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
    if (m_lastLoadedHTML && m_lastAppearance && m_lastInvert && *m_lastLoadedHTML == m_html
        && *m_lastAppearance == m_appearance && *m_lastInvert == m_invert)
        return;
    m_lastLoadedHTML = m_html;
    m_lastAppearance = m_appearance;
    m_lastInvert = m_invert;
    const QUrl previous = m_url;
    m_url = MessageDocumentScheme::publish(HTMLView::makeDocument(m_html, m_appearance, m_invert).toUtf8());
    ++m_loadCount;
    emit urlChanged();
    MessageDocumentScheme::withdraw(previous);
}

void HTMLViewCoordinator::decideNavigation(QWebEngineNavigationRequest *request)
{
    if (!request)
        return;
    switch (HTMLView::decideNavigation(request->url(), request->navigationType(), request->isMainFrame(), m_url)) {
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
