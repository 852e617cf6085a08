#pragma once
// The advanced-search and export sheets' controllers, tied to the window's state: the search sheet
// edits a copy of the applied filters, the export sheet reads the filtered list row by row; each
// starts afresh whenever the window opens its sheet, and closes it through the window's flag.

#include <QObject>

namespace tavrin {

class AdvancedSearchController;
class WindowState;
class ExportController;

class SearchAndExportSheets : public QObject {
    Q_OBJECT
public:
    explicit SearchAndExportSheets(WindowState &view);

    AdvancedSearchController &advancedSearch() const { return *m_advancedSearch; }
    ExportController &exporter() const { return *m_exporter; }

private:
    AdvancedSearchController *m_advancedSearch;
    ExportController *m_exporter;
};

} // namespace tavrin
