/*
 * Holds the window's libraries and the fields for deleting and renaming them; every setter stores
 * a value only when it differs and then emits that field's signal. setLibraries() compares the
 * whole list and emits three signals around the replacement.
 */
#include "window/WindowLibraries.h"

#include <utility>

namespace tavrin {

// Setter of a plain field: stores and signals only a different value.
#define TAVRIN_SETTER(Name, member, signal)                                                                            \
    void WindowLibraries::Name(decltype(member) value)                                                                 \
    {                                                                                                                  \
        if (member == value)                                                                                           \
            return;                                                                                                    \
        member = std::move(value);                                                                                     \
        emit signal();                                                                                                 \
    }

WindowLibraries::WindowLibraries(QObject *parent)
    : QObject(parent)
{
}

void WindowLibraries::setLibraries(std::vector<MBOXLibrary> libraries)
{
    // Comparing the whole list means an unchanged list emits nothing, so the window's change
    // handlers do not run again.
    if (libraries == m_libraries)
        return;
    // Emitted before the assignment, so its slots still read the old list through libraries().
    emit librariesAboutToChange();
    m_libraries = std::move(libraries);
    emit librariesChanged();
    emit librariesReplaced();
}

// Each macro-made setter returns early on an equal value, so binding a value back from QML does
// not loop.
TAVRIN_SETTER(setUnfinishedImports, m_unfinishedImports, unfinishedImportsChanged)
TAVRIN_SETTER(setLibraryPendingDeletion, m_libraryPendingDeletion, libraryPendingDeletionChanged)
TAVRIN_SETTER(setIsDeletingLibrary, m_isDeletingLibrary, isDeletingLibraryChanged)
TAVRIN_SETTER(setShowDeleteConfirmation, m_showDeleteConfirmation, showDeleteConfirmationChanged)
TAVRIN_SETTER(setLibraryPendingRename, m_libraryPendingRename, libraryPendingRenameChanged)
TAVRIN_SETTER(setRenameDraft, m_renameDraft, renameDraftChanged)

} // namespace tavrin
