/*
 * Shows reply suggestions as list rows. The copied mark is kept as a set of suggestion ids, not
 * rows. setSuggestions resets the model and clears every mark. copyToPasteboard puts a card's text
 * on the shared clipboard, sets its mark and schedules the clearing call on the injected clock.
 * setCopied finds the row by id and announces only CopiedRole. toneLabel maps the three known
 * tones to translated labels and title-cases any other tone.
 */
#include "message/ReplySuggestionListModel.h"

#include "platform/Clipboard.h"
#include "platform/Clock.h"

namespace tavrin {

namespace {

QString q(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

ReplySuggestionListModel::ReplySuggestionListModel(Clock &clock, QObject *parent)
    : QAbstractListModel(parent)
    , m_clock(clock)
{
}

void ReplySuggestionListModel::setSuggestions(std::vector<IntelligenceService::ReplySuggestion> suggestions)
{
    // Two empty lists skip the reset, so views keep their state.
    if (suggestions.empty() && m_suggestions.empty())
        return;
    beginResetModel();
    m_suggestions = std::move(suggestions);
    // A clearing call still pending from an old card then finds its id unmarked or absent and does
    // nothing.
    m_copied.clear();
    endResetModel();
}

bool ReplySuggestionListModel::isCopied(int row) const
{
    // The range is checked before indexing; the mark is looked up by the row's id.
    return row >= 0 && row < rowCount() && m_copied.contains(q(m_suggestions[std::size_t(row)].id));
}

int ReplySuggestionListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_suggestions.size());
}

QVariant ReplySuggestionListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const IntelligenceService::ReplySuggestion &suggestion = m_suggestions[std::size_t(index.row())];
    switch (role) {
    case SuggestionIDRole:
        return q(suggestion.id);
    // DisplayRole and TextRole both give the suggestion's text.
    case Qt::DisplayRole:
    case TextRole:
        return q(suggestion.text);
    case ToneRole:
        return q(suggestion.tone);
    case ToneLabelRole:
        return toneLabel(q(suggestion.tone));
    case CopiedRole:
        return m_copied.contains(q(suggestion.id));
    default:
        return {};
    }
}

QHash<int, QByteArray> ReplySuggestionListModel::roleNames() const
{
    return {{SuggestionIDRole, "suggestionID"}, {TextRole, "replyText"}, {ToneRole, "tone"},
        {ToneLabelRole, "toneLabel"}, {CopiedRole, "copied"}};
}

void ReplySuggestionListModel::copyToPasteboard(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    const IntelligenceService::ReplySuggestion &suggestion = m_suggestions[std::size_t(row)];
    Clipboard::shared().setText(q(suggestion.text));
    const QString id = q(suggestion.id);
    setCopied(id, true);
    // Not tied to later clicks: the first click's timer clears the mark even after a second click.
    m_clock.schedule(copiedMarkDuration, Clock::Kind::Ordinary, this, [this, id] { setCopied(id, false); });
}

void ReplySuggestionListModel::setCopied(const QString &id, bool copied)
{
    for (std::size_t row = 0; row < m_suggestions.size(); ++row) {
        if (q(m_suggestions[row].id) != id)
            continue;
        // A mark already in the wanted state emits nothing. The loop stops at the first row with
        // the id, so with duplicate ids only that row is announced.
        if (copied == m_copied.contains(id))
            return;
        if (copied)
            m_copied.insert(id);
        else
            m_copied.remove(id);
        const QModelIndex at = index(int(row));
        emit dataChanged(at, at, {CopiedRole});
        return;
    }
    // A card no longer shown (the suggestions were replaced): nothing to do.
}

QString ReplySuggestionListModel::toneLabel(const QString &tone)
{
    if (tone == QLatin1String("professional")) {
        //% "Profesional"
        //: Tone of a suggested reply, on its card
        return qtTrId("Profesional");
    }
    if (tone == QLatin1String("casual")) {
        //% "Casual"
        //: Tone of a suggested reply, on its card
        return qtTrId("Casual");
    }
    if (tone == QLatin1String("brief")) {
        //% "Breve"
        //: Tone of a suggested reply, on its card: a short reply
        return qtTrId("Breve");
    }
    // Title-cases what is not one of the three tones. For example, "very  FORMAL" is lowered to
    // "very  formal"; each character after a blank is upper-cased, giving "Very  Formal".
    QString out = tone.toLower();
    bool wordStart = true;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        if (c.isSpace()) {
            wordStart = true;
        } else if (wordStart) {
            wordStart = false;
            // A surrogate pair is upper-cased as one character. A high surrogate in the last
            // position goes to the other branch on its own.
            if (c.isHighSurrogate() && i + 1 < out.size()) {
                const QString upper = out.mid(i, 2).toUpper();
                out.replace(i, 2, upper);
                i += upper.size() - 1;
            } else {
                const QString upper = QString(c).toUpper();
                out.replace(i, 1, upper);
                // The upper case can be longer, as "ß" gives "SS". Adding size−1 skips the
                // inserted characters; with the loop's ++i the scan resumes past them.
                i += upper.size() - 1;
            }
        }
    }
    return out;
}

} // namespace tavrin
