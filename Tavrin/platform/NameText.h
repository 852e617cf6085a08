#pragma once
// Names that come from files and mails (a library's name, an attachment's file name) as the
// interface shows them: on one line, and never as nothing. A name with line breaks in it shows its
// lines joined with a space, as subjects and senders are; a name that would show nothing (empty,
// or only spaces and invisible characters) shows a placeholder in the interface language. The
// names themselves stay as they are stored.

#include <QString>

#include <string>

namespace tavrin::NameText {

// The name on one line: each run of line breaks (CR, LF, VT, FF, NEL, U+2028, U+2029) and each
// tab becomes one space, other control characters (C0, DEL, C1) are left out.
QString oneLine(const QString &name);

// True when the name shows nothing: it holds only white space, control and format characters.
bool isBlank(const QString &name);

// A library's name as shown: oneLine(), or "(Unnamed library)" when it is blank.
QString library(const QString &name);
QString library(const std::string &name);

// An attachment's file name as shown: oneLine(), or "(Unnamed attachment)" when it is blank.
QString attachment(const QString &name);

} // namespace tavrin::NameText
