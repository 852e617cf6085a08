#pragma once
// The progress or outcome of a long operation (import, start-up load, restore, delete), which the
// window holds and its status card shows: the case with its counters, and everything the card
// derives from it (title, message, progress, step rows, symbol and colour). Every text is looked
// up in the interface catalog when it is read.

#include "sheets/SheetColor.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace tavrin {

// The steps of each operation, in the order their rows are shown (raw values from 0).
enum class ImportProgressStep {
    Preparing,
    CopyingFiles,
    ParsingMessages,
    SavingMessages,
    RebuildingIndex,
    IndexingSpotlight
};
enum class DatabaseLoadStep { OpeningDatabase, LoadingLibraries, LoadingMessages, LoadingIndex };
enum class DeleteProgressStep { Preparing, DeletingFile, DeletingMessages, RebuildingIndex };

// The step with a raw value; none outside the range.
std::optional<ImportProgressStep> importProgressStep(int rawValue);
std::optional<DatabaseLoadStep> databaseLoadStep(int rawValue);
std::optional<DeleteProgressStep> deleteProgressStep(int rawValue);

// A step's short label (its row) and its sentence (the card's message).
QString stepTitle(ImportProgressStep step);
QString stepMessage(ImportProgressStep step);
QString stepTitle(DatabaseLoadStep step);
QString stepMessage(DatabaseLoadStep step);
QString stepTitle(DeleteProgressStep step);
QString stepMessage(DeleteProgressStep step);

// What a failure said to the user was a failure of: it gives the card's or the alert's title.
enum class FailureKind { Import, Load, Store, Delete, Rename, Sync };
QString failureTitle(FailureKind what);

enum class StatusDetailState { Pending, Active, Completed };

// One row of the card's step list.
struct StatusDetail {
    QString id;
    QString text;
    StatusDetailState state = StatusDetailState::Pending;
    friend bool operator==(const StatusDetail &, const StatusDetail &) = default;
};

struct ImportStatus {
    struct Importing {
        ImportProgressStep step = ImportProgressStep::Preparing;
        std::optional<QString> fileName;
        std::int64_t completedFiles = 0, totalFiles = 0, librariesCount = 0, messagesCount = 0;
        // Finishing an import that an earlier run of the application left unfinished.
        bool resuming = false;
        // Reading the libraries again from their kept copies, the store having been lost.
        bool rereading = false;
        friend bool operator==(const Importing &, const Importing &) = default;
    };
    struct LoadingDatabase {
        DatabaseLoadStep step = DatabaseLoadStep::OpeningDatabase;
        friend bool operator==(const LoadingDatabase &, const LoadingDatabase &) = default;
    };
    struct RestoringFromiCloud {
        std::int64_t messagesCount = 0;
        friend bool operator==(const RestoringFromiCloud &, const RestoringFromiCloud &) = default;
    };
    struct Success {
        std::int64_t librariesCount = 0, messagesCount = 0;
        friend bool operator==(const Success &, const Success &) = default;
    };
    struct RestoreSuccess {
        std::int64_t messagesCount = 0;
        friend bool operator==(const RestoreSuccess &, const RestoreSuccess &) = default;
    };
    struct Indexed {
        std::int64_t messagesCount = 0;
        friend bool operator==(const Indexed &, const Indexed &) = default;
    };
    struct Deleting {
        DeleteProgressStep step = DeleteProgressStep::Preparing;
        QString libraryName;
        std::int64_t messagesCount = 0;
        friend bool operator==(const Deleting &, const Deleting &) = default;
    };
    struct DeleteSuccess {
        QString libraryName;
        std::int64_t messagesCount = 0;
        friend bool operator==(const DeleteSuccess &, const DeleteSuccess &) = default;
    };
    struct Error {
        QString text;
        FailureKind what = FailureKind::Import;
        friend bool operator==(const Error &, const Error &) = default;
    };

    std::variant<Importing, LoadingDatabase, RestoringFromiCloud, Success, RestoreSuccess, Indexed, Deleting,
        DeleteSuccess, Error>
        value;

    // success, restoreSuccess, indexed, deleteSuccess and error are finished; the others run.
    bool isFinished() const;
    bool isRunning() const { return !isFinished(); }

    QString title() const;
    // One text for every case; formats are filled in one pass, so a file or library name that
    // holds a placeholder is shown as it is.
    QString message() const;
    // Between 0 and 1; none for an operation of unknown length and for the finished states.
    std::optional<double> progressFraction() const;
    // The step rows (none for a restore and an error).
    std::vector<StatusDetail> details() const;
    // The symbol name and the colour of the symbol and the OK button.
    QString symbol() const;
    SheetColor color() const;

    friend bool operator==(const ImportStatus &, const ImportStatus &) = default;
};

} // namespace tavrin
