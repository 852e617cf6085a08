#pragma once
// The sidebar's selection: every library, one library, a smart category, a user label, a standard
// mailbox or a webmail category tab. Compared and hashed by case and payload; never stored.

#include <QHashFunctions>
#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

class SidebarSelection {
    Q_GADGET
    QML_VALUE_TYPE(sidebarSelection)
    Q_PROPERTY(Case kind READ kind CONSTANT)
    Q_PROPERTY(QString payload READ payload CONSTANT)
public:
    enum Case { AllLibraries, Library, Category, Label, Mailbox, GmailCategory };
    Q_ENUM(Case)

    SidebarSelection() = default;
    static SidebarSelection allLibraries() { return {}; }
    static SidebarSelection library(const QString &libraryID) { return {Library, libraryID}; }
    static SidebarSelection category(const QString &rawName) { return {Category, rawName}; }
    static SidebarSelection label(const QString &path) { return {Label, path}; }
    // The mailbox's or the category folder's raw value.
    static SidebarSelection mailbox(const QString &rawValue) { return {Mailbox, rawValue}; }
    static SidebarSelection gmailCategory(const QString &rawValue) { return {GmailCategory, rawValue}; }

    Case kind() const { return m_case; }
    const QString &payload() const { return m_payload; }

    friend bool operator==(const SidebarSelection &a, const SidebarSelection &b)
    {
        return a.m_case == b.m_case && a.m_payload == b.m_payload;
    }
    friend bool operator!=(const SidebarSelection &a, const SidebarSelection &b) { return !(a == b); }
    friend size_t qHash(const SidebarSelection &s, size_t seed = 0)
    {
        seed = qHash(int(s.m_case), seed);
        return s.m_case == AllLibraries ? seed : qHash(s.m_payload, seed);
    }

private:
    SidebarSelection(Case c, QString payload) : m_case(c), m_payload(std::move(payload)) {}
    Case m_case = AllLibraries;
    QString m_payload;
};

} // namespace tavrin
