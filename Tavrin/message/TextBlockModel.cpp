#include "message/TextBlockModel.h"

namespace tavrin {

TextBlockModel::TextBlockModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void TextBlockModel::setText(const QString &text)
{
    if (text.isSharedWith(m_text) || text == m_text)
        return;
    beginResetModel();
    m_text = text;
    m_blocks.clear();
    const qsizetype size = m_text.size();
    const QChar *chars = m_text.constData();
    qsizetype start = 0;
    while (size - start > blockLength) {
        const qsizetype limit = start + blockLength;
        // The last line break within reach ends the block; the break belongs to neither side.
        qsizetype newline = limit;
        while (newline >= start && chars[newline] != QLatin1Char('\n'))
            --newline;
        if (newline >= start) {
            m_blocks.push_back({start, newline - start});
            start = newline + 1;
            continue;
        }
        // Else after the last sentence end in the block's last quarter, so the break that
        // starts the next block falls between sentences; else after the last blank; else at the
        // limit, off the middle of a surrogate pair.
        const auto sentenceEnd = [](QChar c) {
            return c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('?');
        };
        qsizetype cut = 0;
        for (qsizetype at = limit; !cut && at > start + blockLength * 3 / 4; --at) {
            if (chars[at - 1].isSpace() && sentenceEnd(chars[at - 2]))
                cut = at;
        }
        for (qsizetype at = limit; !cut && at > start + 1; --at) {
            if (chars[at - 1].isSpace())
                cut = at;
        }
        if (!cut) {
            cut = limit;
            if (chars[cut].isLowSurrogate())
                --cut;
        }
        m_blocks.push_back({start, cut - start});
        start = cut;
    }
    m_blocks.push_back({start, size - start});
    endResetModel();
    emit textChanged();
}

int TextBlockModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_blocks.size());
}

QVariant TextBlockModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role != BlockTextRole && role != Qt::DisplayRole)
        return {};
    const Block &b = m_blocks[std::size_t(index.row())];
    return m_text.mid(b.start, b.length);
}

QHash<int, QByteArray> TextBlockModel::roleNames() const
{
    return {{BlockTextRole, "blockText"}};
}

} // namespace tavrin
