#pragma once
// The progress or outcome of a long operation (import, start-up load, restore, delete), which the
// window holds and its status sheet shows.

#include <QString>

#include <optional>
#include <variant>

namespace tavrin {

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

struct ImportStatus {
    struct Importing {
        ImportProgressStep step;
        std::optional<QString> fileName;
        int completedFiles = 0, totalFiles = 0, librariesCount = 0, messagesCount = 0;
        friend bool operator==(const Importing &, const Importing &) = default;
    };
    struct LoadingDatabase {
        DatabaseLoadStep step;
        friend bool operator==(const LoadingDatabase &, const LoadingDatabase &) = default;
    };
    struct RestoringFromiCloud {
        int messagesCount = 0;
        friend bool operator==(const RestoringFromiCloud &, const RestoringFromiCloud &) = default;
    };
    struct Success {
        int librariesCount = 0, messagesCount = 0;
        friend bool operator==(const Success &, const Success &) = default;
    };
    struct RestoreSuccess {
        int messagesCount = 0;
        friend bool operator==(const RestoreSuccess &, const RestoreSuccess &) = default;
    };
    struct Indexed {
        int messagesCount = 0;
        friend bool operator==(const Indexed &, const Indexed &) = default;
    };
    struct Deleting {
        DeleteProgressStep step;
        QString libraryName;
        int messagesCount = 0;
        friend bool operator==(const Deleting &, const Deleting &) = default;
    };
    struct DeleteSuccess {
        QString libraryName;
        int messagesCount = 0;
        friend bool operator==(const DeleteSuccess &, const DeleteSuccess &) = default;
    };
    struct Error {
        QString text;
        friend bool operator==(const Error &, const Error &) = default;
    };

    std::variant<Importing, LoadingDatabase, RestoringFromiCloud, Success, RestoreSuccess, Indexed, Deleting,
        DeleteSuccess, Error>
        value;

    // success, restoreSuccess, indexed, deleteSuccess and error are finished; the others run.
    bool isFinished() const;
    friend bool operator==(const ImportStatus &, const ImportStatus &) = default;
};

} // namespace tavrin
