#pragma once
// The time elapsed since a moment, in words ("3 hours ago"), kept current while the element
// lives: it refreshes itself when the wording would change, on the shared clock.

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

class ScheduledCall;

class RelativeDateText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    explicit RelativeDateText(QObject *parent = nullptr);

    QDateTime date() const { return m_date; }
    void setDate(const QDateTime &date);
    QString text() const { return m_text; }

signals:
    void dateChanged();
    void textChanged();

private:
    void refresh();

    QDateTime m_date;
    QString m_text;
    QPointer<ScheduledCall> m_next;
};

} // namespace tavrin
