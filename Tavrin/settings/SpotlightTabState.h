#pragma once
// What the Spotlight settings tab does: rebuilds the system-search index from the store (with
// progress and an error alert), clears it, follows the switch that turns indexing on and off, and
// remembers that an indexing option changed since the last rebuild. Its state is the tab's own and
// starts afresh with every tab.
//
// Switching indexing off or on while a rebuild of this tab runs stops that rebuild after the batch
// it is indexing; then the clear (or a new rebuild) runs. A rebuild stopped that way shows no alert.

#include "foundation/Log.h"
#include "foundation/Result.h"

#include "settings/SettingsContext.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tavrin {

class StoredMessageBatches;

class SpotlightTabState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavrin::SettingsContext *context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(bool isIndexing READ isIndexing NOTIFY isIndexingChanged)
    Q_PROPERTY(double indexingProgress READ indexingProgress NOTIFY indexingProgressChanged)
    // "40%": the progress in whole percent.
    Q_PROPERTY(QString percentText READ percentText NOTIFY indexingProgressChanged)
    Q_PROPERTY(bool showingRebuildConfirmation READ showingRebuildConfirmation WRITE setShowingRebuildConfirmation
            NOTIFY showingRebuildConfirmationChanged)
    // The error alert is shown while there is an error text; closing it in any way clears the text.
    Q_PROPERTY(QString indexError READ indexErrorText NOTIFY indexErrorChanged)
    Q_PROPERTY(bool showingIndexError READ showingIndexError WRITE setShowingIndexError NOTIFY indexErrorChanged)
    Q_PROPERTY(bool needsRebuild READ needsRebuild NOTIFY needsRebuildChanged)

public:
    explicit SpotlightTabState(QObject *parent = nullptr);
    ~SpotlightTabState() override;

    SettingsContext *context() const { return m_context; }
    void setContext(SettingsContext *context);

    bool isIndexing() const { return m_isIndexing; }
    double indexingProgress() const { return m_indexingProgress; }
    QString percentText() const;
    bool showingRebuildConfirmation() const { return m_showingRebuildConfirmation; }
    void setShowingRebuildConfirmation(bool on);
    const std::optional<QString> &indexError() const { return m_indexError; }
    QString indexErrorText() const { return m_indexError.value_or(QString()); }
    bool showingIndexError() const { return m_indexError.has_value(); }
    void setShowingIndexError(bool on);
    bool needsRebuild() const { return m_needsRebuild; }

    // The switch for indexing was turned on (rebuilds, without asking) or off (clears).
    Q_INVOKABLE void handleIndexingToggle(bool on);
    // The rebuild button: asks for confirmation.
    Q_INVOKABLE void requestRebuild() { setShowingRebuildConfirmation(true); }
    // "Reconstruir" in the confirmation: closes it and rebuilds.
    Q_INVOKABLE void confirmRebuild();
    // Rebuilds the whole index from the store, unless indexing is off or this tab's rebuild runs.
    Q_INVOKABLE void rebuildIndex();
    // Empties the index (the count becomes 0; the last-update time stays).
    Q_INVOKABLE void clearIndex();
    // An indexing option was switched: the index is outdated until the next rebuild.
    Q_INVOKABLE void indexingOptionChanged();
    // The tab shown anew: no warning, no alert (a running rebuild keeps its progress).
    Q_INVOKABLE void resetViewState();

    void reportIndexingError(const Error &error);
    void finishIndexing();
    void updateProgress(double fraction);

    // The whole percent of a fraction, truncated ("99%" just before the end).
    static int percent(double fraction);
    // "Última actualización: " and the date and time in the current locale's short format; empty
    // for 0 or less (never written).
    Q_INVOKABLE static QString lastUpdateLine(double secondsSince1970);

signals:
    void contextChanged();
    void isIndexingChanged();
    void indexingProgressChanged();
    void showingRebuildConfirmationChanged();
    void indexErrorChanged();
    void needsRebuildChanged();

private:
    enum class FollowUp { None, Clear, Rebuild };

    void setIsIndexing(bool on);
    void setNeedsRebuild(bool on);
    void startRebuild(std::unique_ptr<StoredMessageBatches> records);
    // `outcome` is empty for a rebuild stopped by a switch (or by a cancelled pause): no error.
    void rebuildEnded(std::optional<Result<void>> outcome);
    void runFollowUp();
    bool indexingEnabled() const;

    QPointer<SettingsContext> m_context;
    log::Logger m_logger;
    bool m_isIndexing = false;
    double m_indexingProgress = 0;
    bool m_showingRebuildConfirmation = false;
    std::optional<QString> m_indexError;
    bool m_needsRebuild = false;
    // This tab's running rebuild, and what runs once it has stopped.
    std::optional<QFuture<Result<void>>> m_rebuild;
    FollowUp m_followUp = FollowUp::None;
    bool m_counting = false; // a rebuild counts the stored messages before its first batch
};

} // namespace tavrin
