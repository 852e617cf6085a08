#pragma once
// The reply suggestions of the shown message as cards: tone label, text and the copied mark. A
// click on a card copies its text to the clipboard and shows the mark for 1.5 seconds; each click
// has its own timer, and a later click does not extend an earlier one's mark.

#include "services/IntelligenceService.h"

#include <QAbstractListModel>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <vector>

namespace tavrin {

class Clock;

class ReplySuggestionListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The message detail controller makes the reply suggestions.")

public:
    enum Role { SuggestionIDRole = Qt::UserRole + 1, TextRole, ToneRole, ToneLabelRole, CopiedRole };

    static constexpr std::chrono::milliseconds copiedMarkDuration {1500};

    explicit ReplySuggestionListModel(Clock &clock, QObject *parent = nullptr);

    // Replaces all cards; new cards start without the mark.
    void setSuggestions(std::vector<IntelligenceService::ReplySuggestion> suggestions);
    const std::vector<IntelligenceService::ReplySuggestion> &suggestions() const { return m_suggestions; }
    bool isEmpty() const { return m_suggestions.empty(); }
    bool isCopied(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The card of `row` clicked: its text replaces the clipboard's content and the mark shows.
    Q_INVOKABLE void copyToPasteboard(int row);

    // The three tones (compared exactly) by their names in the interface language ("Profesional",
    // "Casual" and "Breve" in Spanish); any other tone with the first letter of each word
    // upper-cased and the rest lower-cased.
    static QString toneLabel(const QString &tone);

private:
    void setCopied(const QString &id, bool copied);

    Clock &m_clock;
    std::vector<IntelligenceService::ReplySuggestion> m_suggestions;
    QSet<QString> m_copied; // ids of the cards showing the mark
};

} // namespace tavrin
