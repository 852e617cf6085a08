#pragma once
// The companion of one message web view: takes the HTML, the appearance and the inversion flag,
// publishes a new document only when one of the three changed since the last load, and answers
// every navigation of the view (links leave through the desktop; nothing else leaves the message).
//
// Documents follow each other quickly (the stored HTML, then the prepared one, then the next
// message's): a document stays published until a newer one has loaded, the view's navigations to
// any document still published are allowed, and a load that ends on anything but the newest
// document sends the view to the newest one again. So the view always ends on the last document.
//
// Remote content (pictures, styles, frames from the network) stays blocked unless
// allowRemoteContent is set; remoteContentBlocked tells that the document asked for some.

#include "message/HTMLView.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QWebEngineNavigationRequest>
#include <QWebEngineNewWindowRequest>
#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QtWebEngineQuick/QQuickWebEngineProfile>

#include <optional>

namespace tavrin {

class HTMLViewCoordinator : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(QString html READ html WRITE setHtml NOTIFY htmlChanged)
    // "light" or "dark" (anything else counts as light).
    Q_PROPERTY(QString appearance READ appearanceText WRITE setAppearanceText NOTIFY appearanceChanged)
    Q_PROPERTY(bool invertContent READ invertContent WRITE setInvertContent NOTIFY invertContentChanged)
    // The address of the document to show; changes with every load.
    Q_PROPERTY(QUrl url READ url NOTIFY urlChanged)
    // Drawn behind the page and past its edges.
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY appearanceChanged)
    Q_PROPERTY(QQuickWebEngineProfile *profile READ profile CONSTANT)
    Q_PROPERTY(bool allowRemoteContent READ allowRemoteContent WRITE setAllowRemoteContent NOTIFY
            allowRemoteContentChanged)
    Q_PROPERTY(bool remoteContentBlocked READ remoteContentBlocked NOTIFY remoteContentBlockedChanged)
    // What the document belongs to (the message's id). While the page on screen belongs to
    // another key (the message shown before) the view covers it, from the moment the key changes
    // until a document of the new key has loaded: the previous message never shows under the new
    // one's header. A new document of the same key (the prepared HTML) is not covered.
    Q_PROPERTY(QString documentKey READ documentKey WRITE setDocumentKey NOTIFY documentKeyChanged)
    Q_PROPERTY(bool coversPage READ coversPage NOTIFY coversPageChanged)

public:
    explicit HTMLViewCoordinator(QObject *parent = nullptr);
    ~HTMLViewCoordinator() override;

    const QString &html() const { return m_html; }
    void setHtml(const QString &html);
    HTMLAppearance appearance() const { return m_appearance; }
    QString appearanceText() const;
    void setAppearanceText(const QString &appearance);
    void setAppearance(HTMLAppearance appearance);
    bool invertContent() const { return m_invert; }
    void setInvertContent(bool on);

    bool allowRemoteContent() const { return m_allowRemote; }
    void setAllowRemoteContent(bool on);
    // The document shown now asked for remote content that was blocked.
    bool remoteContentBlocked() const { return m_remoteBlocked; }

    const QString &documentKey() const { return m_documentKey; }
    void setDocumentKey(const QString &key);
    bool coversPage() const { return m_loadedKey != m_documentKey; }

    const QUrl &url() const { return m_url; }
    QColor backgroundColor() const;
    QQuickWebEngineProfile *profile() const;
    // How many documents this view has loaded.
    int loadCount() const { return m_loadCount; }

    // Brings the page up to date with the inputs now (normally done on the next turn of the event
    // loop after a change): reloads only when the HTML, the appearance or the inversion changed.
    void update();

    // The view's navigation requests and requests for a new window (a link with a target).
    Q_INVOKABLE void decideNavigation(QWebEngineNavigationRequest *request);
    Q_INVOKABLE void handleNewWindow(QWebEngineNewWindowRequest *request);
    // The view's load of `url` ended (`succeeded` or not).
    Q_INVOKABLE void loadEnded(const QUrl &url, bool succeeded);
    // A line of the page's own console (a blocked request, a style it could not read): a debug
    // line of the "HTMLView" log, off unless the logging rules turn it on; its text stays private.
    Q_INVOKABLE void consoleMessage(int level, const QString &message, int line, const QString &source);

    void classBegin() override { m_complete = false; }
    void componentComplete() override;

signals:
    void htmlChanged();
    void appearanceChanged();
    void invertContentChanged();
    void urlChanged();
    void allowRemoteContentChanged();
    void remoteContentBlockedChanged();
    void documentKeyChanged();
    void coversPageChanged();
    // The view should load `url` (the newest document), also when it is the address it has.
    void navigate(const QUrl &url);

private:
    void scheduleUpdate();
    void setRemoteContentBlocked(bool on);
    // A document this view published and has not withdrawn.
    bool isPublished(const QUrl &url) const;

    QString m_html;
    HTMLAppearance m_appearance = HTMLAppearance::light;
    bool m_invert = false;
    // What the last load was made of.
    std::optional<QString> m_lastLoadedHTML;
    std::optional<HTMLAppearance> m_lastAppearance;
    std::optional<bool> m_lastInvert;
    std::optional<bool> m_lastAllowRemote;
    bool m_allowRemote = false;
    bool m_remoteBlocked = false;
    QUrl m_url;
    QString m_documentKey;
    // The key m_url was published under while the view has not loaded it yet, and the key of the
    // last document the view loaded.
    std::optional<QString> m_loadingKey;
    std::optional<QString> m_loadedKey;
    // Documents published before m_url and kept until it has loaded, oldest first.
    QList<QUrl> m_older;
    // Times the view was sent to m_url again after a load that ended elsewhere.
    int m_renavigations = 0;
    int m_loadCount = 0;
    bool m_updateScheduled = false;
    bool m_complete = true; // false between classBegin and componentComplete when made by QML
};

} // namespace tavrin
