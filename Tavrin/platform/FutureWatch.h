#pragma once
// Receiving the result of work done on another thread, on the thread of a receiver object.
//
//   whenFinished(runOnWorker(work), this, [this](Result r) { ... });
//
// The handler runs on `context`'s thread once the future has its result, and never after
// `context` is destroyed. A future that is cancelled (or ends without a result) calls
// `onCanceled` instead, when given. The returned future finishes once the handler has run (it is
// cancelled when `context` goes first). Use this rather than QFuture::then(context, ...), which in
// Qt 6.4 reads the context pointer on the worker thread, races with the receiver's destruction,
// and now and then never runs the continuation at all.

#include "platform/Workers.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPromise>

#include <memory>
#include <type_traits>
#include <utility>

namespace tavrin {

namespace detail {

// `pending` (null: none) is let go once the handler has run, or when `context` goes first.
template <typename T, typename Handler, typename CanceledHandler>
QFuture<void> watch(const QFuture<T> &future, QObject *context, Handler handler, CanceledHandler onCanceled,
    std::shared_ptr<PendingWork> pending)
{
    auto handled = std::make_shared<QPromise<void>>();
    handled->start();
    QFuture<void> handledFuture = handled->future();
    auto *watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
        [watcher, handled, pending = std::move(pending), handler = std::move(handler),
            onCanceled = std::move(onCanceled)]() mutable {
            takeOver(handOverMarkOf(watcher->future())); // what the work wrote is this thread's now
            watcher->deleteLater();
            struct Finish {
                QPromise<void> &promise;
                std::shared_ptr<PendingWork> &pending;
                ~Finish()
                {
                    promise.finish();
                    pending.reset();
                }
            } finish {*handled, pending};
            const QFuture<T> done = watcher->future();
            if constexpr (std::is_void_v<T>) {
                if (!done.isCanceled())
                    handler();
                else if constexpr (!std::is_null_pointer_v<CanceledHandler>)
                    onCanceled();
            } else {
                if (done.resultCount() > 0 && !done.isCanceled())
                    handler(QFuture<T>(done).takeResult());
                else if constexpr (!std::is_null_pointer_v<CanceledHandler>)
                    onCanceled();
            }
        });
    watcher->setFuture(future);
    return handledFuture;
}

} // namespace detail

template <typename T, typename Handler, typename CanceledHandler = std::nullptr_t>
QFuture<void> whenFinished(
    const QFuture<T> &future, QObject *context, Handler handler, CanceledHandler onCanceled = nullptr)
{
    // Pending work until the handler has run.
    return detail::watch(future, context, std::move(handler), std::move(onCanceled), std::make_shared<PendingWork>());
}

// The same for a future that something outside the process's own work finishes (a server's
// answer, a timer): waiting for it is not pending work, since it lasts as long as the outside
// takes.
//
//   whenFinished(fromOutside, model->respond(instructions, prompt), this, [](Result<QString> r) { ... });
struct FromOutside { };
inline constexpr FromOutside fromOutside {};

template <typename T, typename Handler, typename CanceledHandler = std::nullptr_t>
QFuture<void> whenFinished(
    FromOutside, const QFuture<T> &future, QObject *context, Handler handler, CanceledHandler onCanceled = nullptr)
{
    return detail::watch(future, context, std::move(handler), std::move(onCanceled), nullptr);
}

} // namespace tavrin
