#include "settings/SpotlightTabState.h"

#include "platform/FutureWatch.h"
#include "platform/SettingsStore.h"
#include "platform/Translations.h"
#include "services/SpotlightIndexService.h"
#include "settings/SettingsContext.h"
#include "storage/MessageStore.h"
#include "storage/StoreOwner.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace tavrin {

namespace {
// Batches read through the store's owner, a page at a time, off the window's thread. The owner
// stays for as long as the rebuild reads, even when the window that handed it over goes first.
class OwnerBatches : public StoredMessageBatches {
public:
    OwnerBatches(std::shared_ptr<StoreOwner> store, std::size_t count)
        : m_store(std::move(store))
        , m_count(count)
    {
    }
    std::size_t count() const override { return m_count; }
    QFuture<Batch> next(std::size_t max) override
    {
        // One page at a time: the next is asked for once this one has come.
        return m_store->read([lastKey = m_lastKey, max](
                                 MessageStore &store) { return MessageStoreBatches::page(store, *lastKey, max); });
    }

private:
    std::shared_ptr<StoreOwner> m_store;
    std::size_t m_count;
    std::shared_ptr<std::int64_t> m_lastKey = std::make_shared<std::int64_t>(0);
};
} // namespace

SpotlightTabState::SpotlightTabState(QObject *parent)
    : QObject(parent)
    , m_logger(std::string(log::kSubsystem), "SpotlightSettings")
{
}

SpotlightTabState::~SpotlightTabState() = default;

void SpotlightTabState::setContext(SettingsContext *context)
{
    if (context == m_context)
        return;
    m_context = context;
    emit contextChanged();
}

QString SpotlightTabState::percentText() const
{
    return Translations::digits(percent(m_indexingProgress)) + QLocale().percent();
}

int SpotlightTabState::percent(double fraction)
{
    // A fraction such as 57/100 is a hair below 0.57 in binary; the margin keeps it at 57, far
    // below any real step of progress.
    return int(std::floor(fraction * 100.0 + 1e-9));
}

QString SpotlightTabState::lastUpdateLine(double secondsSince1970)
{
    if (!(secondsSince1970 > 0))
        return {};
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(qint64(secondsSince1970 * 1000.0)).toLocalTime();
    //% "Última actualización: %@"
    return Translations::filled(qtTrId("Última actualización: %@"), {QLocale().toString(when, QLocale::ShortFormat)});
}

void SpotlightTabState::setShowingRebuildConfirmation(bool on)
{
    if (on == m_showingRebuildConfirmation)
        return;
    m_showingRebuildConfirmation = on;
    emit showingRebuildConfirmationChanged();
}

void SpotlightTabState::setShowingIndexError(bool on)
{
    // Only closing has a meaning: an alert is opened by an error.
    if (on || !m_indexError)
        return;
    m_indexError.reset();
    emit indexErrorChanged();
}

void SpotlightTabState::setIsIndexing(bool on)
{
    if (on == m_isIndexing)
        return;
    m_isIndexing = on;
    emit isIndexingChanged();
}

void SpotlightTabState::setNeedsRebuild(bool on)
{
    if (on == m_needsRebuild)
        return;
    m_needsRebuild = on;
    emit needsRebuildChanged();
}

bool SpotlightTabState::indexingEnabled() const
{
    return m_context
        && m_context->settingsStore().boolValue(QString::fromLatin1(SpotlightIndexService::kIndexingEnabledKey), true);
}

void SpotlightTabState::handleIndexingToggle(bool on)
{
    if (m_rebuild || m_counting) {
        // The running rebuild stops after its current batch (one still counting before its
        // first); the last switch decides what follows.
        m_followUp = on ? FollowUp::Rebuild : FollowUp::Clear;
        if (m_rebuild)
            m_rebuild->cancel();
        return;
    }
    if (on)
        rebuildIndex();
    else
        clearIndex();
}

void SpotlightTabState::confirmRebuild()
{
    setShowingRebuildConfirmation(false);
    rebuildIndex();
}

void SpotlightTabState::rebuildIndex()
{
    if (m_rebuild || m_counting || !indexingEnabled())
        return;
    setIsIndexing(true);
    updateProgress(0);

    // Read from the store a batch at a time; without a store there is nothing to index.
    std::shared_ptr<StoreOwner> store = m_context->store();
    if (!store) {
        startRebuild(std::make_unique<StoredMessageList>(std::vector<PersistedEmailMessage>()));
        return;
    }
    m_counting = true;
    whenFinished(store->read([](MessageStore &stored) { return stored.countMessages(); }), this,
        [this, store](Result<std::size_t> count) {
            m_counting = false;
            if (m_followUp != FollowUp::None || !count) {
                if (!count && m_followUp == FollowUp::None)
                    reportIndexingError(count.error());
                finishIndexing();
                runFollowUp();
                return;
            }
            startRebuild(std::make_unique<OwnerBatches>(store, *count));
        });
}

void SpotlightTabState::startRebuild(std::unique_ptr<StoredMessageBatches> records)
{
    QPointer<SpotlightTabState> self(this);
    QFuture<Result<void>> future
        = m_context->spotlightService().rebuildIndex(std::move(records), [self](double fraction) {
              if (self)
                  self->updateProgress(fraction);
          });
    m_rebuild = future;
    // A rebuild stopped by a switch (or by a cancelled pause) ends without a result.
    whenFinished(
        future, this, [this](Result<void> outcome) { rebuildEnded(std::move(outcome)); },
        [this] { rebuildEnded(std::nullopt); });
}

void SpotlightTabState::rebuildEnded(std::optional<Result<void>> outcome)
{
    m_rebuild.reset();
    if (outcome && !*outcome)
        reportIndexingError(outcome->error());
    finishIndexing();
    runFollowUp();
}

void SpotlightTabState::runFollowUp()
{
    switch (std::exchange(m_followUp, FollowUp::None)) {
    case FollowUp::Clear:
        clearIndex();
        break;
    case FollowUp::Rebuild:
        rebuildIndex();
        break;
    case FollowUp::None:
        break;
    }
}

void SpotlightTabState::clearIndex()
{
    if (m_context)
        m_context->spotlightService().clearAllIndexedMessages();
}

void SpotlightTabState::indexingOptionChanged()
{
    setNeedsRebuild(true);
}

void SpotlightTabState::resetViewState()
{
    setShowingRebuildConfirmation(false);
    setShowingIndexError(false);
    if (!m_isIndexing)
        setNeedsRebuild(false);
}

void SpotlightTabState::reportIndexingError(const Error &error)
{
    //% "Error al indexar mensajes: %@"
    //: Spotlight indexing error alert message; the reason
    m_indexError = Translations::filled(qtTrId("Error al indexar mensajes: %@"), {Translations::said(error)});
    emit indexErrorChanged();
    m_logger.error("Error en indexación de Spotlight: %s", {error.message});
}

void SpotlightTabState::finishIndexing()
{
    setIsIndexing(false);
    setNeedsRebuild(false);
}

void SpotlightTabState::updateProgress(double fraction)
{
    if (fraction == m_indexingProgress)
        return;
    m_indexingProgress = fraction;
    emit indexingProgressChanged();
}

} // namespace tavrin
