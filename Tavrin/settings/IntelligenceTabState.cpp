/*
 * Drives the intelligence tab's availability check. appeared marks a check as running and
 * schedules finishCheck after checkDelay, on the context's clock or the shared one. disappeared
 * cuts a pending pause short and finishes at once. finishCheck reads, logs and publishes the
 * availability. The one pending call is kept in a guarded pointer that turns null once it is
 * cleared or deleted, so a pause that already finished is not finished again. statusRow maps each
 * availability to a symbol, color and texts, and the properties read it again on every change.
 */
#include "settings/IntelligenceTabState.h"

#include "foundation/Log.h"
#include "platform/Clock.h"
#include "platform/Translations.h"
#include "platform/UrlOpener.h"

namespace tavrin {

namespace {

// Built on the first call and shared afterwards; C++ makes the initialization of a local static
// thread-safe.
const log::Logger &logger()
{
    static const log::Logger instance(std::string(log::kSubsystem), "IntelligenceSettings");
    return instance;
}

// Tints used by statusRow: green when available, red for an unsupported device or system, orange
// when switched off, blue while the model is not ready, gray for the rest.
const QColor green(0x34, 0xc7, 0x59);
const QColor red(0xff, 0x3b, 0x30);
const QColor orange(0xff, 0x95, 0x00);
const QColor blue(0x00, 0x7a, 0xff);
const QColor gray(0x8e, 0x8e, 0x93);

} // namespace

IntelligenceTabState::IntelligenceTabState(QObject *parent)
    : QObject(parent)
{
}

IntelligenceTabState::~IntelligenceTabState()
{
    // Deleting a null pointer does nothing, so a tab whose pause already ran, or was never
    // scheduled, is unaffected.
    delete m_pause;
}

void IntelligenceTabState::setContext(SettingsContext *context)
{
    if (context == m_context)
        return;
    m_context = context;
    emit contextChanged();
}

void IntelligenceTabState::appeared()
{
    // A check of an earlier appearance that is still pausing ends first, as leaving would end it.
    disappeared();
    // Set and signalled before scheduling, so the view shows the checking state for the whole
    // pause.
    m_isChecking = true;
    emit availabilityChanged();
    // Falls back to the shared clock when no context is set.
    Clock &clock = m_context ? m_context->clock() : Clock::shared();
    m_pause = clock.schedule(checkDelay, Clock::Kind::Ordinary, this, [this] {
        // Cleared before finishing, so a later disappeared finds no pending pause and does not run
        // the check a second time.
        m_pause = nullptr;
        finishCheck();
    });
}

void IntelligenceTabState::disappeared()
{
    // Without a pending pause there is nothing to cut short; a check that already ran is not
    // repeated.
    if (!m_pause)
        return;
    // The guarded pointer turns null once the call is destroyed, so the destructor and later calls
    // see no pause.
    delete m_pause;
    finishCheck();
}

void IntelligenceTabState::finishCheck()
{
    // The availability is read here, after the pause, not when the tab appeared.
    m_availability = IntelligenceService::checkAvailability();
    logger().info("Estado de Apple Intelligence: %s", {m_availability.description()});
    m_isChecking = false;
    emit availabilityChanged();
}

void IntelligenceTabState::openSystemSettings()
{
    // With no address, nothing is opened and nothing is reported.
    if (const std::optional<QUrl> address = systemSettingsAddress())
        UrlOpener::shared().openURL(*address);
}

std::optional<QUrl> IntelligenceTabState::systemSettingsAddress()
{
    return std::nullopt;
}

IntelligenceTabState::StatusRow IntelligenceTabState::statusRow(const IntelligenceService::Availability &availability)
{
    using Case = IntelligenceService::Availability::Case;
    // Each named case returns its own row; only unavailable falls through to the gray row, whose
    // subtitle quotes the reason.
    switch (availability.kind) {
    case Case::available:
        return {QStringLiteral("checkmark.circle.fill"), green,
            //% "Apple Intelligence disponible"
            qtTrId("Apple Intelligence disponible"),
            //% "Todas las funciones están listas para usar"
            qtTrId("Todas las funciones están listas para usar")};
    case Case::deviceNotEligible:
        return {QStringLiteral("xmark.circle.fill"), red,
            //% "Dispositivo no compatible"
            qtTrId("Dispositivo no compatible"),
            //% "Este dispositivo no soporta Apple Intelligence"
            qtTrId("Este dispositivo no soporta Apple Intelligence")};
    case Case::appleIntelligenceNotEnabled:
        return {QStringLiteral("exclamationmark.triangle.fill"), orange,
            //% "Apple Intelligence desactivado"
            qtTrId("Apple Intelligence desactivado"),
            //% "Actívalo en Ajustes del Sistema > Apple Intelligence"
            qtTrId("Actívalo en Ajustes del Sistema > Apple Intelligence")};
    case Case::modelNotReady:
        return {QStringLiteral("arrow.down.circle.fill"), blue,
            //% "Modelo descargándose"
            qtTrId("Modelo descargándose"),
            //% "Apple Intelligence se está descargando o preparando"
            qtTrId("Apple Intelligence se está descargando o preparando")};
    case Case::unsupportedOS:
        return {QStringLiteral("xmark.circle.fill"), red,
            //% "Sistema no compatible"
            qtTrId("Sistema no compatible"),
            //% "Apple Intelligence requiere iOS 26 o macOS 26"
            qtTrId("Apple Intelligence requiere iOS 26 o macOS 26")};
    case Case::unavailable:
        break;
    }
    //% "Razón: %@"
    const QString format = qtTrId("Razón: %@");
    return {QStringLiteral("questionmark.circle.fill"), gray,
        //% "No disponible"
        qtTrId("No disponible"), Translations::filled(format, {QString::fromStdString(availability.reason)})};
}

} // namespace tavrin
