#include "settings/SpotlightTabState.h"

#include "platform/SettingsStore.h"
#include "platform/Translations.h"
#include "services/SpotlightIndexService.h"
#include "settings/SettingsContext.h"
#include "storage/MessageStore.h"
#include "storage/ModelContainer.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace tavrin {

namespace {
// Batches read from a store that stays open for as long as the rebuild reads them, even when the
// window that handed the store over goes away first.
class StoreBatches : public StoredMessageBatches {
public:
    StoreBatches(std::shared_ptr<ModelContainer> container, std::unique_ptr<StoredMessageBatches> batches)
        : m_container(std::move(container))
        , m_batches(std::move(batches))
    {
    }
    std::size_t count() const override { return m_batches->count(); }
    Result<std::vector<PersistedEmailMessage>> next(std::size_t max) override { return m_batches->next(max); }

private:
    std::shared_ptr<ModelContainer> m_container; // declared first: ends after the batches
    std::unique_ptr<StoredMessageBatches> m_batches;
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
    if (m_rebuild) {
        // The running rebuild stops after its current batch; the last switch decides what follows.
        m_followUp = on ? FollowUp::Rebuild : FollowUp::Clear;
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
    if (m_rebuild || !indexingEnabled())
        return;
    setIsIndexing(true);
    updateProgress(0);

    // Read from the store a batch at a time; without a store there is nothing to index.
    std::unique_ptr<StoredMessageBatches> records;
    if (const std::shared_ptr<ModelContainer> &container = m_context->modelContainer()) {
        auto batches = MessageStoreBatches::make(MessageStore(*container));
        if (!batches) {
            reportIndexingError(batches.error());
            finishIndexing();
            return;
        }
        records = std::make_unique<StoreBatches>(container, std::move(*batches));
    } else {
        records = std::make_unique<StoredMessageList>(std::vector<PersistedEmailMessage>());
    }

    QPointer<SpotlightTabState> self(this);
    QFuture<Result<void>> future
        = m_context->spotlightService().rebuildIndex(std::move(records), [self](double fraction) {
              if (self)
                  self->updateProgress(fraction);
          });
    m_rebuild = new QFutureWatcher<Result<void>>(this);
    connect(m_rebuild, &QFutureWatcherBase::finished, this, &SpotlightTabState::rebuildEnded);
    m_rebuild->setFuture(future);
}

void SpotlightTabState::rebuildEnded()
{
    const QFuture<Result<void>> future = m_rebuild->future();
    m_rebuild->deleteLater();
    m_rebuild = nullptr;
    // A rebuild stopped by a switch (or by a cancelled pause) ends without a result and is no error.
    if (!future.isCanceled() && future.resultCount() > 0) {
        const Result<void> outcome = future.result();
        if (!outcome)
            reportIndexingError(outcome.error());
    }
    finishIndexing();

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
    m_indexError
        = Translations::filled(qtTrId("Error al indexar mensajes: %@"), {QString::fromStdString(error.message)});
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
