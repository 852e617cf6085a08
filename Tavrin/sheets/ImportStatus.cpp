#include "sheets/ImportStatus.h"

#include "platform/Translations.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <string>

namespace tavrin {

namespace {

template <typename... Ts> struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <typename... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

using Translations::filled;
using Translations::number;

// The count that chooses a counted text's plural form (%Ln).
int countArg(std::int64_t value)
{
    return int(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

template <typename Step> StatusDetailState rowState(Step row, Step current)
{
    if (int(row) < int(current))
        return StatusDetailState::Completed;
    return row == current ? StatusDetailState::Active : StatusDetailState::Pending;
}

// One row per step, labelled with its title.
template <typename Step> std::vector<StatusDetail> stepRows(Step current, int count)
{
    std::vector<StatusDetail> rows;
    for (int raw = 0; raw < count; ++raw) {
        const Step step = Step(raw);
        const QString title = stepTitle(step);
        rows.push_back(StatusDetail {title, title, rowState(step, current)});
    }
    return rows;
}

std::vector<StatusDetail> completedRows(std::initializer_list<QString> texts)
{
    std::vector<StatusDetail> rows;
    for (const QString &text : texts)
        rows.push_back(StatusDetail {text, text, StatusDetailState::Completed});
    return rows;
}

constexpr int kImportSteps = 6;
constexpr int kLoadSteps = 4;
constexpr int kDeleteSteps = 4;

} // namespace

std::optional<ImportProgressStep> importProgressStep(int rawValue)
{
    if (rawValue < 0 || rawValue >= kImportSteps)
        return std::nullopt;
    return ImportProgressStep(rawValue);
}

std::optional<DatabaseLoadStep> databaseLoadStep(int rawValue)
{
    if (rawValue < 0 || rawValue >= kLoadSteps)
        return std::nullopt;
    return DatabaseLoadStep(rawValue);
}

std::optional<DeleteProgressStep> deleteProgressStep(int rawValue)
{
    if (rawValue < 0 || rawValue >= kDeleteSteps)
        return std::nullopt;
    return DeleteProgressStep(rawValue);
}

QString stepTitle(ImportProgressStep step)
{
    switch (step) {
    case ImportProgressStep::Preparing:
        //% "Prepare import"
        //: Import progress detail
        return qtTrId("import_step_preparing");
    case ImportProgressStep::CopyingFiles:
        //% "Copy files"
        //: Import progress detail
        return qtTrId("import_step_copying");
    case ImportProgressStep::ParsingMessages:
        //% "Parse messages and attachments"
        //: Import progress detail
        return qtTrId("import_step_parsing");
    case ImportProgressStep::SavingMessages:
        //% "Save messages"
        //: Import progress detail
        return qtTrId("import_step_saving");
    case ImportProgressStep::RebuildingIndex:
        //% "Rebuild search index"
        //: Import progress detail
        return qtTrId("import_step_search_index");
    case ImportProgressStep::IndexingSpotlight:
        //% "Index in Spotlight"
        //: Import progress detail
        return qtTrId("import_step_spotlight");
    }
    return {};
}

QString stepMessage(ImportProgressStep step)
{
    switch (step) {
    case ImportProgressStep::Preparing:
        //% "Preparing selected files…"
        //: Import progress step
        return qtTrId("import_step_preparing_message");
    case ImportProgressStep::CopyingFiles:
        //% "Copying MBOX files into the app library…"
        //: Import progress step
        return qtTrId("import_step_copying_message");
    case ImportProgressStep::ParsingMessages:
        //% "Reading headers, bodies, labels, and attachments…"
        //: Import progress step
        return qtTrId("import_step_parsing_message");
    case ImportProgressStep::SavingMessages:
        //% "Saving imported messages locally…"
        //: Import progress step
        return qtTrId("import_step_saving_message");
    case ImportProgressStep::RebuildingIndex:
        //% "Updating the in-app search index…"
        //: Import progress step
        return qtTrId("import_step_search_index_message");
    case ImportProgressStep::IndexingSpotlight:
        //% "Updating Spotlight, if enabled…"
        //: Import progress step
        return qtTrId("import_step_spotlight_message");
    }
    return {};
}

QString stepTitle(DatabaseLoadStep step)
{
    switch (step) {
    case DatabaseLoadStep::OpeningDatabase:
        //% "Open database"
        //: Database load progress detail
        return qtTrId("load_step_opening");
    case DatabaseLoadStep::LoadingLibraries:
        //% "Read libraries"
        //: Database load progress detail
        return qtTrId("load_step_libraries");
    case DatabaseLoadStep::LoadingMessages:
        //% "Read messages"
        //: Database load progress detail
        return qtTrId("load_step_messages");
    case DatabaseLoadStep::LoadingIndex:
        //% "Rebuild search index"
        //: Database load progress detail
        return qtTrId("load_step_index");
    }
    return {};
}

QString stepMessage(DatabaseLoadStep step)
{
    switch (step) {
    case DatabaseLoadStep::OpeningDatabase:
        //% "Opening local database…"
        //: Database load progress step
        return qtTrId("load_step_opening_message");
    case DatabaseLoadStep::LoadingLibraries:
        //% "Loading imported libraries…"
        //: Database load progress step
        return qtTrId("load_step_libraries_message");
    case DatabaseLoadStep::LoadingMessages:
        //% "Loading stored messages…"
        //: Database load progress step
        return qtTrId("load_step_messages_message");
    case DatabaseLoadStep::LoadingIndex:
        //% "Restoring search index…"
        //: Database load progress step
        return qtTrId("load_step_index_message");
    }
    return {};
}

QString stepTitle(DeleteProgressStep step)
{
    switch (step) {
    case DeleteProgressStep::Preparing:
        //% "Prepare deletion"
        //: Delete progress detail
        return qtTrId("delete_step_preparing");
    case DeleteProgressStep::DeletingFile:
        //% "Remove library file"
        //: Delete progress detail
        return qtTrId("delete_step_file");
    case DeleteProgressStep::DeletingMessages:
        //% "Remove stored messages"
        //: Delete progress detail
        return qtTrId("delete_step_messages");
    case DeleteProgressStep::RebuildingIndex:
        //% "Rebuild search index"
        //: Delete progress detail
        return qtTrId("delete_step_index");
    }
    return {};
}

QString stepMessage(DeleteProgressStep step)
{
    switch (step) {
    case DeleteProgressStep::Preparing:
        //% "Preparing deletion…"
        //: Delete progress step
        return qtTrId("delete_step_preparing_message");
    case DeleteProgressStep::DeletingFile:
        //% "Removing the stored MBOX file…"
        //: Delete progress step
        return qtTrId("delete_step_file_message");
    case DeleteProgressStep::DeletingMessages:
        //% "Removing imported messages…"
        //: Delete progress step
        return qtTrId("delete_step_messages_message");
    case DeleteProgressStep::RebuildingIndex:
        //% "Rebuilding the search index…"
        //: Delete progress step
        return qtTrId("delete_step_index_message");
    }
    return {};
}

bool ImportStatus::isFinished() const
{
    return std::holds_alternative<Success>(value) || std::holds_alternative<RestoreSuccess>(value)
        || std::holds_alternative<Indexed>(value) || std::holds_alternative<DeleteSuccess>(value)
        || std::holds_alternative<Error>(value);
}

QString ImportStatus::title() const
{
    return std::visit(Overloaded {
                          [](const Importing &s) {
                              if (s.rereading) {
                                  //% "Reading Libraries Again from Their Kept Copies…"
                                  //: Title while every library is read again from the application's own copy of its archive, because the file that held the messages was lost
                                  return qtTrId("importing_reread_title");
                              }
                              if (s.resuming) {
                                  //% "Finishing an Interrupted Import…"
                                  //: Title while an import that the application could not finish before it ended is finished
                                  return qtTrId("importing_resume_title");
                              }
                              //% "Importing Messages…"
                              //: Importing status title
                              return qtTrId("importing_title");
                          },
                          [](const LoadingDatabase &) {
                              //% "Loading Library…"
                              //: Loading database title
                              return qtTrId("loading_database_title");
                          },
                          [](const RestoringFromiCloud &) {
                              //% "Restoring from iCloud…"
                              //: Restoring status title
                              return qtTrId("restoring_icloud_title");
                          },
                          [](const Success &) {
                              //% "Import Successful"
                              //: Success status title
                              return qtTrId("import_success_title");
                          },
                          [](const RestoreSuccess &) {
                              //% "Restore Complete"
                              //: Restore success title
                              return qtTrId("restore_success_title");
                          },
                          [](const Indexed &) {
                              //% "Indexed Successfully"
                              //: Indexed status title
                              return qtTrId("indexed_title");
                          },
                          [](const Deleting &) {
                              //% "Deleting Library…"
                              //: Delete progress title
                              return qtTrId("delete_progress_title");
                          },
                          [](const DeleteSuccess &) {
                              //% "Library Deleted"
                              //: Delete success title
                              return qtTrId("delete_success_title");
                          },
                          [](const Error &s) { return failureTitle(s.what); },
                      },
        value);
}

QString failureTitle(FailureKind what)
{
    switch (what) {
    case FailureKind::Load:
        //% "Libraries Could Not Be Loaded"
        //: Title of the alert or status card when the libraries or messages could not be read at start
        return qtTrId("load_error_title");
    case FailureKind::Store:
        //% "Message Store Unavailable"
        //: Title of the alert or status card when the file that holds the messages is gone or unusable
        return qtTrId("store_error_title");
    case FailureKind::Delete:
        //% "Delete Failed"
        //: Title of the alert or status card when a library could not be deleted
        return qtTrId("delete_error_title");
    case FailureKind::Rename:
        //% "Rename Failed"
        //: Title of the alert when a library could not be renamed
        return qtTrId("rename_error_title");
    case FailureKind::Sync:
        //% "Sync Error"
        //: Title of the alert when sync with other devices failed
        return qtTrId("sync_error_title");
    case FailureKind::Import:
        break;
    }
    //% "Import Error"
    //: Error status title
    return qtTrId("import_error_title");
}

QString ImportStatus::message() const
{
    return std::visit(
        Overloaded {
            [](const Importing &s) {
                QStringList lines {stepMessage(s.step)};
                if (s.fileName) {
                    //% "Current file: %@"
                    //: Current file progress detail
                    lines << filled(qtTrId("progress_current_file_format"), {*s.fileName});
                }
                //% "%d of %Ln file(s)"
                //: Processed files progress (%d: files done, %Ln: all files)
                lines << filled(qtTrId("progress_files_format", countArg(s.totalFiles)), {number(s.completedFiles)});
                return lines.join(QLatin1Char('\n'));
            },
            [](const LoadingDatabase &s) { return stepMessage(s.step); },
            [](const RestoringFromiCloud &s) {
                if (s.messagesCount < 1) {
                    //% "Waiting for iCloud to send your existing messages to this device. "
                    //% "This can take a moment the first time."
                    //: Restoring waiting message
                    return qtTrId("restoring_icloud_message_waiting");
                }
                //% "Waiting for iCloud to finish syncing your data… %Ln message(s) so far."
                //: Restoring progress message
                return qtTrId("restoring_icloud_message_progress", countArg(s.messagesCount));
            },
            [](const Success &s) {
                //% "%Ln library(ies)"
                //: Library count inside the import success message, where it follows "from"
                const QString libraries = qtTrId("import_success_libraries", countArg(s.librariesCount));
                //% "Imported %Ln message(s) from %@"
                //: Success message (%@: the library count, import_success_libraries)
                return filled(qtTrId("import_success_message", countArg(s.messagesCount)), {libraries});
            },
            [](const RestoreSuccess &s) {
                //% "Restored %Ln message(s) from iCloud."
                //: Restore success message
                return qtTrId("restore_success_message", countArg(s.messagesCount));
            },
            [](const Indexed &s) {
                //% "%Ln message(s) have been indexed for Spotlight search"
                //: Indexed message
                return qtTrId("indexed_message", countArg(s.messagesCount));
            },
            [](const Deleting &s) {
                //% "%@\n%Ln message(s) affected\n%@"
                //: Delete progress message (library name, count, step)
                return filled(
                    qtTrId("delete_progress_message", countArg(s.messagesCount)), {s.libraryName, stepMessage(s.step)});
            },
            [](const DeleteSuccess &s) {
                //% "Deleted \"%@\" and removed %Ln message(s)."
                //: Delete success message
                return filled(qtTrId("delete_success_message", countArg(s.messagesCount)), {s.libraryName});
            },
            [](const Error &s) { return s.text; },
        },
        value);
}

std::optional<double> ImportStatus::progressFraction() const
{
    if (const auto *s = std::get_if<Importing>(&value)) {
        double fraction = double(int(s->step)) / 6.0;
        if (s->totalFiles >= 1)
            fraction += (double(s->completedFiles) / double(s->totalFiles)) / 6.0;
        return std::min(fraction, 0.98);
    }
    if (const auto *s = std::get_if<LoadingDatabase>(&value))
        return (int(s->step) + 1) * 0.25;
    if (const auto *s = std::get_if<Deleting>(&value))
        return (int(s->step) + 1) * 0.25;
    return std::nullopt;
}

std::vector<StatusDetail> ImportStatus::details() const
{
    return std::visit(Overloaded {
                          [](const Importing &s) {
                              std::vector<StatusDetail> rows = stepRows(s.step, kImportSteps);
                              const QString separator = QStringLiteral(" - ");
                              if (s.librariesCount >= 1) {
                                  //% "%Ln library(ies)"
                                  //: Libraries created progress detail
                                  rows[size_t(ImportProgressStep::CopyingFiles)].text += separator
                                      + qtTrId("progress_libraries_created_format", countArg(s.librariesCount));
                              }
                              if (s.messagesCount >= 1) {
                                  //% "%Ln message(s)"
                                  //: Messages found progress detail
                                  rows[size_t(ImportProgressStep::SavingMessages)].text += separator
                                      + qtTrId("progress_messages_found_format", countArg(s.messagesCount));
                              }
                              return rows;
                          },
                          [](const LoadingDatabase &s) { return stepRows(s.step, kLoadSteps); },
                          [](const Deleting &s) { return stepRows(s.step, kDeleteSteps); },
                          [](const Success &) {
                              return completedRows({
                                  //% "Messages are now searchable"
                                  //: Import detail
                                  qtTrId("import_detail_1"),
                                  //% "Libraries have been saved"
                                  //: Import detail
                                  qtTrId("import_detail_2"),
                                  //% "Search index updated"
                                  //: Import detail
                                  qtTrId("import_detail_3"),
                              });
                          },
                          [](const Indexed &) {
                              return completedRows({
                                  //% "Available in Spotlight (Command-Space)"
                                  //: Indexed detail
                                  qtTrId("indexed_detail_1"),
                                  //% "Search by subject, sender, or content"
                                  //: Indexed detail
                                  qtTrId("indexed_detail_2"),
                              });
                          },
                          [](const DeleteSuccess &) {
                              return completedRows({
                                  //% "Library file removed"
                                  //: Delete detail
                                  qtTrId("delete_detail_1"),
                                  //% "Imported messages removed"
                                  //: Delete detail
                                  qtTrId("delete_detail_2"),
                                  //% "Search index rebuilt"
                                  //: Delete detail
                                  qtTrId("delete_detail_3"),
                              });
                          },
                          [](const auto &) { return std::vector<StatusDetail>(); },
                      },
        value);
}

QString ImportStatus::symbol() const
{
    static const char *const symbols[] = {
        "arrow.down.doc", // importing
        "tray.full", // loadingDatabase
        "icloud.and.arrow.down", // restoringFromiCloud
        "checkmark.circle.fill", // success
        "checkmark.icloud.fill", // restoreSuccess
        "magnifyingglass.circle.fill", // indexed
        "trash", // deleting
        "checkmark.circle.fill", // deleteSuccess
        "exclamationmark.triangle.fill", // error
    };
    return QLatin1String(symbols[value.index()]);
}

SheetColor ImportStatus::color() const
{
    static constexpr SheetColor colors[] = {
        SheetColor::Blue,
        SheetColor::Blue,
        SheetColor::Blue,
        SheetColor::Green,
        SheetColor::Green,
        SheetColor::Purple,
        SheetColor::Red,
        SheetColor::Green,
        SheetColor::Red,
    };
    return colors[value.index()];
}

} // namespace tavrin
