#pragma once
// A language model served by a local OpenAI-compatible chat-completions server (llama.cpp's
// server, Ollama, ...).
//
// Configuration, read at start and again whenever one of the settings changes (an environment
// variable wins over its setting):
//   "languageModelURL"          TAVRIN_LLM_URL           base address, e.g. http://127.0.0.1:8080
//   "languageModelName"         TAVRIN_LLM_MODEL         model name sent with each request (optional)
//   "languageModelAllowRemote"  TAVRIN_LLM_ALLOW_REMOTE  true: hosts other than loopback are allowed
// Nothing writes these by default, so out of the box the model is unavailable. No key or token is
// sent or stored. Redirects are not followed, and a server on this computer is reached without a proxy.
//
// Availability comes from a cached probe (GET {base}/v1/models) that runs in the background: at
// start, when the cached answer is older than the refresh interval and someone asks, and after a
// request could not reach the server.
//
// Every request is bounded: its answer is read as it arrives and given up once it grows past
// `maxAnswerBytes`, and it fails once `requestTimeout` has passed since it was made (waiting for a
// free connection included). Requests run side by side (the network layer opens up to six
// connections to the server), so one slow answer holds no other request.

#include "platform/LanguageModel.h"

#include <QElapsedTimer>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QProcessEnvironment>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <memory>

class QNetworkAccessManager;

namespace tavrin {

class SettingsStore;

class LocalServerLanguageModel : public QObject, public LanguageModel {
    Q_OBJECT
public:
    struct Config {
        QString url; // as configured; empty: no model configured
        QString modelName; // empty: the server's first model
        bool allowRemote = false;
    };

    // An answer is a few sentences wrapped in a little JSON; even a long reasoning trace written
    // out as escaped non-Latin text stays far below this.
    static constexpr qint64 kMaxAnswerBytes = 4 * 1024 * 1024;

    struct Options {
        std::chrono::milliseconds refreshInterval {30000};
        std::chrono::milliseconds probeTimeout {5000};
        // From the request to the last byte of its answer.
        std::chrono::milliseconds requestTimeout {60000};
        qint64 maxAnswerBytes = kMaxAnswerBytes;
    };

    // `settings` may be null (then only the environment configures the model); it must outlive
    // this object.
    explicit LocalServerLanguageModel(SettingsStore *settings,
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment(), QObject *parent = nullptr);
    LocalServerLanguageModel(
        SettingsStore *settings, QProcessEnvironment environment, Options options, QObject *parent = nullptr);
    ~LocalServerLanguageModel() override;

    LanguageModelAvailability availability() override;
    QFuture<Result<QString>> respond(const QString &instructions, const QString &prompt) override;

    static Config configFrom(const SettingsStore *settings, const QProcessEnvironment &environment);
    // The server's base address (scheme, host, port, path without a trailing "/v1"), or the reason
    // why `config` cannot be used (no address, malformed, not loopback while remote is not allowed).
    static Result<QUrl> baseUrlFor(const Config &config);
    static bool isLoopbackHost(const QString &host);

    // Starts a probe now unless one is running (also used by tests to wait for a fresh answer).
    void refresh();
    bool isProbing() const { return m_probe != nullptr; }

signals:
    void availabilityChanged();

private:
    void reconfigure();
    void probeFinished(QNetworkReply *reply);
    void setCached(LanguageModelAvailability availability);
    QString modelForRequest() const;

    SettingsStore *m_settings;
    QProcessEnvironment m_environment;
    Options m_options;
    QNetworkAccessManager *m_network;
    Config m_config;
    Result<QUrl> m_base;
    LanguageModelAvailability m_cached;
    QStringList m_serverModels;
    QElapsedTimer m_sinceProbe; // invalid: the next availability() starts a probe
    QPointer<QNetworkReply> m_probe;
    bool m_destroying = false;
};

} // namespace tavrin
