// The main window, the advanced-search sheet and the General settings tab in other interface
// languages: longer texts, other scripts, and the right-to-left layout of Arabic.

#include "Gallery.h"

#include "core/DemoData.h"
#include "sheets/AdvancedSearchController.h"
#include "window/ContentView.h"

#include <QQuickWindow>

namespace tavrin::gallery {

namespace {

const Registration registration([] {
    for (const char *code : {"en", "fr", "ja", "ar"}) {
        const QString language = QString::fromLatin1(code);
        const QString prefix = QStringLiteral("language-%1-").arg(language);
        add({.name = prefix + QStringLiteral("window"),
            .description = QStringLiteral("the main window over the demonstration data, in %1").arg(language),
            .arguments = {"--demo-data"},
            .language = language});
        add({.name = prefix + QStringLiteral("advanced-search"),
            .description = QStringLiteral("the advanced-search sheet with filters set, in %1").arg(language),
            .drive =
                [](QQuickWindow &, ContentView *view) {
                    view->setMessages(DemoData::messages());
                    view->recomputeCaches();
                    view->sheets().showAdvancedSearch();
                    AdvancedSearchController &sheet = *view->advancedSearchController();
                    sheet.setSubjectQuery(QStringLiteral("roadmap"));
                    sheet.setUseDateFilter(true);
                    sheet.applyDateShortcut(AdvancedSearchController::Month, -1);
                    sheet.setAttachmentFilter(1);
                    sheet.setOnlyHTML(true);
                },
            .language = language});
        add({.name = prefix + QStringLiteral("settings"),
            .description = QStringLiteral("the settings window on its General tab, in %1").arg(language),
            .window = Scene::Window::Settings,
            .language = language});
    }
});

} // namespace

} // namespace tavrin::gallery
