/*
 * Turns command-line options into activations and queues them. parse scans the arguments after the
 * program name for the two options, either alone or with "=value". feed appends what parse found
 * and signals once per call that found any. takePending hands the queue over and leaves it empty.
 */
#include "platform/ActivationRouter.h"

namespace tavrin {

ActivationRouter &ActivationRouter::shared()
{
    static ActivationRouter router;
    return router;
}

std::vector<Activation> ActivationRouter::parse(const QStringList &arguments)
{
    std::vector<Activation> out;
    const auto match = [](const QString &argument, QLatin1StringView option) -> std::optional<std::optional<QString>> {
        if (argument == option)
            return std::optional<QString>(); // the option alone: no value
        // "--search" alone gives no value, and "--search=" gives an empty string. "--searchx"
        // matches neither option and is skipped.
        if (argument.startsWith(option) && argument.size() > option.size() && argument[option.size()] == u'=')
            return std::optional<QString>(argument.mid(option.size() + 1));
        return std::nullopt;
    };
    // Index 0 is the program name and is skipped.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (auto value = match(arguments[i], openItemOption))
            out.push_back({Activation::Kind::OpenItem, *value});
        else if (auto value = match(arguments[i], continueQueryOption))
            out.push_back({Activation::Kind::ContinueQuery, *value});
    }
    return out;
}

void ActivationRouter::feed(const QStringList &arguments)
{
    std::vector<Activation> found = parse(arguments);
    if (found.empty())
        return;
    m_pending.insert(m_pending.end(), found.begin(), found.end());
    emit activationsPending();
}

std::vector<Activation> ActivationRouter::takePending()
{
    return std::exchange(m_pending, {});
}

} // namespace tavrin
