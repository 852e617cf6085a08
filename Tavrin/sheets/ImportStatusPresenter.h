#pragma once
// What the status card shows of the window's current status: its symbol and colour, title,
// message, progress and step rows. The window hands it every new status; the card binds to it.

#include "sheets/ImportStatus.h"

#include <QAbstractListModel>
#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace tavrin {

// The step rows of the card.
class StatusDetailModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The rows come with the status")
public:
    enum Role { DetailIdRole = Qt::UserRole + 1, TextRole, StateRole, SymbolRole, TintRole };
    Q_ENUM(Role)
    enum State { Pending = int(StatusDetailState::Pending), Active, Completed };
    Q_ENUM(State)

    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Rows with the same ids are updated in place; other rows replace the list.
    void setRows(std::vector<StatusDetail> rows);
    const std::vector<StatusDetail> &rows() const { return m_rows; }

    // The symbol and colour of a row in a state.
    static QString symbol(StatusDetailState state);
    static SheetColor color(StatusDetailState state);

private:
    std::vector<StatusDetail> m_rows;
};

class ImportStatusPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasStatus READ hasStatus NOTIFY statusChanged)
    Q_PROPERTY(QString title READ title NOTIFY statusChanged)
    Q_PROPERTY(QString message READ message NOTIFY statusChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY statusChanged)
    Q_PROPERTY(QColor tint READ tint NOTIFY statusChanged)
    // Finished states offer OK; running states show a bar or, without a fraction, a spinner.
    Q_PROPERTY(bool isFinished READ isFinished NOTIFY statusChanged)
    Q_PROPERTY(bool showsProgressBar READ showsProgressBar NOTIFY statusChanged)
    Q_PROPERTY(bool showsSpinner READ showsSpinner NOTIFY statusChanged)
    Q_PROPERTY(double progress READ progress NOTIFY statusChanged)
    Q_PROPERTY(tavrin::StatusDetailModel *details READ details CONSTANT)
    Q_PROPERTY(bool hasDetails READ hasDetails NOTIFY statusChanged)
    // Counts the changes of the status (a counter alone included): the symbol bounces on each.
    Q_PROPERTY(int changeCount READ changeCount NOTIFY statusChanged)

public:
    explicit ImportStatusPresenter(QObject *parent = nullptr);

    // Shows `status` (none: nothing). An equal status changes nothing.
    void setStatus(const std::optional<ImportStatus> &status);
    const std::optional<ImportStatus> &status() const { return m_status; }

    bool hasStatus() const { return m_status.has_value(); }
    QString title() const { return m_status ? m_status->title() : QString(); }
    QString message() const { return m_status ? m_status->message() : QString(); }
    QString symbol() const { return m_status ? m_status->symbol() : QString(); }
    QColor tint() const;
    bool isFinished() const { return m_status && m_status->isFinished(); }
    bool showsProgressBar() const;
    bool showsSpinner() const;
    double progress() const;
    StatusDetailModel *details() const { return m_details; }
    bool hasDetails() const { return m_details->rowCount() > 0; }
    int changeCount() const { return m_changeCount; }

signals:
    void statusChanged();

private:
    std::optional<ImportStatus> m_status;
    StatusDetailModel *m_details;
    int m_changeCount = 0;
};

} // namespace tavrin
