import QtQuick
import QtWebEngine
import Tavrin.Message

// A message's HTML in a web view of its own: no page scripts, the document served through the
// message scheme, and every navigation decided by the coordinator (links go to the desktop).
WebEngineView {
    id: root

    required property string html
    required property string appearance
    required property bool invertContent

    HTMLViewCoordinator {
        id: coordinator
        html: root.html
        appearance: root.appearance
        invertContent: root.invertContent
    }

    profile: coordinator.profile
    url: coordinator.url
    backgroundColor: coordinator.backgroundColor
    settings.javascriptEnabled: false
    settings.navigateOnDropEnabled: false
    settings.focusOnNavigationEnabled: false
    onNavigationRequested: request => coordinator.decideNavigation(request)
    onNewWindowRequested: request => coordinator.handleNewWindow(request)
}
