#pragma once
// The JSON form of the model records: keys are the field names, an absent optional is left out,
// UUIDs upper-case, dates ISO-8601, bytes base64.

#include "core/EmailAddress.h"
#include "core/EmailAttachment.h"
#include "core/EmailMessage.h"
#include "core/MBOXLibrary.h"
#include "foundation/Json.h"
#include "foundation/Result.h"

#include <string>
#include <vector>

namespace tavrin::modeljson {

// Declaration: keys in field order (the default encoder). Sorted: keys sorted (export, manifest).
enum class KeyOrder { Declaration, Sorted };

void write(json::Writer &w, const EmailAddress &a, KeyOrder order);
void write(json::Writer &w, const EmailAttachment &a, KeyOrder order);
void write(json::Writer &w, const EmailMessage &m, KeyOrder order);
void write(json::Writer &w, const MBOXLibrary &l, KeyOrder order);

// Reading fails on a missing or wrongly typed required key; unknown keys are ignored; a missing or
// null optional reads as absent; texts are normalised to NFC.
Result<EmailAddress> readEmailAddress(const json::Value &v);
Result<EmailAttachment> readEmailAttachment(const json::Value &v);
Result<EmailMessage> readEmailMessage(const json::Value &v);
Result<MBOXLibrary> readMBOXLibrary(const json::Value &v);

// Whole arrays, as stored (compact, declaration order) and read back.
std::string addressesToJson(const std::vector<EmailAddress> &list);
Result<std::vector<EmailAddress>> addressesFromJson(std::string_view text);
std::string stringsToJson(const std::vector<std::string> &list);
Result<std::vector<std::string>> stringsFromJson(std::string_view text);

} // namespace tavrin::modeljson
