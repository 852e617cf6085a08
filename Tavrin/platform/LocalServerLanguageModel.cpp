#include "platform/LocalServerLanguageModel.h"

#include "platform/SettingsStore.h"
#include "platform/Translations.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace tavrin {

namespace {

const QString kUrlKey = QStringLiteral("languageModelURL");
const QString kNameKey = QStringLiteral("languageModelName");
const QString kAllowRemoteKey = QStringLiteral("languageModelAllowRemote");
const QString kUrlVariable = QStringLiteral("TAVRIN_LLM_URL");
const QString kNameVariable = QStringLiteral("TAVRIN_LLM_MODEL");
const QString kAllowRemoteVariable = QStringLiteral("TAVRIN_LLM_ALLOW_REMOTE");

bool isTrueText(const QString &text)
{
    const QString t = text.trimmed().toLower();
    return t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("yes")
        || t == QLatin1String("on");
}

QString displayAddress(const QUrl &url)
{
    return url.toDisplayString(QUrl::RemoveUserInfo | QUrl::StripTrailingSlash);
}

// `timeout` bounds each wait for more of the answer; 0: no bound.
QNetworkRequest requestFor(const QUrl &url, std::chrono::milliseconds timeout)
{
    QNetworkRequest request(url);
    // Mail text goes to this server only: a redirect could send it anywhere.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(int(timeout.count()));
    return request;
}

// The error text an OpenAI-compatible server puts into a failed answer ({"error": {"message": ...}}
// or {"error": "..."}), when there is one.
QString serverErrorText(const QByteArray &body)
{
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    const QJsonValue error = object.value(QLatin1String("error"));
    if (error.isString())
        return error.toString();
    return error.toObject().value(QLatin1String("message")).toString();
}

// How much of an answer the network layer keeps before it waits for it to be read.
constexpr qint64 kReadChunkBytes = 256 * 1024;

int httpStatus(QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

} // namespace

LocalServerLanguageModel::LocalServerLanguageModel(
    SettingsStore *settings, QProcessEnvironment environment, QObject *parent)
    : LocalServerLanguageModel(settings, std::move(environment), Options(), parent)
{
}

LocalServerLanguageModel::LocalServerLanguageModel(
    SettingsStore *settings, QProcessEnvironment environment, Options options, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_environment(std::move(environment))
    , m_options(options)
    , m_network(new QNetworkAccessManager(this))
    , m_base(failure(std::string()))
{
    if (m_settings) {
        connect(m_settings, &SettingsStore::changed, this, [this](const QString &key) {
            if (key == kUrlKey || key == kNameKey || key == kAllowRemoteKey)
                reconfigure();
        });
    }
    reconfigure();
}

LocalServerLanguageModel::~LocalServerLanguageModel()
{
    // Outstanding requests end with an error now rather than leaving their callers waiting.
    m_destroying = true;
    const auto replies = m_network->findChildren<QNetworkReply *>();
    for (QNetworkReply *reply : replies)
        reply->abort();
}

LocalServerLanguageModel::Config LocalServerLanguageModel::configFrom(
    const SettingsStore *settings, const QProcessEnvironment &environment)
{
    Config config;
    if (settings) {
        config.url = settings->stringValue(kUrlKey).trimmed();
        config.modelName = settings->stringValue(kNameKey).trimmed();
        config.allowRemote = settings->boolValue(kAllowRemoteKey, false);
    }
    if (environment.contains(kUrlVariable))
        config.url = environment.value(kUrlVariable).trimmed();
    if (environment.contains(kNameVariable))
        config.modelName = environment.value(kNameVariable).trimmed();
    if (environment.contains(kAllowRemoteVariable))
        config.allowRemote = isTrueText(environment.value(kAllowRemoteVariable));
    return config;
}

bool LocalServerLanguageModel::isLoopbackHost(const QString &host)
{
    QString h = host.toLower();
    if (h.endsWith(QLatin1Char('.')))
        h.chop(1);
    if (h == QLatin1String("localhost") || h.endsWith(QLatin1String(".localhost")))
        return true;
    QHostAddress address;
    return address.setAddress(h) && address.isLoopback();
}

Result<QUrl> LocalServerLanguageModel::baseUrlFor(const Config &config)
{
    if (config.url.isEmpty())
        //% "No local language model is configured."
        //: Why the language-model features are off: no model server is set up
        return failure(qtTrId("llm_not_configured").toStdString());
    QUrl url(config.url, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        //% "The language model address “%@” is not a valid http or https address."
        //: Why the language-model features are off; the configured address
        return failure(Translations::filled(qtTrId("llm_address_invalid"), {config.url}).toStdString());
    if (!config.allowRemote && !isLoopbackHost(url.host()))
        //% "The language model address %@ is not on this computer. Allow other hosts with the setting languageModelAllowRemote."
        //: Why the language-model features are off; the configured address (the setting's name stays as it is)
        return failure(Translations::filled(qtTrId("llm_address_not_local"), {displayAddress(url)}).toStdString());
    // Both "http://host:port" and "http://host:port/v1" name the same server.
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (path.endsWith(QLatin1String("/v1")))
        path.chop(3);
    url.setPath(path);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

void LocalServerLanguageModel::reconfigure()
{
    if (m_probe)
        m_probe->abort();
    m_config = configFrom(m_settings, m_environment);
    m_base = baseUrlFor(m_config);
    m_serverModels.clear();
    m_sinceProbe.invalidate();
    if (!m_base) {
        setCached(LanguageModelAvailability::unavailable(QString::fromStdString(m_base.error().message)));
        return;
    }
    // A server on this computer is talked to directly, never through a proxy.
    m_network->setProxy(isLoopbackHost(m_base->host()) ? QNetworkProxy(QNetworkProxy::NoProxy)
                                                       : QNetworkProxy(QNetworkProxy::DefaultProxy));
    setCached({LanguageModelAvailability::Status::ModelNotReady, {}});
    refresh();
}

void LocalServerLanguageModel::setCached(LanguageModelAvailability availability)
{
    if (availability == m_cached)
        return;
    m_cached = std::move(availability);
    if (!m_destroying)
        emit availabilityChanged();
}

LanguageModelAvailability LocalServerLanguageModel::availability()
{
    if (m_base && !m_probe
        && (!m_sinceProbe.isValid() || m_sinceProbe.elapsed() >= qint64(m_options.refreshInterval.count())))
        refresh();
    return m_cached;
}

void LocalServerLanguageModel::refresh()
{
    if (!m_base || m_probe)
        return;
    QUrl url = *m_base;
    url.setPath(url.path() + QStringLiteral("/v1/models"));
    QNetworkReply *reply = m_network->get(requestFor(url, m_options.probeTimeout));
    m_probe = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { probeFinished(reply); });
}

void LocalServerLanguageModel::probeFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply != m_probe || m_destroying)
        return; // superseded by a new configuration
    m_probe = nullptr;
    m_sinceProbe.start();

    const QString server = displayAddress(*m_base);
    const int status = httpStatus(reply);
    if (status == 0) {
        //% "The local language model server at %@ cannot be reached: %@"
        //: Why the language-model features are off; the server's address and the network's reason
        setCached(LanguageModelAvailability::unavailable(
            Translations::filled(qtTrId("llm_server_unreachable"), {server, reply->errorString()})));
        return;
    }
    const QByteArray body = reply->readAll();
    if (status != 200) {
        //% "The local language model server at %@ answered with HTTP status %@."
        //: Why the language-model features are off; the server's address and an HTTP status number
        setCached(LanguageModelAvailability::unavailable(
            Translations::filled(qtTrId("llm_server_http_status"), {server, QString::number(status)})));
        return;
    }
    m_serverModels.clear();
    const QJsonArray models = QJsonDocument::fromJson(body).object().value(QLatin1String("data")).toArray();
    for (const QJsonValue &model : models) {
        const QString id = model.toObject().value(QLatin1String("id")).toString();
        if (!id.isEmpty())
            m_serverModels << id;
    }
    if (!m_config.modelName.isEmpty()) {
        // Ollama lists "name:latest" for a model asked for as "name".
        const bool offered = m_serverModels.contains(m_config.modelName)
            || m_serverModels.contains(m_config.modelName + QLatin1String(":latest"));
        if (!offered) {
            //% "The local language model server at %@ does not offer the model “%@”."
            //: Why the language-model features are off; the server's address and the configured model name
            setCached(LanguageModelAvailability::unavailable(
                Translations::filled(qtTrId("llm_model_not_offered"), {server, m_config.modelName})));
            return;
        }
    }
    setCached(LanguageModelAvailability::available());
}

QString LocalServerLanguageModel::modelForRequest() const
{
    if (!m_config.modelName.isEmpty())
        return m_config.modelName;
    return m_serverModels.isEmpty() ? QString() : m_serverModels.constFirst();
}

QFuture<Result<QString>> LocalServerLanguageModel::respond(const QString &instructions, const QString &prompt)
{
    if (!m_base)
        return QtFuture::makeReadyFuture(Result<QString>(failure(m_base.error().message)));

    QUrl url = *m_base;
    url.setPath(url.path() + QStringLiteral("/v1/chat/completions"));
    // The request's own clock below bounds the whole answer, not just the gaps between its parts.
    QNetworkRequest request = requestFor(url, std::chrono::milliseconds(0));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));

    QJsonObject body {
        {QStringLiteral("messages"),
            QJsonArray {QJsonObject {{QStringLiteral("role"), QStringLiteral("system")},
                            {QStringLiteral("content"), instructions}},
                QJsonObject {{QStringLiteral("role"), QStringLiteral("user")}, {QStringLiteral("content"), prompt}}}},
        {QStringLiteral("stream"), false},
    };
    const QString model = modelForRequest();
    if (!model.isEmpty())
        body.insert(QStringLiteral("model"), model);

    auto promise = std::make_shared<QPromise<Result<QString>>>();
    promise->start();
    QNetworkReply *reply = m_network->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    // The answer is read as it arrives, so that the network layer holds little of it and the
    // size limit stops it early. A stop by the limit or the clock is remembered for `finished`.
    reply->setReadBufferSize(kReadChunkBytes);
    struct Reading {
        QByteArray data;
        std::optional<Error> stopped;
    };
    auto reading = std::make_shared<Reading>();
    const qint64 limit = m_options.maxAnswerBytes;
    auto stop = [reply, reading](Error why) {
        if (reading->stopped)
            return;
        reading->stopped = std::move(why);
        reading->data.clear();
        reading->data.squeeze();
        reply->abort();
    };
    auto tooLarge = [limit] {
        //% "The local language model’s answer is larger than %@ MB; it was not read further."
        //: A language-model request failed: the answer passed the size limit; the limit in megabytes
        return Error {Translations::filled(qtTrId("llm_answer_too_large"),
                          {Translations::number(std::max<qint64>(1, limit / (1024 * 1024)))})
                          .toStdString(),
            kAnswerTooLarge};
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, limit, stop, tooLarge] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > limit)
            stop(tooLarge());
    });
    connect(reply, &QNetworkReply::readyRead, this, [reply, reading, limit, stop, tooLarge] {
        if (reading->stopped)
            return;
        if (reading->data.size() + reply->bytesAvailable() > limit) {
            stop(tooLarge());
            return;
        }
        reading->data += reply->readAll();
    });
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [timeout = m_options.requestTimeout, stop] {
        const qint64 seconds = (timeout.count() + 999) / 1000;
        //% "The local language model took longer than %@ seconds to answer; the request was stopped."
        //: A language-model request failed: no answer within the time allowed; the limit in seconds
        stop(Error {Translations::filled(qtTrId("llm_answer_timed_out"), {Translations::number(seconds)}).toStdString(),
            kAnswerTimedOut});
    });
    deadline->start(m_options.requestTimeout);
    connect(reply, &QNetworkReply::finished, this, [this, reply, deadline, promise, reading, tooLarge, limit] {
        deadline->stop();
        reply->deleteLater();
        auto finish = [&](Result<QString> result) {
            promise->addResult(std::move(result));
            promise->finish();
        };
        if (!reading->stopped && reading->data.size() + reply->bytesAvailable() > limit)
            reading->stopped = tooLarge();
        if (reading->stopped) {
            finish(unexpected(*reading->stopped));
            return;
        }
        const int status = httpStatus(reply);
        if (status == 0) {
            // The server went away: look again the next time someone asks.
            m_sinceProbe.invalidate();
            //% "The local language model server cannot be reached: %@"
            //: A language-model request failed; the network's reason
            finish(
                failure(Translations::filled(qtTrId("llm_request_unreachable"), {reply->errorString()}).toStdString()));
            return;
        }
        const QByteArray data = std::exchange(reading->data, {}) + reply->readAll();
        if (status != 200) {
            //% "The local language model server answered with HTTP status %@."
            //: A language-model request failed; an HTTP status number (the server's own words may follow)
            QString text = Translations::filled(qtTrId("llm_request_http_status"), {QString::number(status)});
            const QString detail = serverErrorText(data);
            if (!detail.isEmpty())
                text += QLatin1Char(' ') + detail;
            finish(failure(text.toStdString()));
            return;
        }
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            //% "The local language model server sent an answer that is not valid JSON."
            //: A language-model request failed: the answer could not be read
            finish(failure(qtTrId("llm_answer_invalid").toStdString()));
            return;
        }
        const QJsonValue content = document.object()
                                       .value(QLatin1String("choices"))
                                       .toArray()
                                       .at(0)
                                       .toObject()
                                       .value(QLatin1String("message"))
                                       .toObject()
                                       .value(QLatin1String("content"));
        if (!content.isString()) {
            //% "The local language model server sent an answer without text."
            //: A language-model request failed: the answer had no text
            finish(failure(qtTrId("llm_answer_without_text").toStdString()));
            return;
        }
        finish(content.toString());
    });
    return promise->future();
}

} // namespace tavrin
