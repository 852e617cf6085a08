#pragma once
// The message HTML view's pure side: the document it loads (a viewport line and a style sheet that
// fix the colours for a light or dark rendering and can invert the content), the decision on each
// navigation, and the detectors that tell whether a message's HTML was written for a dark or a
// light background. Everything here is a pure function and may run on any thread.

#include <QString>
#include <QUrl>
#include <QWebEngineNavigationRequest>

#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

enum class HTMLAppearance { light, dark };

// "light" or "dark".
std::string_view rawValue(HTMLAppearance appearance);
// The appearance with that raw value; none for any other text.
std::optional<HTMLAppearance> htmlAppearance(std::string_view raw);

struct HTMLView {
    HTMLView() = delete;

    // The colour scheme the HTML declares: the content of a meta element named "color-scheme",
    // else the first CSS "color-scheme" property; whichever of "dark" and "light" comes first in
    // that value. None when nothing is declared or the value names neither.
    static std::optional<HTMLAppearance> detectColorScheme(std::string_view html);
    // The raw background colour of the body start tag: its quoted bgcolor attribute, else the
    // background-color (then background) property of its quoted style attribute.
    static std::optional<std::string> bodyBackgroundColor(std::string_view html);
    // Relative luminance (0.299 R + 0.587 G + 0.114 B, 0 black .. 1 white) of a CSS colour written
    // as #rgb, #rgba, #rrggbb, #rrggbbaa, rgb()/rgba() with plain numbers, "black" or "white".
    // None for anything else (other names, percentages, "transparent", malformed text).
    static std::optional<double> luminance(std::string_view cssColor);

    // The viewport line and style sheet put into every document, for `appearance`. With `invert`
    // the content is laid out in the other appearance's colours and then inverted, so it ends in
    // `appearance` with readable text, while pictures keep their true colours.
    static QString headBlock(HTMLAppearance appearance, bool invert);
    // The document to load: the head block placed after the first head start tag, else in a new
    // head after the html start tag, else around the whole HTML taken as a body fragment.
    static QString makeDocument(const QString &html, HTMLAppearance appearance, bool invert);

    enum class NavigationDecision {
        allow, // the message document itself (its load, a link within it)
        cancel,
        openExternally // cancel, and hand the address to the desktop
    };
    // What the view does with a navigation to `url` while it shows `document`. Only the document
    // itself loads; a clicked link leaves through the desktop when it is http, https or mailto;
    // frames, form submissions, history, redirects (meta refresh) and other addresses are refused.
    static NavigationDecision decideNavigation(
        const QUrl &url, QWebEngineNavigationRequest::NavigationType type, bool isMainFrame, const QUrl &document);
    // True for the addresses a link may open on the desktop: http and https with a host, mailto.
    static bool opensExternally(const QUrl &url);
};

} // namespace tavrin
