#pragma once
// A plain body cut into blocks for a list view, so that only the blocks on screen are laid out:
// a body of any size shows its first screen at once. Blocks end at line breaks where they can
// (the break itself belongs to no block) and hold at most a few thousand characters; a longer
// line is cut after a blank, else anywhere between two characters.

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tavrin {

class TextBlockModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The message detail controller makes the text blocks.")

    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int count READ count NOTIFY textChanged)

public:
    enum Role { BlockTextRole = Qt::UserRole + 1 };
    static constexpr qsizetype blockLength = 2000;

    explicit TextBlockModel(QObject *parent = nullptr);

    const QString &text() const { return m_text; }
    void setText(const QString &text);
    int count() const { return int(m_blocks.size()); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The whole text (for copying all of it).
    Q_INVOKABLE QString allText() const { return m_text; }

signals:
    void textChanged();

private:
    struct Block {
        qsizetype start;
        qsizetype length;
    };
    QString m_text;
    std::vector<Block> m_blocks;
};

} // namespace tavrin
