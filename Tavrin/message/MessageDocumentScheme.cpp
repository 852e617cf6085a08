#include "message/MessageDocumentScheme.h"

#include <QWebEngineUrlScheme>

namespace tavrin::MessageDocumentScheme {

void registerScheme()
{
    QWebEngineUrlScheme scheme(name);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

} // namespace tavrin::MessageDocumentScheme
