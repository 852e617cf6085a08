/*
 * Creates the advanced-search and export controllers, giving each a set of callbacks into the
 * window's state, and begins or ends them as the window's sheet flags change. Both controllers are
 * children of this object, which is itself a child of the window state.
 */
#include "window/SearchAndExportSheets.h"

#include "sheets/AdvancedSearchController.h"
#include "sheets/ExportController.h"
#include "window/WindowState.h"

namespace tavrin {

SearchAndExportSheets::SearchAndExportSheets(WindowState &view)
    : QObject(&view)
{
    // The callbacks hold the window state by reference; this is sound because this object, and
    // with it the controllers, belongs to that state as its QObject child.
    m_advancedSearch = new AdvancedSearchController(
        {
            .appliedFilters = [&view] { return view.advancedFilters(); },
            .setAppliedFilters = [&view](SearchFilters filters) { view.setAdvancedFilters(std::move(filters)); },
            .dismiss = [&view] { view.sheets().setIsShowingAdvancedSearch(false); },
        },
        view.environment().clockService(), this);
    // exported turns a filtered row into what the window shows for that message.
    m_exporter = new ExportController(
        {
            .messageCount = [&view] { return view.filteredMessageCount(); },
            .message = [&view](int row) -> const EmailMessage & { return view.filteredMessage(row); },
            .exported = [&view](int row) { return view.shownMessage(view.filteredMessage(row)); },
            .dismiss = [&view] { view.sheets().setIsShowingExport(false); },
        },
        nullptr, {}, this);

    // Connected before any view, so a sheet shows its fresh state from the moment it opens.
    connect(&view.sheets(), &WindowSheets::isShowingAdvancedSearchChanged, this, [this, &view] {
        if (view.sheets().isShowingAdvancedSearch())
            m_advancedSearch->begin();
    });
    // Unlike the search sheet, export is also ended when its sheet closes.
    connect(&view.sheets(), &WindowSheets::isShowingExportChanged, this, [this, &view] {
        if (view.sheets().isShowingExport())
            m_exporter->begin();
        else
            m_exporter->end();
    });
    // The exporter is told whenever the filtered list is worked out again, so the rows and count
    // it reads stay current.
    connect(&view, &WindowState::cachedFilteredMessagesChanged, m_exporter, &ExportController::messagesUpdated);
}

} // namespace tavrin
