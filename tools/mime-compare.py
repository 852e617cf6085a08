#!/usr/bin/env python3
"""Compares what the reader makes of MBOX files with what Python's email package sees in them.

For every message, each part that Python sees (a leaf that is not a multipart, or a message
part such as message/rfc822 or message/delivery-status taken as a whole) must be found among
the reader's plain body, HTML body or attachments: a leaf by its decoded bytes or its decoded
text, a message part by the header values it holds. A message with a part found nowhere is
counted as losing data; leaves of a multipart/alternative that are not the form the reader
chose are counted apart. The addresses of From, To and Cc must be those Python's
email.utils.getaddresses reads in the same header (the last of its kind, as the reader keeps it);
a message whose parts or addresses differ is read differently.

Usage:
  mime-compare.py --tavrin-parse BUILD/bench/tavrin-parse FILE.mbox...
  mime-compare.py --json EXPORT.json FILE.mbox          (a JSON export of the same file)
  mime-compare.py --synthetic OUT.mbox [--copies N]     (writes messages of every kind of part)
"""
import argparse
import base64
import email
import email.errors
import email.header
import email.policy
import email.utils
import json
import mailbox
import re
import subprocess
import sys
import unicodedata

WS = re.compile(r"\s+")
UUID = re.compile(r"[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}")


def norm(text):
    return WS.sub(" ", unicodedata.normalize("NFC", text)).strip()


def decodings(payload, charset):
    # Bytes that are good text in their charset must be read as that text: a reader that falls
    # back to Latin-1 there shows mojibake. Otherwise any of the likely readings will do.
    try:
        return [norm(payload.decode(charset or "utf-8"))]
    except (UnicodeDecodeError, LookupError):
        pass
    out = []
    for cs in (charset, "utf-8", "latin-1"):
        if not cs:
            continue
        try:
            out.append(norm(payload.decode(cs, errors="replace")))
        except LookupError:
            pass
    return out


class Ours:
    """The reader's view of one message: its texts and attachment bytes."""

    def __init__(self, m):
        self.texts = [norm(m.get(k) or "") for k in ("plainBody", "htmlBody")]
        self.datas = [base64.b64decode(a["data"]) for a in m.get("attachments", [])]
        self.names = [a["fileName"] for a in m.get("attachments", [])]
        self.data_texts = [norm(d.decode("utf-8", errors="replace")) for d in self.datas]
        self.raw_texts = [norm(d.decode("latin-1")) for d in self.datas]

    def has_bytes(self, payload):
        p = payload.strip()
        return any(d.strip() == p or (len(p) > 0 and p in d) for d in self.datas)

    def has_text(self, text):
        if not text:
            return True
        return any(text in t for t in self.texts + self.data_texts + self.raw_texts)


def parts(msg, in_alternative=False):
    """Yields (kind, part, in_alternative): "leaf" or "message"."""
    if msg.is_multipart():
        if msg.get_content_maintype() == "message":
            yield ("message", msg, in_alternative)
            return
        alternative = msg.get_content_type() == "multipart/alternative"
        for p in msg.get_payload():
            yield from parts(p, alternative)
    else:
        yield ("leaf", msg, in_alternative)


def message_keys(part):
    """Header values that identify a message part, at most four."""
    keys = []
    for block in part.get_payload():
        if not isinstance(block, email.message.Message):
            continue
        for _, value in block.items():
            v = norm(str(value))
            if len(v) >= 4:
                keys.append(v)
            if len(keys) >= 4:
                return keys
        if not keys:
            body = block.get_payload(decode=False)
            if isinstance(body, str) and body.strip():
                keys.append(norm(body)[:200])
    return keys


def found(kind, part, ours):
    if kind == "message":
        keys = message_keys(part)
        return all(ours.has_text(k) for k in keys)
    payload = part.get_payload(decode=True)
    if payload is None:
        payload = (part.get_payload() or "").encode("utf-8", errors="surrogateescape")
    if not payload.strip():
        return True
    if ours.has_bytes(payload):
        return True
    return any(ours.has_text(t) for t in decodings(payload, part.get_content_charset()))


def subject_text(msg):
    raw = str(msg.get("Subject", ""))
    try:
        # 8-bit bytes: UTF-8 when they are, else Latin-1, as the reader reads them
        data = raw.encode("utf-8", errors="surrogateescape")
        try:
            raw = data.decode("utf-8")
        except UnicodeDecodeError:
            raw = data.decode("latin-1")
        text = str(email.header.make_header(email.header.decode_header(raw)))
    except (UnicodeError, LookupError, email.errors.HeaderParseError):
        text = raw
    return norm(text) or "(No Subject)"


def lost_parts(msg, ours):
    lost, alt = [], []
    for kind, part, in_alt in parts(msg):
        if not found(kind, part, ours):
            alternative = in_alt and part.get_content_type() in ("text/plain", "text/html")
            (alt if alternative else lost).append(part.get_content_type())
    return lost, alt


def python_addresses(msg, header):
    """The addresses Python reads in the last occurrence of a header (the reader keeps the last)."""
    values = msg.get_all(header) or []
    if not values:
        return None
    value = str(values[-1])
    return [a.strip() for _, a in email.utils.getaddresses([value]) if a.strip()]


def address_differences(msg, ours):
    """(header, Python's addresses, ours) for From, To and Cc where the two differ."""
    out = []
    for header, key in (("from", "from"), ("to", "to"), ("cc", "cc")):
        theirs = python_addresses(msg, header)
        if theirs is None or (header == "from" and not theirs):
            continue  # no sender: the reader's fallback sender is no reading of the header
        value = ours.get(key)
        if isinstance(value, dict):
            mine = [value["address"].strip()] if value.get("address", "").strip() else []
            theirs = theirs[:1]
        else:
            mine = [a["address"].strip() for a in value or [] if a["address"].strip()]
        if theirs != mine:
            out.append((header, theirs, mine))
    return out


def compare(mbox_path, our_messages, show):
    box = mailbox.mbox(mbox_path, factory=lambda f: email.message_from_binary_file(f, policy=email.policy.compat32))
    theirs = list(box)
    # The reader lists messages newest first: they are paired by Message-ID, else by subject.
    by_id, by_subject = {}, {}
    for m in our_messages:
        by_id.setdefault(m["id"], []).append(m)
        by_subject.setdefault(norm(m["subject"]), []).append(m)
    # Messages without Message-ID get a new UUID as their id.
    nameless = [m for m in our_messages if UUID.fullmatch(m["id"])]
    lost_messages = alt_messages = address_messages = differing_messages = parts_seen = unmatched = 0
    shown = shown_addresses = 0
    for i, msg in enumerate(theirs):
        mid = (msg.get("Message-ID") or "").strip().strip("<>").strip()
        parts_seen += sum(1 for _ in parts(msg))
        # Of the messages with this Message-ID (test mail often shares one), else of those with
        # this subject, the one that holds most of it.
        candidates = (by_id.get(mid) if mid else None) or by_subject.get(subject_text(msg)) or nameless
        best = None
        for candidate in candidates:
            o = Ours(candidate)
            lost, alt = lost_parts(msg, o)
            wrong = address_differences(msg, candidate)
            if best is None or (len(lost) + len(alt), len(wrong)) < (len(best[1]) + len(best[2]), len(best[3])):
                best = (o, lost, alt, wrong)
        if best is None:
            unmatched += 1
            continue
        ours, lost, alt, wrong = best
        lost_messages += bool(lost)
        alt_messages += bool(alt) and not lost
        address_messages += bool(wrong)
        differing_messages += bool(lost or wrong)
        if lost and shown < show:
            shown += 1
            print("  lost in %r (%s): %s; ours: %s" % (
                mid or i, str(msg.get("Subject", ""))[:60], ", ".join(lost), ", ".join(ours.names) or "no attachments"))
        if wrong and shown_addresses < show:
            shown_addresses += 1
            for header, theirs_, ours_ in wrong:
                print("  addresses differ in %r, %s: Python %r; ours %r" % (mid or i, header, theirs_, ours_))
    n = len(theirs)
    print("%s: messages %d (ours %d, %d not paired), parts seen %d" % (
        mbox_path, n, len(our_messages), unmatched, parts_seen))
    print("figure messages_losing_parts %d count" % lost_messages)
    print("figure messages_losing_parts_share %.3f %%" % (100.0 * lost_messages / n if n else 0.0))
    print("figure messages_alternative_form_not_chosen %d count" % alt_messages)
    print("figure messages_with_other_addresses %d count" % address_messages)
    print("figure messages_read_differently_share %.3f %%" % (100.0 * differing_messages / n if n else 0.0))
    return differing_messages


# --- synthetic messages -------------------------------------------------------------------------

def synthetic(out, copies):
    import random
    rng = random.Random(49)
    msgs = []

    def head(i, subject, ctype, extra=""):
        return ("From sender@example.com Mon Jan  1 00:00:00 2024\n"
                "From: Sender <sender@example.com>\nTo: me@example.com\n"
                "Subject: %s\nMessage-ID: <syn-%d@example.com>\nDate: Mon, 1 Jan 2024 00:00:00 +0000\n"
                "MIME-Version: 1.0\nContent-Type: %s\n%s\n" % (subject, i, ctype, extra))

    def inner(subject, body):
        return "From: Other <other@example.org>\nSubject: %s\nMessage-ID: <%x@example.org>\n\n%s\n" % (
            subject, rng.getrandbits(40), body)

    def words(n):
        return " ".join(rng.choice(["alpha", "beta", "café", "déjà", "ünïcode", "word", "text", "line"])
                        for _ in range(n))

    def b64(data):
        s = base64.b64encode(data).decode()
        return "\n".join(s[i:i + 76] for i in range(0, len(s), 76))

    kinds = []

    def kind(f):
        kinds.append(f)
        return f

    @kind
    def bounce(i):
        return head(i, "Undelivered Mail", 'multipart/report; report-type=delivery-status; boundary="r"') + (
            "--r\nContent-Type: text/plain\n\n%s\n"
            "--r\nContent-Type: message/delivery-status\n\nReporting-MTA: dns; mx%d.example.com\n\n"
            "Final-Recipient: rfc822; gone%d@example.com\nAction: failed\nStatus: 5.1.1\n"
            "--r\nContent-Type: %s\n\n%s--r--\n" % (
                words(12), i, i, rng.choice(["message/rfc822", "text/rfc822-headers"]),
                inner("Lost %d" % i, words(20))))

    @kind
    def forwarded(i):
        subject = rng.choice(["Plans/ideas %d" % i, "=?UTF-8?Q?Caf=C3=A9_%d?=" % i, "", "../.. %d" % i])
        fwd = inner(subject, words(15)) if subject else "From: x@example.org\nMessage-ID: <f%d@x>\n\n%s\n" % (
            i, words(9))
        return head(i, "Fwd: two", 'multipart/mixed; boundary="b"') + (
            "--b\nContent-Type: text/plain; charset=utf-8\n\n%s\n"
            "--b\nContent-Type: message/rfc822\n\n%s"
            "--b\nContent-Type: message/rfc822\nContent-Disposition: %s\n\n%s--b--\n" % (
                words(10), fwd, rng.choice(["attachment", "inline"]), inner("Second %d" % i, words(8))))

    @kind
    def digest(i):
        msgs_ = "".join("--d\n\n%s" % inner("Topic %d.%d" % (i, k), words(10)) for k in range(3))
        if rng.random() < 0.5:
            return head(i, "Digest", 'multipart/digest; boundary="d"') + msgs_ + "--d--\n"
        return head(i, "Digest with topics", 'multipart/mixed; boundary="m"') + (
            "--m\nContent-Type: text/plain\n\nTopics: %s\n--m\nContent-Type: multipart/digest; boundary=\"d\"\n\n"
            "%s--d--\n--m--\n" % (words(6), msgs_))

    @kind
    def signed(i):
        sig = rng.choice(["application/pgp-signature", "application/pkcs7-signature"])
        return head(i, "Signed", 'multipart/signed; protocol="%s"; boundary="s"' % sig) + (
            "--s\nContent-Type: text/plain; charset=utf-8\nContent-Transfer-Encoding: quoted-printable\n\n%s\n"
            "--s\nContent-Type: %s\n\n-----BEGIN PGP SIGNATURE-----\n%s\n-----END PGP SIGNATURE-----\n--s--\n" % (
                words(14), sig, b64(bytes(rng.getrandbits(8) for _ in range(90)))))

    @kind
    def encrypted(i):
        return head(i, "Encrypted", 'multipart/encrypted; protocol="application/pgp-encrypted"; boundary="e"') + (
            "--e\nContent-Type: application/pgp-encrypted\n\nVersion: 1\n"
            "--e\nContent-Type: application/octet-stream\n\n-----BEGIN PGP MESSAGE-----\n%s\n"
            "-----END PGP MESSAGE-----\n--e--\n" % b64(bytes(rng.getrandbits(8) for _ in range(200))))

    @kind
    def enriched(i):
        sub = rng.choice(["enriched", "richtext"])
        return head(i, "Rich", 'multipart/mixed; boundary="b"') + (
            "--b\nContent-Type: text/plain\n\n%s\n--b\nContent-Type: text/%s\n\n<bold>%s</bold>\n--b--\n" % (
                words(8), sub, words(8)))

    @kind
    def documents(i):
        first = rng.choice(["text/plain", "text/html"])
        return head(i, "Documents", 'multipart/mixed; boundary="b"') + (
            "--b\nContent-Type: %s; charset=iso-8859-1\nContent-Transfer-Encoding: quoted-printable\n\n"
            "caf=E9 %s\n"
            "--b\nContent-Type: application/pdf\nContent-Transfer-Encoding: base64\n\n%s\n"
            "--b\nContent-Type: application/octet-stream\nContent-Transfer-Encoding: base64\n\n%s\n--b--\n" % (
                first, words(6), b64(b"%PDF-1.4 " + bytes(rng.getrandbits(8) for _ in range(300))),
                b64(bytes(rng.getrandbits(8) for _ in range(120)))))

    @kind
    def unsplittable(i):
        return head(i, "Broken multiparts", 'multipart/mixed; boundary="b"') + (
            "--b\nContent-Type: text/plain\n\n%s\n"
            "--b\nContent-Type: multipart/mixed\nContent-Disposition: attachment\n\nraw %s\n"
            "--b\nContent-Type: multipart/related; boundary=\"never\"\n\nunsplit %s\n--b--\n" % (
                words(5), words(5), words(5)))

    @kind
    def named_text_only(i):
        form = rng.choice(["name", "inline", "html"])
        if form == "name":
            first = 'Content-Type: text/plain; charset=utf-8; name="msg%d.txt"\n' % i
        elif form == "inline":
            first = 'Content-Type: text/plain\nContent-Disposition: inline; filename="note%d.txt"\n' % i
        else:
            first = 'Content-Type: text/html; name="page%d.html"\n' % i
        return head(i, "Named text", 'multipart/mixed; boundary="b"') + (
            "--b\n%s\n%s\n--b\nContent-Type: image/png; name=\"p.png\"\nContent-Transfer-Encoding: base64\n\n%s\n"
            "--b--\n" % (first, words(12), b64(b"\x89PNG" + bytes(rng.getrandbits(8) for _ in range(60)))))

    @kind
    def calendar(i):
        return head(i, "Invitation", 'multipart/alternative; boundary="a"') + (
            "--a\nContent-Type: text/plain\n\n%s\n--a\nContent-Type: text/html\n\n<p>%s</p>\n"
            "--a\nContent-Type: text/calendar; method=REQUEST\n\nBEGIN:VCALENDAR\nUID:%d\nEND:VCALENDAR\n--a--\n" % (
                words(5), words(5), i))

    @kind
    def receipt(i):
        return head(i, "Read receipt", 'multipart/report; report-type=disposition-notification; boundary="r"') + (
            "--r\nContent-Type: text/plain\n\n%s\n--r\nContent-Type: message/disposition-notification\n\n"
            "Final-Recipient: rfc822; me%d@example.com\nDisposition: manual-action/MDN-sent-manually; displayed\n"
            "--r--\n" % (words(6), i))

    @kind
    def glued(i):
        # Text glued to the padding, a character outside the base64 alphabet, and addresses with a
        # comment inside the brackets and a group.
        text = b64(("%s\n" % words(9)).encode()).replace("\n", "")
        form = rng.choice(["footer", "later part", "stray"])
        if form == "footer":
            body = "Content-Transfer-Encoding: base64\n\n%sSent from my phone\n" % text
            ctype = "text/plain; charset=utf-8"
        elif form == "stray":
            short = b64(("%s\n" % words(2)).encode())
            body = "Content-Transfer-Encoding: base64\n\n%s\u00ff%s\n" % (short[:8], short[8:])
            ctype = "text/plain; charset=utf-8"
        else:
            body = ("\n--b\nContent-Type: text/plain\n\n%s\n--b\nContent-Type: text/plain; charset=utf-8\n"
                    "Content-Transfer-Encoding: base64\n\n%s ignored\n--b--\n" % (words(4), text))
            ctype = 'multipart/mixed; boundary="b"'
        return head(i, "Glued " + form, ctype).replace(
            "From: Sender <sender@example.com>\nTo: me@example.com\n",
            "From: Sender <sender(the sender)@example.com>\n"
            "To: team%d: ann@example.com, bob@example.com;, Me <me@example.com>\nCc: undisclosed:;\n" % i
        )[:-1] + body

    i = 0
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        for _ in range(copies):
            for k in kinds:
                i += 1
                f.write(k(i) + "\n")
    print("wrote %d messages to %s" % (i, out))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("files", nargs="*")
    ap.add_argument("--tavrin-parse")
    ap.add_argument("--json")
    ap.add_argument("--synthetic")
    ap.add_argument("--copies", type=int, default=20)
    ap.add_argument("--show", type=int, default=10)
    a = ap.parse_args()
    if a.synthetic:
        synthetic(a.synthetic, a.copies)
        return 0
    if not a.files or not (a.tavrin_parse or a.json):
        ap.error("give MBOX files and --tavrin-parse or --json")
    lost = 0
    for path in a.files:
        if a.json:
            with open(a.json, encoding="utf-8") as f:
                ours = json.load(f)
        else:
            ours = json.loads(subprocess.run([a.tavrin_parse, path, "--json"], check=True,
                                             capture_output=True).stdout)
        lost += compare(path, ours, a.show)
    return 1 if lost else 0


if __name__ == "__main__":
    sys.exit(main())
