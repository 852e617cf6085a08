// Scenes of sync between devices: the discovered-libraries sheet and the cloud-sync settings.

#include "Gallery.h"

#include "platform/CloudMirror.h"
#include "platform/SettingsStore.h"
#include "platform/StandardSettings.h"
#include "storage/MessageStore.h"
#include "storage/ModelContainer.h"
#include "storage/iCloudSyncMonitor.h"
#include "window/ContentView.h"
#include "window/WindowEnvironment.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>

namespace tavrin::gallery {

namespace {

EmailMessage synced(const std::string &library, const std::string &libraryName, int n, std::optional<Date> date)
{
    EmailMessage m;
    m.id = library + "-" + std::to_string(n) + "@example.com";
    m.sourceLibraryID = library;
    m.sourceLibraryName = libraryName;
    m.subject = "Message " + std::to_string(n);
    m.from = EmailAddress {
        std::string("Sender ") + std::to_string(n % 7), "sender" + std::to_string(n % 7) + "@example.com"};
    m.date = date;
    m.snippet = "A message synced from another computer.";
    m.conversationID = "thread-" + std::to_string(n % 5);
    return m;
}

// Goes through year_month_day and sys_days, so a civil date turns into a Date without any
// time-zone arithmetic.
Date day(int year, unsigned month, unsigned dayOfMonth)
{
    using namespace std::chrono;
    return Date(
        sys_days(year_month_day(std::chrono::year(year), std::chrono::month(month), std::chrono::day(dayOfMonth))));
}

// Three libraries that another computer imported: one rich in labels and categories, one
// without dates, one with a long name.
void storeSyncedLibraries()
{
    // Messages from all three libraries are collected here and saved in one batch.
    std::vector<EmailMessage> all;
    const std::string work = "7F3A9C2E-5B1D-4E8A-9C0F-2D6B8E4A1C37";
    // Labels as a webmail export writes them: mailboxes and category tabs under their raw names.
    const std::vector<std::string> labels {"Inbox", "Clients/Acme", "Invoices", "Sent", "Travel", "Important",
        "Receipts 2023", "Category Personal", "Projects/Website relaunch", "[Imap]/Sent", "\\Important", "Follow up"};
    // Forty-two messages. The year cycles through six values via n % 6 and the month via 1 + n %
    // 12, always on day 3. For example, n = 13 gives the second year of the range and month 2.
    for (int n = 0; n < 42; ++n) {
        EmailMessage m = synced(work, "Work archive 2019–2024", n, day(2019 + n % 6, 1 + unsigned(n % 12), 3));
        // Two labels per message, at indices n and n + 3 modulo the twelve labels. For n = 10
        // these are "\\Important" and "Clients/Acme". Since 3 is not a multiple of 12, the two
        // labels always differ.
        m.labels = {labels[std::size_t(n) % labels.size()], labels[std::size_t(n + 3) % labels.size()]};
        // The category cycles Finance, Work, Travel with n % 3.
        m.category = n % 3 == 0 ? "Finance" : n % 3 == 1 ? "Work" : "Travel";
        // Every fourth message (n = 0, 4, …, 40, so eleven of them) gets a PDF attachment.
        if (n % 4 == 0) {
            EmailAttachment a;
            a.id = "att-" + std::to_string(n);
            a.fileName = "invoice.pdf";
            a.mimeType = "application/pdf";
            a.data = SharedString(std::string("%PDF"));
            m.attachments.push_back(a);
        }
        all.push_back(m);
    }
    // A single message with no date forms the dateless library.
    for (int n = 0; n < 1; ++n)
        all.push_back(synced("2B8E1F44-0C6A-4D3B-A7E9-5F1C9D2E8B60", "Family", n, std::nullopt));
    // Twelve messages on consecutive days 1 to 12 of one month, all under a single label, with the
    // long library name.
    for (int n = 0; n < 12; ++n) {
        EmailMessage m = synced("C41D7A09-E2B5-4F86-8A3C-7E0D5B9F2A14",
            "Newsletters and mailing lists from the old laptop before the move", n, day(2024, 6, 1 + unsigned(n)));
        m.labels = {"Newsletters"};
        all.push_back(m);
    }
    // If the store cannot be opened, the error is printed and nothing is saved. Discovery then
    // finds no libraries, and the ready check for three fails after its wait.
    auto container = ModelContainer::open(ModelContainer::defaultStorePath());
    if (!container) {
        std::fprintf(stderr, "gallery: no store: %s\n", container.error().message.c_str());
        return;
    }
    // The container is moved into a shared_ptr, so the instance that received the messages is the
    // one installed. render in main.cpp reads WindowEnvironment::standard().modelContainer after
    // prepare returns.
    auto shared = std::make_shared<ModelContainer>(std::move(*container));
    // A failed save is only reported; the container is still installed.
    if (!MessageStore(*shared).saveMessages(all))
        std::fprintf(stderr, "gallery: storing the messages failed\n");
    WindowEnvironment::setModelContainer(shared);
}

// Wraps a CloudMirrorEvent under CloudMirror::eventKey and hands it to the shared monitor. The
// error is empty unless one is given.
void sendEvent(CloudMirrorEvent::Type type, std::optional<QDateTime> end, std::optional<Failure> error = {})
{
    iCloudSyncMonitor::shared().handleEvent(
        {{CloudMirror::eventKey, QVariant::fromValue(CloudMirrorEvent {type, std::move(end), std::move(error)})}});
}

// The settings window on its sync tab.
void openSyncTab(QQuickWindow &window)
{
    // Searched on the window first, then under its content item. A QML item can be a visual child
    // without being a QObject child of the window.
    QObject *panel = window.findChild<QObject *>(QStringLiteral("settings.root"));
    if (!panel)
        panel = window.contentItem()->findChild<QObject *>(QStringLiteral("settings.root"));
    if (panel)
        panel->setProperty("selectedTab", 1);
    else
        std::fprintf(stderr, "gallery: no settings panel\n");
}

// A fixed UTC time, so the shown timestamp does not depend on the machine's time zone.
const QDateTime lastSync(QDate(2025, 3, 14), QTime(9, 30), Qt::UTC);

const Registration registration([] {
    // Its ready check expects exactly the three libraries written by storeSyncedLibraries.
    add({.name = "discovered-libraries",
        .description = "the discovered-libraries sheet: three libraries found among synced messages, one being adopted",
        .prepare = storeSyncedLibraries,
        .drive =
            [](QQuickWindow &, ContentView *view) {
                view->discoverRemoteLibraries();
                // Marks the third, newsletter library from storeSyncedLibraries as being adopted.
                view->setAdoptingLibraryIDs({QStringLiteral("C41D7A09-E2B5-4F86-8A3C-7E0D5B9F2A14")});
                view->sheets().showDiscoveredLibraries();
            },
        .ready = [](QQuickWindow &, ContentView *view) { return view && view->discoveredCount() == 3; }});
    add({.name = "discovered-libraries-ar",
        .description = "the discovered-libraries sheet in Arabic: cards, labels under their Arabic names, chips from "
                       "the right",
        .prepare = storeSyncedLibraries,
        .drive =
            [](QQuickWindow &, ContentView *view) {
                view->discoverRemoteLibraries();
                view->sheets().showDiscoveredLibraries();
            },
        .ready = [](QQuickWindow &, ContentView *view) { return view && view->discoveredCount() == 3; },
        .language = QStringLiteral("ar")});
    // No prepare and no ready: the store stays empty, and the grab follows right after drive.
    add({.name = "discovered-libraries-empty",
        .description = "the discovered-libraries sheet with nothing new in the cloud",
        .drive = [](QQuickWindow &, ContentView *view) { view->sheets().showDiscoveredLibraries(); }});
    add({.name = "sync-settings-up-to-date",
        .description = "the cloud-sync settings after a completed sync",
        .window = Scene::Window::Settings,
        .drive = [](QQuickWindow &window, ContentView *) {
            // One Import event with an end time and no error: a completed sync.
            sendEvent(CloudMirrorEvent::Type::Import, lastSync);
            openSyncTab(window);
        }});
    add({.name = "sync-settings-failed",
        .description = "the cloud-sync settings when the sync folder is missing",
        .window = Scene::Window::Settings,
        .drive = [](QQuickWindow &window, ContentView *) {
            sendEvent(CloudMirrorEvent::Type::Import, lastSync);
            // Sent after the successful import and dated two days later, so the failure is the
            // latest event the monitor has.
            sendEvent(CloudMirrorEvent::Type::Setup, lastSync.addDays(2),
                Failure::of("sync_folder_missing", {"/media/share/Tavrin"}));
            openSyncTab(window);
        }});
    // The sync folder gone (an unmounted share): the status says so in the interface language.
    for (const char *code : {"de", "ar"}) {
        const QString language = QString::fromLatin1(code);
        // Each language gets its own scene, such as "sync-folder-missing-de". The lambda captures
        // nothing; the language reaches render only through the scene's language field.
        add({.name = QStringLiteral("sync-folder-missing-") + language,
            .description
            = QStringLiteral("the cloud-sync settings when the sync folder is missing, in %1").arg(language),
            .window = Scene::Window::Settings,
            .drive =
                [](QQuickWindow &window, ContentView *) {
                    sendEvent(CloudMirrorEvent::Type::Import, lastSync);
                    sendEvent(CloudMirrorEvent::Type::Setup, lastSync.addDays(2),
                        Failure::of("sync_folder_missing", {"/media/share/Tavrin"}));
                    openSyncTab(window);
                },
            .language = language});
    }
    add({.name = "sync-settings-waiting",
        .description = "the cloud-sync settings while change files of other devices are still arriving",
        .window = Scene::Window::Settings,
        .drive = [](QQuickWindow &window, ContentView *) {
            sendEvent(CloudMirrorEvent::Type::Import, lastSync);
            // Built by hand because its fourth field, 3, cannot be passed through sendEvent.
            iCloudSyncMonitor::shared().handleEvent({{CloudMirror::eventKey,
                QVariant::fromValue(
                    CloudMirrorEvent {CloudMirrorEvent::Type::Import, std::nullopt, std::nullopt, 3})}});
            openSyncTab(window);
        }});
    // A first start without a sync folder: the status in the interface language.
    for (const char *code : {"en", "de", "ar", "ja"}) {
        const QString language = QString::fromLatin1(code);
        add({.name = QStringLiteral("sync-settings-no-folder-") + language,
            .description
            = QStringLiteral("the cloud-sync settings on a first start without a sync folder, in %1").arg(language),
            .window = Scene::Window::Settings,
            .drive =
                [](QQuickWindow &window, ContentView *) {
                    // A Setup event with no end, followed by one carrying the not-configured
                    // failure.
                    sendEvent(CloudMirrorEvent::Type::Setup, std::nullopt);
                    sendEvent(CloudMirrorEvent::Type::Setup, lastSync, UnconfiguredCloudMirror::notConfigured());
                    openSyncTab(window);
                },
            .language = language});
    }
    // A bookkeeping that could not be read was set aside and made anew: the sync tab says so.
    add({.name = "sync-settings-rebuilt",
        .description = "the cloud-sync settings after the sync's bookkeeping was found damaged and made anew",
        .window = Scene::Window::Settings,
        .drive = [](QQuickWindow &window, ContentView *) {
            sendEvent(CloudMirrorEvent::Type::Import, lastSync);
            // The failure goes into the fifth field while the error field stays empty, with 0 in
            // the fourth. sendEvent cannot express this either.
            iCloudSyncMonitor::shared().handleEvent({{CloudMirror::eventKey,
                QVariant::fromValue(CloudMirrorEvent {CloudMirrorEvent::Type::Setup, lastSync.addDays(1),
                    std::nullopt, 0,
                    Failure::of("sync_bookkeeping_rebuilt",
                        {"/home/ana/.local/share/Orrely/folder-mirror-damaged.db"})})}});
            openSyncTab(window);
        }});
    // The toolbar's cloud symbol says so whenever the sync status is an error.
    add({.name = "toolbar-sync-failed",
        .description = "the main window's toolbar while change files of other devices cannot be read",
        .prepare = [] { standardSettings().setValue(QStringLiteral("iCloudSyncEnabled"), true); },
        .drive = [](QQuickWindow &, ContentView *) {
            // The failure is chained with because, so it carries a cause. Its prepare turns sync
            // on beforehand.
            sendEvent(CloudMirrorEvent::Type::Import, lastSync,
                Failure::of("sync_change_files_refused", {"3", "/media/share/Tavrin/1b4e…/0000000007.change"})
                    .because(Failure::of("sync_refused_not_regular")));
        }});
    // Sync is switched off in prepare, which runs before the window loads. No events are sent; the
    // scene only opens the tab.
    add({.name = "sync-settings-off",
        .description = "the cloud-sync settings with sync switched off",
        .window = Scene::Window::Settings,
        .prepare = [] { standardSettings().setValue(QStringLiteral("iCloudSyncEnabled"), false); },
        .drive = [](QQuickWindow &window, ContentView *) { openSyncTab(window); }});
});

} // namespace

} // namespace tavrin::gallery
