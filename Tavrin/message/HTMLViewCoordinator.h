#pragma once
// The companion of one message web view: takes the HTML, the appearance and the inversion flag,
// publishes a new document only when one of the three changed since the last load, and answers
// every navigation of the view (links leave through the desktop; nothing else leaves the message).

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

    void classBegin() override { m_complete = false; }
    void componentComplete() override;

signals:
    void htmlChanged();
    void appearanceChanged();
    void invertContentChanged();
    void urlChanged();

private:
    void scheduleUpdate();

    QString m_html;
    HTMLAppearance m_appearance = HTMLAppearance::light;
    bool m_invert = false;
    // What the last load was made of.
    std::optional<QString> m_lastLoadedHTML;
    std::optional<HTMLAppearance> m_lastAppearance;
    std::optional<bool> m_lastInvert;
    QUrl m_url;
    int m_loadCount = 0;
    bool m_updateScheduled = false;
    bool m_complete = true; // false between classBegin and componentComplete when made by QML
};

} // namespace tavrin
