#pragma once
// The window's start-up: the libraries, messages and search tokens of the store (or the
// demonstration data), the first selection and the background categorisation; and opening a
// message or a search handed over from the system search.

#include "core/EmailMessage.h"
#include "core/FullTextSearchIndex.h"
#include "foundation/Result.h"
#include "services/IntelligenceService.h"
#include "window/MessageEdits.h"
#include "window/MessageFiltering.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tavrin {

class StoreOwner;

struct Activation;
struct MBOXLibrary;
class WindowState;

class StartupLoad : public QObject {
    Q_OBJECT
public:
    explicit StartupLoad(WindowState &view);
    ~StartupLoad() override;
    // The start-up task, run when the window appears: loads once per window, then (unless in
    // screenshot mode) discovers the cloud's libraries and keeps discovering after cloud imports.
    void run();
    // The demonstration data with "--screenshots" or "--demo-data"; otherwise the manifest, the
    // stored messages and tokens, with the load's steps in the status sheet. Never fails outward:
    // a failure leaves the sheet open on the error and sets the alert. `done` follows either way.
    void loadPersistedData(std::function<void()> done = {});
    void loadDemoData();
    // True from the start of the load until its end (the stored data shown, or the error).
    bool isLoading() const { return m_loading; }
    // Starts the categorisation runner over the messages when both settings are on and the model
    // is available. A category found later is stored even if the window has gone.
    void startCategorizationIfNeeded();
    // Sets a found category on the first message with this id, in memory, and stores it.
    void applyCategory(IntelligenceService::EmailCategory category, const std::string &messageID);
    // Stores a category of the first message with this id.
    static void storeCategory(StoreOwner &store, const std::string &messageID, const std::string &category);
    // Merges messages into the window's list by id (later ones replace earlier ones), newest first.
    void mergeMessages(std::vector<EmailMessage> messages);
    // An item opened from the system search, and a search continued in the window.
    void handleSpotlightActivity(const Activation &activity);
    void handleSpotlightSearchContinuation(const Activation &activity);
    // Clears the search and the filters, shows all libraries and selects the message, reading it
    // from the store when it is not loaded.
    void openMessageFromSpotlight(const QString &id);

signals:
    void loadFinished();

private:
    struct FirstPage;
    struct StoredData;
    void continueLoad(Result<std::vector<MBOXLibrary>> manifest, std::function<void()> done);
    void showFirstPage(std::vector<MBOXLibrary> libraries, FirstPage page);
    void finishFirstPage(bool selectFirst);
    // Does the search's first work on the list on a worker, then shows the data and ends the load.
    void prepareSearchAndShow(
        std::shared_ptr<std::vector<MBOXLibrary>> libraries, StoredData data, std::function<void()> done);
    void showStoredData(std::vector<MBOXLibrary> libraries, StoredData data,
        std::shared_ptr<MessageFiltering::PreparedSearch> search = nullptr);
    // Shows the stored messages: true when changes made meanwhile had to be carried over to them.
    bool takeStoredMessages(StoredData &data);
    void showIndex(FullTextSearchIndex index, bool rebuild);
    void finishLoad(std::function<void()> done);
    void failLoad(const std::string &description);

    WindowState &m_view;
    bool m_loading = false;
    // What the lists of the load are made from: the window's list when the load began.
    MessageEdits::Basis m_basis;
    bool m_fullDataShown = false;
    bool m_firstPageShown = false;
};

} // namespace tavrin
