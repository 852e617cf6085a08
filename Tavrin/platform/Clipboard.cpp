/*
 * Holds one process-wide Clipboard in a function-local shared pointer that starts as the system
 * clipboard. setShared swaps in another, and a null argument restores the system one.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tavrin {

namespace {
std::shared_ptr<Clipboard> &sharedClipboard()
{
    static std::shared_ptr<Clipboard> clipboard = std::make_shared<SystemClipboard>();
    return clipboard;
}
} // namespace

Clipboard::~Clipboard() = default;

Clipboard &Clipboard::shared()
{
    return *sharedClipboard();
}

void Clipboard::setShared(std::shared_ptr<Clipboard> clipboard)
{
    sharedClipboard() = clipboard ? std::move(clipboard) : std::make_shared<SystemClipboard>();
}

void SystemClipboard::setText(const QString &text)
{
    // Without an application clipboard the copy is silently skipped.
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

} // namespace tavrin
