import QtQuick
import QtWebEngine
import Tavrin.Message

// A message's HTML in a web view of its own: no page scripts, nothing fetched from the network
// unless allowRemoteContent is set, the document served through the message scheme, and every
// navigation decided by the coordinator (links go to the desktop).
WebEngineView {
    id: root

    required property string html
    required property string appearance
    required property bool invertContent
    property bool allowRemoteContent: false
    // What the document belongs to (a message's id): while the page on screen belongs to another,
    // it is covered.
    property string documentKey: ""
    // The document asked for remote content, which was blocked.
    readonly property bool remoteContentBlocked: coordinator.remoteContentBlocked

    HTMLViewCoordinator {
        id: coordinator
        html: root.html
        appearance: root.appearance
        invertContent: root.invertContent
        allowRemoteContent: root.allowRemoteContent
        documentKey: root.documentKey
        onNavigate: address => root.url = address
    }
    // Above the page, which the view adds as an item of its own once it has made it.
    Rectangle {
        objectName: "htmlView.cover"
        anchors.fill: parent
        z: 1
        visible: coordinator.coversPage
        color: coordinator.backgroundColor
    }

    profile: coordinator.profile
    backgroundColor: coordinator.backgroundColor
    settings.javascriptEnabled: false
    settings.navigateOnDropEnabled: false
    settings.focusOnNavigationEnabled: false
    settings.hyperlinkAuditingEnabled: false
    settings.dnsPrefetchEnabled: false
    onNavigationRequested: request => coordinator.decideNavigation(request)
    onNewWindowRequested: request => coordinator.handleNewWindow(request)
    // The page's console goes to the log, not to the terminal.
    onJavaScriptConsoleMessage: (level, message, lineNumber, sourceID) =>
        coordinator.consoleMessage(level, message, lineNumber, sourceID)
    onLoadingChanged: loading => {
        if (loading.status !== WebEngineView.LoadStartedStatus)
            coordinator.loadEnded(loading.url, loading.status === WebEngineView.LoadSucceededStatus)
    }
}
